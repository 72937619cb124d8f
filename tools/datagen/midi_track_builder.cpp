/*
 * Collects music events in any order and hands them over as the track model of
 * platform/midi_file.h, without encoding file bytes. Every method ends in Add, which stores the
 * event with its absolute tick and its rank among events at the same tick. Track sorts a copy and
 * drops the ranks, and MidiFileOf gathers such tracks into one file.
 */
#include "midi_track_builder.h"

#include <algorithm>
#include <stdexcept>

#include "util/rounding.h"

namespace kv::datagen {

namespace {

constexpr std::uint8_t kMeta = 0xFF;
constexpr std::uint8_t kMetaTrackName = 0x03;
constexpr std::uint8_t kMetaTempo = 0x51;
constexpr std::uint8_t kMetaTimeSignature = 0x58;
constexpr std::uint8_t kMetaKeySignature = 0x59;
constexpr std::uint8_t kNoteOff = 0x80;
constexpr std::uint8_t kNoteOn = 0x90;
constexpr std::uint8_t kControlChange = 0xB0;
constexpr std::uint8_t kProgramChange = 0xC0;
constexpr std::uint8_t kNoteOffVelocity = 64;

std::uint8_t Byte(int value) {
  return static_cast<std::uint8_t>(value & 0xFF);
}

void CheckChannel(int channel) {
  if (channel < 0 || channel > 15) throw std::runtime_error("MIDI channel out of range");
}

}  // namespace

MidiTrackBuilder::MidiTrackBuilder(std::string name) {
  // Added first at tick 0, the name stays ahead of other events of its rank there because the sort
  // in Track is stable.
  if (!name.empty()) Add(0, Order::kOther, kMeta, {name.begin(), name.end()}, kMetaTrackName);
}

void MidiTrackBuilder::Add(std::uint32_t tick, Order order, std::uint8_t status,
                           std::vector<std::uint8_t> data, std::uint8_t meta_type) {
  // For channel events meta_type stays 0, and only a status of kMeta gives it a meaning.
  events_.push_back({order, {tick, status, meta_type, std::move(data)}});
}

void MidiTrackBuilder::Note(std::uint32_t tick, std::uint32_t length, int channel, int key,
                            int velocity) {
  CheckChannel(channel);
  // Skipped because the note-off would sort before its note-on at the same tick and leave the key
  // held.
  if (length == 0) return;
  key = std::clamp(key, 0, 127);
  // Velocity 0 would turn the note-on into a note-off, so the quietest note is 1.
  velocity = std::clamp(velocity, 1, 127);
  Add(tick, Order::kNoteOn, Byte(kNoteOn | channel), {Byte(key), Byte(velocity)});
  Add(tick + length, Order::kNoteOff, Byte(kNoteOff | channel), {Byte(key), kNoteOffVelocity});
}

void MidiTrackBuilder::Program(std::uint32_t tick, int channel, int program) {
  CheckChannel(channel);
  Add(tick, Order::kOther, Byte(kProgramChange | channel), {Byte(std::clamp(program, 0, 127))});
}

void MidiTrackBuilder::Controller(std::uint32_t tick, int channel, int controller, int value) {
  CheckChannel(channel);
  Add(tick, Order::kOther, Byte(kControlChange | channel),
      {Byte(controller & 0x7F), Byte(std::clamp(value, 0, 127))});
}

void MidiTrackBuilder::Tempo(std::uint32_t tick, double beats_per_minute) {
  // Microseconds per quarter note, sent as three bytes: 90 beats per minute gives 666667, or 0A 2C
  // 2B. The tempo has to be positive.
  const auto micros = static_cast<std::uint32_t>(NearestWhole(60'000'000.0 / beats_per_minute));
  Add(tick, Order::kOther, kMeta, {Byte(micros >> 16), Byte(micros >> 8), Byte(micros)},
      kMetaTempo);
}

void MidiTrackBuilder::TimeSignature(std::uint32_t tick, int numerator, int denominator) {
  // Finds the exponent the format wants: a denominator of 4 gives 2, and 1 gives 0.
  int power = 0;
  while ((1 << power) < denominator) ++power;
  // One metronome click per quarter note, at MIDI's 24 clocks to the quarter.
  constexpr std::uint8_t kClocksPerClick = 24;
  constexpr std::uint8_t kThirtySecondsPerQuarter = 8;
  Add(tick, Order::kOther, kMeta,
      {Byte(numerator), Byte(power), kClocksPerClick, kThirtySecondsPerQuarter},
      kMetaTimeSignature);
}

void MidiTrackBuilder::KeySignature(std::uint32_t tick, int sharps, bool minor) {
  Add(tick, Order::kOther, kMeta, {Byte(sharps), Byte(minor ? 1 : 0)}, kMetaKeySignature);
}

std::uint32_t MidiTrackBuilder::EndTick() const {
  // Starting from the EndAt mark means a mark earlier than the last event has no effect.
  std::uint32_t last = end_tick_;
  for (const Pending& pending : events_) {
    last = std::max(last, static_cast<std::uint32_t>(pending.event.tick));
  }
  return last;
}

MidiTrack MidiTrackBuilder::Track() const {
  // Sorting a copy leaves the builder as it was, so more events may be added and the track taken
  // again.
  std::vector<Pending> sorted = events_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Pending& a, const Pending& b) {
    // At equal ticks the enum's order decides. If a key ends at tick 240 and starts again there,
    // the note-off comes first and the new note survives, and a program change at 240 takes effect
    // before that note.
    return a.event.tick != b.event.tick ? a.event.tick < b.event.tick : a.order < b.order;
  });
  MidiTrack track;
  for (Pending& pending : sorted) track.events.push_back(std::move(pending.event));
  track.end_tick = EndTick();
  return track;
}

MidiFile MidiFileOf(const std::vector<MidiTrackBuilder>& tracks, int ticks_per_quarter) {
  MidiFile file;
  file.format = 1;
  // The field has 16 bits, and MIDI reads a set top bit as time-code division, so the ticks must
  // stay within 1 to 32767.
  file.division = static_cast<std::uint16_t>(ticks_per_quarter);
  for (const MidiTrackBuilder& track : tracks) file.tracks.push_back(track.Track());
  return file;
}

}  // namespace kv::datagen
