#pragma once

#include <cstdint>
#include <vector>

#include "music_manifest.h"

namespace kv::datagen {

struct ComposedTrack {
  std::vector<std::uint8_t> midi;  // a standard MIDI file, format 1
  double seconds = 0;              // its length: the end of its last bar
};

// Writes the music of one manifest track: a melody made of a repeated motif
// over the section chords, a harmony part, an optional pad, a bass line and
// drums. The same plan always gives the same file.
ComposedTrack ComposeTrack(const TrackPlan& plan);

}  // namespace kv::datagen
