#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/midi_file.h"

namespace kv::datagen {

// One track of a standard MIDI file under construction, in the model the
// game reads (platform/midi_file.h). Events may be added in any order; they
// are sorted by time when the track is taken, note-offs before everything
// else at the same tick so that repeated notes retrigger.
class MidiTrackBuilder {
 public:
  explicit MidiTrackBuilder(std::string name = {});

  void Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);
  void Program(std::uint32_t tick, int channel, int program);
  void Controller(std::uint32_t tick, int channel, int controller, int value);
  void Tempo(std::uint32_t tick, double beats_per_minute);
  void TimeSignature(std::uint32_t tick, int numerator, int denominator);
  // sharps > 0, flats < 0.
  void KeySignature(std::uint32_t tick, int sharps, bool minor);

  // The end-of-track mark; without one the track ends at its last event.
  void EndAt(std::uint32_t tick) { end_tick_ = tick; }
  std::uint32_t EndTick() const;

  // The events in time order, ending at EndTick().
  MidiTrack Track() const;

 private:
  // Which events go first at one tick.
  enum class Order { kNoteOff, kOther, kNoteOn };
  struct Pending {
    Order order;
    MidiEvent event;
  };
  void Add(std::uint32_t tick, Order order, std::uint8_t status, std::vector<std::uint8_t> data,
           std::uint8_t meta_type = 0);

  std::vector<Pending> events_;
  std::uint32_t end_tick_ = 0;
};

// A format 1 file of the tracks, in order, with the given ticks per quarter
// note; platform's WriteMidiFile writes it.
MidiFile MidiFileOf(const std::vector<MidiTrackBuilder>& tracks, int ticks_per_quarter);

}  // namespace kv::datagen
