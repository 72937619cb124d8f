#include <gtest/gtest.h>

#include "breeds/part_types.h"
#include "loop_fixture.h"
#include "model/files/map_files.h"
#include "platform/virtual_keys.h"
#include "world/map_loop_common.h"
#include "world/town_loop.h"
#include "world/world_loop.h"

namespace kv {
namespace {

int FirstWalkableTownTile() {
  for (int t = 1; t < 2000; ++t)
    if (!IsTownTileBlocked(t)) return t;
  return 0;
}

// A town of one walkable tile, the breeder placed at (x, y).
struct TownLoop : testing::LoopFixture {
  TownLoop(int x = 26, int y = 22) {
    const auto walkable = static_cast<std::int16_t>(FirstWalkableTownTile());
    for (int ty = 1; ty <= 50; ++ty)
      for (int tx = 1; tx <= 50; ++tx) game.world.TownGrid.At(tx, ty).Tile = walkable;
    Breeder().TownX = static_cast<std::int16_t>(x);
    Breeder().TownY = static_cast<std::int16_t>(y);
    game.session.ViduzirSnapshot = Breeder();
  }
  void Enter() { EnterTownLoop(game, state); }
  bool Frame() { return RunTownFrame(game, state); }
  TownLoopState state;
};

TEST(TownLoop, TheLastStartCellPlacesTheBreederAndItsWordTheFacing) {
  struct Case {
    const char* text;
    int facing;
  };
  for (const Case c : {Case{"START", 1}, Case{"start  left ", 18}, Case{"STARTUP", 2},
                       Case{"Start Right", 26}, Case{"START DOWN", 1}}) {
    SCOPED_TRACE(c.text);
    TownLoop t(0, 0);
    t.game.world.TownGrid.At(3, 2).Text = "START UP";
    t.game.world.TownGrid.At(10, 40).Text = c.text;
    t.Enter();
    EXPECT_EQ(t.Breeder().TownX, 10);
    EXPECT_EQ(t.Breeder().TownY, 40);
    EXPECT_EQ(t.Breeder().Facing, c.facing);
  }
  // No START cell, or a position from a file outside the town: the first
  // cell a breeder can stand on.
  TownLoop t(77, -3);
  t.game.world.TownGrid.At(1, 1).Npc = 4;
  t.Enter();
  EXPECT_EQ(t.Breeder().TownX, 2);
  EXPECT_EQ(t.Breeder().TownY, 1);
}

TEST(TownLoop, TheEntryFrameCountsAsAStepAndRunsItsTrigger) {
  TownLoop t;
  t.game.world.TownGrid.At(26, 22).Text = "trigger  SIGN Welcome. ";
  t.Enter();
  t.Frame();
  EXPECT_TRUE(t.Ran("SIGN Welcome. @26,22"));
  EXPECT_EQ(t.state.TownStepCount, 1);
}

TEST(TownLoop, AStepTakesEightFramesAfterItsStartOrTwentyWhenParalytic) {
  for (const bool paralytic : {false, true}) {
    SCOPED_TRACE(paralytic);
    TownLoop t;
    if (paralytic) t.Breeder().Flags = "|PARALYTIC|";
    t.game.session.ViduzirSnapshot = t.Breeder();
    t.Enter();
    t.Hold(vk::kDown);
    t.Frame();  // the step starts
    t.Release(vk::kDown);
    EXPECT_EQ(t.Breeder().StepOffsetY, paralytic ? 2.0F : 5.0F);
    int frames = 0;
    while (t.Breeder().TownY == 22 && frames < 50) {
      t.Frame();
      ++frames;
    }
    EXPECT_EQ(frames, paralytic ? 20 : 8);
    EXPECT_EQ(t.Breeder().Facing, 10);
    EXPECT_EQ(t.Breeder().StepOffsetY, 0.0F);
  }
}

TEST(TownLoop, TheEdgeLeavesWithAMapAndRefusesWithout) {
  for (const int level : {0, 1}) {
    SCOPED_TRACE(level);
    TownLoop t(1, 20);
    t.Breeder().MapLevel = static_cast<std::int16_t>(level);
    t.game.session.ViduzirSnapshot = t.Breeder();
    t.Enter();
    t.Hold(vk::Letter('A'));
    t.Frame();
    EXPECT_EQ(t.Ran("LEAVETOWN @1,20"), level == 1);
    EXPECT_EQ(t.Ran("SIGN Before leaving town, you need a map! @1,20"), level == 0);
    EXPECT_EQ(t.Breeder().TownX, 1);
  }
}

TEST(TownLoop, ACharacterIsTalkedToAndCannotBeEntered) {
  TownLoop t;
  t.game.world.TownGrid.At(26, 23).Npc = 2;
  t.Enter();
  t.Hold(vk::kDown);
  t.Frame();
  EXPECT_EQ(t.Breeder().StepOffsetY, 0.0F) << "only turned";
  EXPECT_EQ(t.Breeder().Facing, 10);
  t.Release(vk::kDown);
  t.game.platform.Input.LastKey = vk::kEnter;
  t.Frame();
  EXPECT_TRUE(t.Ran("TALK 26,23 @26,23"));
  // A cell without a character runs its own text, the faced cell as trigger.
  t.game.world.TownGrid.At(27, 22).Text = "  SIGN A barrel. ";
  t.Breeder().Facing = 26;
  t.game.platform.Input.LastKey = vk::kEnter;
  t.Frame();
  EXPECT_TRUE(t.Ran("SIGN A barrel. @27,22"));
  // Key 3 does nothing and stays.
  t.game.platform.Input.LastKey = vk::Digit(3);
  t.Frame();
  EXPECT_EQ(t.game.platform.Input.LastKey, vk::Digit(3));
}

// Alt held turns the breeder on the spot: one footstep for the turn, none
// while the key stays down, no step.
TEST(TownLoop, AltTurnsWithASingleFootstep) {
  TownLoop t;
  t.Enter();
  t.Frame();
  const auto footsteps = [&] {
    int n = 0;
    for (const std::string& line : t.game.transcript.lines)
      n += line.rfind("SOUND gmdat\\sfx\\stp\\", 0) == 0;
    return n;
  };
  const int before = footsteps();
  t.Hold(vk::kAlt);
  t.Hold(vk::kRight);
  for (int i = 0; i < 5; ++i) t.Frame();
  EXPECT_EQ(t.Breeder().Facing, 26);
  EXPECT_EQ(t.Breeder().TownX, 26);
  EXPECT_EQ(t.Breeder().StepOffsetX, 0.0F);
  EXPECT_EQ(footsteps() - before, 1);
  t.Hold(vk::kUp);
  t.Release(vk::kRight);
  t.Frame();
  EXPECT_EQ(t.Breeder().Facing, 2);
  EXPECT_EQ(footsteps() - before, 2);
}

// A damage notice stands for a second of the time of day, by its hand's
// side, the poison's below the bleeding's; a clock that went back past
// midnight ends it at once.
TEST(TownLoop, DamageNoticesStandASecondByTheirHand) {
  struct Case {
    double set, now;
    bool shown;
  };
  for (const Case c : {Case{100, 100.5, true}, Case{100, 101.0, true}, Case{100, 101.2, false},
                       Case{86399.8, 0.1, false}}) {
    SCOPED_TRACE(c.now);
    TownLoop t;
    double clock = c.set;
    t.game.session.SecondsOfDay = [&clock] { return clock; };
    t.Enter();
    t.Frame();
    t.state.notices[1][0] = {"Bob bleeds", c.set};
    t.state.notices[1][1] = {"Bob is poisoned", c.set};
    clock = c.now;
    t.Frame();
    EXPECT_EQ(!t.state.notices[1][0].text.empty(), c.shown);
    EXPECT_EQ(!t.state.notices[1][1].text.empty(), c.shown);
    if (!c.shown) continue;
    // Hand 2's boxes: bordered red at y 30, green below it at y 100.
    const Surface& page = t.game.platform.GFXPage;
    EXPECT_EQ(page.Pixel(410, 30), Rgb(200, 0, 0));
    EXPECT_EQ(page.Pixel(410, 100), Rgb(0, 200, 0));
  }
}

// The rule reads its flags as every flag is read, whatever their letter case.
TEST(TownLoop, TheFirstKibbixRuleReadsItsFlagsInAnyLetterCase) {
  struct Case {
    const char* flags;
    bool runs;
  };
  for (const Case c : {Case{"|BOUGHT_FIRST_KIBBIX|", true}, Case{"|bought_first_kibbix|", true},
                       Case{"|BOUGHT_FIRST_KIBBIX|GOT_MAP_1|", false},
                       Case{"|Bought_First_Kibbix|got_map_1|", false}}) {
    SCOPED_TRACE(c.flags);
    TownLoop t;
    t.Breeder().Flags = c.flags;
    t.game.session.ViduzirSnapshot = t.Breeder();
    t.game.world.TownGrid.At(26, 23).Text = "SIGN A wall.";
    t.Enter();
    t.game.platform.Input.LastKey = vk::kEnter;
    t.Frame();
    EXPECT_EQ(t.Ran("SCRIPT JasperFail @26,22"), c.runs);
  }
}

TEST(TownLoop, QuitRequestEndsTheLoopAndLeavingTownSetsTheWorldBanner) {
  TownLoop t;
  t.Enter();
  EXPECT_TRUE(t.Frame());
  t.game.session.LeaveTownRequest = true;
  EXPECT_FALSE(t.Frame());
  EXPECT_FALSE(t.game.session.LeaveTownRequest);
  EXPECT_EQ(t.game.session.TitleBannerY, 14);
  t.game.session.QuitRequest = true;
  EXPECT_FALSE(t.Frame());
  EXPECT_TRUE(t.game.session.QuitRequest) << "left for the world loop";
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// A saved town copy that is missing (or cut short) does not stop the career:
// the town's own map is loaded, the breeder keeps a cell that can be stood on
// and is otherwise left for the START cell.
TEST(ResumeSavedTown, WithoutItsCopyTheTownsOwnMapIsLoaded) {
  const int walkable = [] {
    for (int t = 1; t < 2000; ++t)
      if (!IsTownTileBlocked(t)) return t;
    return 0;
  }();
  const int blocked = [] {
    for (int t = 1; t < 2000; ++t)
      if (IsTownTileBlocked(t)) return t;
    return 0;
  }();
  for (const bool stand_on_blocked : {false, true}) {
    SCOPED_TRACE(stand_on_blocked);
    testing::LoopFixture f;
    TownCells town;
    for (int y = 1; y <= 50; ++y)
      for (int x = 1; x <= 50; ++x) town.At(x, y).Tile = static_cast<std::int16_t>(walkable);
    town.At(5, 6).Tile = static_cast<std::int16_t>(stand_on_blocked ? blocked : walkable);
    town.At(9, 9).Text = "START";
    const std::vector<std::uint8_t> bytes = EncodeTownMap(town, 3, "Dell");
    f.temp.Write("gmdat/map/Dell.dat", std::string(bytes.begin(), bytes.end()));
    f.Breeder().MapName = "Dell";
    f.Breeder().TownX = 5;
    f.Breeder().TownY = 6;
    ResumeSavedTown(f.game);
    EXPECT_EQ(f.game.world.TownMusic, 3);
    EXPECT_EQ(f.Breeder().TownX, stand_on_blocked ? 0 : 5);
  }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The game menu lists the kibbix entries only for filled hands and Fish
// only with a rod, in both loops' wording; Escape cancels it (0).
TEST(MapGameMenu, EntriesFollowTheHandsAndTheRod) {
  struct Case {
    MapKind kind;
    bool kibbix;
    bool rod;
    std::vector<std::string> entries;
  };
  const std::vector<Case> cases = {
      {MapKind::kTown,
       false,
       false,
       {"Back", "Character (4/F4)", "Task List (7/F7)", "Inventory (8/F8)", "Breeds    (5/F5)",
        "Controls  (6/F6)", "Quit"}},
      {MapKind::kTown,
       true,
       true,
       {"Back", "Kibbix #1 (1/F1)", "Kibbix #2 (2/F2)", "Character (4/F4)", "Task List (7/F7)",
        "Inventory (8/F8)", "Breeds    (5/F5)", "Controls  (6/F6)", "Fish         (F)", "Quit"}},
      {MapKind::kWorld,
       false,
       true,
       {"Back", "Character (4/F4)", "Task List (7/F7)", "Inventory (8/F8)", "Breeds    (5/F5)",
        "Controls  (6/F6)", "Fish         (F)", "Quit"}},
      {MapKind::kWorld,
       true,
       false,
       {"Back", "Kibbix 1  (1/F1)", "Kibbix 2  (2/F2)", "Character (4/F4)", "Task List (7/F7)",
        "Inventory (8/F8)", "Breeds    (5/F5)", "Controls  (6/F6)", "Quit"}},
  };
  for (const Case& c : cases) {
    testing::LoopFixture f;
    if (c.kibbix) f.Breeder().Kibbix[1].Breed = f.Breeder().Kibbix[2].Breed = 3;
    if (c.rod) f.Breeder().InventoryList = "|rod|";
    f.PressLater(vk::kEscape, 2);
    EXPECT_EQ(ShowMapGameMenu(f.game, c.kind), MapAction::kNone);
    EXPECT_EQ(f.game.session.LastMenuResult, 0);
    const auto& text = f.game.ui.Menu.MenuText;
    EXPECT_EQ(std::vector<std::string>(text.begin() + 1, text.begin() + 1 + c.entries.size()),
              c.entries);
  }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The entry frame counts as the first step, so the town's upkeep comes with
// the second real step: a bleeding kibbix's notice appears then, not before.
TEST(TownLoop, UpkeepComesEveryThirdStepCountingTheEntry) {
  TownLoop t;
  KibbixRecord& k = t.Breeder().Kibbix[1];
  k.Name = "Ann";
  k.Breed = 1;
  k.Bleeding = 5;
  k.Endurance = 500;
  k.BodyTable[part::kBrain].Capacity = 100;
  k.Flags = "|CHECKED_METAMORPH|";
  t.game.session.ViduzirSnapshot = t.Breeder();
  t.Enter();
  t.Frame();
  EXPECT_EQ(t.state.TownStepCount, 1);
  std::vector<int> steps_with_notice;
  for (int step = 2; step <= 4; ++step) {
    t.Hold(vk::kDown);
    t.Frame();
    t.Release(vk::kDown);
    while (t.Breeder().StepOffsetY != 0) t.Frame();
    if (!t.state.notices[0][0].text.empty()) steps_with_notice.push_back(t.state.TownStepCount);
    t.state.notices[0][0].text.clear();
  }
  EXPECT_EQ(steps_with_notice, std::vector<int>{3});
  EXPECT_LT(t.Breeder().Kibbix[1].Endurance, 500);
}

}  // namespace
}  // namespace kv
