#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "loop_fixture.h"
#include "model/world_tables/zone_tables.h"
#include "model/world_tables/zones.h"
#include "platform/virtual_keys.h"
#include "world/world_loop.h"

namespace kv {
namespace {

// A world of one walkable land tile in one wild zone, the breeder at
// (251, 251) with the map level given.
struct WorldLoop : testing::LoopFixture {
  explicit WorldLoop(int level = 1, int zone = testing::FirstWildZone()) {
    const int land = testing::FirstWalkableLandTile();
    for (int y = 200; y <= 300; ++y)
      for (int x = 200; x <= 300; ++x) {
        MapCell& c = game.world.WorldGrid.At(x, y);
        c.Tile = static_cast<std::int16_t>(land);
        c.Zone() = static_cast<std::int16_t>(zone);
      }
    ViduzirRecord& b = Breeder();
    b.MapName = "World";
    b.MapLevel = static_cast<std::int16_t>(level);
    b.WorldX = b.WorldY = 251;
    b.Zone = static_cast<std::int16_t>(zone);
    game.session.ViduzirSnapshot = b;
    EnterWorldPhase(game, state);
    state.Arrived = false;
    state.EventThisStep = false;
  }
  bool Frame() { return RunWorldFrame(game, state); }
  // The pictures and names a met encounter needs, from the built data folder.
  void LinkPictures() {
    for (const char* folder : {"pxl", "str"})
      std::filesystem::create_directory_symlink(std::filesystem::path(KV_DATA_DIR) / folder,
                                                temp.path() / "gmdat" / folder);
  }

