/*
 * Runs a queue of steps against the headless device. The constructor hangs OnFrame on the device's
 * frame hook, so a frame that reaches the hook tests the front step; the input a step gives is
 * queued in the device's script under later frame numbers.
 */
#include "platform/frame_player.h"

#include <utility>

namespace kv {

namespace {

// A click every few frames leaves time for what it moved on to draw.
constexpr std::int64_t kFramesBetweenClicks = 4;
// Top left, where no menu, button or portrait of the game lies.
constexpr int kIdleClickX = 2;
constexpr int kIdleClickY = 2;

}  // namespace

ScriptedPlayer::ScriptedPlayer(HeadlessBackend& device) : device_(device) {
  previous_ = device_.SetFrameHook([this](HeadlessBackend&) { OnFrame(); });
}

ScriptedPlayer::~ScriptedPlayer() {
  // The hook captures this object, so it must not outlive it.
  device_.SetFrameHook(std::move(previous_));
}

void ScriptedPlayer::When(std::string what, std::function<bool()> ready,
                          std::function<void()> act) {
  steps_.push_back({std::move(what), std::move(ready), std::move(act), false});
}

void ScriptedPlayer::ClickUntil(std::string what, std::function<bool()> ready,
                                std::function<void()> act) {
  steps_.push_back({std::move(what), std::move(ready), std::move(act), true});
}

void ScriptedPlayer::Keys(const std::vector<int>& keys) {
  // Called at frame 10, three keys are due at frames 11, 13 and 15.
  std::int64_t at = device_.FramesPresented() + 1;
  for (int vk : keys) {
    device_.Script().AddKey(at, vk);
    at += 2;
  }
}

void ScriptedPlayer::Type(const std::string& text, int after) {
  std::int64_t at = device_.FramesPresented() + after;
  for (char c : text) device_.Script().AddChar(at++, static_cast<unsigned char>(c));
}

void ScriptedPlayer::OnFrame() {
  if (steps_.empty()) return;
  Step& step = steps_.front();
  if (step.ready()) {
    // Off the queue before act() runs, so act() may add steps and see this one as finished.
    Step done = std::move(step);
    steps_.pop_front();
    done.act();
    return;
  }
  // Frames 8 and 12 queue clicks for frames 9 and 13.
  if (step.clicking && device_.FramesPresented() % kFramesBetweenClicks == 0) {
    device_.Script().AddClick(device_.FramesPresented() + 1, MouseButton::Left, kIdleClickX,
                              kIdleClickY);
  }
}

}  // namespace kv
