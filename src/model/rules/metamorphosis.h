#pragma once

#include "records/kibbix_record.h"
#include "util/dice.h"

namespace kv {

struct MetamorphoseOptions {
  int zone = 0;     // whose climate limits the Endurance of the new form
  int quality = 1;  // strength of the new form's stat rolls; below 1 counts as 1
};

// Turns the kibbix into the next breed of its lineage, in place: agility
// and stamina follow the new ratings, moves the new body cannot learn are
// dropped, the new form's innate moves are given and locked, talents the
// moves may no longer take are cut, and three rounds of stat gains follow
// without a change of level. A third-stage kibbix (or no kibbix) is left
// as it is: it has no next breed in its lineage.
void Metamorphose(KibbixRecord& kibbix, const MetamorphoseOptions& options, Dice& dice);

// Whether the kibbix may try a metamorphosis now: below its third stage,
// not castrated, its metamorphic gland passing a roll against its damage,
// and no failed roll since its last level gain (CHECKED_METAMORPH).
bool CanMetamorph(const KibbixRecord& kibbix, Dice& dice);

// The random test of a metamorphosis from stage 1 or 2, and of becoming
// Omega (stage 3): RollDice(30) >= 60 x stage - level + 16.
bool MetamorphRoll(int level, int stage, Dice& dice);

// Puts the kibbix into its chrysalis: healed and refilled, barding and
// pills gone, and the flag Chrysalis:1,n with n = 30..60 steps to go.
void StartChrysalis(KibbixRecord& kibbix, Dice& dice);

// The slot 1..5 a newly given move overwrites: the first empty one, else
// the unlocked one of lowest Skill (the last among equals); 0 when all five
// are locked.
int SlotToReplace(const KibbixRecord& kibbix);

enum class MetamorphosisStep {
  None,            // no kibbix, or it may not try (CanMetamorph)
  Checked,         // the roll failed: CHECKED_METAMORPH waits for a level gain
  ChrysalisBegan,  // StartChrysalis ran
  CountedDown,     // a chrysalis, one step nearer to splitting
  Metamorphosed,   // the chrysalis split and Metamorphose ran
};

// The metamorphosis step the world and town loops make for a carried
// kibbix: a kibbix that is not a chrysalis rolls once per level
// (CanMetamorph, then MetamorphRoll of its Prowess and stage) and becomes a
// chrysalis on success; a chrysalis counts down its steps and metamorphoses
// when they run out. The caller tells the player what happened.
MetamorphosisStep AdvanceMetamorphosis(KibbixRecord& kibbix, const MetamorphoseOptions& options,
                                       Dice& dice);

}  // namespace kv
