#pragma once

#include <string_view>

#include "breeds/breed_details.h"
#include "model/model_state.h"
#include "records/kibbix_record.h"
#include "util/dice.h"

namespace kv {

// The engine's questions about bodies and moves. Each reads its arguments
// and changes nothing; the forms taking a breed record use the one the
// caller built for the kibbix.

// The code 1..16 of the fighter in hand 1..2 of breeder slot 1..8; a fighter
// that holds another keeps this code in GripTarget.
int CombatantCode(int breeder, int hand);
int BreederOfCode(int code);
int HandOfCode(int code);

// Tooth, head, beak, club to mandible, spine, spike and mane.
bool IsRigidPart(int part_type);

// How a strike's own penetration counts on a part: three times on the neck,
// not at all elsewhere.
float NeckFactor(int part_type);

// One roll of 1d100 against the breed's balance rating (air or ground), 20
// percent a point, lowered by the balance impairment.
bool BalanceRoll(const KibbixRecord& kibbix, const BreedDetails& breed, bool airborne, Dice& dice);

// Whether the move in slot 1..5 can be made while the kibbix keeps the hold
// of its GripSlot: only a hold that frees limbs, never a second pin, and no
// body part shared by the two skills' chains (two breeds' extra limbs
// excepted).
bool CanUseWhilePinning(const KibbixRecord& kibbix, const BreedDetails& breed, int slot);

// Whether every chain of the skill in the breed's plain record runs through
// the part type (false when none does).
bool SkillNeedsPart(int breed_id, int part_type, int skill);
bool SkillNeedsPart(const BreedDetails& plain, int breed_id, int part_type, int skill);

// Impairment 0..100 of hearing and smell, compounding along each chain.
int SensesImpairment(const KibbixRecord& kibbix, const BreedDetails& breed);

// The mean of a part attribute over the body, weighted by outer hit points;
// 0 for a breed without outer hit points.
int BodyAttributePercent(const KibbixRecord& kibbix, const BreedDetails& breed, int attribute);

// The part a blow on the part type passes on to, weighted by the inner hit
// points of the parts it covers; 0 when the blow stays (always for a part
// that covers nothing).
int PickCoveredPart(const BreedDetails& breed, int part_type, Dice& dice);

// A body part the move's skill uses, drawn from the breed's plain limb
// chains in at most 16 distinct cells; 0 when none was found or the name
// has no skill.
int PickMovePart(int breed_id, std::string_view move_name, Dice& dice);

// The code of the first fighter (breeder slots 1..8, hands 1..2 within)
// other than the given one whose GripTarget names it; 0 when none does.
int FindPinner(const BreederSlots& slots, int breeder, int hand);

// The proficiency of the first slot whose move has this name (letter case
// ignored); 0 when the kibbix does not know it.
int MoveSlotLevel(const KibbixRecord& kibbix, std::string_view move_name);

}  // namespace kv
