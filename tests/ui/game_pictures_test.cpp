/*
 * Backing pictures are loaded by number into the game's shared pictures, a number without a file
 * throws GameError, and the built-in picture sheets have their sizes before any load.
 */
#include "ui/game_pictures.h"

#include <gtest/gtest.h>

#include "ui/game.h"
#include "ui/picture_data_folder.h"
#include "ui/ui_fixture.h"
#include "util/game_error.h"

namespace kv::testing {
namespace {

TEST(LoadBackingPicture, ReadsTheNumberedPictureOfTheBackgroundFolder) {
  UiFixture f;
  PictureDataFolder folder;
  folder.Save("pxl/bck/Default/12.dat", Surface(320, 169, Rgb(1, 2, 3)));
  folder.Save("pxl/bck/Default/0.dat", Surface(320, 169, Rgb(4, 5, 6)));
  f.game.data = folder.Data();
  LoadBackingPicture(f.game, 12);
  // The far corner of a 320 by 169 picture, so the whole of it must have come in, not just a part.
  EXPECT_EQ(f.game.pictures.BackingPic.Pixel(319, 168), Rgb(1, 2, 3));
  LoadBackingPicture(f.game, 0);  // the water backdrop
  EXPECT_EQ(f.game.pictures.BackingPic.Pixel(0, 0), Rgb(4, 5, 6));
  EXPECT_THROW(LoadBackingPicture(f.game, 7), GameError);
}

TEST(GamePictures, TheBuiltInPicturesAreThereFromTheStart) {
  UiFixture f;
  EXPECT_EQ(f.game.pictures.MoveGFX.width(), 317);
  EXPECT_EQ(f.game.pictures.MoveGFX.height(), 170);
  EXPECT_EQ(f.game.pictures.TalentIconPics.width(), 275);
  EXPECT_EQ(f.game.pictures.TalentIconPics.height(), 22);
}

}  // namespace
}  // namespace kv::testing
