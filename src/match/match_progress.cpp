/*
 * Trains the move slot a fighter has just used, once its turn is resolved. ApplyProgress chooses
 * the path by the slot's Skill: below 100 the move itself gains, from 100 on its last talent does.
 * Both paths count their points in the same Training field, take the one or two passes that Passes
 * grants, and carry points beyond the need over to the next level.
 */
#include <string>

#include "match/turn_result.h"
#include "model/moves/talent_string.h"
#include "model/rules/flag_strings.h"
#include "model/rules/levelling.h"
#include "model/rules/saturating.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kFullSkill = 100;

// The breeder can already teach it: the token in its Flags.
bool CanTeach(const ViduzirRecord& breeder, const std::string& key) {
  return HasFlag(UpperCase(breeder.Flags), key);
}

// One pass more when the breeder can teach it and the d100 (always rolled)
// is within its Training skill.
int Passes(const ViduzirRecord& breeder, const std::string& key, Dice& dice) {
  // With Training at 30, a roll of 1 to 30 gives two passes to a breeder who can teach the key.
  // Rolling before that test keeps the dice sequence the same for one who cannot.
  const int roll = dice.RollDice(100, 1);
  return CanTeach(breeder, key) && roll <= breeder.Training ? 2 : 1;
}

void MoveProgress(ViduzirRecord& breeder, MoveSlot& slot, Dice& dice) {
  const std::string key = "MOVE_AVAILABLE:" + slot.Name;
  const int passes = Passes(breeder, key, dice);
  for (int pass = 0; pass < passes; ++pass) {
    slot.Training = SaturateInt32(static_cast<std::int64_t>(slot.Training) + 1);
    // Read anew on each pass, because the first may have raised Skill.
    const int need = MoveXpNeeded(slot.Skill, 1);
    if (slot.Training >= need) {
      slot.Training -= need;
      ++slot.Skill;
    }
    // Leaving at 100 keeps a second pass from adding points that now belong to the talents.
    if (slot.Skill == kFullSkill) {
      if (!CanTeach(breeder, key)) AddFlag(breeder.Flags, "Move_Completed:" + slot.Name);
      break;
    }
  }
}

void TalentProgress(ViduzirRecord& breeder, KibbixRecord& kibbix, int action, int aimed_part,
                    Dice& dice) {
  const std::string talent = TalentName(kibbix, action, true);
  // This return comes before Passes, so no die is rolled.
  if (talent.empty() || (UpperCase(talent) == "TARGETTING" && aimed_part < 1)) return;
  const std::string key = "TALENT_AVAILABLE:" + talent;
  const int passes = Passes(breeder, key, dice);
  MoveSlot& slot = kibbix.Moves[action];
  for (int pass = 0; pass < passes; ++pass) {
    slot.Training = SaturateInt32(static_cast<std::int64_t>(slot.Training) + 1);
    // A slot with two talents asks for the need of its last talent's level with a factor of 3; the
    // plain move above uses 1.
    const int need = MoveXpNeeded(LastTalentLevel(kibbix, action), TalentCount(kibbix, action) + 1);
    if (slot.Training < need) continue;
    slot.Training -= need;
    RaiseLastTalent(kibbix, action);
    if (LastTalentLevel(kibbix, action) == kFullSkill) {
      if (!CanTeach(breeder, key))
        AddFlag(breeder.Flags, "Talent_Completed:" + TalentName(kibbix, action, false));
      break;
    }
  }
}

}  // namespace

void ApplyProgress(BreederSlots& slots, int breeder, int hand, int action, int aimed_part,
                   const TurnRecord& result, Dice& dice) {
  // The range test also guards the index into Moves: PREPARE, RECOVER and RETREAT train nothing.
  if (result.MoveFailed != kFalse || action < 1 || action > kMoveSlotCount) return;
  ViduzirRecord& owner = slots[breeder];
  KibbixRecord& kibbix = owner.Kibbix[hand];
  MoveSlot& slot = kibbix.Moves[action];
  if (slot.Skill < kFullSkill)
    MoveProgress(owner, slot, dice);
  else
    TalentProgress(owner, kibbix, action, aimed_part, dice);
}

}  // namespace kv
