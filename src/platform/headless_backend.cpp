/*
 * Stands in for a real window with a virtual clock, scripted input and a copy of the last frame.
 * Event passes, sleeps and looks at the counter move the clock instead of taking real time.
 * Present counts the frames, and PumpEvents hands out the script's lines by frame number and
 * virtual milliseconds. Going past a budget throws HeadlessBudgetExceeded out of the call that
 * noticed it.
 */
#include "platform/headless_backend.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <utility>

#include "platform/audio_recording_backend.h"
#include "platform/picture_file.h"
#include "util/game_error.h"

namespace kv {

HeadlessBackend::HeadlessBackend(const HeadlessOptions& options) : options_(options) {}

void HeadlessBackend::Advance(double seconds) {
  now_ns_ += static_cast<std::int64_t>(seconds * 1e9);
  CheckTime();
}

namespace {

std::string Seconds(double seconds) {
  return std::to_string(std::llround(seconds)) + " s";
}

}  // namespace

// The old hook goes back to the caller, which lets a temporary owner such as ScriptedPlayer
// restore it.
HeadlessBackend::FrameHook HeadlessBackend::SetFrameHook(FrameHook hook) {
  return std::exchange(frame_hook_, std::move(hook));
}

void HeadlessBackend::RestartBudgets() {
  // Only the baselines move. The counters run on, so frame numbers already given to the script
  // stay valid.
  budget_ns_ = now_ns_;
  budget_frames_ = frames_;
  budget_pumps_ = pumps_;
}

void HeadlessBackend::CheckTime() {
  if (static_cast<double>(now_ns_ - budget_ns_) / 1e9 > options_.max_seconds) {
    throw HeadlessBudgetExceeded{HeadlessBudget::kSeconds,
                                 "virtual time budget of " + Seconds(options_.max_seconds) +
                                     " exceeded after " + std::to_string(frames_) + " frames"};
  }
}

void HeadlessBackend::CheckIdle() {
  if (options_.max_idle_seconds <= 0 || !script_.empty()) return;
  // With no line delivered yet, last_line_ns_ is 0 and the idle time counts from the start of the
  // virtual clock.
  const double idle = static_cast<double>(now_ns_ - last_line_ns_) / 1e9;
  if (idle <= options_.max_idle_seconds) return;
  throw HeadlessBudgetExceeded{HeadlessBudget::kIdle,
                               "the input script ran out " + Seconds(idle) +
                                   " ago and the game still waits for input, at frame " +
                                   std::to_string(frames_)};
}

void HeadlessBackend::SaveShot(const std::string& path) {
  std::filesystem::path file(path);
  if (file.is_relative() && !options_.shot_folder.empty()) file = options_.shot_folder / file;
  if (last_frame_.empty()) {
    throw GameError(Failure::InvalidCall, "No frame presented yet to save as " + file.string());
  }
  // A bare file name has no parent folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  SavePng(last_frame_, file.string());
}

void HeadlessBackend::PumpEvents(const EventHandler& handler) {
  // With max_pumps 3, the third pass after the baseline still runs and the fourth throws.
  if (++pumps_ - budget_pumps_ > options_.max_pumps) {
    throw HeadlessBudgetExceeded{HeadlessBudget::kEventPasses,
                                 "event pass budget of " + std::to_string(options_.max_pumps) +
                                     " exceeded after " + std::to_string(frames_) + " frames"};
  }
  now_ns_ += options_.pump_cost_ns;
  CheckTime();
  while (!pending_.empty()) {
    // Copied and removed before the handler runs, so the handler may raise further events; the
    // loop then delivers those in the same pass.
    const InputEvent e = pending_.front();
    pending_.erase(pending_.begin());
    handler(e);
  }
  const int lines = script_.Deliver(
      frames_, now_ns_ / 1000000,
      [&](const InputEvent& e) {
        // Scripted events update the window state first, and Apply decides whether the game sees
        // them. The pending ones above skip this, as Minimise has already set the state.
        if (window_.Apply(e)) handler(e);
      },
      [&](const std::string& path) { SaveShot(path); });
  // Stamped before the idle check, so the pass that delivers the last line starts with an idle
  // time of 0.
  if (lines > 0) last_line_ns_ = now_ns_;
  CheckIdle();
}

void HeadlessBackend::Present(const Surface& frame) {
  // Checked before the copy: when this throws, LastFrame() is still the frame before.
  if (++frames_ - budget_frames_ > options_.max_frames) {
    throw HeadlessBudgetExceeded{
        HeadlessBudget::kFrames,
        "frame budget of " + std::to_string(options_.max_frames) + " exceeded"};
  }
  last_frame_.CopyPixels(frame);
  if (frame_watcher_) frame_watcher_(*this);
  if (hold_script_ && !script_.Hurried() && hold_script_()) {
    // The frame still counts and is kept, but returning here leaves out the frame hook, so a
    // player gives no input on it.
    script_.Postpone(frames_);
    return;
  }
  if (frame_hook_) frame_hook_(*this);
}

// Each look at the clock takes a nanosecond, so that a loop spinning on the
// counter always gets somewhere.
std::int64_t HeadlessBackend::PerformanceCounter() {
  return ++now_ns_;
}

std::uint32_t HeadlessBackend::TickCount() {
  // With the default start, 2.5 virtual seconds give 10002500. Unsigned arithmetic wraps past the
  // top of 32 bits, as a real tick count does.
  return options_.start_tick + static_cast<std::uint32_t>(now_ns_ / 1000000);
}

double HeadlessBackend::SecondsOfDay() {
  // Starting at noon (43200), 13 hours later is 90000, which wraps to 3600, one in the morning.
  return std::fmod(options_.start_of_day + VirtualSeconds(), 24.0 * 3600);
}

void HeadlessBackend::SleepUntil(std::int64_t counter) {
  // A deadline already past leaves the clock where it is; it must not run backwards.
  now_ns_ = std::max(now_ns_, counter);
  CheckTime();
}

void HeadlessBackend::Minimise() {
  if (window_.minimised) return;
  // IsMinimised() answers true from here on, while the game hears of it in its next event pass.
  window_.minimised = true;
  InputEvent e;
  e.kind = InputEvent::Kind::Minimised;
  pending_.push_back(e);
}

void HeadlessBackend::DesktopSize(int& width, int& height) {
  width = options_.desktop_width;
  height = options_.desktop_height;
}

bool HeadlessBackend::ShowGameDisplay(int, int) {
  if (options_.refuse_display_modes) return false;
  game_display_ = true;
  return true;
}

bool HeadlessBackend::ShowDesktopDisplay() {
  game_display_ = false;
  return true;
}

void HeadlessBackend::ShowMessageBox(const MessageBoxRequest& request) {
  if (options_.echo_messages) {
    std::string text = request.text;
    std::replace(text.begin(), text.end(), '\r', '\n');
    std::cerr << "[message box] " << request.title << "\n" << text << "\n";
  }
  // Returns at once, with nobody to close the box. The request is kept unaltered; only the echoed
  // copy has its line ends changed.
  messages_.push_back(request);
}

std::unique_ptr<AudioBackend> HeadlessBackend::MakeAudioBackend(
    std::function<std::int64_t()> clock_ms) {
  return std::make_unique<RecordingAudioBackend>(std::move(clock_ms));
}

}  // namespace kv
