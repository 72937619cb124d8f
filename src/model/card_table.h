#pragma once

#include <array>
#include <string>
#include <string_view>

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

// A game's result is the player's rank, from 1 (the Shithead) to the number
// of players (out first). Until the game ends it is kNoCardGameResult; a game
// whose table came round again just as it was ends kDrawnCardGame: no place
// is decided, and the ante goes back. The two differ, so that a game that
// ends without a result is never taken for a draw.
inline constexpr int kNoCardGameResult = 0;
inline constexpr int kDrawnCardGame = -1;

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
  int GameResult = kNoCardGameResult;

  CardScreenValues Screen;
};

// One house rule: the table's field, the value every game starts from, the
// menu's label and help, and the word the simulation and the inspector name
// it by. A rule is in play while its field differs from its start ("To The
// Bitter End" is in play while FirstOutEnds is off).
struct HouseRuleInfo {
  bool CardTable::*field;
  bool start;
  std::string_view label;
  std::string_view help;
  std::string_view word;
  bool changes_play = true;  // false: it changes only the stakes
};

// In the menu's order.
inline constexpr std::array kHouseRuleInfos = {
    HouseRuleInfo{&CardTable::FirstOutEnds, true, "To The Bitter End",
                  "The game is played until only one player remains. Players are awarded a "
                  "decreasing share of the pot in the order in which they leave the game.",
                  "bitter-end"},
    HouseRuleInfo{
        &CardTable::GamblingRule, false, "The Gambling Rule",
        "Players can choose to play the top card of the deck instead of a card from their hand!",
        "gambling"},
    HouseRuleInfo{&CardTable::SuperCards, false, "Super Cards",
                  "All special cards can be played on any stack!", "super"},
    HouseRuleInfo{&CardTable::BurnForNothing, false, "Burn For Nothing",
                  "Players do not get an extra turn for burning the stack!", "burn-for-nothing"},
    HouseRuleInfo{&CardTable::NoDraw, false, "No Draw",
                  "Cards are not drawn from the deck to replenish players' hands!", "no-draw"},
    HouseRuleInfo{&CardTable::DoubleTheAnte, false, "Double The Ante!",
                  "The ante for this match is doubled!", "double-ante", false},
    HouseRuleInfo{&CardTable::TopCardDraw, false, "Top Card Draw",
                  "Top-Cards which would not be a legal play can be drawn and added to the "
                  "player's hand when picking up!",
                  "top-card-draw"},
    HouseRuleInfo{&CardTable::OneAtATime, false, "One At A Time",
                  "Top-Cards can only be played one at a time, regardless of value!",
                  "one-at-a-time"},
};

inline bool HouseRuleInPlay(const CardTable& table, const HouseRuleInfo& rule) {
  return table.*rule.field != rule.start;
}

// One special card rule, in play from the start of every game: the rank it
// gives a power, the menu's label and help, and the word that takes it out
// of play.
struct SpecialCardInfo {
  int rank;
  std::string_view label;
  std::string_view help;
  std::string_view word;
};

// In the menu's order.
inline constexpr std::array kSpecialCardInfos = {
    SpecialCardInfo{2, "Magic Two",
                    "Twos can be played on any stack, regardless of the value of the top card.",
                    "no-two"},
    SpecialCardInfo{5, "Five Reverses Play",
                    "Fives reverse the direction of play once for each five played to the stack.",
                    "no-five"},
    SpecialCardInfo{7, "The Glass Card",
                    "Sevens always have the value of the top card of the stack when in hand, and "
                    "of the card beneath them when in the stack.",
                    "no-glass"},
    SpecialCardInfo{8, "Eight Skips A Turn",
                    "Eights skip one player's turn in the direction of play for each eight played.",
                    "no-eight"},
    SpecialCardInfo{9, "Under A Nine!",
                    "When the top card of the stack is a nine, the next player must play a card "
                    "of a lower value, rather than a higher value as usual.",
                    "no-nine"},
    SpecialCardInfo{10, "Ten Burns The Stack",
                    "When a ten is played, the stack is burned, just as if four successive cards "
                    "of a kind had been played.",
                    "no-ten"},
    SpecialCardInfo{1, "You're Aced!",
                    "When a player plays an ace, they can choose which player takes the next turn.",
                    "no-ace"},
};

// The house rules every game starts from.
inline void ResetHouseRules(CardTable& table) {
  for (const HouseRuleInfo& rule : kHouseRuleInfos) table.*rule.field = rule.start;
  for (bool& rule : table.SpecialCardRules) rule = true;
}

}  // namespace kv
