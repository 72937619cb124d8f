#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/card_table.h"

namespace kv {

// Games between computer players only, with every table checked after every
// turn, for the figures of a setting and the soak of the rules.

struct CardSimSettings {
  std::array<bool, kShitheadSeatCount> filled{true, true, false, false, false};
  CardTable rules;  // the house rules and special-card rules to play under
  std::uint32_t seed = 1;
  int games = 100;
  int turn_cap = 2000;
  bool check_invariants = true;  // after every turn; off only to time the games
  // Seat 1 taken as the card table takes the player's seat: its hand sorted
  // by the plain values and its top cards laid after the deal, its choices
  // the computer's policy with dice of its own (seeded one above the
  // rules'), as the card autoplayer makes them.
  bool seat1_as_player = false;
};

struct CardSimStats {
  int games = 0;
  int unfinished = 0;  // reached the cap
  int drawn = 0;       // the table came round again
  long long finished_turns = 0;
  int longest_turns = 0;
  long long burns = 0;
  long long pickups = 0;
  std::array<int, kShitheadSeatCount> first_out{};
  int longest_seat1_wait = 0;
  long long guard_fired = 0;
  long long seat1_net_coins = 0;  // summed over finished games
  // A fingerprint of every game played: its record, the rules' rolls it
  // drew and the table it ended on. The same settings give the same games
  // only while it stays the same, which pins the rules against changes made
  // for speed.
  std::uint64_t digest = 0;
  int finished() const { return games - unfinished - drawn; }
};

CardSimStats RunCardSimulation(const CardSimSettings& settings);

// The table's invariants, the burnt cards counted as a place of their own;
// a broken one is a GameError naming it.
void CheckCardInvariants(const CardTable& table, const std::vector<ShitheadCard>& burnt = {});

// The ante and the share of a game for this many players, doubled under
// Double The Ante!.
struct CardStakes {
  int ante = 0;
  int share = 0;
};
CardStakes CardStakesFor(int players, bool doubled);

// Sets the rules named in a comma list: bitter-end, gambling, super,
// burn-for-nothing, no-draw, double-ante, top-card-draw, one-at-a-time,
// no-special, and no-<rule> for one special card (ace, two, five, glass,
// eight, nine, ten). Empty: the defaults. An unknown word is a GameError.
void ApplyCardRuleWords(CardTable& table, const std::string& words);

}  // namespace kv
