#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/input_script.h"

namespace kv {

// Raised by the headless device when a run goes past its budget of frames,
// virtual seconds or event passes: a loop that never ends fails its test
// instead of hanging. Like QuitRequested it does not derive from
// std::exception, so no catch-all for failures swallows it.
struct HeadlessBudgetExceeded {
  std::string what;
};

struct HeadlessOptions {
  std::int64_t max_frames = 100000;
  double max_seconds = 3600;  // virtual time
  std::int64_t max_pumps = 2000000;
  // The tick count at virtual time 0. A machine that has been up for a while:
  // the first key press must not fall within 15 ms of LastKeyTime 0.
  std::uint32_t start_tick = 10000000;
  int desktop_width = 1920;
  int desktop_height = 1080;
  bool refuse_display_modes = false;  // every ShowGameDisplay fails
  // Virtual time one pass of event processing takes, so that a loop that
  // only processes events until something ends (a jingle) moves on.
  std::int64_t pump_cost_ns = 10000;
};

// A device without a window, for tests: no sleeping (waits move a virtual
// clock), scripted input, and the last presented frame kept for inspection.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(const HeadlessOptions& options = {});

  // Input to deliver, by presented-frame number (see InputScript).
  InputScript& Script() { return script_; }

  const Surface& LastFrame() const { return last_frame_; }
  std::int64_t FramesPresented() const { return frames_; }
  std::int64_t Pumps() const { return pumps_; }
  double VirtualSeconds() const { return static_cast<double>(now_ns_) / 1e9; }
  // Moves the virtual clock on, as time passing outside the game would.
  void Advance(double seconds);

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
  void SleepUntil(std::int64_t counter) override;
  std::int64_t SpinMargin() override { return 0; }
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

  HeadlessOptions options_;
  InputScript script_;
  std::vector<InputEvent> pending_;  // raised by the device itself (Minimise)
  Surface last_frame_;
  std::int64_t now_ns_ = 0;
  std::int64_t frames_ = 0;
  std::int64_t pumps_ = 0;
  WindowState window_;
  bool hidden_ = false;
  bool pointer_shown_ = true;
  bool game_display_ = false;
  int opened_ = 0;
  int closed_ = 0;
  std::vector<MessageBoxRequest> messages_;
};

}  // namespace kv
