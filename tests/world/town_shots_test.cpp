// Frames of the town view and loop in Cobbleburr, drawn from the built data
// set and saved under build/test-output/town_shots for people to look at;
// each is checked for the piece it must show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/picture_file.h"
#include "platform/virtual_keys.h"
#include "shell/front_end_fixture.h"
#include "world/map_loop_common.h"
#include "world/map_view.h"
#include "world/town_loop.h"
#include "world/town_maps.h"

namespace kv::testing {
namespace {

// Slot 1 in play in Cobbleburr, the view not yet drawn.
struct TownShots : FrontEndFixture {
  TownShots() {
    WriteCareers(NamedCareers({"Tess"}));
    Load();
    game.model.CurrentSlot = 1;
    ViduzirRecord& b = Breeder();
    b.MapName = "Cobbleburr";
    b.MapLevel = 1;
    b.Facing = 10;
    LoadTownMap(game, "Cobbleburr");
    game.session.TitleBannerY = -50;
    game.session.ViduzirSnapshot = b;
  }
  ViduzirRecord& Breeder() { return game.model.Careers[1]; }
  static std::string Path(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "town_shots";
    std::filesystem::create_directories(folder);
    return (folder / (name + ".png")).string();
  }
  // The view with the breeder on (x, y) and these flags, saved.
  const Surface& Draw(const std::string& name, int x, int y, const std::string& flags = "|") {
    Breeder().TownX = static_cast<std::int16_t>(x);
    Breeder().TownY = static_cast<std::int16_t>(y);
    Breeder().Flags = flags;
    DrawTownView(game);
    SavePng(game.platform.GFXPage, Path(name));
    return game.platform.GFXPage;
  }
  Colour At(int x, int y) { return game.platform.GFXPage.Pixel(x, y); }
  // The screen pixel of the centre of town cell (x, y) in the view drawn last.
  int ScreenX(int x) { return 20 + (x - game.session.ViewLeft) * 40 + 20; }
  int ScreenY(int y) { return 20 + (y - game.session.ViewTop) * 40 + 20; }
};

TEST(TownShots, CobbleburrByDayAtItsEdgeBehindATreeAndWithItsCharacters) {
  TownShots f;
  f.Draw("west_edge", 1, 25);
  EXPECT_EQ(f.game.session.ViewLeft, 1) << "the view stops at the town's edge";
  // Standing above the oak at (22, 26): its crown covers the breeder's legs.
  const Surface behind = f.Draw("behind_the_oak", 22, 25);
  const Surface& open = f.Draw("beside_the_oak", 23, 25);
  EXPECT_NE(behind.Pixel(300 + 20, 220 + 36), open.Pixel(300 + 20, 220 + 36));
  f.Draw("characters", 27, 25);
  EXPECT_EQ(f.game.world.NpcSpriteLayer[20][27], 1) << "Old Tuddle, facing down";
  EXPECT_EQ(f.game.world.NpcSpriteLayer[33][23], 3) << "Marda, facing down";
  const std::vector<std::uint32_t> sober = f.Draw("signpost", 25, 30, "|").Pixels();
  f.game.session.WobbleStep = 2;  // the next frame zooms furthest
  EXPECT_NE(f.Draw("drunk", 25, 30, "|DRUNK|").Pixels(), sober);
}

TEST(TownShots, TheYardInTheDarkWithItsLampsAndTheTorch) {
  TownShots f;
  f.Draw("yard_by_day", 12, 13);
  f.Draw("yard_dark", 12, 13, "|DARKNESS|");
  // Beside the lamp on the cobbles (8, 15) it is lit; at (18, 16), far from
  // every lamp, black; above the breeder only the torch reaches.
  EXPECT_NE(f.At(f.ScreenX(8) + 15, f.ScreenY(15)), 0u);
  EXPECT_EQ(f.At(f.ScreenX(18), f.ScreenY(16)), 0u);
  EXPECT_EQ(f.At(300, 90), 0u);
  f.Draw("yard_torch", 12, 13, "|DARKNESS|TORCHLIGHT|");
  EXPECT_NE(f.At(300, 90), 0u) << "the torch lights round the breeder";
  // Drug-blind keeps the picture before it.
  const std::vector<std::uint32_t> before = f.game.platform.GFXPage.Pixels();
  f.Draw("yard_drug_blind", 12, 13, "|DRUG_BLIND|");
  EXPECT_EQ(f.game.platform.GFXPage.Pixels(), before);
}

TEST(TownShots, TheLoopsNoticesSavingAndMenu) {
  TownShots f;
  f.Breeder().TownX = 25;
  f.Breeder().TownY = 30;
  TownLoopState state;
  EnterTownLoop(f.game, state);
  f.game.session.TitleBannerY = -50;
  RunTownFrame(f.game, state);
  const double now = f.game.session.SecondsOfDay();
  state.notices[0][0] = {"Nib takes 12 damage from blood-loss!", now};
  state.notices[1][0] = {"Dot takes 3 damage from blood-loss!", now};
  state.notices[1][1] = {"Dot takes 5 damage from the poison!", now};
  // The record changes: this frame saves, with "Saving..." presented.
  f.Breeder().Coins = 77;
  std::vector<Surface> presented;
  f.device.SetFrameHook([&](HeadlessBackend&) { presented.push_back(f.game.platform.GFXPage); });
  RunTownFrame(f.game, state);
  ASSERT_EQ(presented.size(), 2u) << "the view, then the view with Saving...";
  SavePng(presented[0], TownShots::Path("damage_notices"));
  SavePng(presented[1], TownShots::Path("saving"));
  EXPECT_EQ(presented[0].Pixel(30, 30), Rgb(200, 0, 0)) << "hand 1's bleeding";
  EXPECT_EQ(presented[0].Pixel(410, 100), Rgb(0, 200, 0)) << "hand 2's poison below";
  EXPECT_NE(presented[0].Pixels(), presented[1].Pixels());
  // The game menu, saved when it shows, then left with Escape.
  bool shot = false;
  f.device.SetFrameHook([&](HeadlessBackend&) {
    if (!f.game.ui.Menu.MenuText[1].empty() && !shot) {
      SavePng(f.game.platform.GFXPage, TownShots::Path("game_menu"));
      shot = true;
    }
    f.game.platform.Input.LastKey = shot ? vk::kEscape : 0;
  });
  EXPECT_EQ(ShowMapGameMenu(f.game, MapKind::kTown), MapAction::kNone);
  f.device.SetFrameHook(nullptr);
  EXPECT_TRUE(shot);
}

}  // namespace
}  // namespace kv::testing
