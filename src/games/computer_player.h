#pragma once

#include "games/card_engine.h"
#include "model/card_table.h"

namespace kv {

class Dice;

// The computer's choices at the card table: greedy, always its cheapest
// legal cards by its own values, which rank the special cards above the
// king so that it keeps them for later. Each is a function of the table and
// the rules' dice.

// Moves three of the seat's most valuable hand cards (slots 4 to 6 of its
// sorted hand) to its top cards in a random order.
void ComputerChooseTopCards(CardTable& table, int seat, Dice& dice);

// Marks the chosen cards and sets the group on the table; names the action.
CardAction ComputerChooseAction(CardTable& table, int seat, Dice& dice);

// The seat that plays after the seat's ace: never one out of the game, the
// seat itself only when it can follow an ace at once.
int ComputerChooseAceSeat(const CardTable& table, int seat, Dice& dice);

class ComputerSeat : public CardSeatController {
 public:
  explicit ComputerSeat(Dice& dice) : dice_(dice) {}
  bool ChooseTopCards(CardTable& table, int seat) override {
    ComputerChooseTopCards(table, seat, dice_);
    return true;
  }
  CardAction ChooseAction(CardTable& table, int seat) override {
    return ComputerChooseAction(table, seat, dice_);
  }
  int ChooseAceSeat(CardTable& table, int seat) override {
    return ComputerChooseAceSeat(table, seat, dice_);
  }

 private:
  Dice& dice_;
};

}  // namespace kv
