/*
 * Runs the loop of a list screen whose Enter action is supplied by the caller, and decides whether
 * a goods list may open. Each pass draws, waits out the frame and then takes the input, so the
 * pointer steps meet the regions just drawn and a click reaches FollowKeys as Enter in the same
 * pass. The loop ends on kClose or once an action leaves no units.
 */
#include "screens/item_list_frame_loop.h"

#include "model/rules/flag_strings.h"
#include "platform/frame_pacing.h"
#include "screens/item_list_model.h"
#include "screens/shown_screen.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/widget_sound.h"
#include "util/text_edit.h"

namespace kv {

void RunItemListScreen(Game& game, const ItemListScreen& screen) {
  ShownScreen shown(game, screen.screen_name);
  ItemListFrame frame(game, screen.look, screen.source);
  frame.Rebuild();
  frame.Open();
  Platform& p = game.platform;
  StartFrame(p);
  for (;;) {
    frame.Draw({.selection = frame.PulseGreen(), .help = frame.StandardHelp()});
    EndFrame(p, kMenuFrameTime);
    StepPulse(frame.state);
    frame.FollowWheel();
    frame.FollowPointer();
    frame.FollowScrollBar();
    const ItemListKey key = frame.FollowKeys();
    if (key == ItemListKey::kClose) {
      PlayWidgetSound(game, ui_sound::kMove);
      break;
    }
    if (key != ItemListKey::kAction) continue;
    screen.act(frame);
    // units is counted in Rebuild, so an act that changed the list without rebuilding would leave
    // this test reading the old count.
    if (frame.units >= 1) continue;
    if (screen.emptied_sound != nullptr) PlayWidgetSound(game, screen.emptied_sound);
    ShowMessage(game, screen.emptied_message);
    break;
  }
  frame.Close(screen.restore_background);
}

bool RefusesGoodsList(Game& game, const std::string& no_goods_message) {
  const ViduzirRecord& breeder = BreederInPlay(game.model);
  if (HasFlag(breeder.Flags, "NO_INVENTORY")) {
    PlayWidgetSound(game, ui_sound::kNoWay);
    return true;
  }
  if (CountItemUnits(breeder.InventoryList) >= 1) return false;
  PlayWidgetSound(game, ui_sound::kNoWay);
  ShowMessage(game, no_goods_message);
  return true;
}

}  // namespace kv
