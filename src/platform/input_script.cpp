/*
 * Turns script text into a queue of timed entries and hands them out from the front as frames are
 * presented and time passes. Parse tries a line as a wait, then as a hurry switch, and otherwise
 * splits it at the colon into a time and a command; the results are appended to entries_. Deliver
 * looks only at the head of that queue, so an entry that is not due holds back those behind it.
 * DueFrame resolves relative frames against last_delivered_frame_, which Deliver sets and Postpone
 * moves. WindowState::Apply stands apart from the queue and keeps the window flags and held keys
 * that scripted events change.
 */
#include "platform/input_script.h"

#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "platform/virtual_keys.h"
#include "util/game_error.h"

namespace kv {

namespace {

// The key field carries a virtual-key code for key events and the character itself for KeyChar.
InputEvent Make(InputEvent::Kind kind, int key = vk::kNone) {
  InputEvent e;
  e.kind = kind;
  e.key = key;
  return e;
}

// Keys whose press also types a character, as text entry reads them.
bool KeyTypesItself(int key) {
  // For these keys the virtual-key code equals the character code (Enter is 13 as both), so AddKey
  // can pass one number for the press and the character.
  return key == vk::kEnter || key == vk::kBackspace || key == vk::kEscape;
}

// One line of a script as it is read: a bad line is reported with its
// source and number.
struct ScriptLine {
  // References into Parse's own strings: a ScriptLine is good for one pass of its loop and must
  // not be kept beyond it.
  const std::string& source;
  int number;
  const std::string& text;

