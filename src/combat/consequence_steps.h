#pragma once

#include <string>

#include "breeds/breed_details.h"
#include "combat/action_context.h"

namespace kv {

// What the blows of a single-target action did, step by step in the order
// the action runs them. Each step reads the context the blow left and adds
// to the record; tests drive them one at a time with a prepared HitList.

// Endurance, Stamina, critical hits, SEVERITY, concussion and whiplash (page 2).
void ReportDamage(ActionContext& context);

// A grasp slipped, stuns, ensnaring, falls out of the sky, knock-downs,
// knock-outs (once per action) and sleep.
void KnockDowns(ActionContext& context);

// Armour recoil on the attacker, the barding report, destroyed parts and
// death, humiliation and the target dropping out; sets TargetKilled.
void SettleTargetWounds(ActionContext& context);

// Fire from the move and from the attacker's flames, bleeding, blood in the
// eyes, poison and coatings.
void FireBloodAndPoison(ActionContext& context);

// The contest that decides whether a pinning move takes hold.
void PinContest(ActionContext& context);

// Coming to, confusion, disobedience, blinding and waking.
void TargetMind(ActionContext& context);

// Shared by the steps: the noun of a part type as the breed has it
// ("leg" for an unpaired part, "legs" otherwise).
std::string PartNoun(const BreedDetails& breed, int part_type);

// The damage the action's HitList entries deal to one part type.
int DamageThisAction(const TurnRecord& record, int part_type);

// A coating of grease, slobber or gunk on the kibbix (the tokens exactly
// as written).
bool IsCoated(const KibbixRecord& kibbix);

// The coatings a fighter slips on, joined for a sentence ("her body grease
// and the slobber"); empty when it has none.
std::string CoatingsSlippedOn(const KibbixRecord& kibbix);

// A skill roll of 1..n for the attacker's accuracy: the move's effectiveness
// and accuracy with the ACCURACY talent; drawn afresh at every use.
int AccuracyRoll(ActionContext& context, int n);

// What of the attacker's own cover took a blow struck back at its part.
enum class AttackerCover { kNone, kBarding, kHard, kSoft };

// The attacker's barding (which takes the whole blow into its barding
// damage), bony plate or horny nail (a tenth gets through), blubber or
// scales (six tenths), each with its own roll; the part's damage factor is
// the caller's.
AttackerCover AttackerArmour(ActionContext& context, int part_type, int& damage);

// The fighter's spikes, horns, claws and tusks on a part, their nouns added
// to the list; for part 0 the mean over the outer parts.
int WeaponValue(const KibbixRecord& kibbix, const BreedDetails& breed, int part_type,
                std::string& weapons);

// The poisonous skin's mean over the outer parts.
int MeanPoison(const KibbixRecord& kibbix, const BreedDetails& breed);

// Whether the attacker burns already or has caught fire in this action.
inline bool AttackerAlight(const ActionContext& context) {
  return context.A.Burning != 0 || context.M.AttackerBurningGain != 0;
}

}  // namespace kv
