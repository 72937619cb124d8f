#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "breeds/breed_details.h"
#include "records/kibbix_record.h"
#include "util/dice.h"

namespace kv {

// Rules of a blow meeting a body that the single-target path and the area
// path share. Each path keeps its own order of draws around them.

// The part of the attacker that meets the armour, by the move's skill; 0
// for a skill whose blows do not recoil.
int RecoilingPart(int skill);

// Electricity passes better into barding and into a moist or slippery skin.
inline constexpr double kBardingConductivity = 1.2;
inline constexpr double kMoistConductivity = 1.1;

// The damage a fighter's electric charge deals the one it touches: a little
// more into a barded fighter with slippery skin (the two shares multiply:
// either alone adds nothing).
std::int16_t ChargeDamage(int charge, bool barded, bool slippery, std::string_view step);

// How many times more likely a flame catches a fighter, by its fur and
// feathers; draws the coat's three rolls.
int CoatFactor(const KibbixRecord& k, const BreedDetails& kd, Dice& dice);

// Whether a wound to a part passes on to a part under it: a soft part other
// than the shell, on a roll of 900 or more out of 1000. The roll is drawn
// for every part, 0 included.
bool ReachesCoveredPart(int part, Dice& dice);

// The share of a wound that reaches the covered part or the nerves.
inline constexpr double kCoveredShare = 0.6;

// How the attacker's flames set a fighter alight, as the report ends the
// sentence: plainly, or through its fur, its feathers or both (the two
// paths word "both" differently, so the caller gives it).
std::string FlamesEnding(int plain, int fur, int feathers, const std::string& both);

// A bite or a lick takes in poison three times as readily as other blows.
int PoisonContactFactor(int skill);

// The poison a fighter passes on in one dose, before rounding: its poison
// skill rating scaled by its Prowess and the skill's impairment, times a
// share (the attacker's X / 100 for venom it injects).
double PoisonDose(const KibbixRecord& k, const BreedDetails& kd, double share = 1.0);

}  // namespace kv
