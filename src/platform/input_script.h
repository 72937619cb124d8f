#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>

#include "platform/input_event.h"

namespace kv {

// Input given in advance, delivered at the event pump once enough frames have
// been presented. Tests build it in code; a run of the real game reads it from
// the file named by KV_INPUT_SCRIPT, so that it can be driven (and told to
// quit) without anyone at the keyboard.
//
// The file has one event a line; blank lines and lines starting with # are
// skipped:
//
//   after frame N [+M ms]: COMMAND
//
// The event comes at the first event pump after frame N was presented, and M
// milliseconds later when "+M ms" is given (counted from the moment the
// previous line was delivered, when that was later). Lines are delivered in
// their order. Commands:
//
//   key VK              a key press (virtual-key code, 13 Enter, 27 Escape ...);
//                       Enter, Backspace and Escape also type their character
//   char C              a typed character: a decimal code, or one letter in quotes 'a'
//   move X Y            the pointer moves to (X, Y) of the 640 x 480 screen
//   click left|right|middle X Y
//                       the pointer moves to (X, Y) and the button is pressed
//   wheel N             wheel movement, 120 a notch, positive away from the player
//   hold VK / release VK  a key (or mouse button 1, 2, 4) goes down / up for IsKeyHeld
//   minimise / restore  the window is minimised / restored
//   focus-lost / focus-gained
//   quit                the window is closed
//
// Example:  after frame 30: key 27
// What a device without a real window to ask keeps of the window: the keys a
// script holds down, minimised and focus. Both devices read scripted events
// through it, and the SDL window its real focus and minimise events too.
struct WindowState {
  std::set<int> held;
  bool minimised = false;
  bool focus_lost = false;

  bool IsForeground() const { return !focus_lost && !minimised; }
  // Takes in a scripted event; false when the event only holds or releases a
  // key, which the game's event handler never sees.
  bool Apply(const InputEvent& event);
};

class InputScript {
 public:
  struct Entry {
    std::int64_t after_frame = 0;
    std::int64_t delay_ms = 0;
    InputEvent event;
  };

  // Adds one event, or the events of one command line ("key 13" gives a key
  // press and a typed character).
  void Add(std::int64_t after_frame, const InputEvent& event, std::int64_t delay_ms = 0);
  void AddKey(std::int64_t after_frame, int virtual_key, std::int64_t delay_ms = 0);
  void AddChar(std::int64_t after_frame, int character, std::int64_t delay_ms = 0);
  void AddClick(std::int64_t after_frame, MouseButton button, int x, int y,
                std::int64_t delay_ms = 0);

  // Reads script text; `source` names it in error messages. A bad line is a
  // GameError naming the source and the line number.
  void Parse(const std::string& text, const std::string& source);
  // Reads a script file; a missing file is a GameError naming it.
  void LoadFile(const std::string& path);

  // Hands over every entry that is due, in order.
  void Deliver(std::int64_t frames_presented, std::int64_t now_ms,
               const std::function<void(const InputEvent&)>& deliver);

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

 private:
  std::deque<Entry> entries_;
  bool head_armed_ = false;
  std::int64_t head_armed_at_ms_ = 0;
};

}  // namespace kv
