/*
 * Tests how kibbix are made, from single draws of moves, colours, levels and breeds up to whole
 * records for given, wild and random kibbix. Dice serve in two ways. A seeded Dice gives
 * repeatable draws, and the tests check properties that must hold over many kibbix; Force queues
 * exact rolls, taken in order, to pin down one path. ForcedLeft() at 0 then shows that no queued
 * roll went unused. Where a result depends on chance, a set gathers what turned up over all seeds
 * and is checked after the loop.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "breeds/barding.h"
#include "breeds/breed_lookup.h"
#include "breeds/breed_names.h"
#include "breeds/part_types.h"
#include "model/moves/move_eligibility.h"
#include "model/moves/move_list_file.h"
#include "model/rules/kibbix_generation.h"
#include "model/rules/levelling.h"
#include "test_breeds.h"
#include "util/game_error.h"
#include "util/temp_folder.h"

namespace kv {
namespace {

using testing::kBeastie;  // three variations
using testing::kHeesquee;
constexpr int kMoosquee = 5;   // HEESQUEE's second stage
constexpr int kAi = 16;        // innate POISON, VENOM, ELECTRIC CHARGE; natural GRIP, SHOCK
constexpr int kCamoflat = 82;  // innate HIDE; natural KICK, POUNCE, POUNCE
constexpr int kGobby = 154;    // lands only on a fishing roll of 5

// A data folder with a small move file and move lists.
class MoveFiles {
 public:
  MoveFiles() : data_(temp_.path() / "gmdat") {
    // The bracketed names are the entries. BITE and HIBERNATE are here so that the eligibility
    // test has moves which must be turned down.
    temp_.Write("gmdat/str/Moves.dat",
                "[KICK] kicks a foe\n"
                "Notes between the entries are passed over.\n"
                "[SCRATCH] scratches\n"
                "\n"
                "[POUNCE] pounces\n"
                "[HIBERNATE] sleeps the winter through\n"
                "[BITE] bites\n");
    temp_.Write("gmdat/str/rml/Claws.dat", "Moves with claws.\n[SCRATCH]\n");
    // NOTHING has no entry in Moves.dat and HIBERNATE is never learnt, so this list offers no
    // usable move.
    temp_.Write("gmdat/str/rml/Sleepers.dat", "[HIBERNATE]\n[NOTHING]\n");
  }
  const DataFolder& data() const { return data_; }

 private:
  // Must stay declared before data_: members are built in this order, and data_ takes its path
  // from temp_.
  testing::TempFolder temp_;
  DataFolder data_;
};

std::vector<std::string> MoveNames(const KibbixRecord& kibbix) {
  std::vector<std::string> names;
  for (const MoveSlot& slot : kibbix.Moves) {
    if (slot.Name != kNoMove) names.push_back(slot.Name);
  }
  return names;
}

// Moves stand first, each once; the empty slots follow.
void ExpectTidyMoves(const KibbixRecord& kibbix) {
  std::set<std::string> seen;
  // Stays set after the first empty slot, so any move that follows fails the check.
  bool gap = false;
  for (const MoveSlot& slot : kibbix.Moves) {
    if (slot.Name == kNoMove) {
      gap = true;
      // An empty slot still has fixed contents: Skill 100 and not locked.
      EXPECT_EQ(slot.Skill, 100);
      EXPECT_EQ(slot.Locked, kFalse);
      continue;
    }
    EXPECT_FALSE(gap) << slot.Name << " after an empty slot";
    EXPECT_TRUE(seen.insert(slot.Name).second) << slot.Name << " twice";
  }
}

// Options for a kibbix that draws from its breed's own natural moves instead of a move list; the
// skill range and the other options keep their defaults.
GenerateKibbixOptions Natural(int breed, int levels) {
  GenerateKibbixOptions options;
  options.breed = breed;
  options.extra_levels = levels;
  options.natural_moves = true;
  return options;
}

TEST(GenerateKibbixTest, IsBornAsTheFirstStageWithProwessOfItsExtraLevels) {
  const MoveFiles files;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Dice dice(seed);
    // A second stage is asked for and the first stage comes out: a kibbix starts its lineage from
    // the beginning, and only extra levels can carry it further.
    const KibbixRecord young = GenerateKibbix(files.data(), Natural(kMoosquee, 0), dice);
    EXPECT_EQ(young.Breed, kHeesquee);
    EXPECT_EQ(young.Prowess, 0);
    EXPECT_EQ(young.Name, "UNNAMED");

    const KibbixRecord grown = GenerateKibbix(files.data(), Natural(kMoosquee + 1, 10), dice);
    EXPECT_EQ(grown.Breed, kHeesquee);  // ten levels are far from any metamorphosis
    EXPECT_EQ(grown.Prowess, 10);
    EXPECT_GE(grown.Training, 0);
    // Progress stays below what the next level needs, so a new kibbix is not already due for a
    // level.
    EXPECT_LT(grown.Training, grown.TrainingNeeded);
    EXPECT_EQ(grown.Endurance, grown.EnduranceBase);
    EXPECT_EQ(grown.Stamina, grown.StaminaBase);
    EXPECT_GT(grown.BodyTable[part::kNervousSystem].Capacity, 0);
    EXPECT_EQ(grown.Barding, 0);
  }
}

TEST(GenerateKibbixTest, ExtraLevelsMayMetamorphoseButTheLevelHolds) {
  const MoveFiles files;
  // Metamorphosis is rolled for, so a single seed may stay at stage 1. Lineage and level must hold
  // for each seed, stage 2 only for one of them.
  std::set<int> stages;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    Dice dice(seed);
    const KibbixRecord kibbix = GenerateKibbix(files.data(), Natural(kBeastie, 90), dice);
    stages.insert(BreedStage(kibbix.Breed));
    EXPECT_EQ(LineageNumber(kibbix.Breed), 1);
    EXPECT_EQ(kibbix.Prowess, 90);
    ExpectTidyMoves(kibbix);
  }
  EXPECT_TRUE(stages.count(2)) << "level 90 passes the first roll's certain level";
}

TEST(GenerateKibbixTest, AnOmegaKibbixEndsWithNothingToTrain) {
  const MoveFiles files;
  Dice dice(3);
  const KibbixRecord kibbix = GenerateKibbix(files.data(), Natural(kBeastie, 400), dice);
  EXPECT_EQ(kibbix.Omega, kTrue);
  // 400 levels were asked for, but an omega kibbix stops at 195 or below.
  EXPECT_LE(kibbix.Prowess, 195);
  EXPECT_EQ(kibbix.TrainingNeeded, 0);
  EXPECT_EQ(kibbix.Training, 0);
}

TEST(GenerateKibbixTest, InnateMovesFirstThenNaturalOnesOnceEachWithoutGaps) {
  const MoveFiles files;
  // Gathers what slots 4 and 5 received; over 60 seeds both natural moves must turn up and nothing
  // else.
  std::set<std::string> natural_seen;
  std::set<std::size_t> counts;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    Dice dice(seed);
    const KibbixRecord ai = GenerateKibbix(files.data(), Natural(kAi, 2), dice);
    // Innate moves take the first slots in the breed's order and are locked. That leaves slots 4
    // and 5 for natural moves, which are not locked and may stay empty.
    ASSERT_EQ(ai.Moves[1].Name, "POISON");
    ASSERT_EQ(ai.Moves[2].Name, "VENOM");
    ASSERT_EQ(ai.Moves[3].Name, "ELECTRIC CHARGE");
    for (std::size_t i = 1; i <= 3; ++i) EXPECT_EQ(ai.Moves[i].Locked, kTrue);
    for (std::size_t i = 4; i <= 5; ++i) {
      if (ai.Moves[i].Name != kNoMove) natural_seen.insert(ai.Moves[i].Name);
      EXPECT_EQ(ai.Moves[i].Locked, kFalse);
    }
    ExpectTidyMoves(ai);

    // KICK, POUNCE, POUNCE: a second POUNCE is dropped and the gap closed.
    const KibbixRecord camoflat = GenerateKibbix(files.data(), Natural(kCamoflat, 2), dice);
    ASSERT_EQ(camoflat.Moves[1].Name, "HIDE");
    ExpectTidyMoves(camoflat);
    counts.insert(MoveNames(camoflat).size());
    for (const std::string& name : MoveNames(camoflat)) {
      EXPECT_TRUE(name == "HIDE" || name == "KICK" || name == "POUNCE") << name;
    }
  }
  EXPECT_EQ(natural_seen, (std::set<std::string>{"GRIP", "SHOCK"}));
  // HIDE plus three natural moves would make 4, which could only come from keeping POUNCE twice. A
  // count of 3 must occur, or the test would also pass if natural moves were hardly ever given.
  EXPECT_FALSE(counts.count(4)) << "CAMOFLAT knows at most HIDE, KICK and POUNCE";
  EXPECT_TRUE(counts.count(3));
}

TEST(GenerateKibbixTest, WithoutInnateMovesSlotOneAlwaysGetsANaturalMove) {
  const MoveFiles files;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    Dice dice(seed);
    const KibbixRecord kibbix = GenerateKibbix(files.data(), Natural(kBeastie, 1), dice);
    // An empty slot 1 would leave this kibbix without a first move, so its natural draw may not
    // fail as those for later slots may.
    EXPECT_NE(kibbix.Moves[1].Name, kNoMove);
    EXPECT_EQ(kibbix.Moves[1].Locked, kFalse);
  }
}

TEST(GenerateKibbixTest, ProficiencyFollowsTheSkillRange) {
  const MoveFiles files;
  struct Range {
    int lowest, highest, min, max;
  };
  // The lower bound itself is not reached: 30 to 70 gives 31 to 70. Equal bounds give exactly that
  // value, 150 is cut to 100, and a range below zero ends at 1.
  for (const Range& r : {Range{30, 70, 31, 70}, Range{100, 100, 100, 100}, Range{90, 150, 91, 100},
                         Range{-20, -10, 1, 1}}) {
    for (std::uint32_t seed = 1; seed <= 15; ++seed) {
      Dice dice(seed);
      GenerateKibbixOptions options = Natural(kAi, 1);
      options.lowest_skill = r.lowest;
      options.highest_skill = r.highest;
      const KibbixRecord kibbix = GenerateKibbix(files.data(), options, dice);
      for (const MoveSlot& slot : kibbix.Moves) {
        if (slot.Name == kNoMove) continue;
        EXPECT_GE(slot.Skill, r.min) << r.lowest << ".." << r.highest;
        EXPECT_LE(slot.Skill, r.max) << r.lowest << ".." << r.highest;
        // The bound is held at 1 or more. Were MoveXpNeeded to give 0, a plain comparison would
        // fail even for a Training of 0.
        EXPECT_LT(slot.Training, std::max(1, MoveXpNeeded(slot.Skill, 1)));
      }
    }
  }
}

TEST(GenerateKibbixTest, MovesFromFilesAreEligibleAndAnEmptyListFallsBackToTheMoveFile) {
  const MoveFiles files;
  std::set<std::string> from_whole_file;
  for (std::uint32_t seed = 1; seed <= 25; ++seed) {
    Dice dice(seed);
    GenerateKibbixOptions options;
    options.breed = kBeastie;  // learns KICK, SCRATCH, POUNCE; not BITE, never HIBERNATE
    options.extra_levels = 3;
    options.move_list = "Claws";
    const KibbixRecord clawed = GenerateKibbix(files.data(), options, dice);
    // Claws offers a single move, so further draws can only repeat it, and repeats are dropped:
    // one slot is filled however many draws were made.
    EXPECT_EQ(MoveNames(clawed), (std::vector<std::string>{"SCRATCH"}));

    options.move_list = "Sleepers";  // nothing in it may be learnt
    const KibbixRecord sleeper = GenerateKibbix(files.data(), options, dice);
    ExpectTidyMoves(sleeper);
    for (const std::string& name : MoveNames(sleeper)) from_whole_file.insert(name);
  }
  // Exact equality checks both sides: each eligible move of Moves.dat is reached, and BITE and
  // HIBERNATE never are.
  EXPECT_EQ(from_whole_file, (std::set<std::string>{"KICK", "SCRATCH", "POUNCE"}));
}

TEST(GenerateKibbixTest, OptionsOfOtherCallers) {
  const MoveFiles files;
  bool barded = false;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Dice dice(seed);
    GenerateKibbixOptions options = Natural(kHeesquee, 5);
    // A chance of 100 makes barding certain for a breed that has any.
    options.barding_chance = 100;
    options.castrated = true;
    options.no_training_progress = true;
    const KibbixRecord kibbix = GenerateKibbix(files.data(), options, dice);
    EXPECT_EQ(kibbix.Castrated, kTrue);
    EXPECT_EQ(kibbix.Training, 0);
    for (const MoveSlot& slot : kibbix.Moves) EXPECT_EQ(slot.Training, 0);
    EXPECT_GE(kibbix.Barding, 1);
    EXPECT_LE(kibbix.Barding, BardingTypeCount(kHeesquee));
    // Born barding is whole: a check of its wear must not find it ruined.
    EXPECT_EQ(kibbix.BardingWear.Damage, 0);
    EXPECT_GT(kibbix.BardingWear.Capacity, 0);
    barded = true;

    // A set type replaces the random one. The breed still decides: kBeastie ends with 0 although
    // type 2 is asked for at a chance of 100.
    options.barding_type = 2;
    EXPECT_EQ(GenerateKibbix(files.data(), options, dice).Barding, 2);
    options.breed = kBeastie;  // has no barding of any type
    EXPECT_EQ(GenerateKibbix(files.data(), options, dice).Barding, 0);
  }
  EXPECT_TRUE(barded);
}

TEST(GenerateKibbixTest, FaultsOfTheRequest) {
  const MoveFiles files;
  Dice dice(1);
  GenerateKibbixOptions options;
  options.breed = kBeastie;
  options.move_list = "Missing";
  try {
    GenerateKibbix(files.data(), options, dice);
    FAIL() << "a missing move list must be an error";
  } catch (const GameError& error) {
    EXPECT_EQ(error.failure(), Failure::FileNotFound);
    // The message must name the list, so that whoever reads it can tell which file is absent.
    EXPECT_NE(std::string(error.what()).find("Missing"), std::string::npos);
  }
  options.breed = 300;
  // An unknown breed is no error but gives a blank record. The move list is still the missing one,
  // and it is not complained about here.
  EXPECT_EQ(GenerateKibbix(files.data(), options, dice).Breed, 0);
  options.breed = 0;  // a breed of a random zone
  // Needed because move_list still names the missing file; with natural moves the list is not
  // asked for.
  options.natural_moves = true;
  EXPECT_EQ(BreedStage(GenerateKibbix(files.data(), options, dice).Breed), 1);
}

// A breed without natural moves used to draw for ever; its slot stays empty.
TEST(DrawNaturalMoveTest, DrawsAgainOverEmptyEntriesAndGivesUpWithoutAny) {
  BreedDetails breed;
  Dice dice;
  EXPECT_EQ(DrawNaturalMove(breed, dice), kNoMove);
  EXPECT_EQ(dice.ForcedLeft(), 0u);
  breed.NaturalMoves[4] = "GRIP";
  // Rolls 1, 5 and 2 hit empty entries and are drawn again; 4 finds GRIP. The roll is the index
  // into NaturalMoves.
  dice.Force({1, 5, 2, 4});
  EXPECT_EQ(DrawNaturalMove(breed, dice), "GRIP");
  EXPECT_EQ(dice.ForcedLeft(), 0u);
}

TEST(MoveListEntriesTest, TakesTheTextBetweenTheFirstBrackets) {
  // Text without a complete pair of brackets is skipped, and so is a closing bracket that comes
  // first. Empty brackets do count and give an empty name, and a second pair on the same line is
  // ignored.
  EXPECT_EQ(MoveListEntries(
                {"[KICK] kicks [hard]", "no entry", "] before [", "[]", "x [BITE]y", "[OPEN"}),
            (std::vector<std::string>{"KICK", "", "BITE"}));
  EXPECT_EQ(MoveListPath(""), "gmdat\\str\\moves.dat");
  EXPECT_EQ(MoveListPath("Claws"), "gmdat\\str\\rml\\Claws.dat");
}

TEST(ColourDescriptorTest, BrightnessAndVariationOfTheBreed) {
  Dice dice;
  // The first roll less 19 is the brightness, so 1 gives -18 and 37 gives 18. The second roll is
  // the variation.
  dice.Force({1, 3});
  EXPECT_EQ(ColourDescriptor(kBeastie, dice), "|BRIGHTNESS:-18|VARIATION:3|");
  dice.Force({37, 1});
  EXPECT_EQ(ColourDescriptor(kBeastie, dice), "|BRIGHTNESS:18|VARIATION:1|");
  Dice seeded(5);
  for (int i = 0; i < 20; ++i) {
    EXPECT_NE(ColourDescriptor(kAi, seeded).find("|VARIATION:1|"), std::string::npos);
  }
}

TEST(RollWildLevelTest, LowLevelsAreCommonTheTopOneRare) {
  struct Case {
    int ring, roll, level;
  };
  // Ring r has levels 1 to 18r, and each level is one roll narrower than the one below. In ring 1,
  // level 1 takes rolls 1 to 18, level 2 takes 19 to 35, level 3 starts at 36, and level 18 has
  // only roll 171. In ring 10 level 1 takes 180 rolls, and level 180 is roll 16290. Rings outside
  // 1 to 10 are brought to the nearest end: 0 acts as 1, and 12 as 10.
  for (const Case& c : {Case{1, 1, 1}, Case{1, 18, 1}, Case{1, 19, 2}, Case{1, 35, 2},
                        Case{1, 36, 3}, Case{1, 171, 18}, Case{10, 180, 1}, Case{10, 181, 2},
                        Case{10, 16290, 180}, Case{0, 171, 18}, Case{12, 16290, 180}}) {
    Dice dice;
    dice.Force({c.roll});
    EXPECT_EQ(RollWildLevel(c.ring, dice), c.level) << "ring " << c.ring << " roll " << c.roll;
  }
}

TEST(PickBreedForZoneTest, WalksTheFirstStagesInIdOrder) {
  struct Case {
    int zone;
    std::vector<int> rolls;
    int breed;
  };
  const Case cases[] = {
      {1, {1}, kHeesquee},  // HEESQUEE 30 comes before WEABEL 40 by id
      {1, {30}, kHeesquee},
      {1, {31}, BreedIdByName("WEABEL")},
      {89, {100}, kGobby},
      {0, {50, 63, 1, 1}, kHeesquee},  // skips no-wildlife 50 and water 63; zone 1
      {3, {3}, 0},                     // zone 3 as such: r = 3 picks its first by id
      {113, {3, 3, 1}, kGobby},        // no wildlife: zone 3, then its water zone 89
  };
  for (const Case& c : cases) {
    Dice dice;
    dice.Force(c.rolls);
    const int breed = PickBreedForZone(c.zone, dice);
    // A breed of 0 in the table means that the expected breed is not given; the stage and the
    // number of rolls are still checked.
    if (c.breed != 0) {
      EXPECT_EQ(breed, c.breed) << "zone " << c.zone;
    }
    EXPECT_EQ(BreedStage(breed), 1);
    EXPECT_EQ(dice.ForcedLeft(), 0u) << "zone " << c.zone;
  }
}

// Weights that fall short of the roll meet nothing; they never name the
// breed id after the last.
TEST(PickBreedForZoneTest, AZoneWithoutPopulationMeetsNothing) {
  for (const int zone : {115, 200, -4}) {
    Dice dice;
    dice.Force({1});
    EXPECT_EQ(PickBreedForZone(zone, dice), 0) << zone;
  }
}

TEST(GenerateWildKibbixTest, LevelsFollowTheRingAndNativesStayNatural) {
  std::map<int, int> levels;
  Dice dice(17);
  for (int i = 0; i < 400; ++i) {
    const KibbixRecord kibbix =
        GenerateWildKibbix({.zone = 1, .world_x = 250, .world_y = 250}, dice);
    ASSERT_GT(kibbix.Breed, 0);
    ASSERT_GE(kibbix.Prowess, 1);
    ASSERT_LE(kibbix.Prowess, 18);
    ++levels[kibbix.Prowess];
    for (const MoveSlot& slot : kibbix.Moves) {
      if (slot.Name != kNoMove) {
        EXPECT_GE(slot.Skill, 31);
        EXPECT_LE(slot.Skill, 70);
      }
    }
  }
  // The position 250, 250 lies in ring 1. There level 1 has 18 of 171 rolls and levels 17 and 18
  // together have 3, so 400 draws give about 42 against 7.
  EXPECT_GT(levels[1], levels[17] + levels[18]);
  const KibbixRecord far = GenerateWildKibbix({.zone = 1, .world_x = 1, .world_y = 1}, dice);
  EXPECT_LE(far.Prowess, 180);
}

TEST(GenerateWildKibbixTest, TheForcedDrawOfAnyLineageOnlyAtLevelOneOutsideFixedZones) {
  {
    Dice dice;
    // The rolls are used in the order level, breed, chance of substitution, substitute breed.
    dice.Force({1, 1, 100, 7});  // level 1, HEESQUEE drawn, substituted by LUPI
    EXPECT_EQ(GenerateWildKibbix({.zone = 1, .world_x = 250, .world_y = 250}, dice).Breed, 7);
  }
  {
    Dice dice;
    // The third roll is 100 again, as in the case above, so the level alone prevents the
    // substitution.
    dice.Force({19, 1, 100});  // level 2: no substitution
    EXPECT_EQ(GenerateWildKibbix({.zone = 1, .world_x = 250, .world_y = 250}, dice).Breed,
              kHeesquee);
  }
  {
    Dice dice;
    dice.Force({1, 31, 100});  // zone 9 keeps its population
    EXPECT_EQ(GenerateWildKibbix({.zone = 9, .world_x = 250, .world_y = 250}, dice).Breed,
              BreedIdByName("PLACEBO"));
  }
}

TEST(GenerateWildKibbixTest, BarredStagesAreNeverMet) {
  Dice dice(23);
  for (int i = 0; i < 150; ++i) {
    const int near = GenerateWildKibbix({.zone = 41, .world_x = 250, .world_y = 250}, dice).Breed;
    // Compares lineages, not breed ids, so that either barred stage is caught.
    EXPECT_NE(LineageNumber(near), LineageNumber(BreedIdByName("FLUMM")))
        << "FLUMM and FLUMMOX are barred in 41";
    const int deep =
        GenerateWildKibbix({.zone = 89, .fishing = 100, .world_x = 1, .world_y = 1}, dice).Breed;
    EXPECT_EQ(deep, kGobby) << "GNARODON and SYTHAR are barred in 89";
  }
}

// Zone 89 holds only GOBBY, which lands only on a fishing roll of 5: with
// Fishing 0 the draw used to repeat for ever. Nothing is met instead.
TEST(GenerateWildKibbixTest, AWaterZoneNothingCanBeLandedInMeetsNothing) {
  constexpr std::uint64_t kWildDrawLimit = 10000;
  for (const int zone : {89, 90, 91, 92, 96}) {
    Dice dice(zone);
    // Meeting nothing takes 3000 draws; a draw that repeats for ever
    // runs into the limit and throws.
    dice.LimitDraws(kWildDrawLimit);
    // Declared outside the macro, because the record is checked after the call.
    KibbixRecord kibbix;
    EXPECT_NO_THROW(
        kibbix = GenerateWildKibbix({.zone = zone, .fishing = 0, .world_x = 1, .world_y = 1}, dice))
        << zone;
    EXPECT_EQ(kibbix.Breed, 0) << zone;
  }
  Dice dice(8);
  int landed = 0;
  for (int i = 0; i < 40; ++i) {
    const KibbixRecord kibbix =
        GenerateWildKibbix({.zone = 89, .fishing = 100, .world_x = 250, .world_y = 250}, dice);
    landed += kibbix.Breed == kGobby ? 1 : 0;
  }
  EXPECT_EQ(landed, 40);
}

TEST(GenerateRandomKibbixTest, TakesFirstStagesOfTheFirstSixtyLineagesByRarity) {
  std::array<std::int16_t, kBreedCount> rarity{};
  rarity.fill(12);
  // The table starts at index 0 and breed ids at 1, hence the subtraction.
  rarity[kBeastie - 1] = 1;
  Dice dice;
  // Each try takes two rolls, one for the lineage and one for its rarity.
  dice.Force({2, 11, 1, 1});  // lineage 2 (class 12) refused on 11, lineage 1 (class 1) taken
  const KibbixRecord egg = GenerateRandomKibbix(rarity, {.zone = 0, .quality = 100}, dice);
  EXPECT_EQ(egg.Breed, kBeastie);
  EXPECT_EQ(egg.Prowess, 1);

  Dice seeded(4);
  for (int i = 0; i < 30; ++i) {
    // Also has to work with default arguments, with no rarity table filled in.
    const KibbixRecord kibbix = GenerateRandomKibbix({}, {}, seeded);
    EXPECT_EQ(BreedStage(kibbix.Breed), 1);
    EXPECT_LE(LineageNumber(kibbix.Breed), 60);
  }
}

}  // namespace
}  // namespace kv
