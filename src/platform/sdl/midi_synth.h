#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kv {

struct MidiSynthOptions {
  std::string soundfont;
  int sample_rate = 22050;
};

// One FluidSynth synthesizer for the whole run, its soundfont read once when
// it is made, and a MIDI player over it for the track of the moment. Tracks
// come and go as players over the same synthesizer, so a change of track
// reads nothing from disk (a synthesizer per track read the 6 MB soundfont
// at every load).
//
// The game's thread starts, pauses and stops tracks; the sound device's
// thread calls Render. Without the soundfont the synthesizer is not made and
// everything stays silent.
class MidiSynth {
 public:
  explicit MidiSynth(const MidiSynthOptions& options);
  ~MidiSynth();
  MidiSynth(const MidiSynth&) = delete;
  MidiSynth& operator=(const MidiSynth&) = delete;

  // Whether the synthesizer holds its soundfont, and so can sound at all.
  bool ready() const;

  // Replaces the track with this standard MIDI file from its start, the
  // notes of the last one cut. False (and silence) when it cannot play.
  bool Start(const std::vector<std::uint8_t>& midi_file, bool repeat_forever);
  // Silences the track for good.
  void Stop();
  // A paused track holds its place and its sounding notes until resumed.
  void SetPaused(bool paused);
  bool has_track() const;
  bool paused() const;
  // FluidSynth's own gain: 0.2 is its usual level.
  void SetGain(float gain);

  // Writes `frames` frames of `channels` interleaved samples: the music on
  // the first two (both mixed on one alone), silence elsewhere and while
  // nothing plays.
  void Render(float* interleaved, int frames, int channels);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kv
