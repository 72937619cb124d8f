#include <gtest/gtest.h>

#include "model/world_tables/tile_tables.h"
#include "view_fixture.h"
#include "world/map_view.h"

namespace kv {
namespace {

using testing::ViewFixture;

int FirstBlockedTownTile() {
  for (int t = 1; t < 2000; ++t)
    if (IsTownTileBlocked(t)) return t;
  return 0;
}

struct TownPlace {
  int town_x, town_y;
  int view_left, view_top;
  int sprite_x, sprite_y;
};

TEST(TownView, TheBreederStandsInTheCentreExceptNearTheEdges) {
  for (const TownPlace c :
       {TownPlace{26, 22, 19, 17, 300, 220}, TownPlace{3, 22, 1, 17, 100, 220},
        TownPlace{48, 22, 36, 17, 500, 220}, TownPlace{26, 50, 19, 40, 300, 420}}) {
    SCOPED_TRACE(c.town_x * 100 + c.town_y);
    ViewFixture f;
    f.Breeder().TownX = static_cast<std::int16_t>(c.town_x);
    f.Breeder().TownY = static_cast<std::int16_t>(c.town_y);
    DrawTownView(f.game);
    EXPECT_EQ(f.game.session.ViewLeft, c.view_left);
    EXPECT_EQ(f.game.session.ViewTop, c.view_top);
    EXPECT_EQ(f.At(c.sprite_x, c.sprite_y), testing::kBreederColour);
    EXPECT_EQ(f.At(c.sprite_x + 39, c.sprite_y + 39), testing::kBreederColour);
    EXPECT_EQ(f.At(c.sprite_x - 1, c.sprite_y), testing::ATileColour(1));
    // The frame: black outside, a dark red line round the map.
    EXPECT_EQ(f.At(5, 5), 0u);
    EXPECT_EQ(f.At(19, 100), Rgb(170, 0, 0));
  }
}

TEST(TownView, StepsScrollTheMapOrMoveTheSpriteAtTheEdge) {
  ViewFixture f;
  f.game.world.TownGrid.At(16, 22).Tile = 7;  // the column that scrolls into view
  f.Breeder().TownX = 8;
  f.Breeder().TownY = 22;
  f.Breeder().StepOffsetX = 10;  // walking right: the map scrolls left
  DrawTownView(f.game);
  EXPECT_EQ(f.game.session.TownScrollX, -10);
  EXPECT_EQ(f.At(300, 220), testing::kBreederColour) << "the sprite stays in the centre";
  EXPECT_EQ(f.At(612, 240), testing::ATileColour(7)) << "column 16 drawn while scrolling";

  f.Breeder().StepOffsetX = -10;  // walking left from ViewLeft 1: no scroll
  DrawTownView(f.game);
  EXPECT_EQ(f.game.session.TownScrollX, 0);
  EXPECT_EQ(f.At(290, 220), testing::kBreederColour);
  EXPECT_NE(f.At(330, 220), testing::kBreederColour);
}

TEST(TownView, TallTilesComeFromTheFirstKeyEntryAndCoverTheCellAbove) {
  ViewFixture f;
  f.Breeder().TownX = 26;
  f.Breeder().TownY = 22;
  f.game.world.TileKeyList = "|112:3|12:2|12:5|";
  f.game.world.TownGrid.At(26, 23).Tile = 12;   // under the breeder
  f.game.world.TownGrid.At(27, 25).Tile = 112;  // elsewhere
  DrawTownView(f.game);
  // The upper half of B tile 2 covers the breeder's cell below its see-through
  // top rows.
  EXPECT_EQ(f.At(310, 240), testing::BTileColour(2));
  EXPECT_EQ(f.At(310, 225), testing::kBreederColour);
  EXPECT_EQ(f.At(310, 270), testing::BTileColour(2)) << "the lower half on its own cell";
  EXPECT_EQ(f.At(350, 350), testing::BTileColour(3)) << "112 is not 12";
}

TEST(TownView, CharactersOnBlockedTilesStandThreePixelsOff) {
  const int blocked = FirstBlockedTownTile();
  ASSERT_GT(blocked, 0);
  for (const int sprite : {3, 4}) {
    ViewFixture f;
    f.Breeder().TownX = 26;
    f.Breeder().TownY = 22;
    MapCell& cell = f.game.world.TownGrid.At(28, 22);
    cell.Tile = static_cast<std::int16_t>(blocked);
    cell.Npc = 1;
    f.game.world.NpcSpriteLayer[28][22] = static_cast<std::int16_t>(sprite);
    DrawTownView(f.game);
    const int top = 220 + (sprite % 2 == 1 ? 3 : -3);
    EXPECT_EQ(f.At(390, top), testing::NpcColour(sprite)) << sprite;
    EXPECT_NE(f.At(390, top - 1), testing::NpcColour(sprite)) << sprite;
  }
}

TEST(TownView, VisionEffects) {
  ViewFixture f;
  f.Breeder().TownX = 26;
  f.Breeder().TownY = 22;
  // Drug-blind: the map layer is not drawn; the frame still is.
  FillRect(f.game.platform.GFXPage, Rect::FromCorners(0, 0, 639, 479), Rgb(9, 9, 9), pen::kCopy);
  f.Breeder().Flags = "|DRUG_BLIND|";
  DrawTownView(f.game);
  EXPECT_EQ(f.At(100, 100), Rgb(9, 9, 9));
  EXPECT_EQ(f.At(5, 5), 0u);

  // Darkness: a lamp under the breeder lights round it; far away is black.
  f.Breeder().Flags = "|DARKNESS|";
  f.game.world.TownGrid.At(26, 22).Tile = 141;
  ASSERT_GT(TileLightColour(141), 0);
  DrawTownView(f.game);
  EXPECT_NE(f.At(300, 300), 0u);
  EXPECT_EQ(f.At(40, 40), 0u);
  // A lamp in the first row below the view still lights its edge.
  f.game.world.TownGrid.At(26, 22).Tile = 1;
  f.game.world.TownGrid.At(26, 28).Tile = 141;
  DrawTownView(f.game);
  EXPECT_NE(f.At(320, 455), 0u);
  EXPECT_EQ(f.At(320, 200), 0u);
  // The torch without darkness does nothing; with it, it lights the breeder.
  f.Breeder().Flags = "|DARKNESS|TORCHLIGHT|";
  DrawTownView(f.game);
  EXPECT_EQ(f.At(320, 240), Rgb(255, 255, 230)) << "the breeder in the torch's light";

  // Drunk and drugged zoom once a call, the step cycling 1..4.
  f.Breeder().Flags = "|DRUNK|DRUGGED|";
  f.game.session.WobbleStep = 4;
  DrawTownView(f.game);
  EXPECT_EQ(f.game.session.WobbleStep, 1);
  DrawTownView(f.game);
  EXPECT_EQ(f.game.session.WobbleStep, 2);
}

// The drunken zoom keeps its page and its tables from frame to frame: each
// frame of two wobble cycles shows, inside the map window, the sober frame
// stretched for its step.
TEST(TownView, EachDrunkenFrameIsTheSoberFrameStretchedForItsStep) {
  ViewFixture f;
  f.Breeder().TownX = 26;
  f.Breeder().TownY = 22;
  f.game.session.TitleBannerY = -50;
  for (int y = 1; y <= 50; ++y)
    for (int x = 1; x <= 50; ++x) f.game.world.TownGrid.At(x, y).Tile = 1 + (x * 7 + y * 3) % 300;
  f.Breeder().Flags = "|";
  DrawTownView(f.game);
  const Surface sober = f.game.platform.GFXPage;
  f.Breeder().Flags = "|DRUNK|";
  for (int frame = 1; frame <= 8; ++frame) {
    DrawTownView(f.game);
    const int step = f.game.session.WobbleStep;
    ASSERT_EQ(step, (frame - 1) % 4 + 1);
    Surface expected(640, 480);
    StretchBlit(
        expected, sober,
        {.dw = 640, .dh = 480, .sx = step, .sy = step, .sw = 640 - 2 * step, .sh = 480 - 2 * step});
    for (int y = 20; y < 460; ++y) {
      for (int x = 20; x < 620; ++x) {
        ASSERT_EQ(f.At(x, y), expected.Pixel(x, y)) << "frame " << frame << " at " << x << "," << y;
      }
    }
  }
}

// Darkness lights the map window only when the frame's black border covers
// the rest; a frame drawn in a mode that keeps what lies under the border
// shows the lamps' light there too.
TEST(TownView, TheBorderIsLitWhenTheFrameKeepsIt) {
  for (const int mode : {pen::kCopy, pen::kXor}) {
    ViewFixture f;
    f.Breeder().TownX = 26;
    f.Breeder().TownY = 22;
    f.game.session.TitleBannerY = -50;
    f.game.world.TownGrid.At(19, 22).Tile = 141;  // a lamp at the window's left edge
    FillRect(f.game.platform.GFXPage, Rect::FromCorners(0, 0, 639, 479), Rgb(255, 255, 255),
             pen::kCopy);
    f.game.platform.GFXPage.draw_mode = mode;
    f.Breeder().Flags = "|DRUG_BLIND|DARKNESS|";
    DrawTownView(f.game);
    const Colour lamp = static_cast<Colour>(TileLightColour(141));
    EXPECT_EQ(f.At(25, 260), lamp) << mode;
    EXPECT_EQ(f.At(10, 260), mode == pen::kCopy ? 0u : lamp) << mode;
  }
}

TEST(TownView, TheTitleBannerShowsAboveMinus45) {
  ViewFixture f;
  f.Breeder().TownX = 26;
  f.Breeder().TownY = 22;
  f.game.world.TownTitle = "  Jasper                      ";
  f.game.session.TitleBannerY = 1;
  DrawTownView(f.game);
  // 315 - 10 L for L = 6: the panel's fill left of the title.
  EXPECT_EQ(f.At(258, 20), Rgb(252, 240, 180));
  f.game.session.TitleBannerY = -45;
  DrawTownView(f.game);
  EXPECT_EQ(f.At(258, 20), testing::ATileColour(1));
}

struct WorldPlace {
  int level, x, y;
  int view_left, view_top;
  int sprite_x, sprite_y;
};

TEST(WorldView, TheViewKeepsToTheSquareTheMapLevelUnlocks) {
  for (const WorldPlace c :
       {WorldPlace{10, 251, 251, 235, 239, 315, 235}, WorldPlace{1, 230, 260, 226, 248, 195, 235},
        WorldPlace{0, 251, 251, 218, 226, 485, 365},
        WorldPlace{12, 499, 499, 468, 476, 465, 345}}) {
    SCOPED_TRACE(c.level);
    ViewFixture f;
    ViduzirRecord& b = f.Breeder();
    b.MapName = "World";
    b.MapLevel = static_cast<std::int16_t>(c.level);
    b.WorldX = static_cast<std::int16_t>(c.x);
    b.WorldY = static_cast<std::int16_t>(c.y);
    DrawMapView(f.game);
    EXPECT_EQ(f.game.session.ViewLeft, c.view_left);
    EXPECT_EQ(f.game.session.ViewTop, c.view_top);
    if (c.level > 0) {
      EXPECT_EQ(f.At(c.sprite_x + 5, c.sprite_y + 5), testing::kFootColour);
    }
    EXPECT_EQ(f.At(100, 100), 0u) << "the frame";
  }
}

TEST(WorldView, HalfPixelStridesHorsebackAndTheShip) {
  ViewFixture f;
  ViduzirRecord& b = f.Breeder();
  b.MapName = "WORLD";
  b.MapLevel = 10;
  b.WorldX = 251;
  b.WorldY = 251;
  b.StepOffsetX = 0.5F;  // rounded down first: no scroll
  DrawWorldView(f.game);
  EXPECT_EQ(f.game.session.WorldScrollX, 0);
  b.StepOffsetX = -0.5F;  // scrolls one pixel right and draws column 0
  DrawWorldView(f.game);
  EXPECT_EQ(f.game.session.WorldScrollX, 1);
  EXPECT_EQ(f.At(155, 200), testing::WorldTileColour(1));

  b.StepOffsetX = 0;
  b.HasHorse = kTrue;
  DrawWorldView(f.game);
  EXPECT_EQ(f.At(315, 233), testing::kHorseColour) << "two pixels higher on horseback";
  EXPECT_EQ(f.At(315, 243), testing::WorldTileColour(1));

  b.HasShip = kTrue;
  b.OnShip = kTrue;
  b.ShipX = 260;
  b.ShipY = 251;
  DrawWorldView(f.game);
  EXPECT_EQ(f.game.session.ViewLeft, 244) << "centred on the ship";
  EXPECT_EQ(f.At(320, 240), testing::kShipColour);
}

}  // namespace
}  // namespace kv
