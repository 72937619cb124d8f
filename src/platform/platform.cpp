#include "platform/platform.h"

#include <utility>

#include "platform/display_mode.h"
#include "platform/input_events.h"
#include "util/game_error.h"

namespace kv {

Platform::Platform(std::unique_ptr<Backend> device) : Device(std::move(device)) {
  if (!Device) throw GameError(Failure::Platform, "No platform device");
  QpcFrequency = Device->PerformanceFrequency();
  Device->DesktopSize(DesktopWidth, DesktopHeight);
  GFXPage.Reset(ScreenWidth, ScreenHeight);
  Screens.Reset(ScreenWidth, ScreenHeight);
}

std::int64_t PerformanceCounter(Platform& p) {
  return p.Device->PerformanceCounter();
}

namespace {

void OnWindowMinimised(Platform& p) {
  if (p.Minimised) return;
  p.Minimised = true;
  if (p.Hooks.PauseAudio) p.Hooks.PauseAudio();
  SetDisplayMode(p, p.DesktopWidth, p.DesktopHeight);
}

// Only a return from being minimised counts: a restore the window reports
// for other reasons (leaving a maximised state) has nothing to undo.
void OnWindowRestored(Platform& p) {
  if (!p.Minimised) return;
  p.Minimised = false;
  SetDisplayMode(p, p.ScreenWidth, p.ScreenHeight);
  if (p.Hooks.ResumeAudio) p.Hooks.ResumeAudio();
}

// Fires when the interval has passed; wrap-safe on the 32-bit tick count.
bool TimerDue(PollTimer& timer, std::uint32_t now) {
  if (!timer.Enabled) {
    timer.Armed = false;
    return false;
  }
  if (!timer.Armed) {
    timer.NextTick = now + timer.IntervalMs;
    timer.Armed = true;
    return false;
  }
  if (static_cast<std::int32_t>(now - timer.NextTick) < 0) return false;
  // Keep the beat; after a long stall (a slow frame) start a fresh interval
  // rather than firing a burst of missed ticks.
  timer.NextTick += timer.IntervalMs;
  if (static_cast<std::int32_t>(now - timer.NextTick) >= 0) timer.NextTick = now + timer.IntervalMs;
  return true;
}

void RunTimers(Platform& p) {
  const std::uint32_t now = p.Device->TickCount();
  if (TimerDue(p.FocusCheckTimer, now)) {
    if (!p.Device->IsForeground() && !p.Device->IsMinimised()) p.Device->Minimise();
  }
  if (TimerDue(p.MusicLoopTimer, now) && p.Hooks.MusicLoopTick) p.Hooks.MusicLoopTick();
}

}  // namespace

void HandleInputEvent(Platform& p, const InputEvent& e) {
  using Kind = InputEvent::Kind;
  switch (e.kind) {
    case Kind::KeyDown:
      OnKeyDown(p.Input, e.key, p.Device->TickCount());
      break;
    case Kind::KeyChar:
      OnKeyPress(p.Input, e.key);
      break;
    case Kind::MouseMove:
      OnMouseMove(p.Input, e.x, e.y);
      break;
    case Kind::MouseDown:
      OnMouseDown(p.Input, e.button, e.x, e.y, p.Device->TickCount());
      break;
    case Kind::Wheel:
      p.Input.MouseWheel += e.amount;
      break;
    case Kind::Minimised:
      OnWindowMinimised(p);
      break;
    case Kind::Restored:
      OnWindowRestored(p);
      break;
    case Kind::Quit:
      throw QuitRequested{};
    case Kind::KeyHold:
    case Kind::KeyRelease:
    case Kind::FocusLost:
    case Kind::FocusGained:
      break;  // the device keeps these itself
  }
}

void ProcessEvents(Platform& p) {
  p.Device->PumpEvents([&p](const InputEvent& e) { HandleInputEvent(p, e); });
  RunTimers(p);
}

}  // namespace kv
