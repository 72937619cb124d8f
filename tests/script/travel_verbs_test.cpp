#include "script/travel_verbs.h"
#include "model/world_tables/map_grid.h"
#include "script_fixture.h"
#include "ui/screen_names.h"
#include "util/text_edit.h"
#include "world/town_maps.h"

namespace kv::testing {
namespace {

constexpr int kOpenLand = 1;
constexpr int kSailableWater = 47;  // blocks walkers
constexpr int kTownWalkable = 2;
constexpr int kTownBlocked = 0;
constexpr int kZoneOfTheme8 = 1;
constexpr int kZoneOfTheme7 = 44;

struct TravelFixture : ScriptFixture {
  void OnWorld() {
    Breeder().MapName = "World";
    Breeder().WorldX = 250;
    Breeder().WorldY = 250;
    Breeder().MapLevel = 1;
    Breeder().Zone = kZoneOfTheme8;
  }
  void InTown(int x, int y) {
    Breeder().MapName = "Testtown";
    Breeder().TownX = static_cast<std::int16_t>(x);
    Breeder().TownY = static_cast<std::int16_t>(y);
  }
};

TEST(FacingVerbs, TurnByTheTableOfTheMapAndStepOnlyWhereOpen) {
  struct Case {
    const char* line;
    bool world;
    int facing_before;
    int facing_after;
    float step_x;
    float step_y;
  };
  for (const Case& c : {
           Case{"FACE BACK", true, 7, 1, 0, 0},   // up on the world map: now down
           Case{"FACE BACK", false, 1, 2, 0, 0},  // down in a town: now up
           Case{"FACE FORWARD", false, 12, 10, 0, 0},
           Case{"TURN BACK", false, 0, 0, 0, 0},     // no frame, no direction
           Case{"TURN left", false, 10, 10, 0, 0},   // exact upper case only
           Case{"TURN LEFT", false, 10, 18, 0, 0},   // at x 1: only turns
           Case{"TURN RIGHT", false, 10, 26, 5, 0},  // open cell
           Case{"TURN DOWN", false, 10, 10, 0, 0},   // blocked cell below
           Case{"TURN UP", true, 1, 6, 0, -1},       // the world's land, at its pace
       }) {
    SCOPED_TRACE(std::string(c.line) + (c.world ? " world" : " town"));
    TravelFixture f;
    if (c.world) {
      f.OnWorld();
      f.game.world.WorldGrid.At(250, 249).Tile = kOpenLand;
    } else {
      f.InTown(1, 10);
      f.game.world.TownGrid.At(2, 10).Tile = kTownWalkable;
      f.game.world.TownGrid.At(1, 11).Tile = kTownBlocked;
    }
    f.Breeder().Facing = static_cast<std::int16_t>(c.facing_before);
    f.Run(c.line);
    EXPECT_EQ(f.Breeder().Facing, c.facing_after);
    EXPECT_EQ(f.Breeder().StepOffsetX, c.step_x);
    if (c.step_y < 0)
      EXPECT_LT(f.Breeder().StepOffsetY, 0.0F);
    else
      EXPECT_EQ(f.Breeder().StepOffsetY, c.step_y);
  }
}

TEST(FacingVerbs, AShipSailsOntoWaterThatStopsWalkersAndStaysInsideTheMapLevel) {
  for (const bool on_ship : {true, false}) {
    TravelFixture f;
    f.OnWorld();
    f.Breeder().OnShip = on_ship ? kTrue : kFalse;
    f.game.world.WorldGrid.At(251, 250).Tile = kSailableWater;
    f.Run("TURN RIGHT");
    EXPECT_EQ(f.Breeder().Facing, 11);
    EXPECT_EQ(f.Breeder().StepOffsetX > 0.0F, on_ship);
    EXPECT_EQ(f.Breeder().StepCounter, on_ship ? 1 : 0);
  }
  // Level 1 reaches from 225 to 274: no step past it.
  TravelFixture f;
  f.OnWorld();
  f.Breeder().WorldX = 274;
  f.game.world.WorldGrid.At(275, 250).Tile = kOpenLand;
  f.Run("TURN RIGHT");
  EXPECT_EQ(f.Breeder().StepOffsetX, 0.0F);
  f.Breeder().WorldX = 226;
  f.game.world.WorldGrid.At(225, 250).Tile = kOpenLand;
  f.Run("TURN LEFT");
  EXPECT_LT(f.Breeder().StepOffsetX, 0.0F);
}

TEST(PositionVerbs, StoreTheirNumbersOnTheMapInPlayAndRunNoCellText) {
  TravelFixture f;
  f.InTown(10, 10);
  f.game.world.TownGrid.At(10, 9).Text = "SIGN Stepped on!";
  f.Run("SETRELPOS 0,-1");
  EXPECT_EQ(f.Breeder().TownY, 9);
  EXPECT_TRUE(f.Lines("SIGN ").empty());
  f.Run("SETPOS 70");  // one number: both, unchecked
  EXPECT_EQ(f.Breeder().TownX, 70);
  EXPECT_EQ(f.Breeder().TownY, 70);
  f.OnWorld();
  f.Breeder().OnShip = kTrue;
  f.Breeder().ShipX = 100;
  f.Run("SETRELPOS -3,4");
  EXPECT_EQ(f.Breeder().ShipX, 97);
  EXPECT_EQ(f.Breeder().WorldX, 250);
  f.Run("SETWORLDPOS 12,13");
  EXPECT_EQ(f.Breeder().WorldX, 12);
  EXPECT_EQ(f.Breeder().WorldY, 13);
}

// A world position outside the map could never be resumed: the verbs bring
// it to the nearest cell inside. (A town position may stand outside the
// town: the town loop then places the breeder on its START cell.)
TEST(PositionVerbs, KeepWorldPositionsInsideTheMap) {
  struct Case {
    const char* line;
    bool aboard;
    int x, y;
  };
  for (const Case& c :
       {Case{"SETWORLDPOS 0,0", false, 1, 1}, Case{"SETWORLDPOS 32767,-32768", false, 500, 1},
        Case{"SETPOS 501,250", false, 500, 250}, Case{"SETPOS -5", false, 1, 1},
        Case{"SETRELPOS -300,300", false, 1, 500}, Case{"SETRELPOS 32767,-32768", true, 500, 1}}) {
    SCOPED_TRACE(c.line);
    TravelFixture f;
    f.OnWorld();
    f.Breeder().OnShip = c.aboard ? kTrue : kFalse;
    f.Breeder().ShipX = f.Breeder().ShipY = 250;
    f.Run(c.line);
    const ViduzirRecord& b = f.Breeder();
    EXPECT_EQ(c.aboard ? b.ShipX : b.WorldX, c.x);
    EXPECT_EQ(c.aboard ? b.ShipY : b.WorldY, c.y);
  }
}

TEST(TownVerbs, TheCurrentMapInAnyCaseDoesNothing) {
  TravelFixture f;
  f.InTown(4, 5);
  f.Run("TOWN tESTTOWN");
  EXPECT_TRUE(f.game.transcript.lines.empty());
  EXPECT_EQ(f.Breeder().TownX, 4);
}

TEST(TownVerbs, FromTheWorldIntoATownAndBack) {
  TravelFixture f;
  f.OnWorld();
  f.Breeder().Facing = 6;
  f.Script("twn/ent/BRINDLE.dat", "INFO entering\r\n");
  // Once the town is walked, the breeder takes its way out, as a LEAVETOWN
  // cell would.
  int town_frames = 0;
  f.device.SetFrameHook([&f, &town_frames](HeadlessBackend&) {
    const bool in_town = f.game.ui.ScreenName == screen::kTown;
    town_frames += in_town ? 1 : 0;
    f.game.platform.Input.LastKey = in_town ? 0 : vk::kEnter;
    if (in_town) f.game.session.LeaveTownRequest = true;
  });
  f.Run("TOWN Brindle");
  EXPECT_EQ(f.Marks(), (Marks{"entering"}));
  EXPECT_GT(town_frames, 0);  // the town loop ran
  EXPECT_EQ(f.Breeder().MapName, "World");
  EXPECT_EQ(f.Breeder().Facing, 1);
  EXPECT_EQ(f.Lines("MUSIC ").back(), "gmdat\\thm\\8.dat");
  EXPECT_EQ(f.Lines("SOUND gmdat\\sfx\\msc\\speak").size(), 1u);
}

TEST(TownVerbs, StepsChangeTownAtACellKeepingTheFacing) {
  TravelFixture f;
  f.InTown(4, 5);
  f.Breeder().Facing = 18;
  f.Run("STEPS Brindle, 7 ,9");
  EXPECT_EQ(UpperCase(f.Breeder().MapName), "BRINDLE");
  EXPECT_EQ(f.Breeder().TownX, 7);
  EXPECT_EQ(f.Breeder().TownY, 9);
  EXPECT_EQ(f.Breeder().Facing, 18);
  EXPECT_TRUE(f.Lines("RUNTOWNLOOP").empty());  // the running loop goes on
  // TOWN alone puts the breeder on the town's start cell, facing its way.
  f.InTown(4, 5);
  f.Run("TOWN brindle");
  EXPECT_NE(f.Breeder().TownX, 0);
  EXPECT_EQ(
      UpperCase(f.game.world.TownGrid.At(f.Breeder().TownX, f.Breeder().TownY).Text).substr(0, 5),
      "START");
}

TEST(TownVerbs, LeavingForTheWorldEndsTheTownLoop) {
  for (const char* line : {"LEAVETOWN", "TOWN world"}) {
    TravelFixture f;
    LoadTownMap(f.game, "Brindle");
    f.Run(line);
    EXPECT_EQ(f.Breeder().MapName, "World") << line;
    EXPECT_TRUE(f.game.session.LeaveTownRequest) << line;
  }
}

TEST(WorldVerbs, CartographyEnvironmentAndTheStorm) {
  TravelFixture f;
  f.OnWorld();
  f.Breeder().InventoryList = "|WORLDMAP1|";
  f.Run("CARTOGRAPHY");
  EXPECT_EQ(f.Breeder().MapLevel, 2);
  EXPECT_EQ(f.Breeder().InventoryList, "|WORLDMAP2|");

  f.Run("ENVIRONMENT " + std::to_string(kZoneOfTheme7));
  EXPECT_EQ(f.Breeder().Zone, kZoneOfTheme7);
  EXPECT_EQ(f.Lines("MUSIC "), (std::vector<std::string>{"gmdat\\thm\\7.dat"}));
  f.Run("ENVIRONMENT 0");
  EXPECT_EQ(f.Breeder().Zone, kZoneOfTheme7);

  // Land all round: the storm gives up and the ship stays.
  f.Breeder().OnShip = kTrue;
  f.Breeder().ShipX = 3;
  f.Breeder().ShipY = 4;
  for (int x = 1; x <= 30; ++x)
    for (int y = 1; y <= 30; ++y) f.game.world.WorldGrid.At(x, y).Tile = kOpenLand;
  f.Run("STORM");
  EXPECT_EQ(f.Breeder().WorldX, 3);
  EXPECT_EQ(f.Breeder().WorldY, 4);
  // One water cell in reach: the draws outside the grid are no fault.
  f.game.world.WorldGrid.At(20, 21).Tile = kSailableWater;
  std::vector<int> rolls = {1, 1, 36, 36};  // first (-15, -14), outside the grid
  f.game.dice.Force(rolls);
  f.Run("STORM");
  EXPECT_EQ(f.Breeder().ShipX, 20);
  EXPECT_EQ(f.Breeder().ShipY, 21);
  EXPECT_EQ(f.Breeder().WorldX, 20);
}

}  // namespace
}  // namespace kv::testing
