/*
 * Lays out a card table for the tests and stands in for the two parts a game talks to, its display
 * and its players. CardFixture fills the table from lists of ranks, and the recorder turns
 * messages and sounds into one ordered list of lines. The scripted seat replays prepared turns,
 * marking cards on the table as it goes. House rules that affect sorting must be set before a hand
 * is laid, since the hand is sorted at once.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "games/card_engine.h"
#include "games/card_rules.h"
#include "model/card_table.h"
#include "util/dice.h"

namespace kv::testing_cards {

// A table with the default rules and the named seats in the game, and
// helpers that lay cards by rank (suits taken in turn so no two cards of a
// rank share a suit).
struct CardFixture {
  CardTable table;
  Dice rules{7};
  Dice looks{8};
  // Indexed by rank, 1 to 13, and carried on from one helper to the next. After a seven in a hand,
  // a seven on the stack gets suit 2; a fifth card of a rank comes back to suit 1.
  int next_suit[14] = {};

  CardFixture(std::initializer_list<int> seats_in = {1, 2}) {
    ResetHouseRules(table);
    for (int s : seats_in) {
      table.ShitheadSeats[s].InGame = true;
      table.ShitheadSeats[s].Name = s == 1 ? "Ada" : "Bot" + std::to_string(s);
    }
  }
  ShitheadCard Card(int rank) {
    const int suit = next_suit[rank] % 4 + 1;
    ++next_suit[rank];
    return ShitheadCard{.Rank = rank, .Suit = suit};
  }
  void Hand(int seat, std::vector<int> ranks) {
    auto& hand = table.ShitheadSeats[seat].Hand;
    for (auto& c : hand) c = {};
    for (std::size_t i = 0; i < ranks.size(); ++i) hand[i + 1] = Card(ranks[i]);
    // Slots follow the sorted order, not the order of the list, so a scripted turn must name slots
    // as they stand after this.
    SortHand(table, seat);
  }
  void Top(int seat, std::vector<int> ranks) {
    auto& s = table.ShitheadSeats[seat];
    // Slots past the end of the list are cleared, and ranks after the third are ignored.
    for (std::size_t i = 0; i < 3; ++i)
      s.TopCards[i + 1] = i < ranks.size() ? Card(ranks[i]) : ShitheadCard{};
  }
  void FaceDown(int seat, std::vector<int> ranks) {
    auto& s = table.ShitheadSeats[seat];
    for (std::size_t i = 0; i < 3; ++i)
      s.FaceDown[i + 1] = i < ranks.size() ? Card(ranks[i]) : ShitheadCard{};
  }
  // The stack from the bottom.
  void Stack(std::vector<int> ranks) {
    ClearStack(table);
    for (std::size_t i = 0; i < ranks.size(); ++i) table.ShitheadStack[i + 1] = Card(ranks[i]);
  }
  void Deck(std::vector<int> ranks) {
    for (auto& c : table.ShitheadDeck) c = {};
    for (std::size_t i = 0; i < ranks.size(); ++i) table.ShitheadDeck[i + 1] = Card(ranks[i]);
  }
  std::vector<int> HandRanks(int seat) const {
    std::vector<int> out;
    for (const auto& c : table.ShitheadSeats[seat].Hand)
      if (c.Rank > 0) out.push_back(c.Rank);
    return out;
  }
  std::vector<int> StackRanks() const {
    std::vector<int> out;
    for (const auto& c : table.ShitheadStack)
      if (c.Rank > 0) out.push_back(c.Rank);
    return out;
  }
};

// Keeps every message and sound the engine shows, in order.
class RecordingPresentation : public CardPresentation {
 public:
  std::vector<std::string> lines;
  bool ShowsText() const override { return true; }
  void Message(const std::string& text) override { lines.push_back(text); }
  void Sound(CardSound sound) override {
    // Indexed by the value of CardSound, so the order here must match that enum.
    static const char* kNames[] = {"move", "noway", "speak",       "attack", "fanfare",
                                   "fire", "stars", "forcefield2", "back"};
    lines.push_back(std::string("sound ") + kNames[static_cast<int>(sound)]);
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.rfind("sound ", 0) != 0) out.push_back(l);
    return out;
  }
};

// Plays the choices it is given, one a turn; marks the named hand slots or
// top slots first.
class ScriptedSeat : public CardSeatController {
 public:
  struct Turn {
    CardAction action;
    std::vector<int> hand_slots;
    std::vector<int> top_slots;
  };
  std::vector<Turn> turns;
  std::vector<int> ace_choices;
  std::size_t next = 0;
  std::size_t next_ace = 0;

  bool ChooseTopCards(CardTable& table, int seat) override {
    auto& hand = table.ShitheadSeats[seat].Hand;
    for (std::size_t i = 4; i <= 6; ++i) hand[i].IsSelected = true;
    return true;
  }
  CardAction ChooseAction(CardTable& table, int seat) override {
    // Running past the script throws std::out_of_range instead of repeating a turn.
    const Turn& turn = turns.at(next++);
    auto& s = table.ShitheadSeats[seat];
    table.ValueToBeat = StackTopValue(table);
    table.GroupRank = table.GroupCount = table.SevensJoined = 0;
    for (int slot : turn.hand_slots) {
      auto& card = s.Hand[slot];
      card.IsSelected = true;
      // A seven marked after another rank joins that group: 9, 9, 7 gives GroupRank 9, GroupCount
      // 2, SevensJoined 1. Marked first, it counts in the group instead, and the next card's rank
      // replaces it.
      if (card.Rank == 7 && table.GroupRank != 0 && table.GroupRank != 7) {
        ++table.SevensJoined;
      } else {
        table.GroupRank = card.Rank;
        ++table.GroupCount;
      }
    }
    for (int slot : turn.top_slots) {
      auto& card = s.TopCards[slot];
      card.IsSelected = true;
      table.GroupRank = card.Rank;
      ++table.GroupCount;
    }
    return turn.action;
  }
  int ChooseAceSeat(CardTable&, int) override { return ace_choices.at(next_ace++); }
};

}  // namespace kv::testing_cards
