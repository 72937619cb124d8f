#include "ui/unseen_menu_input.h"

#include "platform/headless_backend.h"
#include "ui/game.h"

namespace kv {

void HoldScriptForMenus(Game& game) {
  auto* device = dynamic_cast<HeadlessBackend*>(game.platform.Device.get());
  if (device == nullptr) return;
  device->HoldScriptWhile([&game] { return game.ui.MenuFramesUnseen > 0; });
}

}  // namespace kv
