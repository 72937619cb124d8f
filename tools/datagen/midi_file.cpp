/*
 * Encodes music events as the bytes of a standard MIDI file. Each MidiTrack method turns its
 * arguments into a complete event, status byte included, and stores it with an absolute tick and a
 * rank for ties. WriteMidiFile then sorts a copy of each track, replaces absolute ticks by the
 * gaps between events, and wraps the result in chunks.
 */
#include "midi_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kv::datagen {

namespace {

std::uint8_t Byte(int value) {
  return static_cast<std::uint8_t>(value & 0xFF);
}

// Seven bits to a byte, highest group first, with the top bit set on all but the last byte: 200
// becomes 0x81 0x48. The loop runs at least once, so 0 still gives one byte, and five groups are
// enough for 32 bits.
void PutVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (count > 0) {
    --count;
    out.push_back(static_cast<std::uint8_t>(groups[count] | (count > 0 ? 0x80 : 0)));
  }
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(Byte(static_cast<int>(value >> (8 * i))));
}

// The channel is merged into the low four bits of the status byte, so a larger number would change
// the kind of event.
void CheckChannel(int channel) {
  if (channel < 0 || channel > 15) throw std::runtime_error("MIDI channel out of range");
}

}  // namespace

MidiTrack::MidiTrack(std::string name) : name_(std::move(name)) {
  if (!name_.empty()) {
    std::vector<std::uint8_t> meta = {0xFF, 0x03};
    PutVariableLength(meta, static_cast<std::uint32_t>(name_.size()));
    meta.insert(meta.end(), name_.begin(), name_.end());
    events_.push_back({0, 1, std::move(meta)});
  }
}

void MidiTrack::Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
  CheckChannel(channel);
  // A note of no length would have its note-off sorted ahead of its own note-on, and would then
  // sound on without end.
  if (length == 0) return;
  key = std::clamp(key, 0, 127);
  // The lower limit is 1 because MIDI reads a note-on with velocity 0 as a note-off.
  velocity = std::clamp(velocity, 1, 127);
  events_.push_back({tick, 2, {Byte(0x90 | channel), Byte(key), Byte(velocity)}});
  events_.push_back({tick + length, 0, {Byte(0x80 | channel), Byte(key), 64}});
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program) {
  CheckChannel(channel);
  events_.push_back({tick, 1, {Byte(0xC0 | channel), Byte(std::clamp(program, 0, 127))}});
}

void MidiTrack::Controller(std::uint32_t tick, int channel, int controller, int value) {
  CheckChannel(channel);
  events_.push_back(
      {tick, 1, {Byte(0xB0 | channel), Byte(controller & 0x7F), Byte(std::clamp(value, 0, 127))}});
}

void MidiTrack::Tempo(std::uint32_t tick, double beats_per_minute) {
  // MIDI stores microseconds per quarter note in three bytes: 120 beats per minute is 500000, or
  // 07 A1 20. The tempo must be above zero, and below about 3.6 the value outgrows the three
  // bytes.
  const auto micros = static_cast<std::uint32_t>(std::lround(60'000'000.0 / beats_per_minute));
  events_.push_back(
      {tick, 1, {0xFF, 0x51, 0x03, Byte(micros >> 16), Byte(micros >> 8), Byte(micros)}});
}

void MidiTrack::TimeSignature(std::uint32_t tick, int numerator, int denominator) {
  // The file holds the denominator as a power of two, so 8 is written as 3. A value between powers
  // takes the next one up.
  int power = 0;
  while ((1 << power) < denominator) ++power;
  events_.push_back({tick, 1, {0xFF, 0x58, 0x04, Byte(numerator), Byte(power), 24, 8}});
}

void MidiTrack::KeySignature(std::uint32_t tick, int sharps, bool minor) {
  // Flats wrap to two's complement, so three flats (-3) are written as 0xFD.
  events_.push_back({tick, 1, {0xFF, 0x59, 0x02, Byte(sharps), Byte(minor ? 1 : 0)}});
}

std::uint32_t MidiTrack::EndTick() const {
  std::uint32_t last = end_tick_;
  for (const Event& event : events_) last = std::max(last, event.tick);
  return last;
}

std::vector<std::uint8_t> WriteMidiFile(const std::vector<MidiTrack>& tracks,
                                        int ticks_per_quarter) {
  std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  PutBigEndian(out, static_cast<std::uint32_t>(tracks.size()), 2);
  PutBigEndian(out, static_cast<std::uint32_t>(ticks_per_quarter), 2);

  for (const MidiTrack& track : tracks) {
    std::vector<MidiTrack::Event> events = track.events();
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
      return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<std::uint8_t> body;
    std::uint32_t now = 0;
    for (const auto& event : events) {
      PutVariableLength(body, event.tick - now);
      now = event.tick;
      body.insert(body.end(), event.bytes.begin(), event.bytes.end());
    }
    // EndTick is never before the last event, so this gap cannot wrap below zero.
    PutVariableLength(body, track.EndTick() - now);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    // The length stands ahead of the data, which is why the body is finished first.
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    PutBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
  }
  return out;
}

}  // namespace kv::datagen
