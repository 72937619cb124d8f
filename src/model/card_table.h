#pragma once

#include <string>

#include "records/one_based_array.h"

namespace kv {

// The card game's shared state: the script verbs seat the players and set
// the house rules, the card table reads them.

inline constexpr int kShitheadSeatCount = 5;
inline constexpr int kSpecialCardRuleCount = 13;

struct ShitheadSeat {
  std::string Name;
  bool InGame = false;
};

struct CardTable {
  OneBased<ShitheadSeat, kShitheadSeatCount> ShitheadSeats;  // seat 1 is the player

  bool GamblingRule = false;
  bool BurnForNothing = false;
  bool SuperCards = false;
  bool FirstOutEnds = true;
  bool DoubleTheAnte = false;
  bool NoDraw = false;
  bool TopCardDraw = false;
  bool OneAtATime = false;
  OneBased<bool, kSpecialCardRuleCount> SpecialCardRules;
};

// The house rules every game starts from.
inline void ResetHouseRules(CardTable& table) {
  table.GamblingRule = false;
  table.BurnForNothing = false;
  table.SuperCards = false;
  table.FirstOutEnds = true;
  table.DoubleTheAnte = false;
  table.NoDraw = false;
  table.TopCardDraw = false;
  table.OneAtATime = false;
  for (bool& rule : table.SpecialCardRules) rule = true;
}

}  // namespace kv
