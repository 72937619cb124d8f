#include "match_fixture.h"
#include "model/world_tables/zone_tables.h"

namespace kv::testing {
namespace {

// The breeder stands in a town on a cell whose text names zone 3, whose
// water is zone 89 and whose backdrops are 39 and 40.
struct FishingFixture : MatchFixture {
  FishingFixture() {
    Breeder().TownX = 6;
    Breeder().TownY = 7;
    Breeder().WorldX = 20;
    Breeder().WorldY = 30;
    game.world.TownGrid.At(6, 7).Text = "TRIGGER KIBBIX 3";
  }
};

// The question shows with its answers: YES.
const std::deque<int> kYes = {vk::kLeft, vk::kEnter};

TEST(GoFish, ARollEqualToTheChanceCatchesAndOneAboveFails) {
  for (const int roll : {1800, 1801}) {
    SCOPED_TRACE(roll);
    FishingFixture f;
    f.keys = kYes;
    f.game.dice.Force({1, roll, 3});
    f.Run("GOFISH");
    const bool caught = roll == 1800;
    EXPECT_EQ(f.Lines("RUNENCOUNTER "), caught ? Lines{"89 39 1 1"} : Lines{});
    EXPECT_EQ(f.FlagsRaised(), caught ? Flags{} : Flags{"FISHED:20,30,3"});
    EXPECT_EQ(f.Breeder().Fishing, caught ? 1 : 0);
    EXPECT_EQ(f.Lines("MESSAGE "), caught ? Lines{"Your FISHING SKILL increases by 1!"} : Lines{});
  }
}

TEST(GoFish, ATreatIsUsedEvenWhenTheCatchFails) {
  FishingFixture f;
  f.Breeder().InventoryList = "|KIBBIXTREAT|";
  f.keys = {vk::kLeft, vk::kEnter, vk::kLeft, vk::kEnter};
  f.game.dice.Force({1, 3601});  // 1800 + 1800 with the bait
  f.Run("GOFISH");
  EXPECT_EQ(f.Breeder().InventoryList.find("KIBBIXTREAT"), std::string::npos);  // used up
  EXPECT_TRUE(f.Lines("RUNENCOUNTER ").empty());
}

TEST(GoFish, TwiceAtOnePlaceThenAfterSleep) {
  FishingFixture f;
  f.SetFlags("|FISHED:20,30,3|");
  f.Run("GOFISH");
  EXPECT_EQ(f.Lines("SIGN "), (Lines{"You have already attempted fishing here, to no avail. It may "
                                     "be best to try another location."}));
  f.Run("SLEEP 0");
  EXPECT_EQ(f.Breeder().Flags.find("FISHED"), std::string::npos);
  f.game.transcript.lines.clear();
  f.game.dice.Force({1});
  f.Run("GOFISH");  // Enter answers NO
  EXPECT_EQ(f.Lines("SIGN "), (Lines{"Attempt fishing here?"}));
}

TEST(GoFish, ACellWithoutAZoneHasNoWater) {
  FishingFixture f;
  f.game.world.TownGrid.At(6, 7).Text = "SIGN A well";
  f.Run("GOFISH");
  EXPECT_EQ(f.Lines("SIGN "), (Lines{std::string(NoFishingText(0))}));
}

TEST(Sleep, SleepsAtLeastAnHourAndEndsWhenSoberingChangesNothing) {
  for (const auto& [line, game_time] :
       {std::pair{"SLEEP 0", 6}, std::pair{"SLEEP -4", 6}, std::pair{"SLEEP 3", 18}}) {
    SCOPED_TRACE(line);
    FishingFixture f;
    // A token SOBERUP cannot lower: it reads the level as 2 and sets level
    // 1 beside it, then the next round changes nothing and the night ends.
    f.Breeder().Flags = "|ALCOHOL:1.5|FISHED:1,2,3|FISHED:4,5,6|";
    f.Run(line);
    EXPECT_EQ(f.Breeder().GameTime, game_time);
    EXPECT_EQ(f.Breeder().Flags, "|ALCOHOL:1.5|ALCOHOL:1|");
  }
}

// A night at the inn that brings a kibbix back from a match says so after
// the price; one that rest cannot bring back is told to need treatment.
TEST(Sleep, AnInnsNightSaysAKibbixBackFromAMatchHasRested) {
  struct Case {
    int endurance;
    int most;  // EnduranceBase
    Lines messages;
  };
  for (const Case& c : {
           Case{1, 100, {"You pay 12 Coins!", "Pip has rested and is fit to fight again."}},
           Case{49, 100, {"You pay 12 Coins!", "Pip has rested and is fit to fight again."}},
           Case{50, 100, {"You pay 12 Coins!"}},
           Case{1,
                1,
                {"You pay 12 Coins!",
                 "Pip has too little Endurance to come to and cannot fight yet (at most 1 of the "
                 "2 needed)."}},
       }) {
    SCOPED_TRACE(c.endurance);
    FishingFixture f;
    f.Breeder().Kibbix[1].EnduranceBase = static_cast<std::int16_t>(c.most);
    f.Breeder().Kibbix[1].Endurance = static_cast<std::int16_t>(c.endurance);
    f.keys = kYes;
    f.Run("SCRIPT msc\\CoppermeadInnBed");
    EXPECT_EQ(f.Lines("MESSAGE "), c.messages);
    EXPECT_EQ(f.CashChange(), -12);
  }
}

TEST(WildEncounter, ComesOnARollBelowFourOutsideNoWildlifeZones) {
  struct Case {
    const char* line;
    int roll;
    const char* map;
    Lines encounters;
  };
  for (const Case& c :
       {Case{"KIBBIX 3", 3, "Testtown", {"3 0 0 0"}}, Case{"ENCOUNTER 3", 3, "World", {"3 0 0 1"}},
        Case{"KIBBIX 3", 4, "Testtown", {}}, Case{"KIBBIX 50", 1, "Testtown", {}}}) {
    SCOPED_TRACE(c.line);
    FishingFixture f;
    f.Breeder().MapName = c.map;
    f.game.world.TownMusic = 10;
    f.game.dice.Force({c.roll});
    f.Run(c.line);
    EXPECT_EQ(f.Lines("RUNENCOUNTER "), c.encounters);
    EXPECT_EQ(f.game.audio.current_music_file(), c.encounters.empty() ? "" : "gmdat\\thm\\10.dat");
  }
  FishingFixture dead;
  dead.Breeder().Name = "(EMPTY)";
  dead.game.world.TownMusic = 10;
  dead.game.dice.Force({1});
  dead.Run("KIBBIX 3");
  EXPECT_EQ(dead.Lines("RUNENCOUNTER ").size(), 1u);
  // A breeder who died there does not get the town's music back.
  EXPECT_NE(dead.game.audio.current_music_file(), "gmdat\\thm\\10.dat");
}

TEST(VavudodDash, FieldsTheVavudodOrRefuses) {
  FishingFixture f;
  f.Hand(2, 97, 10, "Dash");
  f.Run("VAVUDODDASH");
  EXPECT_EQ(f.Lines("SERVICE play_vavudod_dash "), (Lines{"2"}));
  FishingFixture none;
  none.Run("VAVUDODDASH");
  EXPECT_EQ(none.Lines("MESSAGE "), (Lines{"Only vavudods can be fielded in a Ruderav Edur!"}));
  EXPECT_TRUE(none.Lines("SERVICE ").empty());
}

TEST(Watch, SeatsOnlyTheIdsGivenAndWritesDeathsFromTheReport) {
  struct Case {
    std::vector<std::pair<int, int>> deaths;
    Flags raised;
  };
  for (const Case& c : {Case{{}, {}}, Case{{{5, 1}}, {"DEAD_12_1"}},
                        Case{{{5, 1}, {5, 2}}, {"DEAD_12_1", "DEAD_12_2", "BEAT_12"}}}) {
    FishingFixture f;
    f.Character(12, "Wren", {{4, 30}, {5, 31}});
    f.SetFlags("|DRUG_BLIND|");
    f.deaths = c.deaths;
    f.winner = 5;
    f.Run("WATCH 12,0,0,0;2");
    EXPECT_EQ(f.sides, (Lines{"5:Wren 30 31"}));
    EXPECT_EQ(f.last_request.arena, 2);
    EXPECT_EQ(f.FlagsRaised(), c.raised);
    // The blackout after the match sobers the breeder up by a level.
    EXPECT_EQ(f.Breeder0().Flags.find("DRUG_BLIND"), std::string::npos);
  }
}

TEST(WatchRandom, AtLevelThreeHundredEveryBreederHasTwoKibbix) {
  FishingFixture f;
  f.Run("WATCHRANDOM 300,1");
  ASSERT_EQ(f.matches, 1);
  ASSERT_GE(f.sides.size(), 2u);
  ASSERT_LE(f.sides.size(), 4u);
  for (const std::string& side : f.sides) {
    SCOPED_TRACE(side);
    EXPECT_EQ(std::count(side.begin(), side.end(), ' '), 2);
  }
}

}  // namespace
}  // namespace kv::testing
