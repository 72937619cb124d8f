/*
 * Maps MIDI ticks to seconds and back, and uses that map to measure a file and to cut off its
 * beginning. The constructor of MidiTempoMap turns the tempo events into segments of constant
 * speed, each with its start in ticks and in seconds. SecondsAt and TickAt find the segment that
 * holds the given point and go on in a straight line from its start.
 */
#include "platform/midi_timing.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

constexpr std::uint8_t kMetaSetTempo = 0x51;
constexpr double kDefaultMicrosecondsPerQuarter = 500000.0;  // 120 beats a minute

// Note off, note on and the pressure of a single key: messages that mean nothing once their note
// has been cut away.
bool IsNote(const MidiEvent& event) {
  const int kind = event.status & 0xF0;
  return event.IsChannelMessage() && (kind == 0x80 || kind == 0x90 || kind == 0xA0);
}

}  // namespace

MidiTempoMap::MidiTempoMap(const MidiFile& file) {
  if (file.division & 0x8000) {
    // SMPTE: the top byte is minus the frame rate (-29 standing for 29.97),
    // the low byte the ticks of one frame.
    const int fps = -static_cast<int>(static_cast<std::int8_t>(file.division >> 8));
    const double frames = fps == 29 ? 29.97 : fps;
    // One segment serves the whole file. A division of 0xE728 means 25 frames of 40 ticks, so a
    // tick lasts 0.001 seconds.
    segments_.push_back({0, 0.0, 1.0 / (frames * (file.division & 0xFF))});
    return;
  }
  const double ticks_per_quarter = file.division;
  std::vector<std::pair<std::int64_t, std::uint32_t>> tempos;
  for (const MidiTrack& track : file.tracks)
    for (const MidiEvent& event : track.events)
      if (event.IsMeta() && event.meta_type == kMetaSetTempo && event.data.size() >= 3)
        tempos.emplace_back(event.tick,
                            (event.data[0] << 16) | (event.data[1] << 8) | event.data[2]);
  // The tempos were gathered track by track, so they need sorting by tick. A stable sort keeps the
  // order of those at the same tick, on which the "last one holds" rule below relies.
  std::stable_sort(tempos.begin(), tempos.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  // This segment at tick 0 is always there, so the searches below find a segment for any tick from
  // 0 on. A tempo event at tick 0 replaces its speed.
  segments_.push_back({0, 0.0, kDefaultMicrosecondsPerQuarter / 1e6 / ticks_per_quarter});
  for (const auto& [tick, microseconds] : tempos) {
    const double spt = microseconds / 1e6 / ticks_per_quarter;
    Segment& last = segments_.back();
    if (tick == last.tick) {
      last.seconds_per_tick = spt;  // several tempos at one tick: the last one holds
    } else {
      // SecondsAt works here on the segments made so far. With 96 ticks a quarter, a tempo of
      // 250000 at tick 96 starts at 0.5 seconds, and tick 192 then falls at 0.75.
      segments_.push_back({tick, SecondsAt(tick), spt});
    }
  }
}

// upper_bound gives the first segment that starts after the tick, so the one before it applies.
// The tick must not be negative, or there would be none before it.
double MidiTempoMap::SecondsAt(std::int64_t tick) const {
  auto it = std::upper_bound(segments_.begin(), segments_.end(), tick,
                             [](std::int64_t t, const Segment& s) { return t < s.tick; });
  const Segment& s = *std::prev(it);
  return s.seconds + static_cast<double>(tick - s.tick) * s.seconds_per_tick;
}

std::int64_t MidiTempoMap::TickAt(double seconds) const {
  if (seconds <= 0) return 0;
  auto it = std::upper_bound(segments_.begin(), segments_.end(), seconds,
                             [](double t, const Segment& s) { return t < s.seconds; });
  const Segment& s = *std::prev(it);
  // A tempo of zero gives a segment without duration, and the division below would be by zero.
  if (s.seconds_per_tick <= 0) return s.tick;
  // A small allowance so that a time computed from a tick maps back to it.
  return s.tick +
         static_cast<std::int64_t>(std::floor((seconds - s.seconds) / s.seconds_per_tick + 1e-6));
}

double MidiLengthSeconds(const MidiFile& file) {
  // Starting from 0 gives a file without tracks a length of zero.
  std::int64_t end = 0;
  for (const MidiTrack& track : file.tracks) end = std::max(end, track.end_tick);
  return MidiTempoMap(file).SecondsAt(end);
}

double MidiLengthSeconds(std::span<const std::uint8_t> bytes) {
  return MidiLengthSeconds(ReadMidiFile(bytes));
}

MidiFile MidiFromStartPoint(const MidiFile& file, double start_seconds) {
  const std::int64_t start = MidiTempoMap(file).TickAt(start_seconds);
  MidiFile out;
  out.format = file.format;
  out.division = file.division;
  for (const MidiTrack& track : file.tracks) {
    MidiTrack moved;
    // A track that ended before the start point becomes one that ends at 0.
    moved.end_tick = std::max<std::int64_t>(track.end_tick - start, 0);
    for (const MidiEvent& event : track.events) {
      // With the start at tick 100, a note at 40 is dropped, a program change at 40 moves to 0,
      // and an event at 130 moves to 30. The order is kept, so of several settings moved to 0 the
      // latest still comes last.
      if (event.tick < start && IsNote(event)) continue;
      MidiEvent shifted = event;
      shifted.tick = std::max<std::int64_t>(event.tick - start, 0);
      moved.events.push_back(std::move(shifted));
    }
    out.tracks.push_back(std::move(moved));
  }
  return out;
}

}  // namespace kv
