#pragma once

#include <vector>

#include "platform/input_state.h"

namespace kv {

struct Game;
struct Platform;
struct UiState;

// The first frames of every menu take no key that answers it and no click.
// A menu opens while the player may still be pressing keys for what came
// before it (the words a character said, a message, a question, the menu
// before it, the command menu's bars and clock): a player needs about a
// quarter of a second to see a menu that has just opened (a quick reaction
// to a sight takes a fifth to a quarter of one), so an answer that reaches it
// sooner was meant for what came before, and would choose from a menu never
// seen. Eight frames of a menu's 0.03 s, counted as they are shown: 0.24 s.
inline constexpr int kUnseenMenuFrames = 8;

// Keys that only move a highlight or an amount in any menu or question, and
// never choose or cancel: a player who knows the answers steers before the
// menu is fully seen, and such a key cannot cost anything.
bool OnlySteers(int key);

// Drops what would answer a menu that came before it could be seen: every
// key but those that only steer, typed characters and clicks. The pointer's
// place and the wheel, which only move the highlight, stay.
void DropUnseenAnswers(InputState& in);

// Every menu and question, from its opening to its answer. It drops what
// answers a menu in its unseen frames, and a key that was down as it opened
// answers nothing until it has been let go: a window passes a held key's
// repeats on as presses, so a key held through the words before would
// otherwise answer by its repeats. A held key that only steers keeps moving
// the highlight. It keeps UiState::MenuFramesUnseen.
// A menu has the unseen frames and the held keys. A question has only the
// held keys: one waiting as it is put may answer it, and its answer on
// Enter is NO.
enum class Opens { kMenu, kQuestion };

class MenuOpening {
 public:
  MenuOpening(Platform& platform, UiState& ui, Opens opens = Opens::kMenu);
  ~MenuOpening();
  MenuOpening(const MenuOpening&) = delete;
  MenuOpening& operator=(const MenuOpening&) = delete;

  // After each frame shown, before the input is read.
  void AfterFrame();

 private:
  Platform& platform_;
  UiState& ui_;
  int unseen_frames_;
  int shown_ = 0;
  // Keys down at the opening and not yet seen let go.
  std::vector<int> held_;
};

// On the headless device, the scripted player (the input script and the
// frame hook) waits to see a menu, as a player does: nothing is given while
// the menu on show still drops keys, unless the script hurries
// (HeadlessBackend::HoldScriptWhile). Elsewhere it does nothing.
void HoldScriptForMenus(Game& game);

}  // namespace kv
