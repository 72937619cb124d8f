#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kv::datagen {

// One track of a standard MIDI file under construction. Events may be added
// in any order; they are sorted by time when the file is written, note-offs
// before everything else at the same tick so that repeated notes retrigger.
class MidiTrack {
 public:
  explicit MidiTrack(std::string name = {});

  void Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);
  void Program(std::uint32_t tick, int channel, int program);
  void Controller(std::uint32_t tick, int channel, int controller, int value);
  void Tempo(std::uint32_t tick, double beats_per_minute);
  void TimeSignature(std::uint32_t tick, int numerator, int denominator);
  // sharps > 0, flats < 0.
  void KeySignature(std::uint32_t tick, int sharps, bool minor);

  // The end-of-track mark; without one the track ends at its last event.
  void EndAt(std::uint32_t tick) { end_tick_ = tick; }

  struct Event {
    std::uint32_t tick;
    int order;  // 0 note-off, 1 meta and controllers, 2 note-on
    std::vector<std::uint8_t> bytes;
  };
  const std::vector<Event>& events() const { return events_; }
  const std::string& name() const { return name_; }
  std::uint32_t EndTick() const;

 private:
  std::string name_;
  std::vector<Event> events_;
  std::uint32_t end_tick_ = 0;
};

// Format 1 file with the given ticks per quarter note.
std::vector<std::uint8_t> WriteMidiFile(const std::vector<MidiTrack>& tracks,
                                        int ticks_per_quarter);

}  // namespace kv::datagen
