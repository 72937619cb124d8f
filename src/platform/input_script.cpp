#include "platform/input_script.h"

#include <fstream>
#include <sstream>

#include "util/game_error.h"

namespace kv {

namespace {

InputEvent Make(InputEvent::Kind kind, int key = 0) {
  InputEvent e;
  e.kind = kind;
  e.key = key;
  return e;
}

// Keys whose press also types a character, as text entry reads them.
bool KeyTypesItself(int vk) {
  return vk == 13 || vk == 8 || vk == 27;
}

}  // namespace

void InputScript::Add(std::int64_t after_frame, const InputEvent& event, std::int64_t delay_ms) {
  entries_.push_back(Entry{after_frame, delay_ms, event});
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

    const auto colon = line.find(':');
    if (colon == std::string::npos) fail("missing ':'");
    std::istringstream when(line.substr(0, colon));
    std::string after, frame_word, delay;
    std::int64_t frame = -1;
    when >> after >> frame_word >> frame;
    if (after != "after" || frame_word != "frame" || when.fail() || frame < 0) {
      fail("expected 'after frame N'");
    }
    std::int64_t delay_ms = 0;
    if (when >> delay) {
      // "+500ms" or "+500 ms"
      std::string unit;
      if (delay.size() < 2 || delay[0] != '+') fail("expected '+M ms'");
      std::size_t used = 0;
      try {
        delay_ms = std::stoll(delay.substr(1), &used);
      } catch (const std::exception&) {
        fail("expected '+M ms'");
      }
      unit = delay.substr(1 + used);
      if (unit.empty()) when >> unit;
      if (unit != "ms" || delay_ms < 0) fail("expected '+M ms'");
    }

    std::istringstream what(line.substr(colon + 1));
    std::string command;
    what >> command;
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
    } else {
      fail("unknown command '" + command + "'");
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

void InputScript::Deliver(std::int64_t frames_presented, std::int64_t now_ms,
                          const std::function<void(const InputEvent&)>& deliver) {
  while (!entries_.empty()) {
    const Entry& head = entries_.front();
    if (frames_presented < head.after_frame) return;
    if (!head_armed_) {
      head_armed_ = true;
      head_armed_at_ms_ = now_ms;
    }
    // As a difference: a delay near the top of its range cannot overflow.
    if (now_ms - head_armed_at_ms_ < head.delay_ms) return;
    const InputEvent event = head.event;
    entries_.pop_front();
    head_armed_ = false;
    deliver(event);
  }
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
