#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace kv {

// One event of a standard MIDI file track at its absolute time in ticks.
// Running status is already resolved: `status` is always the full status byte.
// Channel messages keep their one or two data bytes in `data`; system
// exclusive events (0xF0, 0xF7) and meta events (0xFF, with `meta_type`) keep
// their payload without the length.
struct MidiEvent {
  std::int64_t tick = 0;
  std::uint8_t status = 0;
  std::uint8_t meta_type = 0;
  std::vector<std::uint8_t> data;

  bool IsMeta() const { return status == 0xFF; }
  bool IsChannelMessage() const { return status >= 0x80 && status < 0xF0; }
};

struct MidiTrack {
  std::vector<MidiEvent> events;  // in file order; End of Track is not kept
  std::int64_t end_tick = 0;      // time of End of Track, or of the last event without one
};

struct MidiFile {
  int format = 0;
  std::uint16_t division = 96;  // ticks per quarter note, or SMPTE frames when the top bit is set
  std::vector<MidiTrack> tracks;
};

class MidiFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a standard MIDI file (format 0, 1 or 2). Chunks other than tracks are
// skipped, a chunk length running past the end of the data is cut to it, and
// a track without End of Track ends at its last event. Anything else that
// does not parse throws MidiFormatError.
MidiFile ReadMidiFile(std::span<const std::uint8_t> bytes);

// Writes the file back, every event with its full status byte.
std::vector<std::uint8_t> WriteMidiFile(const MidiFile& file);

}  // namespace kv
