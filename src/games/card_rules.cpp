/*
 * Works the cards of one CardTable through functions that keep no state of their own. A place with
 * Rank 0 is empty, and deck, stack and hands are expected to be filled from slot 1 without gaps,
 * because several functions read by count or height. BuildDeck fills the deck, DrawFromDeck
 * empties it from its highest held slot, PlaceOnStack moves a card to the pile and PickUpStack
 * moves the pile into a hand. StackTopValue yields the rank CanPlayCard tests a play against,
 * while CardValue serves the order of a hand. Taking a card from a hand leaves a gap, which
 * SortHand closes.
 */
#include "games/card_rules.h"

#include <algorithm>
#include <array>
#include <utility>

#include "util/dice.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr int kSuitCount = 4;
// Large enough to lift each super card over the cards without the bonus: the lowest, a five, gets
// 5 + 13 = 18, past the ace's 14.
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

// The range test comes first, so a rank outside the rules, such as the 0 of an empty place, reads
// as "no rule" instead of indexing the row.
bool RuleOn(const CardTable& table, int rank) {
  return rank >= 1 && rank <= kSpecialCardRuleCount && table.SpecialCardRules[rank];
}

// The cards in 52 places, four places a step: the counts run every turn.
int CountHeld(const std::array<ShitheadCard, kCardCount>& places) {
  static_assert(kCardCount % 4 == 0);
  int a = 0;
  int b = 0;
  int c = 0;
  int d = 0;
  for (std::size_t i = 0; i < places.size(); i += 4) {
    a += places[i].Rank != 0 ? 1 : 0;
    b += places[i + 1].Rank != 0 ? 1 : 0;
    c += places[i + 2].Rank != 0 ? 1 : 0;
    d += places[i + 3].Rank != 0 ? 1 : 0;
  }
  return a + b + c + d;
}

// One past the last of 52 places that holds a card (0: none does), four
// empty places a step from the end: hands, deck and stack are mostly empty
// places.
std::size_t EndOfHeld(const std::array<ShitheadCard, kCardCount>& places) {
  // With six cards held from the start, the steps of four go from 52 down to 8 and stop there, as
  // places 4 and 5 hold cards; the single steps then bring the end from 8 to 6.
  std::size_t end = places.size();
  while (end >= 4 && (places[end - 1].Rank | places[end - 2].Rank | places[end - 3].Rank |
                      places[end - 4].Rank) == 0)
    end -= 4;
  while (end > 0 && places[end - 1].Rank == 0) --end;
  return end;
}

}  // namespace

// The shuffle rolls again until it hits a card still in `working`, so the number of rule rolls
// differs from deal to deal, and a change to this loop shifts all later rolls of a seeded game.
// Without a shuffle no rule is rolled, and the cards lie by rank and then suit, from the ace of
// suit 1 in slot 1 to the king of suit 4 in slot 52.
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
    // The zero rank is what the loop above rejects; it is set after the copy, or the deck would
    // receive an empty place.
    working[At(pick - 1)].Rank = 0;
  }
}

ShitheadCard DrawFromDeck(CardTable& table) {
  const std::size_t end = EndOfHeld(table.ShitheadDeck.items);
  if (end == 0) return {};
  ShitheadCard& card = table.ShitheadDeck.items[end - 1];
  const ShitheadCard drawn = card;
  // Clearing the rank alone makes the slot empty, while its suit stays behind. Taking the highest
  // held slot keeps the deck free of gaps.
  card.Rank = 0;
  return drawn;
}

int CountDeck(const CardTable& table) {
  return CountHeld(table.ShitheadDeck.items);
}

int CountStack(const CardTable& table) {
  return CountHeld(table.ShitheadStack.items);
}

int CountHand(const CardTable& table, int seat) {
  return CountHeld(table.ShitheadSeats[seat].Hand.items);
}

bool SortsPlain(const CardTable& table, int seat) {
  return seat == table.PlainValueSeat;
}

