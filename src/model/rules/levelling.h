#pragma once

#include "breeds/breed_details.h"
#include "records/kibbix_record.h"
#include "util/dice.h"

namespace kv {

// How one level gain is made. Every caller names what it means: the match
// and status screens pay out of Training, generation lets the gain itself
// metamorphose, the PROWESS reward neither pays nor metamorphoses.
struct LevelUpOptions {
  // The zone whose climate limits the Endurance the gain refills.
  int zone = 0;
  // Take TrainingNeeded off Training and set the next TrainingNeeded.
  bool pay_training = false;
  // Let this gain metamorphose the kibbix at once, without a chrysalis (only
  // generation asks for this).
  bool allow_metamorphosis = false;
  // Strength of the stat rolls: the breeder's Training skill, or the
  // generator's quality. Below 1 counts as 1.
  int quality = 1;
};

// One level gain, in place: Prowess + 1, the stat gains of the breed's
// ratings (one rating point more for a PREENHANCED_ stat, whose flag goes),
// Endurance refilled, body parts resized to the new Endurance (destroyed
// ones keep theirs), and perhaps a metamorphosis and the Omega state. An
// Omega kibbix is left as it is. Returns whether a level was gained.
bool LevelUp(KibbixRecord& kibbix, const LevelUpOptions& options, Dice& dice);
// The same with the kibbix's breed record (GetKibbixBreedDetails) that the
// caller holds; the gain keeps it current when it metamorphoses the kibbix
// or makes it Omega. For callers that level one kibbix many times.
bool LevelUp(KibbixRecord& kibbix, BreedDetails& breed, const LevelUpOptions& options, Dice& dice);

// One drill round's Endurance: the breed's Endurance rating in six dice. It raises
// EnduranceBase without resizing the body parts; the next level gain sizes them.
int RollEnduranceRound(int endurance_rating, Dice& dice);

// The size weight 0..5 of a body-part type in the breed's plain record:
// the largest part weighs 5, a part the breed lacks 0, the nervous system
// (28) always 3.
int PartWeight(int breed, int part_type);

// Training points a move (level = its Skill, factor 1) or a talent (level =
// its level, factor = talent count + 1) needs for its next step:
// ceiling(3 x factor x (level + 1) / 10).
int MoveXpNeeded(int level, int factor);

// The Prowess cap of a match against a side of this Prowess sum: the
// smallest multiple of 5 at least 1.05 x value, and at least 10.
int NextProwessCap(int value);

// The coins at stake: the smallest multiple of 5 at least
// base / 3 x factor x max(1, renown / 30), kept within 16 bits.
int RewardAmount(int base, float factor, int renown);

}  // namespace kv
