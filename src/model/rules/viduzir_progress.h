#pragma once

#include "model/rules/player_notices.h"
#include "records/viduzir_record.h"
#include "util/dice.h"

namespace kv {

// The checks that run after matches and fights and show the player what a
// breeder has earned or lost. Each returns its sounds and messages in order
// for the caller to play and show; "yours" is true for the player's own
// breeder (the texts say "Your" and "You") and false for another.

// Takes off the barding of the breeder's two kibbix when it is ruined
// (damage at its capacity) or outgrown (Prowess ten or more above the
// Barding_Age it was fitted at). Barding the kibbix was born with has no
// Barding_Age and is never outgrown. Signs use the breeder's town cell.
PlayerNotices CheckBardingFit(ViduzirRecord& breeder);

// Spends the breeder's Had_Prowess_Increase flag; one time in three it
// raises the breeder's Training skill by 1 (up to 100), at most 12 times in
// a career (counted in Had_Training_Bonus).
PlayerNotices CheckTrainingBonus(ViduzirRecord& breeder, bool yours, Dice& dice);

// Turns every Move_Completed and Talent_Completed flag into Move_Available
// and Talent_Available, announced together in one message.
PlayerNotices CheckTeachableGains(ViduzirRecord& breeder, bool yours);

// CheckTrainingBonus, then CheckTeachableGains.
PlayerNotices CheckPostMatchGains(ViduzirRecord& breeder, bool yours, Dice& dice);

// How many moves and talents there are to teach (the non-blank lines of the
// move and talent tables, counted while loading).
struct TeachableTotals {
  int moves = 0;
  int talents = 0;
};

// Raises the breeder's portrait tier (keeping its gender) to 1 + half the
// achievements it has, rounded down: Renown 180, all seven skills at 100,
// all 261 breeds known, every move and talent teachable. It never lowers.
void UpdateViduzirPortrait(ViduzirRecord& breeder, const TeachableTotals& totals);

}  // namespace kv
