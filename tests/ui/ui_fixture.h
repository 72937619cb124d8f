#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/headless_backend.h"
#include "platform/surface.h"
#include "ui/game.h"
#include "ui/unseen_menu_input.h"

namespace kv::testing {

// A widget that never ends fails its test after 3000 frames.
inline HeadlessOptions ShortBudget() {
  HeadlessOptions o;
  o.max_frames = 3000;
  return o;
}

// A game on the headless device, with the device kept at hand for scripting
// input and looking at frames. Its scripted keys wait to see a menu, as a
// player's do (LetKeysHurry: not).
struct UiFixture {
  explicit UiFixture(const HeadlessOptions& options = ShortBudget())
      : owned(std::make_unique<HeadlessBackend>(options)), device(*owned), game(std::move(owned)) {
    game.ui.RecordSounds = true;
    HoldScriptForMenus(game);
  }

  // The scripted keys reach a menu in its first frames, which drops them.
  void LetKeysHurry() { device.HoldScriptWhile({}); }

  // Frames presented so far; scripted input is placed after a frame number.
  std::int64_t Frames() const { return device.FramesPresented(); }
  InputScript& Script() { return device.Script(); }
  // Input that arrives after the n-th frame from now.
  void Key(int n, int vk) { Script().AddKey(Frames() + n, vk); }
  void Char(int n, int c) { Script().AddChar(Frames() + n, c); }
  void Click(int n, int x, int y, MouseButton b = MouseButton::Left) {
    Script().AddClick(Frames() + n, b, x, y);
  }
  void Move(int n, int x, int y) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseMove;
    e.x = x;
    e.y = y;
    Script().Add(Frames() + n, e);
  }
  // A click with no pointer movement before it.
  void PressAt(int n, int x, int y) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseDown;
    e.x = x;
    e.y = y;
    Script().Add(Frames() + n, e);
  }
  // The key goes down (or up) for IsKeyHeld.
  void Hold(int n, int key, bool down) {
    InputEvent e;
    e.kind = down ? InputEvent::Kind::KeyHold : InputEvent::Kind::KeyRelease;
    e.key = key;
    Script().Add(Frames() + n, e);
  }
  void Wheel(int n, int amount) {
    InputEvent e;
    e.kind = InputEvent::Kind::Wheel;
    e.amount = amount;
    Script().Add(Frames() + n, e);
  }
  void Type(int n, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) Char(n + static_cast<int>(i), text[i]);
  }

  std::vector<std::string>& Sounds() { return game.ui.SoundsPlayed; }
  int CountSounds(const std::string& path) const {
    int n = 0;
    for (const std::string& s : game.ui.SoundsPlayed) n += s == path;
    return n;
  }

  std::unique_ptr<HeadlessBackend> owned;
  HeadlessBackend& device;
  Game game;
};

// Pixels of a rectangle that differ from the colour.
inline int CountNot(const Surface& s, int x1, int y1, int x2, int y2, Colour colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (s.Pixel(x, y) != colour) ++n;
  return n;
}

inline int CountOf(const Surface& s, int x1, int y1, int x2, int y2, Colour colour) {
  return (x2 - x1 + 1) * (y2 - y1 + 1) - CountNot(s, x1, y1, x2, y2, colour);
}

inline bool SamePixels(const Surface& a, const Surface& b) {
  return a.width() == b.width() && a.height() == b.height() && a.Pixels() == b.Pixels();
}

constexpr Colour kWhite = 0xFFFFFF;

}  // namespace kv::testing
