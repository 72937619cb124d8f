/*
 * Answers the combat phases' questions about bodies, holds and moves, working from the records
 * passed in and drawing on the given dice where chance decides. Parts, skills and slots are
 * counted from 1, and a 0 in a chain cell means no part there, so the chain walks pass over it.
 * Fighters are named by a single code, which FindPinner takes apart to compare with the given
 * breeder and hand.
 */
#include "combat/body_tests.h"

#include <array>

#include "breeds/breed_lookup.h"
#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "breeds/skill_of_move.h"
#include "combat/turn_record.h"
#include "model/moves/move_catalogue.h"
#include "model/rules/skill_impairment.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kMovePartAttempts = 16;

// Keeps numbers outside the skill range from being used as an index into LimbChain.
bool ValidSkill(int skill) {
  return skill >= 1 && skill <= kSkillCount;
}

bool ChainsShareAPart(const PartChains& first, const PartChains& second) {
  for (const PartChain& a : first) {
    for (const std::uint8_t part : a) {
      if (part == 0) continue;
      for (const PartChain& b : second) {
        for (const std::uint8_t other : b) {
          if (other == part) return true;
        }
      }
    }
  }
  return false;
}

}  // namespace

int CombatantCode(int breeder, int hand) {
  // Breeder 3 with hand 2 is (3 - 1) * 2 + 2 = 6, and with hand 1 it is 5.
  return (breeder - 1) * 2 + hand;
}

int BreederOfCode(int code) {
  // Codes 5 and 6 both give 3 by whole-number division; code 0 gives 0, which matches no breeder
  // slot.
  return (code + 1) / 2;
}

int HandOfCode(int code) {
  return 2 - (code % 2);
}

bool IsRigidPart(int part_type) {
  using namespace part;
  switch (part_type) {
    case kTooth:
    case kHead:
    case kBeak:
    case kSpine:
    case kSpike:
    case kMane:
      return true;
    default:
      // Depends on the numeric order of the part types: one placed between kClub and kMandible
      // counts as rigid.
      return part_type >= kClub && part_type <= kMandible;
  }
}

float NeckFactor(int part_type) {
  return part_type == part::kNeck ? 3.0F : 0.0F;
}

bool BalanceRoll(const KibbixRecord& kibbix, const BreedDetails& breed, bool airborne, Dice& dice) {
  const int roll = dice.RollDice(100, 1);
  const int rating = airborne ? breed.AirBalance : breed.GroundBalance;
  // A rating of 4 with an impairment of 25 gives 0.8 * 75 = 60, so rolls up to 60 keep the
  // balance.
  const double chance = rating * 20 / 100.0 * (100 - BalanceImpairment(kibbix, breed));
  return chance >= roll;
}

bool CanUseWhilePinning(const KibbixRecord& kibbix, const BreedDetails& breed, int slot) {
  if (kibbix.GripSlot < 1 || kibbix.GripSlot > kMoveSlotCount) return false;
  if (slot < 1 || slot > kMoveSlotCount) return false;
  const std::string& grip_name = kibbix.Moves[kibbix.GripSlot].Name;
  const MoveRecord grip = GetMoveDefinition(grip_name);
  const MoveRecord move = GetMoveDefinition(kibbix.Moves[slot].Name);
  if (!IsSet(grip.GripFreesLimbs) || IsSet(move.MakesGrip)) return false;
  const int g = SkillOfMove(grip_name);
  if ((g == kFingerSkill || g == kHandSkill) && breed.SkillRating[kHandsSkill] > 0) return true;
  if (g == kPincerSkill && breed.SkillRating[kDoublePincerSkill] > 0) return true;
  const int s = SkillOfMove(kibbix.Moves[slot].Name);
  // A move without a valid skill has no chains to compare and so is allowed.
  if (!ValidSkill(g) || !ValidSkill(s)) return true;
  return !ChainsShareAPart(breed.LimbChain[s], breed.LimbChain[g]);
}

bool SkillNeedsPart(const BreedDetails& plain, int /*breed_id*/, int part_type, int skill) {
  if (!ValidSkill(skill) || !SkillUsesPart(plain, part_type, skill)) return false;
  for (const PartChain& chain : plain.LimbChain[skill]) {
    bool empty = true;
    bool has = false;
    for (const std::uint8_t part : chain) {
      if (part != 0) empty = false;
      if (part != 0 && part == part_type) has = true;
    }
    // One chain in use without the part settles it; empty chains do not count.
    if (!empty && !has) return false;
  }
  return true;
}

bool SkillNeedsPart(int breed_id, int part_type, int skill) {
  return SkillNeedsPart(BreedRecord(breed_id), breed_id, part_type, skill);
}

