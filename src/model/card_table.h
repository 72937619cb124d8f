#pragma once

#include <string>

#include "records/one_based_array.h"

namespace kv {

// The card game's shared state: the script verbs seat the players and set
// the house rules; every game rebuilds the cards, the game state and the
// input loops' screen values, which stay readable between frames so that a
// frame hook can follow the game.

inline constexpr int kShitheadSeatCount = 5;
inline constexpr int kSpecialCardRuleCount = 13;
inline constexpr int kCardCount = 52;
inline constexpr int kTableCardSlots = 3;  // face-down and top cards per seat

struct ShitheadCard {
  int Rank = 0;  // 0 = an empty slot; 1 = ace .. 13 = king
  int Suit = 0;  // 1 to 4
  int X = 0;
  int Y = 0;
  bool IsSelected = false;
  friend bool operator==(const ShitheadCard&, const ShitheadCard&) = default;
};

struct ShitheadSeat {
  std::string Name;
  bool InGame = false;  // a filled seat that has not gone out
  OneBased<ShitheadCard, kCardCount> Hand;
  OneBased<ShitheadCard, kTableCardSlots> FaceDown;
  OneBased<ShitheadCard, kTableCardSlots> TopCards;
  int LabelX = 0;
  int LabelY = 0;
};

// Which of the player's input loops is running, if any.
enum class CardLoop { kNone, kDeal, kHand, kTable };

// What the input loops show; kept with the table so that a driver reads
// where the cursor is.
struct CardScreenValues {
  CardLoop Loop = CardLoop::kNone;
  int Cursor = 1;
  int Offset = 0;
  int ScrollDirection = 0;
  int Pulse = 255;
  int ChosenCount = 0;
};

struct CardTable {
  OneBased<ShitheadSeat, kShitheadSeatCount> ShitheadSeats;  // seat 1 is the player
  OneBased<ShitheadCard, kCardCount> ShitheadDeck;           // the top is the highest occupied slot
  OneBased<ShitheadCard, kCardCount> ShitheadStack;          // slot 1 is the bottom
  int CardBackStyle = 1;
  // The seat whose hand sorts by the plain values (the player's); 0 for a
  // table of computers only.
  int PlainValueSeat = 1;

  bool GamblingRule = false;
  bool BurnForNothing = false;
  bool SuperCards = false;
  bool FirstOutEnds = true;
  bool DoubleTheAnte = false;
  bool NoDraw = false;
  bool TopCardDraw = false;
  bool OneAtATime = false;
  OneBased<bool, kSpecialCardRuleCount> SpecialCardRules;

  // The game in progress.
  int CurrentSeat = 1;
  int PlayDirection = 1;
  int ValueToBeat = 0;
  int GroupRank = 0;
  int GroupCount = 0;
  int SevensJoined = 0;
  bool AnotherTurn = false;
  int StartingPlayers = 0;
  int GameResult = 0;

  CardScreenValues Screen;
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
