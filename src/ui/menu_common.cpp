/*
 * Holds the selection handling for menus with entries numbered from 1: the starting entry, the
 * mouse and the movement keys. The caller's selection is changed by reference, and LastKey carries
 * the answer back to its loop.
 */
#include "ui/menu_common.h"

#include <string>

#include "platform/virtual_keys.h"
#include "ui/game.h"
#include "ui/widget_sound.h"
#include "util/game_error.h"

namespace kv {

// The count is checked first, so the clamp has a valid range: with 5 entries, 0 gives 1 and 9
// gives 5.
int CheckedMenuSelection(int count, int initial_selection, const char* menu) {
  if (count < 1 || count > MenuList::kEntries)
    throw GameError(Failure::OutOfRange,
                    std::string(menu) + " with " + std::to_string(count) + " entries (1 to 20)");
  return initial_selection < 1 ? 1 : initial_selection > count ? count : initial_selection;
}

void FollowMouse(Game& game, int count, int& selection) {
  InputState& in = game.platform.Input;
  for (int i = 1; i <= count; ++i) {
    HotRegion& region = in.HotRegions[i];
    if (!region.Enabled) continue;
    if (region.Hover && i != selection) {
      selection = i;
      PlayWidgetSound(game, ui_sound::kMove);
    }
    // Clearing Clicked makes one click answer once; the Enter replaces whatever key was waiting.
    if (region.Clicked) {
      region.Clicked = false;
      in.LastKey = vk::kEnter;
    }
  }
}

bool MoveSelection(Game& game, int count, int& selection) {
  InputState& in = game.platform.Input;
  switch (in.LastKey) {
    case vk::kUp:
    case vk::Letter('W'):
      selection = selection == 1 ? count : selection - 1;
      break;
    case vk::kDown:
    case vk::Letter('S'):
      selection = selection == count ? 1 : selection + 1;
      break;
    default:
      return false;
  }
  in.LastKey = vk::kNone;
  PlayWidgetSound(game, ui_sound::kMove);
  return true;
}

}  // namespace kv
