#pragma once

#include <cstddef>
#include <string>

#include "model/card_table.h"

namespace kv {

class Dice;

// The small operations of the card table that every part of the card game
// uses. Rule rolls come from `rules`; what is only seen (the card backs, the
// deck's jitter, a card's place on the stack) from `looks`, so that a
// simulation draws exactly the rules' rolls. Where nobody sees the table,
// `looks` is null: the cards keep plain places and nothing is rolled for them.

inline constexpr int kAce = 1;
inline constexpr int kTwo = 2;
inline constexpr int kFive = 5;
inline constexpr int kSeven = 7;
inline constexpr int kEight = 8;
inline constexpr int kNine = 9;
inline constexpr int kTen = 10;
inline constexpr int kKing = 13;

// A slot, rank or seat number as an index into the table's rows.
inline std::size_t At(int slot) {
  return static_cast<std::size_t>(slot);
}

void BuildDeck(CardTable& table, Dice& rules, Dice* looks, bool shuffle);
ShitheadCard DrawFromDeck(CardTable& table);
int CountDeck(const CardTable& table);
int CountStack(const CardTable& table);
// The top slot of the stack, which is contiguous from slot 1: the same as
// CountStack, read from the bottom up without walking the empty slots.
int StackHeight(const CardTable& table);
int CountHand(const CardTable& table, int seat);
// Whether the seat's hand sorts and chooses by the plain values (the player's).
bool SortsPlain(const CardTable& table, int seat);
int CardValue(const CardTable& table, int rank, bool plain);
void SortHand(CardTable& table, int seat);
void DeselectCards(CardTable& table, int seat);
void PickUpStack(CardTable& table, int seat);
bool AnyHandCardSelected(const CardTable& table, int seat);
bool AnyTopCardSelected(const CardTable& table, int seat);
void ClearStack(CardTable& table);
int StackTopValue(const CardTable& table);
bool CanPlayCard(const CardTable& table, int value_to_beat, int rank);
std::string CardName(int rank, int count, bool no_article = false);
bool HasTopCards(const CardTable& table, int seat);
bool HasFaceDownCards(const CardTable& table, int seat);
int CountPlayersIn(const CardTable& table);
int FindTenInHand(const CardTable& table, int seat);
std::string OrdinalWord(int n);

// Puts the card on top of the stack at a loose place of the pile and empties
// the slot it came from.
void PlaceOnStack(CardTable& table, ShitheadCard& from, Dice* looks);

}  // namespace kv
