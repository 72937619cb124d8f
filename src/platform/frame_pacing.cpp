#include "platform/frame_pacing.h"

#include <algorithm>
#include <cmath>

#include "platform/input_events.h"
#include "platform/platform.h"
#include "platform/virtual_keys.h"
#include "util/concat.h"

namespace kv {

namespace {

// How long the event loop may sleep in one go, so that the window stays
// responsive during long waits.
constexpr double kLongestSleepSeconds = 0.016;
// Pause between event passes while the window is minimised.
constexpr double kMinimisedPollSeconds = 0.01;

std::int64_t Counts(const Platform& p, double seconds) {
  return static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(p.QpcFrequency)));
}

bool EndedOnEnter(Platform& p, bool end_on_enter) {
  if (!end_on_enter || p.Input.LastKey != vk::kEnter) return false;
  p.Input.LastKey = vk::kNone;
  return true;
}

bool KeyListed(const std::string& list, std::int32_t key) {
  return list.find(Concat({"|", std::to_string(key), "|"})) != std::string::npos;
}

}  // namespace

void InitTimer(Platform& p) {
  p.QpcFrequency = p.Device->PerformanceFrequency();
}

namespace {

// Sleeps until the deadline `end`, waking at least every 16 ms to take in the
// window's events. A sleep may end a little late; the caller of a frame makes
// that up (see EndFrame), so nothing spins on the clock before a deadline.
void SleepTo(Platform& p, std::int64_t start, std::int64_t end, bool end_on_enter) {
  const std::int64_t longest = Counts(p, kLongestSleepSeconds);
  bool first = true;
  while (true) {
    if (!first) {
      ProcessEvents(p);
      if (EndedOnEnter(p, end_on_enter)) return;
    }
    first = false;
    const std::int64_t now = p.Device->PerformanceCounter();
    if (now >= end || now < start) return;
    p.Device->SleepUntil(std::min(end, now + longest));
  }
}

// Takes in the window's events first. Nothing of the game moves while the
// window is minimised: every wait is held here until it is restored. False
// when Enter ended the wait.
bool TakeEvents(Platform& p, bool end_on_enter) {
  while (true) {
    ProcessEvents(p);
    if (!p.Minimised) break;
    p.Device->SleepUntil(p.Device->PerformanceCounter() + Counts(p, kMinimisedPollSeconds));
  }
  return !EndedOnEnter(p, end_on_enter);
}

}  // namespace

void WaitSeconds(Platform& p, float seconds, bool end_on_enter) {
  if (!TakeEvents(p, end_on_enter) || seconds <= 0) return;
  const std::int64_t start = p.Device->PerformanceCounter();
  SleepTo(p, start, start + Counts(p, seconds), end_on_enter);
}

void PresentFrame(Platform& p) {
  p.Device->Present(p.GFXPage);
}

void StartFrame(Platform& p) {
  p.FrameStart = p.Device->PerformanceCounter();
}

void EndFrame(Platform& p, float frame_time, bool end_on_enter) {
  PresentFrame(p);
  p.FrameNow = p.Device->PerformanceCounter();
  const std::int64_t deadline = p.FrameStart + Counts(p, frame_time);
  if (TakeEvents(p, end_on_enter)) SleepTo(p, p.FrameNow, deadline, end_on_enter);
  const std::int64_t now = p.Device->PerformanceCounter();
  // The next frame counts from the deadline, not from the moment the sleep
  // happened to end, so that a late wake-up (up to a frame late) is made up
  // in the next frame and frames keep their length. A frame that drew past
  // its deadline, or a wait cut short, starts the count afresh.
  const bool woke_late =
      p.FrameNow < deadline && now >= deadline && now - deadline < Counts(p, frame_time);
  p.FrameStart = woke_late ? deadline : now;
}

void DrawScreenPage(Platform& p, int page, const ScreenPageOptions& o) {
  const int width = o.width == 0 ? p.ScreenWidth : o.width;
  const int height = o.height == 0 ? p.ScreenHeight : o.height;
  Surface& target = o.target ? *o.target : p.GFXPage;
  Blit(target, {o.x, o.y, width, height}, p.Screens, {0, height * (page - 1)}, o.raster_op);
}

void FillScreen(Platform& p, Colour colour, const FillScreenOptions& options) {
  FillRect(p.GFXPage, {0, 0, p.ScreenWidth, p.ScreenHeight}, colour, pen::kCopy);
  if (options.present) PresentFrame(p);
  if (options.wait_seconds > 0) WaitSeconds(p, options.wait_seconds);
}

void WaitForKeys(Platform& p, const WaitForKeysOptions& o) {
  InputState& in = p.Input;
  in.LastKey = vk::kNone;
  ClearHotRegions(in);
  // A left click anywhere clicks region 1 instead of arriving as key 1.
  SetHotRegion(in, 1, 0, 0, 640, 480);

  const std::string end_keys = o.end_keys + o.more_end_keys;
  StartFrame(p);
  float waited = 0;
  while (true) {
    EndFrame(p, kMenuFrameTime);
    waited += kMenuFrameTime;  // frames are counted, not measured
    if (KeyListed(end_keys, in.LastKey)) break;
    if (in.HotRegions[1].Clicked) break;
    if (o.timeout > 0 && waited >= o.timeout) break;
  }
  if (!KeyListed(o.keep_keys, in.LastKey)) {
    in.LastKey = vk::kNone;
    ClearTypedChars(in);
  }
  ClearHotRegions(in);
}

}  // namespace kv
