/*
 * Chooses a computer seat's move by marking cards on the table and returning the action that uses
 * them. A turn looks first at the hand, then at the top cards, then at the face-down cards, and
 * takes the first of these that still holds a card. The marks and the group fields (GroupRank,
 * GroupCount, SevensJoined) are part of the answer, so they must agree with the action returned.
 * Random picks roll again until they hit a usable slot or seat, so each needs at least one to
 * exist.
 */
#include "games/computer_player.h"

#include <utility>

#include "games/card_rules.h"
#include "util/dice.h"
#include "util/game_error.h"

namespace kv {

namespace {

constexpr int kGroupMax = 4;
constexpr int kTenSwapBelow = 10;

void ClearGroup(CardTable& table, int seat) {
  DeselectCards(table, seat);
  table.GroupRank = 0;
  table.GroupCount = 0;
  table.SevensJoined = 0;
}

// Tries the hand from slot 1 upward and stops at the first rank that can be played, so the hand
// must be sorted and without gaps in slots 1 to count.
CardAction FromHand(CardTable& table, int seat, int count, Dice& dice) {
  auto& hand = table.ShitheadSeats[seat].Hand;
  table.ValueToBeat = StackTopValue(table);
  int start = 0;
  // Each group tried is chosen alone: everything is unchosen before the
  // first, and only the group tried last before each next one.
  DeselectCards(table, seat);
  for (int s = 1; s <= count && start == 0; ++s) {
    // Walks back over the last group only. With 4 4 4 9, the try at slot 1 marks slots 1 to 3; the
    // try at slot 2 unmarks slot 1 and marks 2 and 3 again.
    for (int i = s - 1; i >= 1 && hand[i].IsSelected; --i) hand[i].IsSelected = false;
    table.GroupCount = 0;
    table.GroupRank = hand[s].Rank;
    for (int i = s; i <= s + kGroupMax - 1 && i <= count && hand[i].Rank == table.GroupRank; ++i) {
      hand[i].IsSelected = true;
      ++table.GroupCount;
    }
    if (CanPlayCard(table, table.ValueToBeat, table.GroupRank)) start = s;
  }
  if (start > 0) {
    table.SevensJoined = 0;
    // A group that equals the value to beat takes every seven in the hand with it, counted apart
    // from the group: one 9 on a 9 with two sevens gives GroupCount 1 and SevensJoined 2.
    if (table.SpecialCardRules[kSeven] && table.GroupRank == table.ValueToBeat &&
        table.GroupRank != kSeven) {
      for (int i = 1; i <= count; ++i) {
        if (hand[i].Rank != kSeven) continue;
        hand[i].IsSelected = true;
        ++table.SevensJoined;
      }
    }
    // A single ten replaces the group only when slot 1 could not be played and the group found is
    // worth less than 10. ClearGroup must run first, or the cards and sevens already marked would
    // go along with the ten.
    const int ten = table.SpecialCardRules[kTen] && !table.BurnForNothing &&
                            CardValue(table, table.GroupRank, false) < kTenSwapBelow && start > 1
                        ? FindTenInHand(table, seat)
                        : 0;
    if (ten > 0) {
      ClearGroup(table, seat);
      table.GroupRank = kTen;
      table.GroupCount = 1;
      hand[ten].IsSelected = true;
    }
    return {CardActionKind::kPlayHand};
  }
  ClearGroup(table, seat);
  // The coin is rolled before the gambling rule and the deck are looked at, so every turn without
  // a playable hand card uses one roll. Moving the roll into the condition would shift all later
  // rolls of a seeded game.
  const bool heads = dice.RollDice(2, 1) == 2;
  if (CountDeck(table) > 0 && table.GamblingRule && heads) return {CardActionKind::kGamble};
  return {CardActionKind::kPickUpOrPass};
}

CardAction FromTopCards(CardTable& table, int seat, Dice& dice) {
  auto& top = table.ShitheadSeats[seat].TopCards;
  table.ValueToBeat = StackTopValue(table);
  int k = 0;
  for (int m = 1; m <= kTableCardSlots && k == 0; ++m)
    if (CanPlayCard(table, table.ValueToBeat, top[m].Rank)) k = m;
  // With nothing playable, a random top card is still marked and normally ends as kRefusedTop. The
  // loop ends only if some slot is filled, which the caller checks with HasTopCards.
  if (k == 0) {
    do {
      k = dice.RollDice(kTableCardSlots, 1);
    } while (top[k].Rank == 0);
  }
  top[k].IsSelected = true;
  table.GroupRank = top[k].Rank;
  table.GroupCount = 1;
  table.SevensJoined = 0;
  const bool glass = table.SpecialCardRules[kSeven];
  for (int m = 1; m <= kTableCardSlots && !table.OneAtATime; ++m) {
    ShitheadCard& card = top[m];
    if (m == k || card.Rank == 0) continue;
    if (card.Rank == table.GroupRank) {
      card.IsSelected = true;
      ++table.GroupCount;
    } else if (glass && card.Rank == kSeven && table.GroupRank == table.ValueToBeat) {
      card.IsSelected = true;
      ++table.SevensJoined;
    } else if (glass && card.Rank == table.ValueToBeat && table.GroupRank == kSeven) {
      // Sevens were marked first and now a card equal to the value to beat turns up, so it becomes
      // the group and the sevens the joined cards. With 9 to beat and 7 7 9 marked in turn, the
      // counts go from 2 and 0 to 0 and 2, then GroupCount rises to 1 and GroupRank becomes 9.
      card.IsSelected = true;
      std::swap(table.GroupCount, table.SevensJoined);
      ++table.GroupCount;
      table.GroupRank = card.Rank;
    }
  }
  // Asked again because the joining above may have changed GroupRank.
  if (CanPlayCard(table, table.ValueToBeat, table.GroupRank)) return {CardActionKind::kPlayTop};
  return {CardActionKind::kRefusedTop};
}

// Looks at the top cards only when the hand is empty, and never at the face-down cards: a seat
// left with just those gets false.
bool CanFollowAnAce(const CardTable& table, int seat) {
  const ShitheadSeat& s = table.ShitheadSeats[seat];
  if (CountHand(table, seat) > 0) {
    for (const ShitheadCard& card : s.Hand)
      if (CanPlayCard(table, kAce, card.Rank)) return true;
    return false;
  }
  for (const ShitheadCard& card : s.TopCards)
    if (CanPlayCard(table, kAce, card.Rank)) return true;
  return false;
}

}  // namespace

void ComputerChooseTopCards(CardTable& table, int seat, Dice& dice) {
  ShitheadSeat& s = table.ShitheadSeats[seat];
  for (int k = 1; k <= kTableCardSlots; ++k) {
    int j = 0;
    do {
      // Gives slots 4 to 6. A slot already emptied has rank 0 and is rolled again, so the hand
      // must be sorted and these slots filled beforehand.
      j = dice.RollDice(3, 1) + 3;
    } while (s.Hand[j].Rank == 0);
    s.TopCards[k] = s.Hand[j];
    s.TopCards[k].IsSelected = false;
    s.Hand[j] = ShitheadCard{};
  }
  SortHand(table, seat);
}

CardAction ComputerChooseAction(CardTable& table, int seat, Dice& dice) {
  if (const int count = CountHand(table, seat); count > 0)
    return FromHand(table, seat, count, dice);
  if (HasTopCards(table, seat)) return FromTopCards(table, seat, dice);
  int k = 0;
  do {
    k = dice.RollDice(kTableCardSlots, 1);
  } while (table.ShitheadSeats[seat].FaceDown[k].Rank == 0);
  return {CardActionKind::kTurnFaceDown, k};
}

int ComputerChooseAceSeat(const CardTable& table, int seat, Dice& dice) {
  bool any = false;
  for (int t = 1; t <= kShitheadSeatCount; ++t)
    any = any || (t != seat && table.ShitheadSeats[t].InGame);
  // Without this check the loop below would never end when no seat qualifies.
  if (!any && !(table.ShitheadSeats[seat].InGame && CanFollowAnAce(table, seat)))
    throw GameError(Failure::InvalidCall,
                    "no seat can follow the ace of seat " + std::to_string(seat));
  for (;;) {
    const int t = dice.RollDice(kShitheadSeatCount, 1);
    if (!table.ShitheadSeats[t].InGame) continue;
    if (t != seat || CanFollowAnAce(table, seat)) return t;
  }
}

}  // namespace kv
