#pragma once

#include "games/card_engine.h"

namespace kv {

struct Game;

// The player's seat at the card table: the three input loops (choosing top
// cards at the deal, playing from the hand, playing top or face-down cards)
// with the keyboard, the mouse and the wheel, the pause menu and the ace
// menu. The loops keep their cursor and scroll values in
// game.card_table.Screen so that a frame hook can follow them.
class PlayerSeat : public CardSeatController {
 public:
  explicit PlayerSeat(Game& game) : game_(game) {}
  bool ChooseTopCards(CardTable& table, int seat) override;
  CardAction ChooseAction(CardTable& table, int seat) override;
  int ChooseAceSeat(CardTable& table, int seat) override;

 private:
  CardAction HandLoop(CardTable& table);
  CardAction TableLoop(CardTable& table);
  Game& game_;
};

// Whether the pause menu's "Quit Game" was chosen.
bool ShowCardPauseMenu(Game& game);

// The refusal of a card that cannot be played on the value to beat.
std::string RefusalText(const CardTable& table);

}  // namespace kv