  // Being noreturn, it may end a function that has to give a value, as in CharArg, without a
  // return after it.
  [[noreturn]] void Fail(const std::string& why) const {
    throw GameError(Failure::BadFileFormat,
                    source + " line " + std::to_string(number) + ": " + why + ": " + text);
  }
};

// "500ms" or "500 ms" after the sign, if any, was taken off.
std::int64_t Milliseconds(const ScriptLine& line, std::istringstream& in, const std::string& word) {
  std::int64_t ms = 0;
  std::size_t used = 0;
  try {
    // `used` is where the number stops: "500ms" gives 3 and leaves "ms" as the unit, while "500"
    // leaves nothing and the unit is taken from the next word. A number too large for 64 bits
    // throws and is reported like a malformed one.
    ms = std::stoll(word, &used);
  } catch (const std::exception&) {
    line.Fail("expected 'M ms'");
  }
  std::string unit = word.substr(used);
  if (unit.empty()) in >> unit;
  if (unit != "ms" || ms < 0) line.Fail("expected 'M ms'");
  return ms;
}

// The wait a "wait M ms" line asks for; nullopt when the line is another kind.
std::optional<std::int64_t> ReadWait(const ScriptLine& line) {
  // Reads through a stream of its own, so a line of another kind reaches the next reader
  // untouched.
  std::istringstream wait(line.text);
  std::string word;
  wait >> word;
  if (word != "wait") return std::nullopt;
  std::string amount;
  wait >> amount;
  return Milliseconds(line, wait, amount);
}

// Whether a "hurry on|off" line turns hurrying on; nullopt when the line is
// another kind.
std::optional<bool> ReadHurry(const ScriptLine& line) {
  std::istringstream hurry(line.text);
  std::string word, state, more;
  hurry >> word;
  if (word != "hurry") return std::nullopt;
  hurry >> state;
  // A third word is an error too: "hurry on now" fails because `more` can be read.
  if ((state != "on" && state != "off") || (hurry >> more)) line.Fail("hurry takes on or off");
  return state == "on";
}

// The "after frame N [+M ms]" before a line's colon.
struct When {
  std::int64_t frame = -1;
  bool relative = false;
  std::int64_t delay_ms = 0;
};

// Gets the text before the colon. For "after frame +1" the sign is cut off, stoll uses one
// character, and 1 + 1 equals the length of "+1", so the number is complete.
When ReadWhen(const ScriptLine& line, const std::string& text) {
  std::istringstream when(text);
  std::string after, frame_word, frame_text, delay;
  when >> after >> frame_word >> frame_text;
  When result;
  result.relative = !frame_text.empty() && frame_text[0] == '+';
  try {
    std::size_t used = 0;
    result.frame = std::stoll(frame_text.substr(result.relative ? 1 : 0), &used);
    // Rejects trailing characters: "12x" uses 2 of 3, the frame becomes -1 and the check below
    // reports the line. A missing number makes stoll throw and ends the same way.
    if (used + (result.relative ? 1 : 0) != frame_text.size()) result.frame = -1;
  } catch (const std::exception&) {
    result.frame = -1;
  }
  if (after != "after" || frame_word != "frame" || result.frame < 0) {
    line.Fail("expected 'after frame N' or 'after frame +N'");
  }
  if (when >> delay) {
    // The sign and the number have to be one word: "+500 ms" passes, but in "+ 500 ms" the word is
    // only "+".
    if (delay.size() < 2 || delay[0] != '+') line.Fail("expected '+M ms'");
    result.delay_ms = Milliseconds(line, when, delay.substr(1));
  }
  return result;
}

// Takes the next number off the stream, so repeated calls must come in the order in which the
// arguments stand on the line.
int NumberArg(const ScriptLine& line, std::istringstream& what) {
  long long v = 0;
  if (!(what >> v)) line.Fail("missing number");
  return static_cast<int>(v);
}

// 'a' is three characters long and gives 97; anything else is read as a decimal code. Words end at
// blanks, so a space has to be written as 32.
int CharArg(const ScriptLine& line, std::istringstream& what) {
  std::string arg;
  what >> arg;
  if (arg.size() == 3 && arg.front() == '\'' && arg.back() == '\'') {
    // The cast keeps bytes above 127 positive where char is signed.
    return static_cast<unsigned char>(arg[1]);
  }
  try {
    return std::stoi(arg);
  } catch (const std::exception&) {
    line.Fail("expected a character code or 'c'");
  }
}

MouseButton ButtonArg(const ScriptLine& line, std::istringstream& what) {
  std::string which;
  what >> which;
  if (which == "right") return MouseButton::Right;
  if (which == "middle") return MouseButton::Middle;
  if (which != "left") line.Fail("expected left, right or middle");
  return MouseButton::Left;
}

// Takes the rest of the line rather than one word, so a file name may contain spaces; blanks
// around it are removed.
std::string ShotArg(const ScriptLine& line, std::istringstream& what) {
  std::string path;
  std::getline(what >> std::ws, path);
  while (!path.empty() && (path.back() == ' ' || path.back() == '\t')) path.pop_back();
  if (path.empty()) line.Fail("expected a file name");
  return path;
}

// The commands that give one event of their own kind and take no argument.
std::optional<InputEvent::Kind> BareEventKind(const std::string& command) {
  using Kind = InputEvent::Kind;
  if (command == "minimise") return Kind::Minimised;
  if (command == "restore") return Kind::Restored;
  if (command == "focus-lost") return Kind::FocusLost;
  if (command == "focus-gained") return Kind::FocusGained;
  if (command == "quit") return Kind::Quit;
  return std::nullopt;
}

// Adds the entries of the command after a line's colon.
void AddCommand(InputScript& script, const ScriptLine& line, std::istringstream& what,
                const When& when) {
  using Kind = InputEvent::Kind;
  const std::int64_t frame = when.frame, delay_ms = when.delay_ms;
  std::string command;
  what >> command;
  if (const auto kind = BareEventKind(command)) {
    script.Add(frame, Make(*kind), delay_ms);
  } else if (command == "key") {
    script.AddKey(frame, NumberArg(line, what), delay_ms);
  } else if (command == "char") {
    script.AddChar(frame, CharArg(line, what), delay_ms);
  } else if (command == "move") {
    InputEvent e = Make(Kind::MouseMove);
    e.x = NumberArg(line, what);
    e.y = NumberArg(line, what);
    script.Add(frame, e, delay_ms);
  } else if (command == "click") {
    const MouseButton button = ButtonArg(line, what);
    // X and Y are read into variables first because C++ leaves the evaluation order of call
    // arguments open, and each read moves the stream on.
    const int x = NumberArg(line, what);
    const int y = NumberArg(line, what);
    script.AddClick(frame, button, x, y, delay_ms);
  } else if (command == "wheel") {
    InputEvent e = Make(Kind::Wheel);
    e.amount = NumberArg(line, what);
    script.Add(frame, e, delay_ms);
  } else if (command == "hold") {
    script.Add(frame, Make(Kind::KeyHold, NumberArg(line, what)), delay_ms);
  } else if (command == "release") {
    script.Add(frame, Make(Kind::KeyRelease, NumberArg(line, what)), delay_ms);
  } else if (command == "shot") {
    // Built by hand because the Add that takes an event leaves the action at kEvent.
    InputScript::Entry entry;
    entry.after_frame = frame;
    entry.delay_ms = delay_ms;
    entry.action = InputScript::Action::kShot;
    entry.shot_path = ShotArg(line, what);
    script.Add(entry);
  } else {
    line.Fail("unknown command '" + command + "'");
  }
}

}  // namespace

// The entry counts as absolute here; for script lines Parse sets frames_relative afterwards.
void InputScript::Add(std::int64_t after_frame, const InputEvent& event, std::int64_t delay_ms) {
  Entry entry;
  entry.after_frame = after_frame;
  entry.delay_ms = delay_ms;
  entry.event = event;
  entries_.push_back(entry);
}

void InputScript::AddKey(std::int64_t after_frame, int virtual_key, std::int64_t delay_ms) {
  Add(after_frame, Make(InputEvent::Kind::KeyDown, virtual_key), delay_ms);
  // No delay on the character: its timer would start only after the press was delivered, so the
  // wait would be served twice.
  if (KeyTypesItself(virtual_key)) Add(after_frame, Make(InputEvent::Kind::KeyChar, virtual_key));
}

void InputScript::AddChar(std::int64_t after_frame, int character, std::int64_t delay_ms) {
  Add(after_frame, Make(InputEvent::Kind::KeyChar, character), delay_ms);
}

// The move goes first so that the pointer is in place before the button goes down. Only the move
// carries the delay; the press follows it at once.
void InputScript::AddClick(std::int64_t after_frame, MouseButton button, int x, int y,
                           std::int64_t delay_ms) {
  InputEvent move = Make(InputEvent::Kind::MouseMove);
  move.x = x;
  move.y = y;
  Add(after_frame, move, delay_ms);
  InputEvent down = move;
  down.kind = InputEvent::Kind::MouseDown;
  down.button = button;
  Add(after_frame, down);
}

void InputScript::Parse(const std::string& text, const std::string& source) {
  std::istringstream lines(text);
  std::string text_line;
  int number = 0;
  while (std::getline(lines, text_line)) {
    ++number;
    // LoadFile reads in binary mode, so lines ending in CR LF still have their CR here.
    if (!text_line.empty() && text_line.back() == '\r') text_line.pop_back();
    const auto first = text_line.find_first_not_of(" \t");
    if (first == std::string::npos || text_line[first] == '#') continue;
    const ScriptLine line{source, number, text_line};
    // Wait and hurry lines have no colon, so they must be recognised before the colon is demanded.
    if (const auto wait_ms = ReadWait(line)) {
      Entry entry;
      entry.action = Action::kWait;
      // With after_frame 0 this is due at the frame of the previous delivery, so only the delay
      // counts. Delivering it hands nothing out, but the next entry's timer cannot start before
      // then.
      entry.frames_relative = true;
      entry.delay_ms = *wait_ms;
      Add(entry);
      continue;
    }
    if (const auto hurry = ReadHurry(line)) {
      Entry entry;
      entry.action = *hurry ? Action::kHurry : Action::kUnhurry;
      entry.frames_relative = true;
      Add(entry);
      continue;
    }
    const auto colon = text_line.find(':');
    if (colon == std::string::npos) line.Fail("missing ':'");
    const When when = ReadWhen(line, text_line.substr(0, colon));
    std::istringstream what(text_line.substr(colon + 1));
    // A command may add one or two entries; this index marks where those of the current line
    // begin.
    const std::size_t first_entry = entries_.size();
    AddCommand(*this, line, what, when);
    // The events of one line come together: only the first waits, the rest
    // follow at once.
    for (std::size_t i = first_entry; i < entries_.size(); ++i) {
      // For "after frame +3: key 13" the press keeps 3 and the character gets 0. With 3 on both,
      // the character would come three frames after the press.
      entries_[i].frames_relative = when.relative;
      if (when.relative && i > first_entry) entries_[i].after_frame = 0;
    }
  }
}

void InputScript::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw GameError(Failure::FileNotFound, "Input script not found: " + path);
  std::ostringstream text;
  text << in.rdbuf();
  Parse(text.str(), path);
}

