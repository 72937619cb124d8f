#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/input_event.h"
#include "platform/surface.h"

namespace kv {

class AudioBackend;

struct MessageBoxRequest {
  std::string title;
  std::string text;  // a line break is a carriage return (13), as the game writes them
  bool error_icon = true;
};

// What the game needs from the system it runs on: a window (or none), a clock
// and input. The SDL window and the headless test device implement it; nothing
// above the platform layer sees which one runs.
class Backend {
 public:
  using EventHandler = std::function<void(const InputEvent&)>;

  virtual ~Backend() = default;

  // Hands every event that is pending now to the handler, then returns. The
  // handler may throw; events not yet handed over stay pending.
  virtual void PumpEvents(const EventHandler& handler) = 0;

  // Shows a finished 640 x 480 frame.
  virtual void Present(const Surface& frame) = 0;

  // A monotonic high-resolution counter and its counts per second.
  virtual std::int64_t PerformanceCounter() = 0;
  virtual std::int64_t PerformanceFrequency() = 0;
  // Milliseconds since some start, wrapping at 2^32 like the classic tick count.
  virtual std::uint32_t TickCount() = 0;
  // Seconds since midnight by the local clock, with their fraction. The
  // headless device counts them on its virtual clock from a fixed time.
  virtual double SecondsOfDay();
  // Gives up the processor until the counter reaches the value; may return
  // a little late (the frame pacing makes that up in the next frame). The
  // headless device moves its clock.
  virtual void SleepUntil(std::int64_t counter) = 0;

  // Whether the window is in front: false only after a real focus-lost or
  // minimise event, so a system that never reports focus counts as in front.
  virtual bool IsForeground() = 0;
  virtual bool IsMinimised() = 0;
  // Asks for the window to be minimised; a Minimised event follows.
  virtual void Minimise() = 0;
  virtual void HideWindow() = 0;

  virtual void ShowPointer(bool show) = 0;
  // Whether a key (virtual-key code; 1, 2, 4 are the left, right, middle
  // mouse buttons) is down now.
  virtual bool IsKeyDown(int virtual_key) = 0;

  // The desktop size in pixels as found now.
  virtual void DesktopSize(int& width, int& height) = 0;
  // Shows the game at a logical size of width x height (full-screen desktop
  // scaled, or a window); false when that cannot be done.
  virtual bool ShowGameDisplay(int width, int height) = 0;
  // Gives the desktop back: the game never changes its resolution, so this
  // only has to leave it as the player knows it.
  virtual bool ShowDesktopDisplay() = 0;

  // Starts and stops the devices the platform owns (window, input); sound is
  // the audio layer's, started through the platform's hooks.
  virtual void OpenDevices() = 0;
  virtual void CloseDevices() = 0;

  // A modal message; returns when the player has closed it.
  virtual void ShowMessageBox(const MessageBoxRequest& request) = 0;

  // The sound device that goes with this system, made when the audio layer
  // starts: the game libraries never name one, so they never link a sound
  // library. clock_ms is the game's clock, for a device that keeps none.
  virtual std::unique_ptr<AudioBackend> MakeAudioBackend(
      std::function<std::int64_t()> clock_ms) = 0;
};

}  // namespace kv
