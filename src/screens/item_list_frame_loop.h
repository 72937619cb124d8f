#pragma once

#include <functional>
#include <string>

#include "screens/item_list_frame.h"

namespace kv {

struct Game;

// One item list screen as the buy, sell and chest screens use it: the frame
// with the standard help line and green selection, the screen's action on
// Enter, and its closing when an action leaves the list without units.
struct ItemListScreen {
  std::string screen_name{};
  ItemListLook look{};
  std::function<const std::string&()> source{};
  std::function<void(ItemListFrame&)> act{};  // rebuilds the frame after a change
  std::string emptied_message{};              // shown when an action empties the list
  const char* emptied_sound = nullptr;        // played before it
  bool restore_background = false;
};

void RunItemListScreen(Game& game, const ItemListScreen& screen);

// The refusals of a screen that lists the breeder in play's goods: under
// "|NO_INVENTORY|" the noway sound alone, with no goods also the message.
// True when the screen must not open.
bool RefusesGoodsList(Game& game, const std::string& no_goods_message);

}  // namespace kv
