#pragma once

#include <cstdint>
#include <string>

#include "platform/surface.h"
#include "platform/virtual_keys.h"

namespace kv {

struct Platform;

// Frame times of the screens, in seconds.
constexpr float kMenuFrameTime = 0.03f;
constexpr float kIntroFrameTime = 0.036f;
constexpr float kWorldFrameTime = 0.04f;

// Reads the counter frequency; called once at start-up before any wait.
void InitTimer(Platform& p);

// Waits for the given time while processing the window's events; holds for as
// long as the window is minimised first. With end_on_enter the wait ends as
// soon as LastKey is Enter, which it then clears.
//
// The wait sleeps for most of the time and spins only the last fraction of a
// millisecond, so an idle screen keeps its pace without holding a core.
void WaitSeconds(Platform& p, float seconds, bool end_on_enter = false);

// Shows the back buffer GFXPage.
void PresentFrame(Platform& p);

// FrameStart = the counter: the first step of a screen loop.
void StartFrame(Platform& p);
// PresentFrame, then waits out the rest of the frame measured from FrameStart
// and stamps the next FrameStart: the end of every pass of a screen loop.
void EndFrame(Platform& p, float frame_time, bool end_on_enter = false);

struct ScreenPageOptions {
  std::uint32_t raster_op = rop::kSrcCopy;
  int x = 0;
  int y = 0;
  int width = 0;              // 0 = ScreenWidth
  int height = 0;             // 0 = ScreenHeight
  Surface* target = nullptr;  // nullptr = GFXPage
};
// Copies page `page` (1 = the top one) of Screens to the target.
void DrawScreenPage(Platform& p, int page, const ScreenPageOptions& options = {});

struct FillScreenOptions {
  bool present = true;     // false: the filled back buffer is not shown yet
  float wait_seconds = 0;  // waited after, when above 0
};
// Paints GFXPage with the colour, then presents and waits as the options say.
void FillScreen(Platform& p, Colour colour, const FillScreenOptions& options = {});

struct WaitForKeysOptions {
  std::string end_keys = vk::KeyList({vk::kEnter, vk::kSpace, vk::kLeftClick});
  std::string more_end_keys;
  std::string keep_keys;  // ending keys that are left in LastKey
  float timeout = 0;      // seconds, counted in frames; 0 = none
};
// Keeps presenting the back buffer until a listed key, a left click anywhere
// or the time-out ends the wait; consumes the ending key and clears the hot
// regions.
void WaitForKeys(Platform& p, const WaitForKeysOptions& options = {});

}  // namespace kv
