/*
 * Checks which changes call for a save and what a save writes, then what an upkeep run does to the
 * kibbix in the breeder's two hands. An upkeep test fills the hands, takes the world or town
 * options, adjusts them to the step it is after, forces the dice in the order they are cast, and
 * reads the record and the transcript after the run. Forced rolls left over show that a step was
 * skipped. Wounds, flags and regain are often set just to keep other steps from using those rolls
 * or hiding the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "breeds/part_types.h"
#include "loop_fixture.h"
#include "model/rules/abilities.h"
#include "model/rules/kibbix_breed.h"
#include "model/world_tables/zone_tables.h"
#include "platform/virtual_keys.h"
#include "util/text_edit.h"
#include "world/autosave.h"
#include "world/kibbix_upkeep.h"

namespace kv {
namespace {

using testing::LoopFixture;

// Position, facing, counters, trader stock and a kibbix's Endurance or wounds may change without
// the record counting as changed; inventory, names and the Talents of a move do count. A call that
// returns true also takes a new snapshot, so asking twice gives true, then false.
TEST(Autosave, OnlyTheFieldsThatMatterCount) {
  LoopFixture f;
  ViduzirRecord& b = f.Breeder();
  b.WorldX = 300;
  b.TownY = 9;
  b.StepOffsetX = 4;
  b.Facing = 7;
  b.Zone = 5;
  b.MapLevel = 3;
  b.PlayTime = 99;
  b.StepCounter = 12;
  b.GameTime = 4;
  b.Kibbix[1].Endurance = 50;
  b.Kibbix[1].BodyTable[part::kLeg].Damage = 2;
  b.TraderStock = "|X|";
  EXPECT_FALSE(ViduzirRecordChanged(f.game));
  b.InventoryList = "|ROD|";
  EXPECT_TRUE(ViduzirRecordChanged(f.game));
  EXPECT_FALSE(ViduzirRecordChanged(f.game)) << "the snapshot took the change";
  b.Kibbix[2].Moves[5].Talents = "|BITE:1|";
  EXPECT_TRUE(ViduzirRecordChanged(f.game));
  b.Name = "tess";
  EXPECT_TRUE(ViduzirRecordChanged(f.game)) << "case counts";
}

TEST(Autosave, PlayTimeRoundsHalvesToEvenAndTheTownCopyOnlyInTown) {
  struct Case {
    double seconds;
    int added;
  };
  // 10.5 and 11.5 both lie on a half and go to the even neighbours 10 and 12; rounding halves up
  // would give 11 for the first.
  for (const Case c : {Case{10.5, 10}, Case{11.5, 12}, Case{0.4, 0}}) {
    SCOPED_TRACE(c.seconds);
    LoopFixture f;
    Platform& p = f.game.platform;
    f.Breeder().MapName = "WORLD";
    f.Breeder().PlayTime = 100;
    // The headless counter moves one tick a reading: SaveProgress's own
    // reading is the next one.
    f.game.session.SessionClock =
        PerformanceCounter(p) + 1 -
        static_cast<std::int64_t>(c.seconds * static_cast<double>(p.QpcFrequency));
    SaveProgress(f.game);
    EXPECT_EQ(f.Breeder().PlayTime, 100 + c.added);
    // If the setup read N, SaveProgress read N + 1, which makes the elapsed time exactly the
    // seconds of the case. The reading here is N + 2, so one less is the reading the save stored
    // as the new start.
    EXPECT_EQ(f.game.session.SessionClock, PerformanceCounter(p) - 1);
    EXPECT_TRUE(std::filesystem::exists(f.temp.path() / "gmdat/sdf/Career.dat"));
    EXPECT_FALSE(std::filesystem::exists(f.temp.path() / "gmdat/sdf/Map/1.dat"));
  }
  LoopFixture f;
  f.Breeder().MapName = "Testtown";
  SaveProgress(f.game);
  EXPECT_TRUE(std::filesystem::exists(f.temp.path() / "gmdat/sdf/Map/1.dat"));
}

KibbixRecord Kibbix(const char* name, int breed) {
  KibbixRecord k;
  k.Name = name;
  k.Breed = static_cast<std::int16_t>(breed);
  k.BodyTable[part::kBrain].Capacity = 10;       // the brain
  k.BodyTable[part::kVitalOrgan].Capacity = 10;  // the vital organ
  return k;
}

// Of the 20 damage, 10 empty the Endurance and the other 10 fill the brain's Capacity of 10, which
// kills. Bob then moves to hand 1 and hand 2 is left with Breed 0. The clotting roll of 3 is used
// up even though Ann dies.
TEST(KibbixUpkeep, BleedingSpillsIntoTheBrainAndALoneSurvivorMovesUp) {
  LoopFixture f;
  ViduzirRecord& b = f.Breeder();
  b.Kibbix[1] = Kibbix("Ann", 1);
  b.Kibbix[1].Bleeding = 20;
  b.Kibbix[1].Endurance = 10;
  b.Kibbix[2] = Kibbix("Bob", 2);
  UpkeepOptions o = WorldUpkeepOptions(b);
  o.bleed_rounds = 1;
  o.stop_at_death = true;
  f.game.dice.Force({3});
  EXPECT_TRUE(RunKibbixUpkeep(f.game, o));
  EXPECT_TRUE(f.Ran("SIGN Ann suffers 20 damage from blood-loss! @0,0"));
  EXPECT_TRUE(f.Ran("SIGN Ann bleeds to death! @0,0"));
  EXPECT_EQ(b.Kibbix[1].Name, "Bob");
  EXPECT_EQ(b.Kibbix[2].Breed, 0);
  EXPECT_EQ(f.game.dice.ForcedLeft(), 0u);
}

// Level 8 against Endurance 2 leaves 6 for the brain, below its Capacity of 10, so Ann lives. The
// damage goes by the level before clotting; the roll of 1 then lowers it to 7.
TEST(KibbixUpkeep, APartialSpillLeavesTheKibbixAliveAndTheLevelForLater) {
  LoopFixture f;
  ViduzirRecord& b = f.Breeder();
  b.Kibbix[1] = Kibbix("Ann", 1);
  b.Kibbix[1].Bleeding = 8;
  b.Kibbix[1].Endurance = 2;
  UpkeepOptions o = WorldUpkeepOptions(b);
  o.bleed_rounds = 1;
  o.stop_at_death = true;
  // A damage_report takes the place of the sign and has its own wording, "takes" where the sign
  // says "suffers". Adding it to the transcript lets the test look for both.
  o.damage_report = [&](int hand, DamageKind kind, const std::string& text) {
    f.game.transcript.Add("NOTICE " + std::to_string(hand) + " " +
                          std::to_string(static_cast<int>(kind)) + " " + text);
  };
  f.game.dice.Force({1});
  // The rest of the run rolls too (wear-offs none, metamorphosis may):
  // only the bleeding's result is checked.
  RunKibbixUpkeep(f.game, o);
  EXPECT_EQ(b.Kibbix[1].BodyTable[part::kBrain].Damage, 6);
  EXPECT_EQ(b.Kibbix[1].Endurance, 0);
  EXPECT_EQ(b.Kibbix[1].Bleeding, 7);
  EXPECT_EQ(b.Kibbix[1].Breed, 1);
  const auto& lines = f.game.transcript.lines;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "NOTICE 1 1 Ann takes 8 damage from blood-loss!"),
            lines.end());
  EXPECT_FALSE(f.Ran("SIGN Ann suffers 8 damage from blood-loss! @0,0")) << "a notice, not a sign";
}

// Ann has no Endurance left to absorb the poison, and it kills her. stop_at_death ends the run
// there, so Bob's Poison stays at 5 although he now stands in hand 1.
TEST(KibbixUpkeep, APoisonDeathInHandOneMovesHandTwoUpAtOnce) {
  LoopFixture f;
  ViduzirRecord& b = f.Breeder();
  b.Kibbix[1] = Kibbix("Ann", 1);
  b.Kibbix[1].Poison = 30;
  b.Kibbix[1].Endurance = 0;
  b.Kibbix[2] = Kibbix("Bob", 2);
  b.Kibbix[2].Poison = 5;
  UpkeepOptions o = WorldUpkeepOptions(b);
  o.poison_rounds = 1;
  o.stop_at_death = true;
  f.game.dice.Force({9});  // 30 % of 30 is 9: the level falls to 21
  EXPECT_TRUE(RunKibbixUpkeep(f.game, o));
  EXPECT_TRUE(f.Ran("SIGN Ann dies from the poison! @0,0"));
  EXPECT_EQ(b.Kibbix[1].Name, "Bob");
  EXPECT_EQ(b.Kibbix[1].Poison, 5) << "the moved kibbix gets no upkeep in this run";
}

// The town's dice have nine times as many sides as the world's, 900 to 100, 90 to 10 and 9 to 1,
// so a given number comes up a ninth as often in a run. Each preset also takes its own pair of
// coordinates from the record.
TEST(KibbixUpkeep, ThePresetsDifferAsTheTwoLoopsNeed) {
  ViduzirRecord b;
  b.WorldX = 251, b.WorldY = 252, b.TownX = 3, b.TownY = 4;
  const UpkeepOptions world = WorldUpkeepOptions(b);
  const UpkeepOptions town = TownUpkeepOptions(b);
  EXPECT_EQ(world.bleed_rounds, 150);
  EXPECT_EQ(world.heal_die, 100);
  EXPECT_EQ(world.wear_off_die, 10);
  EXPECT_EQ(world.chrysalis_die, 1);
  EXPECT_EQ(world.regain, 150);
  EXPECT_FALSE(world.stop_at_death);
  EXPECT_EQ(world.cell_x * 1000 + world.cell_y, 251252);
  EXPECT_EQ(town.bleed_rounds, 1);
  EXPECT_EQ(town.heal_die, 900);
  EXPECT_EQ(town.wear_off_die, 90);
  EXPECT_EQ(town.chrysalis_die, 9);
  EXPECT_EQ(town.regain, 1);
  EXPECT_TRUE(town.stop_at_death);
  EXPECT_EQ(town.cell_x * 1000 + town.cell_y, 3004);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// When the analgesic pill wears off, Endurance above the lower maximum falls
// to it; one below stays. Recovery runs first and fills up to the pill's
// maximum, so the cap shows.
TEST(KibbixUpkeep, AWornOffEndurancePillCapsEnduranceAtTheNewMaximum) {
  for (const bool above : {true, false}) {
    SCOPED_TRACE(above);
    testing::LoopFixture f;
    ViduzirRecord& b = f.Breeder();
    b.Zone = 1;
    KibbixRecord k;
    k.Name = "Cal";
    k.Breed = 1;
    k.EnduranceBase = 400;
    k.StaminaBase = 400;
    k.Flags = "|PILL_ENDURANCE|CHECKED_METAMORPH|";
    const int climate = ZoneClimate(1);
    // CHECKED_METAMORPH is in both versions of the flags, so the two maxima differ by the pill
    // alone.
    const int with_pill = MaxEndurance(k, climate, false);
    k.Flags = "|CHECKED_METAMORPH|";
    const int without = MaxEndurance(k, climate, false);
    // With no gap between the maxima a missing cap would go unnoticed, so the test stops here.
    ASSERT_GT(with_pill, without);
    k.Flags = "|PILL_ENDURANCE|CHECKED_METAMORPH|";
    k.Endurance = static_cast<std::int16_t>(above ? with_pill : without - 5);
    b.Kibbix[1] = k;
    UpkeepOptions o = WorldUpkeepOptions(b);
    o.wear_off_die = 1;  // everything present wears off
    o.regain = 0;
    EXPECT_TRUE(RunKibbixUpkeep(f.game, o));
    EXPECT_TRUE(f.Ran("SIGN The effects of Cal's analgesic pill have worn off. @0,0"));
    EXPECT_EQ(b.Kibbix[1].Endurance, above ? without : without - 5);
    EXPECT_EQ(b.Kibbix[1].Flags.find("PILL_ENDURANCE"), std::string::npos);
  }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// Builds a kibbix at exactly full Endurance and Stamina, with one leg wound of 2. The maxima are
// taken last because they depend on the record filled in above. The zone passed must be the
// breeder's own, since another climate could give another maximum and the kibbix might no longer
// count as full.
KibbixRecord Healthy(const char* name, int zone) {
  KibbixRecord k;
  k.Name = name;
  k.Breed = 1;
  k.EnduranceBase = 300;
  k.StaminaBase = 300;
  k.Flags = "|CHECKED_METAMORPH|";
  k.BodyTable[part::kLeg].Capacity = 10;
  k.BodyTable[part::kLeg].Damage = 2;
  k.Endurance = static_cast<std::int16_t>(MaxEndurance(k, ZoneClimate(zone), false));
  k.Stamina = static_cast<std::int16_t>(MaxStamina(k, ZoneClimate(zone), false));
  return k;
}

// Parts heal only while Endurance and Stamina are both full; a kibbix short
// of either only recovers, and no healing die is cast.
TEST(KibbixUpkeep, PartsHealOnlyAtFullEnduranceAndStamina) {
  struct Case {
    int endurance_short, stamina_short;
    bool heals;
  };
  for (const Case c : {Case{0, 0, true}, Case{1, 0, false}, Case{0, 1, false}}) {
    SCOPED_TRACE(c.endurance_short * 10 + c.stamina_short);
    testing::LoopFixture f;
    ViduzirRecord& b = f.Breeder();
    b.Zone = 1;
    b.Kibbix[1] = Healthy("Dot", 1);
    b.Kibbix[1].Endurance = static_cast<std::int16_t>(b.Kibbix[1].Endurance - c.endurance_short);
    b.Kibbix[1].Stamina = static_cast<std::int16_t>(b.Kibbix[1].Stamina - c.stamina_short);
    UpkeepOptions o = WorldUpkeepOptions(b);
    // Only the full kibbix uses both rolls, and its wound goes from 2 to 1. One point short of
    // either value, both rolls are left over and the wound stays, although the world's regain of
    // 150 is far more than the gap.
    f.game.dice.Force({1, 1});  // the healing die, then the amount healed
    RunKibbixUpkeep(f.game, o);
    EXPECT_EQ(f.game.dice.ForcedLeft(), c.heals ? 0u : 2u);
    EXPECT_EQ(b.Kibbix[1].BodyTable[part::kLeg].Damage, c.heals ? 1 : 2);
  }
}

// A chrysalis counts down a step each upkeep on the world map, in town only
// on a 1 of its d9; its last step splits it into the next breed.
TEST(KibbixUpkeep, AChrysalisCountsDownAndSplits) {
  struct Case {
    bool town;
    int steps;
    int roll;  // the town's d9, 0 for none
    const char* after;
  };
  // On the world map 5 becomes 4 without a roll; in town a 2 leaves it at 5 and a 1 takes the
  // step. The last case shows that going from 2 to 1 does not split it yet.
  for (const Case c : {Case{false, 5, 0, "1,4"}, Case{true, 5, 2, "1,5"}, Case{true, 5, 1, "1,4"},
                       Case{false, 2, 0, "1,1"}}) {
    SCOPED_TRACE(std::to_string(c.town) + " " + c.after);
    testing::LoopFixture f;
    ViduzirRecord& b = f.Breeder();
    b.Zone = 1;
    b.Kibbix[1] = Healthy("Dot", 1);
    b.Kibbix[1].Flags = "|CHRYSALIS:1," + std::to_string(c.steps) + "|";
    // With no wound to heal, the forced d9 is left for the chrysalis.
    b.Kibbix[1].BodyTable[part::kLeg].Damage = 0;
    UpkeepOptions o = c.town ? TownUpkeepOptions(b) : WorldUpkeepOptions(b);
    if (c.roll > 0) f.game.dice.Force({c.roll});
    EXPECT_FALSE(RunKibbixUpkeep(f.game, o)) << "a step of the countdown is no event";
    EXPECT_EQ(b.Kibbix[1].Breed, 1);
    EXPECT_NE(UpperCase(b.Kibbix[1].Flags).find(std::string("|CHRYSALIS:") + c.after + "|"),
              std::string::npos)
        << b.Kibbix[1].Flags;
  }
  testing::LoopFixture f;
  ViduzirRecord& b = f.Breeder();
  b.Zone = 1;
  b.Kibbix[1] = Healthy("Dot", 1);
  b.Kibbix[1].Flags = "|CHRYSALIS:1,1|";
  b.Kibbix[1].BodyTable[part::kLeg].Damage = 0;
  std::vector<int> shown;
  f.game.seams.show_kibbix_status = [&](Game&, int slot, int hand, bool) {
    shown.push_back(slot * 10 + hand);
  };
  // Both Enter presses are scheduled before the run, because the test gets no control back until
  // the upkeep returns.
  f.PressLater(vk::kEnter, 3);
  f.PressLater(vk::kEnter, 8);
  EXPECT_TRUE(RunKibbixUpkeep(f.game, WorldUpkeepOptions(b)));
  EXPECT_TRUE(f.Ran("SIGN Dot's chrysalis begins to split... @0,0"));
  EXPECT_NE(b.Kibbix[1].Breed, 1) << "the next breed of its lineage";
  EXPECT_FALSE(IsChrysalis(b.Kibbix[1]));
  EXPECT_EQ(shown, std::vector<int>{11}) << "its status screen follows";
}

// The world's upkeep runs the poison to its end (up to 150 rounds), the
// town's one round a time; the damage is the sum of the levels met.
TEST(KibbixUpkeep, PoisonRunsToItsEndOnTheWorldAndARoundInTown) {
  // Each round deals the level it starts with, then the roll lowers it. On the world map that is
  // 10 + 7 + 4 + 2 + 1 = 24; in town one round deals 10 and the roll of 2 leaves 8.
  struct Case {
    bool town;
    std::vector<int> rolls;
    int poison_after, damage;
  };
  // 10 -> d3 3 -> 7 -> d3 3 -> 4 -> d2 2 -> 2 -> d1 -> 1 -> d1 -> 0
  for (const Case& c : {Case{false, {3, 3, 2, 1, 1}, 0, 24}, Case{true, {2}, 8, 10}}) {
    SCOPED_TRACE(c.town);
    testing::LoopFixture f;
    ViduzirRecord& b = f.Breeder();
    b.Zone = 1;
    b.Kibbix[1] = Healthy("Dot", 1);
    b.Kibbix[1].BodyTable[part::kLeg].Damage = 0;
    b.Kibbix[1].Poison = 10;
    const int before = b.Kibbix[1].Endurance;
    UpkeepOptions o = c.town ? TownUpkeepOptions(b) : WorldUpkeepOptions(b);
    // Regained Endurance would hide part of the loss measured below.
    o.regain = 0;
    o.damage_report = [](int, DamageKind, const std::string&) {};
    if (c.town) o.chrysalis_die = 1;
    f.game.dice.Force(c.rolls);
    RunKibbixUpkeep(f.game, o);
    EXPECT_EQ(f.game.dice.ForcedLeft(), 0u);
    EXPECT_EQ(b.Kibbix[1].Poison, c.poison_after);
    EXPECT_EQ(b.Kibbix[1].Endurance, before - c.damage);
  }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// After a death the town's upkeep stops; the world's goes on to hand 2.
// Either way a lone survivor then moves up into hand 1.
TEST(KibbixUpkeep, ADeathStopsTheTownsUpkeepButNotTheWorlds) {
  // Ann dies in both runs. If the run stops, Bob keeps Bleeding 2 and Endurance 100, and his roll
  // is left over. If it goes on, he loses 2 Endurance, down to 98, and the roll of 1 lowers his
  // Bleeding to 1 before he moves up.
  for (const bool stop : {true, false}) {
    SCOPED_TRACE(stop);
    testing::LoopFixture f;
    ViduzirRecord& b = f.Breeder();
    b.Kibbix[1] = Kibbix("Ann", 1);
    b.Kibbix[1].Bleeding = 20;
    b.Kibbix[1].Endurance = 10;
    b.Kibbix[2] = Kibbix("Bob", 2);
    b.Kibbix[2].Flags = "|CHECKED_METAMORPH|";
    b.Kibbix[2].Bleeding = 2;
    b.Kibbix[2].Endurance = 100;
    UpkeepOptions o = WorldUpkeepOptions(b);
    o.bleed_rounds = 1;
    o.stop_at_death = stop;
    f.game.dice.Force({3, 1});  // each kibbix's clotting die
    EXPECT_TRUE(RunKibbixUpkeep(f.game, o));
    EXPECT_TRUE(f.Ran("SIGN Ann bleeds to death! @0,0"));
    EXPECT_EQ(b.Kibbix[1].Name, "Bob");
    EXPECT_EQ(b.Kibbix[1].Bleeding, stop ? 2 : 1);
    EXPECT_EQ(b.Kibbix[1].Endurance, stop ? 100 : 98);
    EXPECT_EQ(f.game.dice.ForcedLeft(), stop ? 1u : 0u);
  }
}

}  // namespace
}  // namespace kv
