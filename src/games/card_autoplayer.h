#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "games/card_engine.h"
#include "model/card_table.h"
#include "util/dice.h"

namespace kv {

struct Game;

// Plays the player's seat of the real card table from a frame hook: after
// each presented frame it reads game.card_table and presses the keys, or
// clicks the cards and the stack, that make the computer policy's choice
// for seat 1. Its choices draw from dice of its own, so the game's rolls
// stay those a player making the same choices would cause. Messages and
// menus it answers with Enter (a menu: its first entry).
class CardAutoplayer {
 public:
  CardAutoplayer(Game& game, std::uint32_t seed, bool use_mouse = false)
      : game_(game), dice_(seed), use_mouse_(use_mouse) {}

  // Call once per presented frame; true when it acted on the card table.
  bool OnFrame();

  // Told each input it gives as a line of an input script ("key 13",
  // "click left 320 240", "wheel -120"), so that the real program can be
  // given the same game to play.
  std::function<void(const std::string& command)> on_input;

 private:
  struct Planned {
    int rank = 0;
    int suit = 0;
  };
  enum class Phase { kChoosing, kAnswering, kAnsweredYes };

  void Plan();
  bool MessageOverLoop() const;
  void Press(int key);
  void Click(int region);
  void Wheel(int notches);
  void Deal();
  bool ChooseNextPlannedCard();
  void AnswerGambling();
  void Hand();
  void Table();
  void AceMenu();
  // Moves the strip cursor toward the hand slot; true when it is there.
  bool ReachStripSlot(int slot);

  Game& game_;
  Dice dice_;
  bool use_mouse_;
  CardLoop seen_loop_ = CardLoop::kNone;
  CardAction action_;
  std::vector<Planned> cards_;  // in the order to choose them
  std::vector<int> top_slots_;
  Phase phase_ = Phase::kChoosing;
  bool yes_pressed_ = false;
  int ace_downs_ = -1;  // Downs still to press in the ace menu; -1 before it
};

}  // namespace kv
