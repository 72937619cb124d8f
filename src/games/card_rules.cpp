#include "games/card_rules.h"

#include <array>
#include <utility>

#include "util/dice.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr int kSuitCount = 4;
constexpr int kSuperCardBonus = 13;
constexpr int kAceHigh = 14;
constexpr int kMagicTwoValue = 15;
constexpr int kGlassSevenValue = 16;
constexpr int kStackX = 290;
constexpr int kStackY = 130;

bool IsSuperRank(int rank) {
  switch (rank) {
    case 1:
    case 2:
    case 5:
    case 7:
    case 8:
    case 9:
    case 10:
      return true;
    default:
      return false;
  }
}

bool RuleOn(const CardTable& table, int rank) {
  return rank >= 1 && rank <= kSpecialCardRuleCount && table.SpecialCardRules[rank];
}

}  // namespace

void BuildDeck(CardTable& table, Dice& rules, Dice* looks, bool shuffle) {
  if (looks != nullptr) table.CardBackStyle = looks->RollDice(4, 1);
  std::array<ShitheadCard, kCardCount> working{};
  for (int rank = 1; rank <= kKing; ++rank)
    for (int suit = 1; suit <= kSuitCount; ++suit)
      working[At((rank - 1) * kSuitCount + suit - 1)] = ShitheadCard{.Rank = rank, .Suit = suit};
  if (!shuffle) {
    for (int slot = 1; slot <= kCardCount; ++slot) table.ShitheadDeck[slot] = working[At(slot - 1)];
    return;
  }
  for (int slot = 1; slot <= kCardCount; ++slot) {
    int pick = 0;
    do {
      pick = rules.RollDice(kCardCount, 1);
    } while (working[At(pick - 1)].Rank == 0);
    ShitheadCard& card = table.ShitheadDeck[slot];
    card = working[At(pick - 1)];
    if (looks != nullptr) {
      card.X = looks->RollDice(10, 1);
      card.Y = looks->RollDice(10, 1);
    }
    working[At(pick - 1)].Rank = 0;
  }
}

ShitheadCard DrawFromDeck(CardTable& table) {
  for (int slot = kCardCount; slot >= 1; --slot) {
    ShitheadCard& card = table.ShitheadDeck[slot];
    if (card.Rank > 0) {
      ShitheadCard drawn = card;
      card.Rank = 0;
      return drawn;
    }
  }
  return {};
}

int CountDeck(const CardTable& table) {
  int n = 0;
  for (const ShitheadCard& card : table.ShitheadDeck) n += card.Rank > 0 ? 1 : 0;
  return n;
}

int CountStack(const CardTable& table) {
  int n = 0;
  for (const ShitheadCard& card : table.ShitheadStack) n += card.Rank > 0 ? 1 : 0;
  return n;
}

int CountHand(const CardTable& table, int seat) {
  int n = 0;
  for (const ShitheadCard& card : table.ShitheadSeats[seat].Hand) n += card.Rank > 0 ? 1 : 0;
  return n;
}

bool SortsPlain(const CardTable& table, int seat) {
  return seat == table.PlainValueSeat;
}

int CardValue(const CardTable& table, int rank, bool plain) {
  if (plain) return rank == kAce ? kAceHigh : rank;
  int value = rank;
  if (rank == kAce) value = kAceHigh;
  if (rank == kTwo && RuleOn(table, kTwo)) value = kMagicTwoValue;
  if (rank == kSeven && RuleOn(table, kSeven)) value = kGlassSevenValue;
  if (table.SuperCards && IsSuperRank(rank) && RuleOn(table, rank)) value += kSuperCardBonus;
  return value;
}

// The held cards come first in their order, the empty places after them in
// theirs, and the held cards are then ordered by value, equal values keeping
// their order: the order repeated swaps of a card with a higher card or an
// empty place ahead of it settle on. Gathering the held cards first and
// sorting only them gives that order at the cost of the few cards a hand
// holds, not of its 52 places.
void SortHand(CardTable& table, int seat) {
  const bool plain = SortsPlain(table, seat);
  auto& cards = table.ShitheadSeats[seat].Hand.items;
  std::size_t held = 0;
  std::size_t end = 0;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (cards[i].Rank == 0) continue;
    ++held;
    end = i + 1;
  }
  if (end > held) {
    const auto places = cards;
    std::size_t to_held = 0;
    std::size_t to_empty = held;
    for (const ShitheadCard& card : places) cards[card.Rank > 0 ? to_held++ : to_empty++] = card;
  }
  std::array<int, kCardCount> keys;
  for (std::size_t i = 0; i < held; ++i) keys[i] = CardValue(table, cards[i].Rank, plain);
  for (std::size_t i = 1; i < held; ++i) {
    const int key = keys[i];
    if (keys[i - 1] <= key) continue;
    const ShitheadCard card = cards[i];
    std::size_t at = i;
    for (; at > 0 && keys[at - 1] > key; --at) {
      cards[at] = cards[at - 1];
      keys[at] = keys[at - 1];
    }
    cards[at] = card;
    keys[at] = key;
  }
}