// Runs until the head is not due, so one call can deliver several entries. The frame is tested
// before the delay, and the delay runs from the first call that finds the frame reached: armed at
// 1000 with a delay of 500, the entry goes at the first call with now_ms of 1500 or more.
int InputScript::Deliver(std::int64_t frames_presented, std::int64_t now_ms,
                         const std::function<void(const InputEvent&)>& deliver,
                         const ShotHandler& shoot) {
  int delivered = 0;
  while (!entries_.empty()) {
    const Entry& head = entries_.front();
    if (frames_presented < DueFrame(head)) break;
    if (!head_armed_) {
      head_armed_ = true;
      head_armed_at_ms_ = now_ms;
    }
    // As a difference: a delay near the top of its range cannot overflow.
    if (now_ms - head_armed_at_ms_ < head.delay_ms) break;
    // Copied because pop_front destroys what `head` refers to. The queue and the timer are brought
    // up to date before a callback runs, so a callback that adds entries finds them consistent.
    const Entry entry = head;
    entries_.pop_front();
    head_armed_ = false;
    // The actual frame, not the one asked for: if a line for frame 30 goes out at 32, a following
    // "+1" is due at 33.
    last_delivered_frame_ = frames_presented;
    // Waits, hurry switches and shots count as well, so the result can exceed the number of events
    // handed to `deliver`.
    ++delivered;
    if (entry.action == Action::kEvent) {
      deliver(entry.event);
    } else if (entry.action == Action::kShot && shoot) {
      shoot(entry.shot_path);
    } else if (entry.action == Action::kHurry || entry.action == Action::kUnhurry) {
      hurried_ = entry.action == Action::kHurry;
    }
  }
  return delivered;
}

