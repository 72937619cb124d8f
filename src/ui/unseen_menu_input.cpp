#include "ui/unseen_menu_input.h"

#include <algorithm>
#include <array>

#include "platform/headless_backend.h"
#include "platform/input_events.h"
#include "platform/platform.h"
#include "platform/virtual_keys.h"
#include "ui/game.h"
#include "ui/ui_state.h"

namespace kv {

namespace {

// Every key a menu or question moves by: the list menus' Up/W and Down/S,
// the command menu's and the question's Left/A and Right/D, the amount
// picker's steps and jumps.
constexpr std::array kSteeringKeys = {
    vk::kUp,         vk::kDown,       vk::kLeft,   vk::kRight,    vk::Letter('W'), vk::Letter('A'),
    vk::Letter('S'), vk::Letter('D'), vk::kPageUp, vk::kPageDown, vk::kHome,       vk::kEnd,
    vk::kEquals,     vk::kMinus,      vk::kComma,  vk::kPeriod,
};

// The keyboard's codes; 1, 2 and 4 are mouse buttons, whose clicks never
// repeat.
constexpr int kFirstKeyCode = vk::kBackspace;
constexpr int kLastKeyCode = 254;

}  // namespace

bool OnlySteers(int key) {
  return std::find(kSteeringKeys.begin(), kSteeringKeys.end(), key) != kSteeringKeys.end();
}

void DropUnseenAnswers(InputState& in) {
  if (!OnlySteers(in.LastKey)) in.LastKey = vk::kNone;
  ClearTypedChars(in);
  for (HotRegion& r : in.HotRegions) r.Clicked = false;
}

MenuOpening::MenuOpening(Platform& platform, UiState& ui, Opens opens)
    : platform_(platform), ui_(ui), unseen_frames_(opens == Opens::kMenu ? kUnseenMenuFrames : 0) {
  ui_.MenuFramesUnseen = unseen_frames_;
  for (int key = kFirstKeyCode; key <= kLastKeyCode; ++key)
    if (!OnlySteers(key) && IsKeyHeld(platform_, key)) held_.push_back(key);
}

MenuOpening::~MenuOpening() {
  ui_.MenuFramesUnseen = 0;
}

void MenuOpening::AfterFrame() {
  InputState& in = platform_.Input;
  // A press of a key still down at the last look is one of its repeats: the
  // release is looked for only after the press is judged, so that a repeat
  // that came just before the key was let go is dropped too.
  if (std::find(held_.begin(), held_.end(), in.LastKey) != held_.end()) in.LastKey = vk::kNone;
  std::erase_if(held_, [this](int key) { return !IsKeyHeld(platform_, key); });
  if (shown_ < unseen_frames_) {
    ++shown_;
    DropUnseenAnswers(in);
  }
  ui_.MenuFramesUnseen = unseen_frames_ - shown_;
}

void HoldScriptForMenus(Game& game) {
  auto* device = dynamic_cast<HeadlessBackend*>(game.platform.Device.get());
  if (device == nullptr) return;
  device->HoldScriptWhile([&game] { return game.ui.MenuFramesUnseen > 0; });
}

}  // namespace kv