void DeselectCards(CardTable& table, int seat) {
  ShitheadSeat& s = table.ShitheadSeats[seat];
  for (ShitheadCard& card : s.Hand) card.IsSelected = false;
  for (ShitheadCard& card : s.TopCards) card.IsSelected = false;
}

void PickUpStack(CardTable& table, int seat) {
  auto& hand = table.ShitheadSeats[seat].Hand;
  int next = CountHand(table, seat) + 1;
  for (ShitheadCard& card : table.ShitheadStack) {
    if (card.Rank == 0) continue;
    hand[next++] = card;
    card.Rank = 0;
  }
  ClearStack(table);
  SortHand(table, seat);
}

bool AnyHandCardSelected(const CardTable& table, int seat) {
  const auto& hand = table.ShitheadSeats[seat].Hand;
  const int count = CountHand(table, seat);
  for (int i = 1; i <= count; ++i)
    if (hand[i].Rank > 0 && hand[i].IsSelected) return true;
  return false;
}

bool AnyTopCardSelected(const CardTable& table, int seat) {
  for (const ShitheadCard& card : table.ShitheadSeats[seat].TopCards)
    if (card.Rank > 0 && card.IsSelected) return true;
  return false;
}

void ClearStack(CardTable& table) {
  for (ShitheadCard& card : table.ShitheadStack) card = ShitheadCard{};
}

int StackHeight(const CardTable& table) {
  int height = 0;
  while (height < kCardCount && table.ShitheadStack[height + 1].Rank > 0) ++height;
  return height;
}

int StackTopValue(const CardTable& table) {
  for (int slot = StackHeight(table); slot >= 1; --slot) {
    const int rank = table.ShitheadStack[slot].Rank;
    if (rank != kSeven) return rank;
  }
  return 0;
}

bool CanPlayCard(const CardTable& table, int value_to_beat, int rank) {
  if (rank == 0) return false;
  bool playable = false;
  if (RuleOn(table, kNine) && value_to_beat == kNine) {
    playable = rank >= 2 && rank <= kNine;
  } else {
    playable = rank >= value_to_beat || rank == kAce;
  }
  if (RuleOn(table, kAce) && value_to_beat == kAce && rank != kAce) playable = false;
  if ((rank == kTwo || rank == kSeven) && RuleOn(table, rank)) playable = true;
  if (table.SuperCards && RuleOn(table, rank) && IsSuperRank(rank)) playable = true;
  return playable;
}

std::string CardName(int rank, int count, bool no_article) {
  static const std::array<const char*, 14> kNames = {
      "Nought", "Ace", "", "", "", "", "", "", "", "", "", "Jack", "Queen", "King"};
  const std::string base = rank >= 2 && rank <= kTen
                               ? NumberText(rank)
                               : std::string(kNames[At(rank < 0 || rank > kKing ? 0 : rank)]);
  if (count == 1) {
    if (no_article) return base;
    return (rank == kAce || rank == kEight ? "an " : "a ") + base;
  }
  return NumberWords(count, "-") + " " + base + "s";
}

bool HasTopCards(const CardTable& table, int seat) {
  for (const ShitheadCard& card : table.ShitheadSeats[seat].TopCards)
    if (card.Rank > 0) return true;
  return false;
}

bool HasFaceDownCards(const CardTable& table, int seat) {
  for (const ShitheadCard& card : table.ShitheadSeats[seat].FaceDown)
    if (card.Rank > 0) return true;
  return false;
}

int CountPlayersIn(const CardTable& table) {
  int n = 0;
  for (const ShitheadSeat& seat : table.ShitheadSeats) n += seat.InGame ? 1 : 0;
  return n;
}

int FindTenInHand(const CardTable& table, int seat) {
  const auto& hand = table.ShitheadSeats[seat].Hand;
  for (int slot = kCardCount; slot >= 1; --slot)
    if (hand[slot].Rank == kTen) return slot;
  return 0;
}

std::string OrdinalWord(int n) {
  static const std::array<const char*, 5> kWords = {"first", "second", "third", "fourth", "fifth"};
  return n >= 1 && n <= 5 ? kWords[At(n - 1)] : "";
}

void PlaceOnStack(CardTable& table, ShitheadCard& from, Dice* looks) {
  ShitheadCard& to = table.ShitheadStack[StackHeight(table) + 1];
  to = from;
  to.X = kStackX;
  to.Y = kStackY;
  if (looks != nullptr) {
    to.X += looks->RollDice(10, 1);
    to.Y += looks->RollDice(10, 1);
  }
  to.IsSelected = false;
  from = ShitheadCard{};
}

}  // namespace kv
