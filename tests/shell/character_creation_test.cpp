#include <gtest/gtest.h>

#include "shell/character_creation.h"
#include "shell/front_end_fixture.h"

namespace kv::testing {
namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kLeft = 37;
constexpr int kRight = 39;

const std::string kSplut = "gmdat\\sfx\\msc\\splut.dat";
const std::string kNoWay = "gmdat\\sfx\\msc\\noway.dat";
const std::string kMove = "gmdat\\sfx\\mnu\\move.dat";
const std::string kBack = "gmdat\\sfx\\mnu\\back.dat";

int Widget(FrontEndFixture& f, const std::string& path) {
  return static_cast<int>(
      std::count(f.game.ui.SoundsPlayed.begin(), f.game.ui.SoundsPlayed.end(), path));
}

TEST(NewCareerRecord, HoldsEveryStartingValueOfABreeder) {
  const ViduzirRecord r = NewCareerRecord("  bo bUBBLE ", kFemalePortrait);
  ViduzirRecord expected;
  expected.Name = "Bo Bubble";
  expected.Portrait = 1;
  expected.Bravado = 90;
  expected.Luck = 3;
  expected.Coins = 100;
  expected.MapName = "Jasper";
  expected.Zone = 1;
  expected.TownX = 26;
  expected.TownY = 22;
  expected.WorldX = 251;
  expected.WorldY = 251;
  expected.ShipX = 329;
  expected.ShipY = 356;
  expected.Facing = 1;
  expected.Flags = "|ALCOHOL_TOLERANCE:2|";
  expected.InventoryList = "|CAMPINGEQUIPMENT|NET_REGULAR|";
  expected.FloatingItems =
      "|ELIXIR_STRENGTH|ELIXIR_POWER|ELIXIR_PSYCHE|ELIXIR_STAMINA|ELIXIR_ENDURANCE|"
      "ELIXIR_AGILITY|ELIXIR_PROWESS|";
  EXPECT_EQ(r, expected);
  EXPECT_EQ(NewCareerRecord("dex", kMalePortrait).Portrait, 2);
}

// A picture behind the screen, so that what creation leaves can be told.
void DrawBackground(FrontEndFixture& f) {
  FillRect(f.game.platform.GFXPage, 0, 0, 639, 479, Rgb(200, 120, 40), pen::kCopy);
}

TEST(CreateCharacter, EscapeOnThePortraitsGivesAFreeSlotRecord) {
  for (const bool restore : {true, false}) {
    SCOPED_TRACE(restore);
    FrontEndFixture f;
    f.Load();
    DrawBackground(f);
    const Surface before = f.game.platform.GFXPage;
    Player player(f.device);
    player.When(
        "creation", [&] { return f.CreationShowing(); }, [&] { player.Keys({kEscape}); });
    const ViduzirRecord r = CreateCharacter(f.game, restore);
    EXPECT_EQ(r, FreeCareer());
    EXPECT_EQ(Widget(f, kBack), 1);
    EXPECT_EQ(f.game.platform.GFXPage.Pixels() == before.Pixels(), restore);
    // Without the restore, the blue-tinted creation frame stays.
    EXPECT_EQ(f.game.platform.GFXPage.Pixel(5, 5), restore ? Rgb(200, 120, 40) : Rgb(0, 0, 40));
    EXPECT_FALSE(f.Region(1).Enabled);
    EXPECT_EQ(f.game.ui.PersistPage[0].tag, "");
  }
}

// Space does nothing; Right picks the man; a name a slot bears letter for
// letter is refused, the same name in other letters passes before
// title-casing.
TEST(CreateCharacter, RefusesANameInUseComparedAsTyped) {
  FrontEndFixture f;
  f.WriteCareers({"", "Cora"});
  f.Load();
  Player player(f.device);
  player.When(
      "creation", [&] { return f.CreationShowing(); },
      [&] {
        player.Keys({kSpace, kRight, kEnter});
      });
  player.When(
      "the name box", [&] { return Widget(f, kSplut) == 1; }, [&] { player.Type("Cora\r", 3); });
  player.When(
      "the refusal", [&] { return Widget(f, kNoWay) == 1; }, [&] { player.Keys({kEnter}); });
  player.When(
      "the name box again", [&] { return Widget(f, kMove) == 2; },
      [&] { player.Type("cora\r", 3); });
  const ViduzirRecord r = CreateCharacter(f.game, false);
  ASSERT_TRUE(player.Finished()) << player.Waiting();
  EXPECT_EQ(r.Name, "Cora");
  EXPECT_EQ(r.Portrait, kMalePortrait);
  EXPECT_EQ(Widget(f, kSplut), 1);  // Space opened no name box
}

TEST(CreateCharacter, EscapeInTheNameBoxGoesBackToTheSamePortrait) {
  FrontEndFixture f;
  f.Load();
  Player player(f.device);
  player.When(
      "creation", [&] { return f.CreationShowing(); },
      [&] {
        player.Keys({kRight, kEnter});
      });
  player.When(
      "the name box", [&] { return Widget(f, kSplut) == 1; }, [&] { player.Keys({kEscape}); });
  player.When(
      "the portraits again", [&] { return Widget(f, kBack) == 1 && f.CreationShowing(); },
      [&] { player.Keys({kEnter}); });
  player.When(
      "the name box again", [&] { return Widget(f, kSplut) == 2; },
      [&] { player.Type("eda jo\r", 3); });
  const ViduzirRecord r = CreateCharacter(f.game, false);
  ASSERT_TRUE(player.Finished()) << player.Waiting();
  EXPECT_EQ(r.Portrait, kMalePortrait);
  EXPECT_EQ(r.Name, "Eda Jo");
}

TEST(CreateCharacter, ThePointerSelectsAPortraitOnceAndAClickChoosesIt) {
  FrontEndFixture f;
  f.Load();
  Player player(f.device);
  player.When(
      "creation", [&] { return f.CreationShowing(); },
      [&] {
        InputEvent move;
        move.kind = InputEvent::Kind::MouseMove;
        move.x = 380;
        move.y = 240;
        f.device.Script().Add(f.device.FramesPresented() + 1, move);
        move.x = 382;
        f.device.Script().Add(f.device.FramesPresented() + 3, move);
        f.device.Script().AddClick(f.device.FramesPresented() + 5, MouseButton::Left, 382, 240);
      });
  player.When(
      "the name box", [&] { return Widget(f, kSplut) == 1; }, [&] { player.Type("Ann\r", 3); });
  const ViduzirRecord r = CreateCharacter(f.game, false);
  ASSERT_TRUE(player.Finished()) << player.Waiting();
  EXPECT_EQ(r.Portrait, kMalePortrait);
  EXPECT_EQ(Widget(f, kMove), 1);
}

}  // namespace
}  // namespace kv::testing
