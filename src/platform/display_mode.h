#pragma once

#include <string>

namespace kv {

struct Platform;

// Shows the game at width x height. The game's own size (ScreenWidth x
// ScreenHeight) is a full-screen-desktop picture scaled to fit (a window when
// KV_WINDOWED=1); any other size, the desktop's, gives the desktop back,
// whose resolution the game never changes. When the system refuses, the
// player is told and the program ends (ProgramExit).
void SetDisplayMode(Platform& p, int width, int height);

// Starts the devices: the window's input and display, then sound and music
// through the audio hooks. Called once at start-up, before SetDisplayMode.
void InitDirectX(Platform& p);
// Stops them again; runs at most once, just before the program ends.
void ShutdownDirectX(Platform& p);

// Hides the window, as the ways out of the program do before their message.
void HideMainWindow(Platform& p);

// Shows a modal message box and returns when the player has closed it.
void ShowMessageBox(Platform& p, const std::string& title, const std::string& text,
                    bool error_icon = true);

}  // namespace kv
