// Frames of the item lists, the glossary and the profile saved for people to
// look at (build/test-output/screens); they check next to nothing, so they
// run as contact sheets under the label "picture".

#include <gtest/gtest.h>

#include <string>

#include "platform/virtual_keys.h"
#include "screens/breeder_profile.h"
#include "screens/buy_goods.h"
#include "screens/chest.h"
#include "screens/glossary_reader.h"
#include "screens/item_screens_fixture.h"

namespace kv {
namespace {

using testing::ItemScreensFixture;
using testing::ScreensFixture;

TEST(ShowBuyGoods, FramesToLookAt) {
  ItemScreensFixture f;
  f.Breeder().TraderStock =
      "|KIBBIXTREAT|ROD|KIBBIXTREAT|NET_REGULAR|PILL_ANTIDOTE|MOONCAP|TELESCOPE|TORCHLIGHT|"
      "NET_STRONG|ELIXIR_POWER|";
  f.Shot(4, "buy_goods_icons");
  f.Key(5, vk::kTab);
  f.Shot(9, "buy_goods_rows");
  f.Key(10, vk::kEscape);
  ShowBuyGoods(f.game, false);
}

TEST(ShowRetrieveItems, FrameToLookAt) {
  ItemScreensFixture f;
  f.Breeder().Name = "Ada";
  f.Breeder().ChestList = "|ROD|TELESCOPE|rod|";
  f.Shot(4, "retrieve_items");
  f.Key(5, vk::kEscape);
  ShowRetrieveItems(f.game, false);
}

TEST(ShowGlossary, FramesToLookAt) {
  ItemScreensFixture f;
  f.Shot(3, "glossary_top");
  f.Hold(4, vk::kDown, true);
  f.Hold(12, vk::kDown, false);
  f.Shot(14, "glossary_scrolled");
  f.Key(15, vk::kEscape);
  ShowGlossary(f.game, "WorldControls", "Game Controls", false);
}

// The icons with a scroll bar, the rows, move mode in both views, the item
// menu, the quantity box and the empty view.
TEST(ShowInventory, FramesToLookAt) {
  const std::string many =
      "|ROD|TELESCOPE|BINOCULARS|MOONCAP|RIVERPEARL|GREASE_POT|VENOM_VIAL|SHELL_FILLER|"
      "KIBBIXTREAT|KIBBIXTREAT|TORCHLIGHT|ROD|ROD|NET_REGULAR|";
  ItemScreensFixture f;
  f.Keys({vk::kDown, vk::kRight});
  f.Shot(10, "inventory_icons");
  f.Hold(11, vk::kShift, true);
  f.Shot(13, "inventory_icons_move");
  f.Hold(14, vk::kShift, false);
  f.Key(16, vk::kTab);
  f.Key(18, vk::kEnd);
  f.Shot(21, "inventory_rows");
  f.Hold(22, vk::kShift, true);
  f.Key(23, vk::kUp);
  f.Shot(26, "inventory_rows_move");
  f.Hold(27, vk::kShift, false);
  f.Key(29, vk::kHome);
  f.Key(31, vk::kEnter);
  f.Shot(34, "inventory_item_menu");
  f.Key(35, vk::kDown);
  f.Key(37, vk::kEnter);
  f.Shot(41, "inventory_discard_amount");
  f.Key(42, vk::kEscape);
  f.Key(46, vk::kEscape);
  f.Open(many);
  ItemScreensFixture empty;
  empty.Shot(3, "inventory_empty");
  empty.Key(4, vk::kEscape);
  empty.Open("|");
}

TEST(ShowViduzirProfile, Frame) {
  ScreensFixture f;
  ViduzirRecord& b = f.Breeder();
  b.Name = "Marigold";
  b.Portrait = 2;
  b.Renown = 85;
  b.Victories = 7;
  b.Defeats = 3;
  b.Coins = 12500;
  b.Experience = 340;
  b.HasHorse = kTrue;
  b.HasShip = kTrue;
  b.Flags = "|WON_SILVER|MASTER_CATCHER|OWNS_COTTAGE|HORSENAME:DAPPLE|";
  b.Tracking = 30;
  b.Catching = 55;
  b.Taming = 20;
  b.Training = 42;
  b.FirstAid = 15;
  b.Seafaring = 10;
  b.Bravado = 60;
  b.Karma = 4;
  b.Luck = 2;
  f.Key(3, vk::kEscape);
  ShowViduzirProfile(f.game, false);
  f.SaveFrame("profile");
}

}  // namespace
}  // namespace kv