int SensesImpairment(const KibbixRecord& kibbix, const BreedDetails& breed) {
  float total_cap = 0;
  float total_dmg = 0;
  for (const PartChain& chain : breed.SenseChain) {
    float cap = 0;
    float dmg = 0;
    for (const std::uint8_t part : chain) {
      if (part == 0) continue;
      const BodyPart& body = kibbix.BodyTable[part];
      // The first part with capacity sets the chain's figures, and later ones take their share of
      // what is still sound: 5 of 10 damaged, followed by a part at 2 of 4, gives 5 + 5 * 2 / 4 =
      // 7.5.
      if (cap + dmg == 0) {
        cap = body.Capacity;
        dmg = body.Damage;
      } else if (body.Capacity != 0) {
        // A later part without capacity cannot be damaged: it adds nothing.
        dmg =
            static_cast<float>(dmg + static_cast<double>(cap - dmg) * body.Damage / body.Capacity);
      }
    }
    total_cap += cap;
    total_dmg += dmg;
  }
  if (total_cap == 0) return 0;
  return Round16(static_cast<float>(static_cast<double>(total_dmg) / total_cap * 100));
}

int BodyAttributePercent(const KibbixRecord& kibbix, const BreedDetails& breed, int attribute) {
  float sum = 0;
  float total = 0;
  for (int type = 1; type <= kPartTypes; ++type) {
    sum = static_cast<float>(sum + PartAttribute(kibbix, breed, type, attribute) / 100.0 *
                                       breed.OuterHP[type]);
    total = static_cast<float>(total + breed.OuterHP[type]);
  }
  if (total == 0) return 0;
  return Round16(static_cast<float>(static_cast<double>(sum) / total * 100));
}

int PickCoveredPart(const BreedDetails& breed, int part_type, Dice& dice) {
  if (part_type < 1 || part_type > kPartTypes) return 0;
  int covered = 0;
  for (int i = 1; i <= kPartTypes; ++i) {
    if (breed.Cover[i] == part_type) covered += breed.InnerHP[i];
  }
  const int outer = breed.OuterHP[part_type];
  if (outer == 0) return 0;
  const int roll = dice.RollDice(outer, 1);
  // With 10 outer points over inner parts of 3 and 2, rolls of 1 to 5 stay outside, 6 to 8 reach
  // the first and 9 to 10 the second.
  int sum = outer - covered;
  if (roll <= sum) return 0;
  for (int i = 1; i <= kPartTypes; ++i) {
    if (breed.Cover[i] != part_type) continue;
    sum += breed.InnerHP[i];
    if (sum >= roll) return i;
  }
  return 0;
}

int PickMovePart(int breed_id, std::string_view move_name, Dice& dice) {
  const int skill = SkillOfMove(move_name);
  if (!ValidSkill(skill)) return 0;
  const BreedDetails& plain = BreedRecord(breed_id);
  const PartChains& chains = plain.LimbChain[skill];
  std::array<bool, kChainCount * kChainLinkCount> drawn{};
  for (int attempt = 0; attempt < kMovePartAttempts; ++attempt) {
    int chain = 0;
    int link = 0;
    // Cells drawn before are drawn again without using up an attempt. kMovePartAttempts must
    // therefore not exceed the number of cells, or this loop would find no fresh one and never
    // end.
    do {
      chain = dice.RollDice(kChainCount, 1);
      link = dice.RollDice(kChainLinkCount, 1);
    } while (drawn[static_cast<std::size_t>((chain - 1) * kChainLinkCount + link - 1)]);
    drawn[static_cast<std::size_t>((chain - 1) * kChainLinkCount + link - 1)] = true;
    const int part = chains[chain][link];
    if (part > 0) return part;
  }
  return 0;
}

int FindPinner(const BreederSlots& slots, int breeder, int hand) {
  for (int i = 1; i <= kBreederSlotCount; ++i) {
    for (int j = 1; j <= kHandCount; ++j) {
      if (i == breeder && j == hand) continue;
      const int g = slots[i].Kibbix[j].GripTarget;
      // Odd codes belong to hand 1 and even ones to hand 2, so the sum is 2 just when the hands
      // match.
      if (BreederOfCode(g) == breeder && hand + (g % 2) == 2) return CombatantCode(i, j);
    }
  }
  return 0;
}

int MoveSlotLevel(const KibbixRecord& kibbix, std::string_view move_name) {
  const std::string wanted = UpperCase(move_name);
  for (const MoveSlot& slot : kibbix.Moves) {
    if (UpperCase(slot.Name) == wanted) return slot.Skill;
  }
  // A slot whose Skill is 0 gives the same result, so callers cannot tell it from an unknown move.
  return 0;
}

}  // namespace kv
