#include "platform/display_mode.h"

#include <string>

#include "platform/platform.h"

namespace kv {

void SetDisplayMode(Platform& p, int width, int height) {
  // While minimised the desktop stays in front, also on a desktop that is
  // itself 640 x 480.
  const bool game_size = width == p.ScreenWidth && height == p.ScreenHeight && !p.Minimised;
  const bool ok =
      game_size ? p.Device->ShowGameDisplay(width, height) : p.Device->ShowDesktopDisplay();
  if (!ok) {
    ShowMessageBox(p, "Error",
                   "Your system configuration does not support a resolution of " +
                       std::to_string(width) + "x" + std::to_string(height) +
                       " in the current colour depth. The graphics mode could not be "
                       "initialised.");
    ShutdownDirectX(p);
    throw ProgramExit{1};
  }
  p.DisplayWidth = width;
  p.DisplayHeight = height;
}

void InitDirectX(Platform& p) {
  if (p.DevicesOpen) return;
  p.Device->OpenDevices();
  p.DevicesOpen = true;
  // Sound and music belong to the audio layer; it starts them here.
  if (p.Hooks.StartAudio) p.Hooks.StartAudio();
}

void ShutdownDirectX(Platform& p) {
  if (!p.DevicesOpen) return;
  p.DevicesOpen = false;
  if (p.Hooks.StopAudio) p.Hooks.StopAudio();
  p.Device->CloseDevices();
}

void HideMainWindow(Platform& p) {
  p.Device->HideWindow();
}

void ShowMessageBox(Platform& p, const std::string& title, const std::string& text,
                    bool error_icon) {
  p.Device->ShowMessageBox(MessageBoxRequest{title, text, error_icon});
}

}  // namespace kv
