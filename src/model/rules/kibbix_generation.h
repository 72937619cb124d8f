#pragma once

#include <string>

#include "breeds/breed_lookup.h"
#include "records/kibbix_record.h"
#include "util/data_path.h"
#include "util/dice.h"

namespace kv {

// What kibbix to make. Every caller names what it passes; the defaults are
// a plain wild-born kibbix of no extra levels.
struct GenerateKibbixOptions {
  // Breed id 1..261; whatever stage is asked for, the kibbix is born as the
  // first stage of that lineage. 0: a lineage drawn by PickBreedForZone(0).
  int breed = 0;
  // Level gains after birth; Prowess ends equal to it unless the kibbix
  // became Omega on the way. These gains may metamorphose it.
  int extra_levels = 0;
  // The zone whose climate limits the Endurance of the level gains.
  int zone = 0;
  // true: free move slots are drawn from the breed's natural moves; false:
  // from the move list file.
  bool natural_moves = false;
  // The move list "gmdat\str\rml\<move_list>.dat"; empty: the whole move
  // file "gmdat\str\moves.dat". Read only when natural_moves is false.
  std::string move_list;
  // Whether moves meant for a partner may be drawn from a file.
  bool allow_friendly = false;
  // The proficiency of every move is lowest_skill + 1d(highest - lowest),
  // kept within 1..100.
  int lowest_skill = 30;
  int highest_skill = 70;
  // Strength of the stat rolls of every level gain; below 1 counts as 1.
  int quality = 1;
  // Percent chance 0..100 that the kibbix wears barding.
  int barding_chance = 0;
  // The barding type worn when the chance comes up (none when the breed has
  // no such type); 0: a random type of the breed (none for a breed without
  // barding). Born barding is whole, its wear sized as a fitter sizes it.
  int barding_type = 0;
  // Born castrated: it never metamorphoses.
  bool castrated = false;
  // Leave Training and the moves' training at 0 instead of partway to the
  // next step.
  bool no_training_progress = false;
};

// A complete new kibbix named "UNNAMED", as GenerateKibbixOptions asks. Only
// a file-drawn move reads the data folder; a missing move list file throws
// GameError(FileNotFound) naming it. A free slot for which neither the list
// nor the whole move file has an eligible move, or whose breed has no
// natural moves, stays "NOTHING". Breed 0 comes back when no breed could
// be drawn.
KibbixRecord GenerateKibbix(const DataFolder& data, const GenerateKibbixOptions& options,
                            Dice& dice);

// A move for a free slot from the breed's natural moves, an empty entry
// drawn again; "NOTHING" without a roll for a breed that has none.
std::string DrawNaturalMove(const BreedDetails& breed, Dice& dice);

// The wild kibbix met in a zone.
struct WildKibbixOptions {
  int zone = 0;
  int fishing = 0;  // the breeder's Fishing skill: what a line can land in a water zone
  int world_x = 1;  // the breeder's world cell: its ring from the centre sets the levels
  int world_y = 1;
};

// A wild kibbix of the zone, of a level 1..18 x ring (low levels common),
// with natural moves. It is drawn again while its breed (after its level
// gains) is barred from the zone, or, in a water zone, while the fishing
// roll falls below the breed's landing rating (skill 61). When the zone
// yields nothing that can be met (every breed barred, or none that the
// fishing skill can land), the draws give up: Breed 0, nothing is met.
KibbixRecord GenerateWildKibbix(const WildKibbixOptions& options, Dice& dice);

// A level 1..18 x ring, level k weighing 18 x ring - k + 1.
int RollWildLevel(int ring, Dice& dice);

// A first-stage breed drawn by the zone's wild population weights. Zone 0
// or a zone without wildlife stands for a random zone with wildlife that is
// not water (or, one time in three, that zone's water zone). 0 when the
// weights do not reach the roll (nothing is met).
int PickBreedForZone(int zone, Dice& dice);

struct RandomKibbixOptions {
  int zone = 0;          // whose climate limits the Endurance of its level gains
  int quality = 1;       // strength of its stat rolls (an egg: the breeder's Training skill)
  int extra_levels = 1;  // level gains after birth
};

// A kibbix of a random lineage 1..60, a lineage of rarity class c being
// taken with chance (13 - c) / 12, with natural moves.
KibbixRecord GenerateRandomKibbix(RarityClasses rarity, const RandomKibbixOptions& options,
                                  Dice& dice);

// Fresh colour tags for a kibbix of the breed:
// "|BRIGHTNESS:b|VARIATION:v|", b in -18..18, v in 1..the breed's variations.
std::string ColourDescriptor(int breed, Dice& dice);

}  // namespace kv
