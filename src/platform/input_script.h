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
// The file has one command a line; blank lines and lines starting with # are
// skipped:
//
//   after frame N [+M ms]: COMMAND
//   after frame +N [+M ms]: COMMAND
//   wait M ms
//   hurry on|off
//
// The command comes at the first event pump after frame N was presented, and
// M milliseconds later when "+M ms" is given (counted from the moment the
// previous line was delivered, when that was later). "frame +N" counts N
// frames from the frame at which the previous line was delivered, so a
// script can say "the next frame" without knowing where it is. "wait M ms"
// is a line without an event: the following line comes M milliseconds later
// at the earliest. Lines are delivered in their order. A device may hold the
// lines back while a menu is in its first frames, which drop keys, as a
// player waits to see a menu (the headless program does; Postpone): a line
// due then, and every line after it, comes later by the frames held, so an
// "after frame N" at a menu first shown on frame N comes after frame N + 8.
// "hurry on" lets the lines after it reach such a menu as a hurried player's
// keys do, "hurry off" holds them again. Commands:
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
//   shot FILE.png       the frame presented last is saved as a 640 x 480 PNG; a
//                       relative name is taken from the folder the program was
//                       started in (headless runs only; the window ignores it)
//
// Example:  after frame 30: key 27
//           after frame +1: char 'b'
//           wait 500 ms
//           after frame +0: shot title.png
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
  enum class Action { kEvent, kShot, kWait, kHurry, kUnhurry };
  struct Entry {
    std::int64_t after_frame = 0;
    bool frames_relative = false;  // after_frame counts from the previous line's frame
    std::int64_t delay_ms = 0;
    Action action = Action::kEvent;
    InputEvent event;
    std::string shot_path;
  };
  using ShotHandler = std::function<void(const std::string& path)>;

  // Adds one event, or the events of one command line ("key 13" gives a key
  // press and a typed character).
  void Add(const Entry& entry) { entries_.push_back(entry); }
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

  // Hands over every entry that is due, in order: events to `deliver`, shots
  // to `shoot` (dropped when it is empty). Returns how many lines were due.
  int Deliver(std::int64_t frames_presented, std::int64_t now_ms,
              const std::function<void(const InputEvent&)>& deliver, const ShotHandler& shoot = {});

  // When the next line is due by the frame, it and every line after it wait
  // one frame more: the lines keep their spacing, as a player who stops to
  // look goes on as before.
  void Postpone(std::int64_t frames_presented);

  // A "hurry on" line was delivered, and no "hurry off" after it.
  bool Hurried() const { return hurried_; }

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

 private:
  std::int64_t DueFrame(const Entry& entry) const;

  std::deque<Entry> entries_;
  std::int64_t last_delivered_frame_ = 0;
  bool head_armed_ = false;
  bool hurried_ = false;
  std::int64_t head_armed_at_ms_ = 0;
};

}  // namespace kv
