#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/input_script.h"

namespace kv {

// The budgets of a headless run.
enum class HeadlessBudget {
  kFrames,       // HeadlessOptions::max_frames
  kSeconds,      // max_seconds of virtual time
  kEventPasses,  // max_pumps
  kIdle,         // max_idle_seconds after the input script ran out
};

// Raised by the headless device when a run goes past one of its budgets: a
// loop that never ends, or a script that lost its place, fails its test or
// run instead of hanging. Like QuitRequested it does not derive from
// std::exception, so no catch-all for failures swallows it.
struct HeadlessBudgetExceeded {
  HeadlessBudget budget = HeadlessBudget::kFrames;
  std::string what;
};

struct HeadlessOptions {
  std::int64_t max_frames = 100000;
  double max_seconds = 3600;  // virtual time
  std::int64_t max_pumps = 2000000;
  // Virtual seconds the game may go on after the input script delivered its
  // last line (or had none) before the run ends; 0: no limit. A scripted run
  // has nobody else to give input, so a game still running by then waits for
  // input the script lost its place to give.
  double max_idle_seconds = 0;
  // The tick count at virtual time 0. A machine that has been up for a while:
  // the first key press must not fall within 15 ms of LastKeyTime 0.
  std::uint32_t start_tick = 10000000;
  // The local time of day at virtual time 0, in seconds since midnight.
  double start_of_day = 12 * 3600;
  int desktop_width = 1920;
  int desktop_height = 1080;
  bool refuse_display_modes = false;  // every ShowGameDisplay fails
  // Virtual time one pass of event processing takes, so that a loop that
  // only processes events until something ends (a jingle) moves on.
  std::int64_t pump_cost_ns = 10000;
  // Where the script's relative shot names are saved; empty: the working folder.
  std::filesystem::path shot_folder = {};
  // Message boxes are written to stderr as well as kept: a run of the real
  // program has no one to read them otherwise.
  bool echo_messages = false;
};

// A device without a window, for tests, tools and headless runs of the real
// program: no sleeping (waits move a virtual clock), scripted input, and the
// last presented frame kept for inspection.
class HeadlessBackend : public Backend {
 public:
  // Called after every presented frame, before the next event pass: it may
  // look at LastFrame() and the clock, read whatever game state it holds a
  // reference to (without changing it), and queue input through Script().
  using FrameHook = std::function<void(HeadlessBackend&)>;

  explicit HeadlessBackend(const HeadlessOptions& options = {});

  // Sets the hook (an empty one removes it) and returns the one it replaces.
  FrameHook SetFrameHook(FrameHook hook);

  // Called after every presented frame, those that hold the script back
  // (HoldScriptWhile) too, before the frame hook. It only looks (it gets no
  // Script()), so what it records of a run (KV_TRACE_SCREENS) is on the
  // frame the run showed it, whether the player waits or hurries. An empty
  // one removes it.
  using FrameWatcher = std::function<void(const HeadlessBackend&)>;
  void SetFrameWatcher(FrameWatcher watcher) { frame_watcher_ = std::move(watcher); }

  // Input to deliver, by presented-frame number (see InputScript).
  InputScript& Script() { return script_; }
  // While `hold` answers true as a frame is presented, the script waits a
  // frame (InputScript::Postpone) and the frame hook is not called (the
  // watcher is): a test's player, scripted or a hook, so waits to see a menu
  // before giving it keys. An empty one (the default) never holds them, nor
  // does a script hurrying (InputScript::Hurried).
  void HoldScriptWhile(std::function<bool()> hold) { hold_script_ = std::move(hold); }

  const Surface& LastFrame() const { return last_frame_; }
  std::int64_t FramesPresented() const { return frames_; }
  std::int64_t Pumps() const { return pumps_; }
  double VirtualSeconds() const { return static_cast<double>(now_ns_) / 1e9; }
  // Moves the virtual clock on, as time passing outside the game would.
  void Advance(double seconds);
  // The frame, time and event-pass budgets count from now: a harness that
  // runs many inputs on one device gives each input budgets of its own.
  void RestartBudgets();

  bool PointerShown() const { return pointer_shown_; }
  bool WindowHidden() const { return hidden_; }
  bool GameDisplayShown() const { return game_display_; }
  const std::vector<MessageBoxRequest>& Messages() const { return messages_; }
  int DevicesOpened() const { return opened_; }
  int DevicesClosed() const { return closed_; }

  void PumpEvents(const EventHandler& handler) override;
  void Present(const Surface& frame) override;
  std::int64_t PerformanceCounter() override;
  std::int64_t PerformanceFrequency() override { return 1000000000; }
  std::uint32_t TickCount() override;
  double SecondsOfDay() override;
  void SleepUntil(std::int64_t counter) override;
  bool IsForeground() override { return window_.IsForeground(); }
  bool IsMinimised() override { return window_.minimised; }
  void Minimise() override;
  void HideWindow() override { hidden_ = true; }
  void ShowPointer(bool show) override { pointer_shown_ = show; }
  bool IsKeyDown(int virtual_key) override { return window_.held.count(virtual_key) > 0; }
  void DesktopSize(int& width, int& height) override;
  bool ShowGameDisplay(int width, int height) override;
  bool ShowDesktopDisplay() override;
  void OpenDevices() override { ++opened_; }
  void CloseDevices() override { ++closed_; }
  void ShowMessageBox(const MessageBoxRequest& request) override;
  // A RecordingAudioBackend on the virtual clock: plays nothing, keeps every call.
  std::unique_ptr<AudioBackend> MakeAudioBackend(std::function<std::int64_t()> clock_ms) override;

 private:
  void CheckTime();
  void CheckIdle();
  void SaveShot(const std::string& path);

  HeadlessOptions options_;
  InputScript script_;
  std::vector<InputEvent> pending_;  // raised by the device itself (Minimise)
  Surface last_frame_;
  std::int64_t now_ns_ = 0;
  std::int64_t frames_ = 0;
  std::int64_t pumps_ = 0;
  std::int64_t last_line_ns_ = 0;  // when the script last delivered a line
  // Where the budgets started counting (RestartBudgets).
  std::int64_t budget_ns_ = 0;
  std::int64_t budget_frames_ = 0;
  std::int64_t budget_pumps_ = 0;
  FrameHook frame_hook_;
  FrameWatcher frame_watcher_;
  std::function<bool()> hold_script_;
  WindowState window_;
  bool hidden_ = false;
  bool pointer_shown_ = true;
  bool game_display_ = false;
  int opened_ = 0;
  int closed_ = 0;
  std::vector<MessageBoxRequest> messages_;
};

}  // namespace kv
