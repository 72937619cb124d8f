#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless_backend.h"

namespace kv {

// A player at the keyboard of the headless device, driven by its frame hook:
// steps run in order, each once its condition holds at a presented frame;
// the input a step gives arrives over the next frames. The conditions read
// whatever state the caller lets them see; tests, tools and an autoplayer
// share this one driver.
class ScriptedPlayer {
 public:
  // Takes the device's frame hook for its lifetime and gives the one it
  // found back at the end.
  explicit ScriptedPlayer(HeadlessBackend& device);
  ~ScriptedPlayer();
  ScriptedPlayer(const ScriptedPlayer&) = delete;
  ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

  // Once ready() holds, act() runs.
  void When(std::string what, std::function<bool()> ready, std::function<void()> act);
  // Clicks every few frames, away from anything clickable, until ready()
  // holds; then act() runs. A click moves a story or a message on as Enter
  // does, while a menu leaves it unanswered.
  void ClickUntil(
      std::string what, std::function<bool()> ready, std::function<void()> act = [] {});

  // Keys (virtual-key codes) on every other frame from the next one.
  void Keys(const std::vector<int>& keys);
  // Typed characters, one a frame, after `after` frames.
  void Type(const std::string& text, int after = 2);

  bool Finished() const { return steps_.empty(); }
  // What the player waits for ("nothing" when finished), for failure messages.
  std::string Waiting() const { return steps_.empty() ? "nothing" : steps_.front().what; }

 private:
  struct Step {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
    bool clicking;
  };

  void OnFrame();

  HeadlessBackend& device_;
  HeadlessBackend::FrameHook previous_;
  std::deque<Step> steps_;
};

}  // namespace kv
