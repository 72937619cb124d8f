#include "platform/headless_backend.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/audio_recording_backend.h"

namespace kv {

HeadlessBackend::HeadlessBackend(const HeadlessOptions& options) : options_(options) {}

void HeadlessBackend::Advance(double seconds) {
  now_ns_ += static_cast<std::int64_t>(seconds * 1e9);
  CheckTime();
}

void HeadlessBackend::CheckTime() {
  if (VirtualSeconds() > options_.max_seconds) {
    throw HeadlessBudgetExceeded{"virtual time budget of " + std::to_string(options_.max_seconds) +
                                 " s exceeded after " + std::to_string(frames_) + " frames"};
  }
}

void HeadlessBackend::PumpEvents(const EventHandler& handler) {
  if (++pumps_ > options_.max_pumps) {
    throw HeadlessBudgetExceeded{"event pass budget of " + std::to_string(options_.max_pumps) +
                                 " exceeded after " + std::to_string(frames_) + " frames"};
  }
  now_ns_ += options_.pump_cost_ns;
  CheckTime();
  while (!pending_.empty()) {
    const InputEvent e = pending_.front();
    pending_.erase(pending_.begin());
    handler(e);
  }
  script_.Deliver(frames_, now_ns_ / 1000000, [&](const InputEvent& e) {
    if (window_.Apply(e)) handler(e);
  });
}

void HeadlessBackend::Present(const Surface& frame) {
  if (++frames_ > options_.max_frames) {
    throw HeadlessBudgetExceeded{"frame budget of " + std::to_string(options_.max_frames) +
                                 " exceeded"};
  }
  last_frame_ = frame;
}

// Each look at the clock takes a nanosecond, so that a loop spinning on the
// counter always gets somewhere.
std::int64_t HeadlessBackend::PerformanceCounter() {
  return ++now_ns_;
}

std::uint32_t HeadlessBackend::TickCount() {
  return options_.start_tick + static_cast<std::uint32_t>(now_ns_ / 1000000);
}

void HeadlessBackend::SleepUntil(std::int64_t counter) {
  now_ns_ = std::max(now_ns_, counter);
  CheckTime();
}

void HeadlessBackend::Minimise() {
  if (window_.minimised) return;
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
  messages_.push_back(request);
}

std::unique_ptr<AudioBackend> HeadlessBackend::MakeAudioBackend(
    std::function<std::int64_t()> clock_ms) {
  return std::make_unique<RecordingAudioBackend>(std::move(clock_ms));
}

}  // namespace kv
