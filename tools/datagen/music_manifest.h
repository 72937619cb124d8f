#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "music_theory.h"

namespace kv::datagen {

// One bar of a section: one chord, or two sharing the bar.
using ChordBar = std::vector<Chord>;

struct InstrumentPart {
  int program = -1;  // General MIDI program 0..127; -1 when the part is silent
  std::string style;
};

// One track of the music manifest (data/music/tracks.txt).
struct TrackPlan {
  int number = 0;
  std::string title;
  std::string label;  // empty: not listed by the soundtrack player
  MusicKey key;
  std::string key_text;
  double tempo = 100;
  int beats_per_bar = 4;
  InstrumentPart lead, harmony, pad, bass;
  std::string drums = "none";
  std::string melody = "song";
  std::vector<std::string> form;
  std::map<std::string, std::vector<ChordBar>> sections;
  bool loop = true;
  unsigned seed = 1;
};

// Reads the manifest. Throws std::runtime_error naming the line at fault:
// unknown fields, a form naming a section that has no chords, bad keys or
// chords, and a track number used twice.
std::vector<TrackPlan> ParseMusicManifest(std::string_view text);

}  // namespace kv::datagen
