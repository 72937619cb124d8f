#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/backend.h"
#include "platform/input_state.h"
#include "platform/program_end.h"
#include "platform/surface.h"

namespace kv {

// Calls the platform makes into the audio layer, which sets them at start.
// Unset hooks do nothing.
struct PlatformHooks {
  // Starts and stops the sound and music devices (with the window's devices).
  std::function<void()> StartAudio;
  std::function<void()> StopAudio;
  // The window was minimised: stop the ordinary sounds for good, pause the
  // dedicated ones and, when a track is current, the music.
  std::function<void()> PauseAudio;
  // The window came back: resume the music and the paused sounds.
  std::function<void()> ResumeAudio;
  // Every 200 ms while MusicLoopTimer is enabled: restart a looping track that
  // has ended.
  std::function<void()> MusicLoopTick;
};

// A 200 ms timer, checked by tick count inside the event pump on the one
// thread (never a system timer thread).
struct PollTimer {
  bool Enabled = false;
  std::uint32_t IntervalMs = 200;
  std::uint32_t NextTick = 0;
  bool Armed = false;  // NextTick is set
};

// Everything the game keeps about its window, input and frame clock. One of
// these lives in the Game context for the whole run.
struct Platform {
  explicit Platform(std::unique_ptr<Backend> device);

  std::unique_ptr<Backend> Device;  // the SDL window or the headless test device

  InputState Input;

  // Frame clock: performance-counter stamps shared by every screen loop.
  std::int64_t QpcFrequency = 0;
  std::int64_t FrameStart = 0;
  std::int64_t FrameNow = 0;

  // Display state.
  int ScreenWidth = 640;
  int ScreenHeight = 480;
  int DesktopWidth = 0;
  int DesktopHeight = 0;
  int DisplayWidth = 0;
  int DisplayHeight = 0;
  bool Minimised = false;
  bool DevicesOpen = false;

  Surface GFXPage;  // the back buffer, 640 x 480: every frame is drawn here
  Surface Screens;  // the current screen picture, a vertical strip of 640 x 480 pages

  PollTimer FocusCheckTimer{.Enabled = true};
  PollTimer MusicLoopTimer;  // stopped at the start; the music layer enables it

  PlatformHooks Hooks;
};

// Lets the window process its pending events once: key, mouse, minimise and
// restore, quit (raises QuitRequested) and the two 200 ms timers.
void ProcessEvents(Platform& p);

// Applies one event to the platform state, as ProcessEvents does.
void HandleInputEvent(Platform& p, const InputEvent& event);

// Reads the high-resolution counter.
std::int64_t PerformanceCounter(Platform& p);

}  // namespace kv
