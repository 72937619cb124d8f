/*
 * Checks the record a new career starts with, then plays the creation screen through from portrait
 * to name. CreateCharacter returns only when creation ends, so its input is queued beforehand as
 * Player steps, which wait for a condition and then give keys, text or clicks. Many conditions are
 * running counts of sounds played, so the number a step waits for depends on what the earlier
 * steps did.
 */
#include <gtest/gtest.h>

#include "model/files/map_files.h"
#include "model/world_tables/tile_tables.h"
#include "model/world_tables/zones.h"
#include "platform/virtual_keys.h"
#include "shell/character_creation.h"
#include "shell/front_end_fixture.h"
#include "util/text_edit.h"

namespace kv::testing {
namespace {

// These sounds serve as markers of progress: splut when a chosen portrait opens the name box,
// noway when a name is refused, move when another portrait is selected or a refusal is closed,
// back when Escape leaves the name box or the portraits.
const std::string kSplut = "gmdat\\sfx\\msc\\splut.dat";
const std::string kNoWay = "gmdat\\sfx\\msc\\noway.dat";
const std::string kMove = "gmdat\\sfx\\mnu\\move.dat";
const std::string kBack = "gmdat\\sfx\\mnu\\back.dat";

// Counts the plays of one path since the fixture began. The count is not reset between steps, so a
// second opening of the name box is awaited as 2, not as 1 again.
int Widget(FrontEndFixture& f, const std::string& path) {
  return static_cast<int>(
      std::count(f.game.ui.SoundsPlayed.begin(), f.game.ui.SoundsPlayed.end(), path));
}

// A new breeder starts in Jasper, in front of the Kennel Club, with the ship
// at the harbour: every place the record names must be a real one of the
// world it is sent into, and what it carries must have its pictures.
TEST(NewCareerRecord, StartsInJasperWithWhatANewBreederCarries) {
  // Blanks at both ends and mixed case go in, so one call covers both the trimming and the
  // title-casing.
  const ViduzirRecord r = NewCareerRecord("  bo bUBBLE ", kFemalePortrait);
  EXPECT_EQ(r.Name, "Bo Bubble");
  EXPECT_EQ(r.Portrait, 1);
  EXPECT_EQ(NewCareerRecord("dex", kMalePortrait).Portrait, 2);

  const DataFolder data(KV_DATA_DIR);
  const TownMapFile town = ReadTownMapFile(data, TownMapPath(r.MapName));
  // A blocked tile here would start the breeder inside an obstacle.
  EXPECT_FALSE(IsTownTileBlocked(town.cells.At(r.TownX, r.TownY).Tile));
  const WorldCells world = ReadWorldMapFile(data);
  EXPECT_EQ(ZoneAtCell(world, r.WorldX, r.WorldY), r.Zone);
  // Both sides are upper-cased because the cell's text and the map name need not agree in case.
  EXPECT_NE(UpperCase(world.At(r.WorldX, r.WorldY).Text).find(UpperCase(r.MapName)),
            std::string::npos)
      << "the world cell enters the town";
  EXPECT_FALSE(IsLandTile(world.At(r.ShipX, r.ShipY).Tile)) << "the ship lies on water";

  for (const std::string item : {"CAMPINGEQUIPMENT", "NET_REGULAR"}) {
    // The bars on both sides make this match a whole entry, not a part of a longer item name.
    EXPECT_NE(r.InventoryList.find("|" + item + "|"), std::string::npos) << item;
    EXPECT_TRUE(data.Exists("gmdat\\pxl\\itm\\Default\\" + item + ".dat")) << item;
  }
  // Position 1 means that exactly one character stands before the first floating item; a missing
  // item would give npos and fail too.
  EXPECT_EQ(r.FloatingItems.find("ELIXIR_"), 1u);
  EXPECT_EQ(r.Coins, 100);
  EXPECT_EQ(r.Bravado, 90);
  EXPECT_EQ(r.Luck, 3);
  EXPECT_EQ(r.Flags, "|ALCOHOL_TOLERANCE:2|");
  // Nothing else is set: no play time, victories, kibbix or known breeds.
  EXPECT_EQ(r.PlayTime, 0);
  EXPECT_EQ(r.Victories, 0);
  EXPECT_EQ(r.Kibbix[1].Breed, 0);
  EXPECT_EQ(r.Kibbix[2].Breed, 0);
  EXPECT_TRUE(r.KnownBreeds.empty());
}

// A picture behind the screen, so that what creation leaves can be told.
void DrawBackground(FrontEndFixture& f) {
  FillRect(f.game.platform.GFXPage, {0, 0, 640, 480}, Rgb(200, 120, 40), pen::kCopy);
}

TEST(CreateCharacter, EscapeOnThePortraitsGivesAFreeSlotRecord) {
  for (const bool restore : {true, false}) {
    SCOPED_TRACE(restore);
    FrontEndFixture f;
    f.Load();
    DrawBackground(f);
    // Taken before creation draws, as the picture to compare with afterwards.
    const Surface before = f.game.platform.GFXPage;
    Player player(f.device);
    player.When(
        "creation", [&] { return f.CreationShowing(); }, [&] { player.Keys({vk::kEscape}); });
    const ViduzirRecord r = CreateCharacter(
        f.game, restore ? ScreenAfterCreation::kRestored : ScreenAfterCreation::kAsDrawn);
    EXPECT_EQ(r, FreeCareer());
    EXPECT_EQ(Widget(f, kBack), 1);
    // One check serves both modes: the pixels must match when restored and must differ when left
    // as drawn.
    EXPECT_EQ(f.game.platform.GFXPage.Pixels() == before.Pixels(), restore);
    // Without the restore, the blue-tinted creation frame stays.
    EXPECT_EQ(f.game.platform.GFXPage.Pixel(5, 5), restore ? Rgb(200, 120, 40) : Rgb(0, 0, 40));
    // Creation must leave neither a live region nor a tagged page behind, whichever way it treats
    // the picture.
    EXPECT_FALSE(f.Region(1).Enabled);
    EXPECT_EQ(f.game.ui.PersistPage[0].tag, "");
  }
}

// Space does nothing; Right picks the man; a name a slot bears is refused
// however it is typed, since it is compared as it will be saved (trimmed and
// title-cased).
TEST(CreateCharacter, RefusesANameInUseComparedAsItWillBeSaved) {
  FrontEndFixture f;
  // The name is in a slot before Load, so creation finds it already taken.
  f.WriteCareers({"", "Bo Bubble"});
  f.Load();
  Player player(f.device);
  player.When(
      "creation", [&] { return f.CreationShowing(); },
      [&] {
        // Space comes first, while the woman is still selected. Right then plays the first move
        // sound, which is why the waits for the reopened name box below start at 2.
        player.Keys({vk::kSpace, vk::kRight, vk::kEnter});
      });
  player.When(
      "the name box", [&] { return Widget(f, kSplut) == 1; },
      [&] { player.Type("Bo Bubble\r", 3); });
  player.When(
      "the refusal", [&] { return Widget(f, kNoWay) == 1; }, [&] { player.Keys({vk::kEnter}); });
  // The second move sound comes from closing the refusal. The name differs from the saved one in
  // blanks and case only, so a plain comparison of the typed text would let it through.
  player.When(
      "the name box again", [&] { return Widget(f, kMove) == 2; },
      [&] { player.Type("  bo bubble\r", 3); });
  player.When(
      "the second refusal", [&] { return Widget(f, kNoWay) == 2; },
      [&] { player.Keys({vk::kEnter}); });
  // One more letter makes the name free, which shows that only a whole match is refused, not a
  // shared beginning.
  player.When(
      "the name box a third time", [&] { return Widget(f, kMove) == 3; },
      [&] { player.Type("bo bubbles\r", 3); });
  const ViduzirRecord r = CreateCharacter(f.game, ScreenAfterCreation::kAsDrawn);
  // Checked before the record, so that a step that never came due is reported by its name.
  ASSERT_TRUE(player.Finished()) << player.Waiting();
  EXPECT_EQ(r.Name, "Bo Bubbles");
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
        player.Keys({vk::kRight, vk::kEnter});
      });
  player.When(
      "the name box", [&] { return Widget(f, kSplut) == 1; }, [&] { player.Keys({vk::kEscape}); });
  // Enter is given without another Right, so the man in the final record proves that the selection
  // outlived the name box.
  player.When(
      "the portraits again", [&] { return Widget(f, kBack) == 1 && f.CreationShowing(); },
      [&] { player.Keys({vk::kEnter}); });
  // The count is 2 because the first opening, left by Escape, has already played this sound once.
  player.When(
      "the name box again", [&] { return Widget(f, kSplut) == 2; },
      [&] { player.Type("eda jo\r", 3); });
  const ViduzirRecord r = CreateCharacter(f.game, ScreenAfterCreation::kAsDrawn);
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
        // Two pixels further is still the same portrait, so this move must not select it again.
        move.x = 382;
        f.device.Script().Add(f.device.FramesPresented() + 3, move);
        f.device.Script().AddClick(f.device.FramesPresented() + 5, MouseButton::Left, 382, 240);
      });
  player.When(
      "the name box", [&] { return Widget(f, kSplut) == 1; }, [&] { player.Type("Ann\r", 3); });
  const ViduzirRecord r = CreateCharacter(f.game, ScreenAfterCreation::kAsDrawn);
  ASSERT_TRUE(player.Finished()) << player.Waiting();
  EXPECT_EQ(r.Portrait, kMalePortrait);
  // One sound for two moves and a click: only the first move changed the selection.
  EXPECT_EQ(Widget(f, kMove), 1);
}

}  // namespace
}  // namespace kv::testing
