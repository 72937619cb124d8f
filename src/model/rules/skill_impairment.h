#pragma once

#include "breeds/breed_details.h"
#include "records/kibbix_record.h"

namespace kv {

// How injuries impair what a kibbix can do. Each skill 1..61 works through
// up to four chains of body parts given by the breed; the damaged fraction
// of a chain compounds along its links and is weighted by the capacity of
// its first part. Every function reads only; the forms without a breed
// record look up the kibbix's own (GetKibbixBreedDetails), the others take
// the record the caller already holds. A skill or part type out of range is
// answered as "nothing there" and never indexes a table.

// Impairment 0..100 of the skill by damage to its chains and, for a chain
// with capacity, to the brain and (unless SkillUsesNerves is false) the
// nervous system. A skill with no chains is not impaired.
int SkillImpairment(const KibbixRecord& kibbix, int skill);
int SkillImpairment(const KibbixRecord& kibbix, const BreedDetails& breed, int skill);

// False for skills 6, 7, 8, 9, 19, 29 and 57, which nervous-system damage
// does not impair.
bool SkillUsesNerves(int skill);

// Whether the part type lies on any link of the skill's chains in the
// breed's plain record.
bool SkillUsesPart(int breed_id, int part_type, int skill);
// The same for a breed record already built (the plain breed, as the id gives it).
bool SkillUsesPart(const BreedDetails& breed, int part_type, int skill);

// The value scaled by the breed's rating in the skill (rating 3 keeps it)
// and lowered by the skill's impairment.
int SkillAdjustedValue(const KibbixRecord& kibbix, int skill, int value);
int SkillAdjustedValue(const KibbixRecord& kibbix, const BreedDetails& breed, int skill, int value);

// Impairment 0..100 of the balance: the flight (airborne) or walking skill,
// then coatings ("|GUNKY|" in the air; "|GREASEDUP|", "|SLOBBERY|" or
// "|GUNKY|" on the ground, once), then the air or ground balance parts.
int BalanceImpairment(const KibbixRecord& kibbix);
int BalanceImpairment(const KibbixRecord& kibbix, const BreedDetails& breed);

// Impairment 0..100 of sight, over the breed's sight chains.
int VisionImpairment(const KibbixRecord& kibbix);
int VisionImpairment(const KibbixRecord& kibbix, const BreedDetails& breed);

// The breed's attribute (1..15) of the part type (1..60); attribute 1 is
// scaled down by the impairment of skill 19 and raised by condition
// counter 6. 0 outside the tables.
int PartAttribute(const KibbixRecord& kibbix, int part_type, int attribute);
int PartAttribute(const KibbixRecord& kibbix, const BreedDetails& breed, int part_type,
                  int attribute);

// A flying breed that is not prone and whose flight is not fully impaired.
bool CanFlyNow(const KibbixRecord& kibbix);
bool CanFlyNow(const KibbixRecord& kibbix, const BreedDetails& breed);

// A flying breed that cannot fly now: drawn in its grounded pose.
bool UsesGroundPose(const KibbixRecord& kibbix);
bool UsesGroundPose(const KibbixRecord& kibbix, const BreedDetails& breed);

// The kibbix can no longer move: walking fully impaired while it neither
// flies nor can fly, or flight fully impaired in a breed that cannot walk.
bool IsCrippled(const KibbixRecord& kibbix);
bool IsCrippled(const KibbixRecord& kibbix, const BreedDetails& breed);

}  // namespace kv
