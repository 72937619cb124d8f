#include "platform/input_script.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "platform/virtual_keys.h"
#include "util/game_error.h"

namespace kv {

namespace {

InputEvent Make(InputEvent::Kind kind, int key = vk::kNone) {
  InputEvent e;
  e.kind = kind;
  e.key = key;
  return e;
}

// Keys whose press also types a character, as text entry reads them.
bool KeyTypesItself(int key) {
  return key == vk::kEnter || key == vk::kBackspace || key == vk::kEscape;
}

}  // namespace

void InputScript::Add(std::int64_t after_frame, const InputEvent& event, std::int64_t delay_ms) {
  Entry entry;
  entry.after_frame = after_frame;
  entry.delay_ms = delay_ms;
  entry.event = event;
  entries_.push_back(entry);
}

void InputScript::AddKey(std::int64_t after_frame, int virtual_key, std::int64_t delay_ms) {
  Add(after_frame, Make(InputEvent::Kind::KeyDown, virtual_key), delay_ms);
  if (KeyTypesItself(virtual_key)) Add(after_frame, Make(InputEvent::Kind::KeyChar, virtual_key));
}

void InputScript::AddChar(std::int64_t after_frame, int character, std::int64_t delay_ms) {
  Add(after_frame, Make(InputEvent::Kind::KeyChar, character), delay_ms);
}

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
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    auto fail = [&](const std::string& why) {
      throw GameError(Failure::BadFileFormat,
                      source + " line " + std::to_string(number) + ": " + why + ": " + line);
    };

    // "500ms" or "500 ms" after the sign, if any, was taken off.
    auto milliseconds = [&](std::istringstream& in, std::string word) {
      std::int64_t ms = 0;
      std::size_t used = 0;
      try {
        ms = std::stoll(word, &used);
      } catch (const std::exception&) {
        fail("expected 'M ms'");
      }
      std::string unit = word.substr(used);
      if (unit.empty()) in >> unit;
      if (unit != "ms" || ms < 0) fail("expected 'M ms'");
      return ms;
    };

    {
      std::istringstream wait(line);
      std::string word;
      wait >> word;
      if (word == "wait") {
        std::string amount;
        wait >> amount;
        Entry entry;
        entry.action = Action::kWait;
        entry.frames_relative = true;
        entry.delay_ms = milliseconds(wait, amount);
        Add(entry);
        continue;
      }
    }

    const auto colon = line.find(':');
    if (colon == std::string::npos) fail("missing ':'");
    std::istringstream when(line.substr(0, colon));
    std::string after, frame_word, frame_text, delay;
    when >> after >> frame_word >> frame_text;
    const bool relative = !frame_text.empty() && frame_text[0] == '+';
    std::int64_t frame = -1;
    try {
      std::size_t used = 0;
      frame = std::stoll(frame_text.substr(relative ? 1 : 0), &used);
      if (used + (relative ? 1 : 0) != frame_text.size()) frame = -1;
    } catch (const std::exception&) {
      frame = -1;
    }
    if (after != "after" || frame_word != "frame" || frame < 0) {
      fail("expected 'after frame N' or 'after frame +N'");
    }
    std::int64_t delay_ms = 0;
    if (when >> delay) {
      if (delay.size() < 2 || delay[0] != '+') fail("expected '+M ms'");
      delay_ms = milliseconds(when, delay.substr(1));
    }

