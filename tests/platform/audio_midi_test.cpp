#include <gtest/gtest.h>

#include "platform/audio_test_files.h"
#include "platform/midi_file.h"
#include "platform/midi_timing.h"

namespace kv {
namespace {

using testing::Bytes;
using testing::MakeSmf;

const Bytes kEndOfTrack = {0xFF, 0x2F, 0x00};

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Set Tempo: microseconds per beat.
Bytes Tempo(std::uint32_t microseconds) {
  return {0xFF,
          0x51,
          0x03,
          static_cast<std::uint8_t>(microseconds >> 16),
          static_cast<std::uint8_t>(microseconds >> 8),
          static_cast<std::uint8_t>(microseconds)};
}

struct LengthCase {
  const char* name;
  Bytes file;
  double seconds;
};

TEST(MidiLength, FollowsTempoAndTimeDivision) {
  const std::vector<LengthCase> cases = {
      // 480 ticks a beat at the default 120 beats a minute: 1920 ticks are 2 s.
      {"default tempo",
       MakeSmf(0, 480,
               {Join({{0x00, 0x90, 60, 100}, {0x8F, 0x00, 0x80, 60, 0}, {0x00}, kEndOfTrack})}),
       2.0},
      {"one tempo of 60 a minute",
       MakeSmf(0, 480, {Join({{0x00}, Tempo(1000000), {0x8F, 0x00}, kEndOfTrack})}), 4.0},
      // 960 ticks at 120 (1 s), then 960 ticks at 60 (2 s).
      {"tempo change",
       MakeSmf(
           0, 480,
           {Join(
               {{0x00}, Tempo(500000), {0x87, 0x40}, Tempo(1000000), {0x87, 0x40}, kEndOfTrack})}),
       3.0},
      // Format 1: the tempo track is short, the note track runs on under its tempo.
      {"tempo in another track",
       MakeSmf(1, 480,
               {Join({{0x00}, Tempo(250000), {0x00}, kEndOfTrack}),
                Join({{0x00, 0x90, 60, 100}, {0x8F, 0x00, 0x80, 60, 0}, {0x00}, kEndOfTrack})}),
       1.0},
      // 25 frames a second of 40 ticks: 1000 ticks a second; tempo does not count.
      {"SMPTE frames",
       MakeSmf(0, 0xE728, {Join({{0x00}, Tempo(1000000), {0x93, 0x44}, kEndOfTrack})}), 2.5},
      // A track without End of Track ends at its last event.
      {"no End of Track", MakeSmf(0, 480, {Bytes{0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0}}),
       0.5},
      {"no tracks", MakeSmf(0, 480, {}), 0.0},
  };
  for (const LengthCase& c : cases) {
    EXPECT_NEAR(MidiLengthSeconds(c.file), c.seconds, 1e-9) << c.name;
  }
}

TEST(MidiLength, ReadsRunningStatus) {
  // Note on, then two more note-ons without their status byte, a program
  // change after a meta event, and again data bytes relying on running status.
  const Bytes body = Join({{0x00, 0x90, 60, 100},
                           {0x60, 64, 100},
                           {0x60, 67, 0},
                           {0x00, 0xFF, 0x01, 0x02, 'h', 'i'},
                           {0x00, 0xC1, 5},
                           {0x60, 7},
                           {0x83, 0x00, 0xB0, 7, 100},
                           {0x00},
                           kEndOfTrack});
  const MidiFile file = ReadMidiFile(MakeSmf(0, 96, {body}));
  ASSERT_EQ(file.tracks.size(), 1u);
  const auto& events = file.tracks[0].events;
  ASSERT_EQ(events.size(), 7u);
  EXPECT_EQ(events[1].status, 0x90);
  EXPECT_EQ(events[1].data, (std::vector<std::uint8_t>{64, 100}));
  EXPECT_EQ(events[2].tick, 192);
  EXPECT_EQ(events[3].meta_type, 0x01);
  EXPECT_EQ(events[5].status, 0xC1);
  EXPECT_EQ(events[5].data, (std::vector<std::uint8_t>{7}));
  EXPECT_EQ(events[6].status, 0xB0);
  // 192 + 96 + 384 ticks of 96 a beat at 120 a minute.
  EXPECT_NEAR(MidiLengthSeconds(file), 672.0 / 96 * 0.5, 1e-9);
}

TEST(MidiLength, RefusesWhatIsNotAMidiFile) {
  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"empty", {}},
      {"a WAV file", testing::MakeWav(0.1)},
      {"data byte before any status", MakeSmf(0, 480, {Bytes{0x00, 60, 100}})},
      {"event cut short", MakeSmf(0, 480, {Bytes{0x00, 0x90, 60}})},
      {"system message inside a track", MakeSmf(0, 480, {Bytes{0x00, 0xF2, 0, 0}})},
      {"time division of zero", MakeSmf(0, 0, {kEndOfTrack})},
  };
  for (const auto& [name, bytes] : cases) {
    EXPECT_THROW(MidiLengthSeconds(bytes), MidiFormatError) << name;
  }
}

TEST(MidiStartPoint, KeepsTheSetUpAndDropsEarlierNotes) {
  // One second a 960 ticks: program and volume set at the start, a pitch bend
  // at 0.5 s, notes at 0 s and 2 s, the end at 3 s.
  const Bytes body = Join({{0x00, 0xC0, 40},
                           {0x00, 0xB0, 7, 90},
                           {0x00, 0x90, 60, 100},
                           {0x83, 0x60, 0x80, 60, 0},
                           {0x00, 0xE0, 0, 80},
                           {0x8B, 0x20, 0x90, 72, 100},
                           {0x83, 0x60, 0x80, 72, 0},
                           {0x83, 0x60},
                           kEndOfTrack});
  const MidiFile original = ReadMidiFile(MakeSmf(0, 480, {body}));
  const MidiFile cut = ReadMidiFile(WriteMidiFile(MidiFromStartPoint(original, 1.5)));

  EXPECT_NEAR(MidiLengthSeconds(cut), 1.5, 1e-9);
  const auto& events = cut.tracks.at(0).events;
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].status, 0xC0);
  EXPECT_EQ(events[1].status, 0xB0);
  EXPECT_EQ(events[2].status, 0xE0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(events[i].tick, 0) << i;
  EXPECT_EQ(events[3].status, 0x90);
  EXPECT_EQ(events[3].data[0], 72);
  EXPECT_EQ(events[3].tick, 480);  // 2 s in the original, 0.5 s after the cut
}

TEST(MidiStartPoint, FollowsATempoChangeBeforeTheCut) {
  // 960 ticks at 120 a minute (1 s), then 60 a minute: 1.5 s is tick 1200.
  const Bytes body =
      Join({{0x00}, Tempo(500000), {0x87, 0x40}, Tempo(1000000), {0x87, 0x40}, kEndOfTrack});
  const MidiFile file = ReadMidiFile(MakeSmf(0, 480, {body}));
  EXPECT_EQ(MidiTempoMap(file).TickAt(1.5), 1200);
  EXPECT_NEAR(MidiLengthSeconds(MidiFromStartPoint(file, 1.5)), 1.5, 1e-9);
}

}  // namespace
}  // namespace kv