bool WindowState::Apply(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::KeyHold:
      held.insert(event.key);
      return false;
    case Kind::KeyRelease:
      held.erase(event.key);
      return false;
    case Kind::Minimised:
      minimised = true;
      break;
    case Kind::Restored:
      minimised = false;
      // Restoring also brings the focus back, so IsForeground is true again without a separate
      // FocusGained. FocusGained, in turn, leaves `minimised` alone.
      focus_lost = false;
      break;
    case Kind::FocusLost:
      focus_lost = true;
      break;
    case Kind::FocusGained:
      focus_lost = false;
      break;
    default:
      break;
  }
  return true;
}

// Resolved at each call rather than when parsed, since a relative entry depends on when the one
// before it went out: after a delivery at frame 40, "+2" is due at 42.
std::int64_t InputScript::DueFrame(const Entry& entry) const {
  if (!entry.frames_relative) return entry.after_frame;
  // Saturating: a line counted from a delivery at the last frame is due then.
  if (entry.after_frame > std::numeric_limits<std::int64_t>::max() - last_delivered_frame_)
    return std::numeric_limits<std::int64_t>::max();
  return last_delivered_frame_ + entry.after_frame;
}

// Does nothing while the head is still waiting for its frame. Otherwise absolute entries at 30 and
// 35 become 31 and 36, and a relative head moves because the frame it counts from does. Relative
// entries further back need no change, as they count from a delivery still to come.
void InputScript::Postpone(std::int64_t frames_presented) {
  if (entries_.empty() || frames_presented < DueFrame(entries_.front())) return;
  for (Entry& entry : entries_)
    if (!entry.frames_relative) ++entry.after_frame;
  ++last_delivered_frame_;
}

}  // namespace kv
