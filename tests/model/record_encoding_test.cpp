#include "model/files/record_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/game_error.h"

namespace kv {
namespace {

std::vector<std::uint8_t> Encode(const KibbixRecord& kibbix) {
  ByteWriter out;
  WriteKibbixRecord(out, kibbix);
  return out.Take();
}

std::vector<std::uint8_t> Encode(const ViduzirRecord& breeder) {
  ByteWriter out;
  WriteViduzirRecord(out, breeder);
  return out.Take();
}

// A record with a different value in every field, so a field written in
// the wrong place or width shows in the round trip.
KibbixRecord FilledKibbix(int seed) {
  KibbixRecord k;
  int v = seed;
  auto next = [&v] { return static_cast<std::int16_t>(++v); };
  k.Name = "NIBBLER" + std::to_string(seed);
  k.Breed = next();
  k.ColourTags = "|BRIGHTNESS:-3|VARIATION:2|";
  k.Kills = 100000 + next();
  k.KOs = -next();
  k.Training = 70000 + next();
  k.Prowess = next();
  k.TrainingNeeded = 90000 + next();
  k.Omega = kTrue;
  k.Strength = next();
  k.Power = next();
  k.Psyche = next();
  k.Agility = next();
  k.TurnClock = next();
  k.SpeedModifier = -next();
  k.Endurance = next();
  k.EnduranceBase = next();
  k.Stamina = next();
  k.StaminaBase = next();
  for (int i = 1; i <= kMoveSlotCount; ++i) {
    k.Moves[i] = MoveSlot{"MOVE" + std::to_string(i), next(), 40000 + next(), ToTruth(i % 2 == 0),
                          "|RESOLVE:" + std::to_string(i) + "|"};
  }
  for (Truth& flag : k.ConditionFlags) flag = next() % 2 == 0 ? kTrue : kFalse;
  for (std::int16_t& counter : k.ConditionCounters) counter = next();
  k.Barding = next();
  k.BardingWear = {next(), next()};
  k.GripTarget = next();
  k.GripSlot = next();
  for (BodyPart& part : k.BodyTable) part = {next(), next()};
  k.Poison = next();
  k.Bleeding = next();
  k.Burning = next();
  k.FlightCost = next();
  k.Castrated = 7;  // any non-zero truth value survives as it was
  k.InMatch = kTrue;
  k.Flags = "|PILL_AGILITY|HAD_FIRST_AID:12|";
  return k;
}

ViduzirRecord FilledBreeder() {
  ViduzirRecord b;
  b.Name = "Orla";
  b.Portrait = 3;
  b.Tracking = 11;
  b.Catching = 12;
  b.Training = 13;
  b.Taming = 14;
  b.Seafaring = 15;
  b.FirstAid = 16;
  b.Fishing = 17;
  b.Bravado = 18;
  b.Renown = -19;
  b.Luck = 20;
  b.Karma = -21;
  b.Victories = 123456;
  b.Defeats = 7;
  b.Coins = 2000000000;
  b.Experience = 99999;
  b.Kibbix[1] = FilledKibbix(1000);
  b.Kibbix[2] = FilledKibbix(2000);
  b.KnownBreeds = "|1|4|28|";
  b.MapLevel = 2;
  b.MapName = "WORLD";
  b.Zone = 114;
  b.TownX = 50;
  b.TownY = 1;
  b.WorldX = 500;
  b.WorldY = 250;
  b.HasShip = kTrue;
  b.OnShip = kFalse;
  b.ShipX = 300;
  b.ShipY = 301;
  b.StepOffsetX = 2.5F;
  b.StepOffsetY = -0.125F;
  b.HasHorse = kTrue;
  b.Facing = 4;
  b.InMatch = kTrue;
  b.ComputerControlled = kFalse;
  b.Flags = "|HORSENAME:DOBBIN|";
  b.InventoryList = "|NET_REGULAR|NET_REGULAR|";
  b.FloatingItems = "|ROPE|";
  b.TraderStock = "|APPLE|";
  b.PendingFloat = "|PEAR|";
  b.ChestList = "|LAMP|";
  b.TaskNotes = "[FIND_JASPER]ask at the inn|";
  b.PlayTime = 3600;
  b.StepCounter = 42;
  b.GameTime = 6;
  return b;
}

TEST(RecordEncoding, BlankRecordsHaveTheirFixedSizes) {
  EXPECT_EQ(Encode(KibbixRecord{}).size(), kBlankKibbixRecordSize);
  EXPECT_EQ(kBlankKibbixRecordSize, 418U);
  EXPECT_EQ(Encode(ViduzirRecord{}).size(), kBlankViduzirRecordSize);
  EXPECT_EQ(kBlankViduzirRecordSize, 944U);
  // Every character of every text adds one byte: 13 texts in a kibbix.
  KibbixRecord k;
  k.Name = std::string("AB");  // moved in: GCC 12 at -O3 misreads assigning the literal
  k.Moves[3].Talents = "|X:1|";
  EXPECT_EQ(Encode(k).size(), 418U + 2 + 5);
}

TEST(RecordEncoding, FieldsStandInTheirOrderWithoutGaps) {
  KibbixRecord k;
  k.Name = std::string("Z");
  k.Breed = 0x0102;
  k.ColourTags = std::string("Q");
  k.Prowess = 0x0304;
  k.TrainingNeeded = 0x05060708;
  const std::vector<std::uint8_t> bytes = Encode(k);
  // Name: length 1, "Z"; Breed; then straight on the length of ColourTags.
  const std::vector<std::uint8_t> head = {1, 0, 'Z', 0x02, 0x01, 1, 0, 'Q'};
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 8), head);
  // Kills, KOs and Training (12 bytes) after the tags, then Prowess and at
  // once TrainingNeeded.
  const std::vector<std::uint8_t> prowess = {0x04, 0x03, 0x08, 0x07, 0x06, 0x05};
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 20, bytes.begin() + 26), prowess);

  // A truth value is its 16-bit -1; a text of length 0 is two zero bytes.
  KibbixRecord omega;
  omega.Omega = kTrue;
  const std::vector<std::uint8_t> omega_bytes = Encode(omega);
  EXPECT_EQ(omega_bytes[0], 0);
  EXPECT_EQ(omega_bytes[1], 0);
  EXPECT_EQ(omega_bytes[24], 0xFF);
  EXPECT_EQ(omega_bytes[25], 0xFF);
}

