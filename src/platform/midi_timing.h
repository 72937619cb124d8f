#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/midi_file.h"

namespace kv {

// Converts between ticks and seconds for a file, following every Set Tempo
// event of every track (they all share one tempo map, as players treat them).
// Files timed in SMPTE frames ignore tempo events.
class MidiTempoMap {
 public:
  explicit MidiTempoMap(const MidiFile& file);

  double SecondsAt(std::int64_t tick) const;
  // The last tick that starts at or before the given time.
  std::int64_t TickAt(double seconds) const;

 private:
  struct Segment {
    std::int64_t tick;
    double seconds;
    double seconds_per_tick;
  };
  std::vector<Segment> segments_;  // sorted by tick; the first starts at tick 0
};

// How long the music lasts: up to the End of Track of its longest track.
double MidiLengthSeconds(const MidiFile& file);
// The same for a file's bytes; throws MidiFormatError when they do not parse.
double MidiLengthSeconds(std::span<const std::uint8_t> bytes);

// The music from the given time on, for players that cannot seek: the notes
// before that time are dropped and every other event before it (tempo,
// programs, controllers, pitch bends, system exclusive) moves to the start,
// so the instruments sound as they would have at that point.
MidiFile MidiFromStartPoint(const MidiFile& file, double start_seconds);

}  // namespace kv