    std::istringstream what(line.substr(colon + 1));
    std::string command;
    what >> command;
    const std::size_t first_entry = entries_.size();
    auto number_arg = [&]() {
      long long v = 0;
      if (!(what >> v)) fail("missing number");
      return static_cast<int>(v);
    };
    using Kind = InputEvent::Kind;
    if (command == "key") {
      AddKey(frame, number_arg(), delay_ms);
    } else if (command == "char") {
      std::string arg;
      what >> arg;
      int ch = 0;
      if (arg.size() == 3 && arg.front() == '\'' && arg.back() == '\'') {
        ch = static_cast<unsigned char>(arg[1]);
      } else {
        try {
          ch = std::stoi(arg);
        } catch (const std::exception&) {
          fail("expected a character code or 'c'");
        }
      }
      AddChar(frame, ch, delay_ms);
    } else if (command == "move") {
      InputEvent e = Make(Kind::MouseMove);
      e.x = number_arg();
      e.y = number_arg();
      Add(frame, e, delay_ms);
    } else if (command == "click") {
      std::string which;
      what >> which;
      MouseButton button = MouseButton::Left;
      if (which == "right") {
        button = MouseButton::Right;
      } else if (which == "middle") {
        button = MouseButton::Middle;
      } else if (which != "left") {
        fail("expected left, right or middle");
      }
      const int x = number_arg();
      const int y = number_arg();
      AddClick(frame, button, x, y, delay_ms);
    } else if (command == "wheel") {
      InputEvent e = Make(Kind::Wheel);
      e.amount = number_arg();
      Add(frame, e, delay_ms);
    } else if (command == "hold") {
      Add(frame, Make(Kind::KeyHold, number_arg()), delay_ms);
    } else if (command == "release") {
      Add(frame, Make(Kind::KeyRelease, number_arg()), delay_ms);
    } else if (command == "minimise") {
      Add(frame, Make(Kind::Minimised), delay_ms);
    } else if (command == "restore") {
      Add(frame, Make(Kind::Restored), delay_ms);
    } else if (command == "focus-lost") {
      Add(frame, Make(Kind::FocusLost), delay_ms);
    } else if (command == "focus-gained") {
      Add(frame, Make(Kind::FocusGained), delay_ms);
    } else if (command == "quit") {
      Add(frame, Make(Kind::Quit), delay_ms);
    } else if (command == "shot") {
      std::string path;
      std::getline(what >> std::ws, path);
      while (!path.empty() && (path.back() == ' ' || path.back() == '\t')) path.pop_back();
      if (path.empty()) fail("expected a file name");
      Entry entry;
      entry.after_frame = frame;
      entry.delay_ms = delay_ms;
      entry.action = Action::kShot;
      entry.shot_path = path;
      Add(entry);
    } else {
      fail("unknown command '" + command + "'");
    }
    // The events of one line come together: only the first waits, the rest
    // follow at once.
    for (std::size_t i = first_entry; i < entries_.size(); ++i) {
      entries_[i].frames_relative = relative;
      if (relative && i > first_entry) entries_[i].after_frame = 0;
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

int InputScript::Deliver(std::int64_t frames_presented, std::int64_t now_ms,
                         const std::function<void(const InputEvent&)>& deliver,
                         const ShotHandler& shoot) {
  int delivered = 0;
  while (!entries_.empty()) {
    const Entry& head = entries_.front();
    // Saturating: a line counted from a delivery at the last frame is due then.
    const std::int64_t due_frame =
        !head.frames_relative ? head.after_frame
        : head.after_frame > std::numeric_limits<std::int64_t>::max() - last_delivered_frame_
            ? std::numeric_limits<std::int64_t>::max()
            : last_delivered_frame_ + head.after_frame;
    if (frames_presented < due_frame) break;
    if (!head_armed_) {
      head_armed_ = true;
      head_armed_at_ms_ = now_ms;
    }
    // As a difference: a delay near the top of its range cannot overflow.
    if (now_ms - head_armed_at_ms_ < head.delay_ms) break;
    const Entry entry = head;
    entries_.pop_front();
    head_armed_ = false;
    last_delivered_frame_ = frames_presented;
    ++delivered;
    if (entry.action == Action::kEvent) {
      deliver(entry.event);
    } else if (entry.action == Action::kShot && shoot) {
      shoot(entry.shot_path);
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

}  // namespace kv