TEST(RecordEncoding, EveryFieldSurvivesTheRoundTrip) {
  const ViduzirRecord breeder = FilledBreeder();
  const std::vector<std::uint8_t> bytes = Encode(breeder);
  RecordReader in(bytes);
  EXPECT_EQ(ReadViduzirRecord(in), breeder);
  EXPECT_TRUE(in.AtEnd());

  const ViduzirRecord blank;
  const std::vector<std::uint8_t> blank_bytes = Encode(blank);
  RecordReader blank_in(blank_bytes);
  EXPECT_EQ(ReadViduzirRecord(blank_in), blank);
}

TEST(RecordEncoding, ReadingPastTheEndGivesZerosAndEmptyTexts) {
  RecordReader nothing(std::span<const std::uint8_t>{});
  EXPECT_EQ(ReadKibbixRecord(nothing), KibbixRecord{});

  // Cut inside the record: what the bytes hold is read, the rest is blank.
  const KibbixRecord full = FilledKibbix(5);
  std::vector<std::uint8_t> bytes = Encode(full);
  bytes.resize(30);
  RecordReader in(bytes);
  const KibbixRecord cut = ReadKibbixRecord(in);
  EXPECT_EQ(cut.Name, full.Name);
  EXPECT_EQ(cut.Breed, full.Breed);
  EXPECT_EQ(cut.Strength, 0);
  EXPECT_TRUE(cut.Flags.empty());
  EXPECT_TRUE(in.AtEnd());
}

TEST(RecordEncoding, ShortDataIsReadAsFarAsItGoes) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::string text;
    std::int16_t number_after;
  };
  const Case cases[] = {
      {{5, 0, 'a', 'b'}, "ab", 0},     // length runs past the end
      {{0xFF, 0xFF, 'x'}, "x", 0},     // the longest length, one character
      {{2, 0, 'o', 'k', 7}, "ok", 7},  // a number cut short takes its byte
      {{2}, "", 0},                    // half a length
  };
  for (const Case& c : cases) {
    RecordReader in(c.bytes);
    EXPECT_EQ(in.ReadText(), c.text);
    EXPECT_EQ(in.ReadInt16(), c.number_after);
    EXPECT_TRUE(in.AtEnd());
  }
}

TEST(RecordEncoding, ATextTooLongIsRefusedNamingTheField) {
  ViduzirRecord breeder;
  breeder.InventoryList = std::string(65535, 'N');
  EXPECT_EQ(Encode(breeder).size(), 944U + 65535);
  breeder.InventoryList += "N";
  try {
    Encode(breeder);
    FAIL() << "a text of 65536 characters was written";
  } catch (const GameError& error) {
    EXPECT_EQ(error.failure(), Failure::Overflow);
    EXPECT_NE(std::string(error.what()).find("inventory"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace kv