// The plain order only lifts the ace over the king. Otherwise a two under its rule counts 15 and a
// seven 16, and a super card under its rule gets the bonus on top: a two then counts 15 + 13 = 28,
// a ten 10 + 13 = 23, and a king stays at 13.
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
  const std::size_t end = EndOfHeld(cards);
  std::size_t held = 0;
  for (std::size_t i = 0; i < end; ++i) held += cards[i].Rank > 0 ? 1 : 0;
  if (end > held) {
    // Only the places up to the last card change: the held cards move to
    // the front, the empty places among them behind, as the empty places
    // after the last card already are.
    std::array<ShitheadCard, kCardCount> places;
    std::copy_n(cards.begin(), end, places.begin());
    // For a nine, an empty place and a four, `held` is 2: the nine goes to index 0, the empty
    // place to index 2 and the four to index 1.
    std::size_t to_held = 0;
    std::size_t to_empty = held;
    for (std::size_t i = 0; i < end; ++i)
      cards[places[i].Rank > 0 ? to_held++ : to_empty++] = places[i];
  }
  std::array<int, kCardCount> keys;
  for (std::size_t i = 0; i < held; ++i) keys[i] = CardValue(table, cards[i].Rank, plain);
  // Values 14, 3, 3 become 3, 14, 3 and then 3, 3, 14. The strict comparison stops at an equal
  // value, which keeps equal cards in their order, and the keys must move along with their cards.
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
  auto& hand = s.Hand.items;
  static_assert(kCardCount % 4 == 0);
  for (std::size_t i = 0; i < hand.size(); i += 4) {
    hand[i].IsSelected = false;
    hand[i + 1].IsSelected = false;
    hand[i + 2].IsSelected = false;
    hand[i + 3].IsSelected = false;
  }
  for (ShitheadCard& card : s.TopCards) card.IsSelected = false;
}

// Cards are appended after the last held one, so the hand must have no gaps, or held cards would
// be overwritten. The final sort restores the order the hand is kept in; an empty stack only leads
// to that sort.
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

// Looks through sevens to the card beneath: a nine with two sevens on it still gives 9. An empty
// stack, or one of sevens alone, gives 0, which any card can meet.
int StackTopValue(const CardTable& table) {
  for (int slot = StackHeight(table); slot >= 1; --slot) {
    const int rank = table.ShitheadStack[slot].Rank;
    if (rank != kSeven) return rank;
  }
  return 0;
}

// Compares raw ranks, with the ace as 1, and lets later lines overrule earlier ones. On a nine
// under its rule a four passes and a king fails, but a two or seven under its rule passes on
// anything, as does a super card under its own.
bool CanPlayCard(const CardTable& table, int value_to_beat, int rank) {
  if (rank == 0) return false;
  bool playable = false;
  if (RuleOn(table, kNine) && value_to_beat == kNine) {
    playable = rank >= 2 && rank <= kNine;
  } else {
    playable = rank >= value_to_beat || rank == kAce;
  }
  // An ace to beat is rank 1, which every card would meet, so its rule has to refuse the other
  // ranks here, before the exceptions below let some of them back in.
  if (RuleOn(table, kAce) && value_to_beat == kAce && rank != kAce) playable = false;
  if ((rank == kTwo || rank == kSeven) && RuleOn(table, rank)) playable = true;
  if (table.SuperCards && RuleOn(table, rank) && IsSuperRank(rank)) playable = true;
  return playable;
}

// The blank names stand for ranks 2 to 10, which take the NumberText branch; a rank outside 0 to
// 13 falls back to "Nought". `no_article` matters for a count of 1 only, as any other count gives
// a number and a plural.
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

// Searches from the highest slot, so with several tens in the hand the last one is returned; 0
// means there is none.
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
  // The mark must not travel with the card, or a hand that picks the pile up would hold cards
  // already chosen.
  to.IsSelected = false;
  from = ShitheadCard{};
}

}  // namespace kv