  WorldLoopState state;
};

TEST(WorldLoop, TheMapLevelBoundsTheSquareTheBreederWalks) {
  struct Case {
    int level, x, key;
    bool steps;
  };
  for (const Case c : {Case{0, 251, vk::kLeft, false}, Case{0, 251, vk::kRight, false},
                       Case{1, 226, vk::kLeft, false}, Case{1, 227, vk::kLeft, true},
                       Case{1, 275, vk::kRight, false}, Case{10, 2, vk::kLeft, true},
                       Case{12, 1, vk::kLeft, false}, Case{12, 500, vk::kRight, false}}) {
    SCOPED_TRACE(c.level * 1000 + c.x);
    WorldLoop w(c.level);
    if (c.x < 200 || c.x > 300)
      for (int y = 250; y <= 252; ++y)
        w.game.world.WorldGrid.At(c.x, y).Tile = w.game.world.WorldGrid.At(251, 251).Tile;
    w.Breeder().WorldX = static_cast<std::int16_t>(c.x);
    w.Hold(c.key);
    w.Frame();
    EXPECT_EQ(w.Breeder().StepOffsetX != 0, c.steps);
    const std::string sign = "SIGN Your map does not currently extend further than this! @" +
                             std::to_string(c.x) + ",251";
    EXPECT_EQ(w.Ran(sign), !c.steps);
  }
}

TEST(WorldLoop, AStepMakesTenOverTheFactorTicksAndArrives) {
  WorldLoop w;
  const float f = TravelTimeFactor(w.game.model, w.Breeder().Zone, 1);
  ASSERT_GT(f, 0);
  w.Hold(vk::kRight);
  w.Frame();  // the step starts
  w.Release(vk::kRight);
  int frames = 0;
  while (w.Breeder().WorldX == 251 && frames < 200) {
    w.game.dice.Force({50});  // the arrival's roll, when it comes
    w.Frame();
    ++frames;
  }
  EXPECT_EQ(w.Breeder().WorldX, 252);
  EXPECT_EQ(w.Breeder().StepCounter, static_cast<int>(10 / f));
  EXPECT_EQ(frames, static_cast<int>(10 / f));
  EXPECT_EQ(w.Breeder().Facing, 11);
}

// Strides of the travel factor add up to exactly one cell: a step takes
// 10 / f frames and as many ticks, whatever the pace.
TEST(WorldLoop, EveryTravelFactorMakesTenOverItsFactorTicks) {
  struct Case {
    int slowdown;
    bool horse, injured;
    float factor;
  };
  for (const Case c :
       {Case{1, true, false, 2}, Case{1, false, false, 1}, Case{1, false, true, 0.5F},
        Case{2, false, true, 0.25F}, Case{4, false, true, 0.125F}, Case{4, true, false, 0.5F}}) {
    SCOPED_TRACE(c.factor * 1000 + c.slowdown);
    WorldLoop w(1, testing::FirstWildZone(c.slowdown));
    ASSERT_GT(w.Breeder().Zone, 0);
    w.Breeder().HasHorse = c.horse ? kTrue : kFalse;
    if (c.injured) w.Breeder().Flags = "|INJURED|";
    ASSERT_EQ(TravelTimeFactor(w.game.model, w.Breeder().Zone, 1), c.factor);
    w.Hold(vk::kDown);
    w.Frame();
    w.Release(vk::kDown);
    int frames = 0;
    while (w.Breeder().WorldY == 251 && frames < 200) {
      // Only the arrival rolls here; a roll above 3 meets nothing.
      if (w.game.dice.ForcedLeft() == 0) w.game.dice.Force({50});
      w.Frame();
      ++frames;
    }
    const int ticks = static_cast<int>(10 / c.factor);
    EXPECT_EQ(w.Breeder().WorldY, 252);
    EXPECT_EQ(frames, ticks);
    EXPECT_EQ(w.Breeder().StepCounter, ticks);
    EXPECT_EQ(w.Breeder().StepOffsetY, 0.0F);
  }
}

// Aboard, water is sailed and land refused, silently.
TEST(WorldLoop, AtSeaTheShipSailsWaterAndStopsAtLand) {
  const int water = [] {
    for (int t = 1; t < 2000; ++t)
      if (!IsLandTile(t)) return t;
    return 0;
  }();
  ASSERT_GT(water, 0);
  for (const bool onto_water : {true, false}) {
    SCOPED_TRACE(onto_water);
    WorldLoop w;
    for (int y = 249; y <= 253; ++y)
      for (int x = 249; x <= 253; ++x)
        w.game.world.WorldGrid.At(x, y).Tile = static_cast<std::int16_t>(water);
    if (!onto_water)
      w.game.world.WorldGrid.At(252, 251).Tile = w.game.world.WorldGrid.At(260, 260).Tile;
    ViduzirRecord& b = w.Breeder();
    b.HasShip = b.OnShip = kTrue;
    b.ShipX = b.WorldX;
    b.ShipY = b.WorldY;
    w.game.session.ViduzirSnapshot = b;
    w.Hold(vk::kRight);
    w.Frame();
    EXPECT_EQ(b.StepOffsetX != 0, onto_water);
    EXPECT_TRUE(w.Scripts().empty());
    w.Release(vk::kRight);
    for (int i = 0; i < 10 && b.StepOffsetX != 0; ++i) {
      w.game.dice.Force({50});
      w.Frame();
    }
    EXPECT_EQ(b.ShipX, onto_water ? 252 : 251) << "the ship moves with the breeder";
    EXPECT_EQ(b.WorldX, b.ShipX);
  }
}

// Something that happened during the step (here a play-time milestone in
// its tick) uses up the arrival: the roll is made and a 3 meets nothing.
TEST(WorldLoop, AnEventDuringTheStepSuppressesTheEncounter) {
  WorldLoop w;
  w.Breeder().StepCounter = 299;  // the step's first tick is the 300th
  w.Hold(vk::kRight);
  w.Frame();
  w.Release(vk::kRight);
  w.Frame();  // the tick: Ptm\300 runs
  EXPECT_TRUE(w.Ran("SCRIPT Ptm\\300 @251,251"));
  EXPECT_TRUE(w.state.EventThisStep);
  while (w.Breeder().WorldX == 251) {
    if (w.game.dice.ForcedLeft() == 0) w.game.dice.Force({3});
    w.Frame();
  }
  EXPECT_EQ(w.game.dice.ForcedLeft(), 0u) << "the arrival's roll is made";
  EXPECT_TRUE(w.Encounters().empty());
  EXPECT_FALSE(w.state.EventThisStep) << "the next step may meet something again";
}

TEST(WorldLoop, AnArrivalMeetsSomethingOnThreeUnlessSomethingElseHappened) {
  {
    // The encounter's own roll then finds a fellow breeder where none walk,
    // so it ends without a screen to answer.
    int lonely = 0;
    for (int z = 1; z <= 114 && lonely == 0; ++z)
      if (!IsNoWildlifeZone(z) && TerrainSlowdown(z) == 1 && !HasFellowViduzirs(z)) lonely = z;
    ASSERT_GT(lonely, 0);
    WorldLoop w(1, lonely);
    w.LinkPictures();
    w.state.Arrived = true;
    w.game.dice.Force({3, 19});
    w.Frame();
    EXPECT_EQ(w.game.dice.ForcedLeft(), 0u);
    const std::string zone = std::to_string(w.Breeder().Zone);
    EXPECT_EQ(w.Encounters(), std::vector<std::string>{"RUNENCOUNTER " + zone + " 0 0 1"});
  }
  {
    WorldLoop w;
    w.state.Arrived = true;
    w.game.dice.Force({4});
    w.Frame();
    EXPECT_TRUE(w.Encounters().empty());
  }
  {
    // A cell text shows first: the roll is still made, and meets nothing.
    WorldLoop w;
    w.game.world.WorldGrid.At(251, 251).Text = "SIGN A milestone.";
    w.state.Arrived = true;
    w.game.dice.Force({1});
    w.Frame();
    EXPECT_TRUE(w.Ran("SIGN A milestone. @251,251"));
    EXPECT_TRUE(w.Encounters().empty());
    EXPECT_EQ(w.game.dice.ForcedLeft(), 0u);
    // The same text on the next cell runs nothing.
    w.game.world.WorldGrid.At(252, 251).Text = "SIGN A milestone.";
    w.Breeder().WorldX = 252;
    w.state.Arrived = true;
    w.game.dice.Force({50});
    w.Frame();
    EXPECT_EQ(w.Scripts().size(), 1u);
  }
}

TEST(WorldLoop, OnFootWaterIsRefusedButTheOwnShipIsBoardedOrNot) {
  WorldLoop w;
  const int water = testing::FirstWaterTile();
  ASSERT_GT(water, 0);
  w.game.world.WorldGrid.At(250, 251).Tile = static_cast<std::int16_t>(water);
  w.game.world.WorldGrid.At(252, 251).Tile = static_cast<std::int16_t>(water);
  w.Breeder().HasShip = kTrue;
  w.Breeder().ShipX = 252;
  w.Breeder().ShipY = 251;
  w.game.session.ViduzirSnapshot = w.Breeder();
  w.Hold(vk::kLeft);
  w.Frame();
  EXPECT_EQ(w.Breeder().StepOffsetX, 0.0F) << "water refuses silently";
  EXPECT_TRUE(w.Scripts().empty());
  w.Release(vk::kLeft);
  w.Hold(vk::kRight);
  w.Frame();
  w.Release(vk::kRight);
  EXPECT_GT(w.Breeder().StepOffsetX, 0.0F) << "the own ship's cell is entered";
  for (int i = 0; i < 30 && w.Breeder().StepOffsetX != 10; ++i) w.Frame();
  // The question comes on the arrival; Enter answers NO, its first answer.
  w.PressLater(vk::kEnter, 4);
  w.Frame();
  EXPECT_TRUE(w.Ran(
      "SIGN Embark upon a sea voyage in your ship {BOLD:TRUE}&SHIPNAME&{BOLD:FALSE}? @252,251"));
  EXPECT_TRUE(w.Ran("TURN BACK @252,251"));
  EXPECT_FALSE(w.Breeder().OnShip);
}

// YES to the own ship's question: aboard, the zone's music and BoardShip.
TEST(WorldLoop, TheOwnShipsQuestionAnsweredYesBoardsIt) {
  WorldLoop w;
  ViduzirRecord& b = w.Breeder();
  b.HasShip = kTrue;
  b.ShipX = 252;
  b.ShipY = 251;
  b.WorldX = 252;
  w.game.session.ViduzirSnapshot = b;
  w.state.Arrived = true;
  w.PressLater(vk::kLeft, 3);
  w.PressLater(vk::kEnter, 6);
  w.game.dice.Force({1});
  w.Frame();
  EXPECT_EQ(b.OnShip, kTrue);
  EXPECT_TRUE(w.Ran("SCRIPT BoardShip @252,251"));
  EXPECT_FALSE(w.Ran("TURN BACK @252,251"));
  EXPECT_EQ(w.game.dice.ForcedLeft(), 1u) << "the ship's cell rolls no encounter die";
  EXPECT_TRUE(w.Encounters().empty());
}

TEST(WorldLoop, PlayTimeMilestonesAndInterest) {
  {
    WorldLoop w;
    w.Breeder().StepCounter = 600;
    RunStepTick(w.game, w.state);
    EXPECT_TRUE(w.Ran("SCRIPT Ptm\\300 @251,251"));
    EXPECT_TRUE(w.Ran("SCRIPT Ptm\\600 @251,251"));
    EXPECT_FALSE(w.Ran("SCRIPT Ptm\\3000 @251,251"));
    EXPECT_TRUE(w.state.EventThisStep);
    EXPECT_EQ(w.Breeder().StepCounter, 600);
  }
  {
    WorldLoop w;
    w.Breeder().StepCounter = 60000;
    w.Breeder().Flags = "|BANK_BALANCE:150|";
    RunStepTick(w.game, w.state);
    std::vector<std::string> milestones;
    for (const std::string& s : w.Scripts())
      if (s.rfind("SCRIPT Ptm", 0) == 0) milestones.push_back(s);
    EXPECT_EQ(milestones, (std::vector<std::string>{
                              "SCRIPT Ptm\\300 @251,251", "SCRIPT Ptm\\600 @251,251",
                              "SCRIPT Ptm\\3000 @251,251", "SCRIPT Ptm\\10000 @251,251",
                              "SCRIPT Ptm\\30000 @251,251", "SCRIPT Ptm\\60000 @251,251"}));
    EXPECT_EQ(w.Breeder().StepCounter, 0);
    EXPECT_TRUE(w.Ran("UNFLAG Bank_Balance:150 @251,251"));
    EXPECT_TRUE(w.Ran("FLAG Bank_Balance:152 @251,251")) << "151.5 rounded up";
  }
}

// The counters a career keeps for ever stop at their largest value instead
// of wrapping round to negative ones.
TEST(WorldLoop, TheStepCounterAndTheGameTimeStopAtTheirLargestValue) {
  WorldLoop w;
  w.Breeder().StepCounter = INT32_MAX;
  w.Hold(vk::kRight);
  for (int frame = 0; frame < 40; ++frame) w.Frame();
  EXPECT_GT(w.Breeder().WorldX, 251) << "the walk went on";
  EXPECT_EQ(w.Breeder().StepCounter, INT32_MAX);

  WorldLoop t;
  t.Breeder().StepCounter = 10;
  t.Breeder().GameTime = INT32_MAX;
  RunStepTick(t.game, t.state);
  EXPECT_EQ(t.Breeder().GameTime, INT32_MAX);
}

// A Fished value the interpreter cannot remove (here nothing removes it)
// ends the removal after one pass instead of looping for ever.
TEST(WorldLoop, TheFishedFlagRemovalStopsWhenAPassRemovesNothing) {
  WorldLoop w;
  w.Breeder().StepCounter = 10;
  w.Breeder().Flags = "|FISHED:3 |";
  RunStepTick(w.game, w.state);
  int unflags = 0;
  for (const std::string& s : w.Scripts())
    if (s.rfind("UNFLAG Fished:", 0) == 0) ++unflags;
  EXPECT_EQ(unflags, 1);
  EXPECT_TRUE(w.Ran("SOBERUP @251,251"));
  EXPECT_EQ(w.Breeder().GameTime, 1);
}

TEST(WorldLoop, EscapeDuringAStepIsDropped) {
  WorldLoop w;
  w.Breeder().StepOffsetX = 3;
  w.game.platform.Input.LastKey = vk::kEscape;
  w.game.dice.Force({50});
  EXPECT_TRUE(w.Frame());
  EXPECT_EQ(w.game.platform.Input.LastKey, 0);
  // A key the loop does not know stays.
  w.game.platform.Input.LastKey = vk::Digit(3);
  w.Frame();
  EXPECT_EQ(w.game.platform.Input.LastKey, vk::Digit(3));
}

}  // namespace
}  // namespace kv
