/*
 * Prepares the context of one action: it copies both fighters, settles the move and builds a turn
 * record whose strikes, costs, aim and speed fit these two bodies. The order of the steps in
 * SetUpAction matters because each one reads what earlier ones left behind. The move name gives
 * the skill and the definition, the definition gives the turn record, and the adapting steps then
 * change that record.
 */
#include <string>

#include "breeds/breed_lookup.h"
#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "breeds/skill_of_move.h"
#include "breeds/strike_rules.h"
#include "combat/body_tests.h"
#include "combat/engine_math.h"
#include "combat/engine_phases.h"
#include "combat/move_numbers.h"
#include "model/moves/move_catalogue.h"
#include "model/moves/talent_effectiveness.h"
#include "model/moves/talent_string.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/leaping.h"
#include "model/rules/skill_impairment.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr std::string_view kActionSetupStep = "action set-up";

void ChooseMove(ActionContext& c) {
  const int slot = c.request.slot;
  if (c.IsSlotMove()) {
    c.MoveName = c.A.Moves[slot].Name;
    // A burrowed attacker that picks a burrowing move comes up instead. Only the name changes: the
    // effectiveness below and the cost in ChargeCost still come from the chosen slot.
    if (HasCondition(c.A, kBurrowed) && IsSet(GetMoveDefinition(c.MoveName).Burrows)) {
      c.MoveName = "RESURFACE";
    }
    c.X = MoveEffectiveness(c.A, c.AD, slot);
    if (IsTrue(c.T, kFlying) && c.A.ConditionFlags[kFlying] == 0 && CanLeap(c.A, c.AD, slot)) {
      c.Leaping = true;
      // The LEAP level scales X as a percentage: an X of 80 with LEAP at 50 becomes 40.
      c.X =
          Round16At(EffectiveTalentLevel(c.A, c.AD, slot, "LEAP") / 100.0 * c.X, kActionSetupStep);
    }
  } else if (slot == kPrepareAction) {
    c.MoveName = "PREPARE";
    c.X = 100;
  } else if (slot == kRecoverAction) {
    c.MoveName = "RECOVER";
    c.X = 100;
  }
}

void AdaptToFlight(ActionContext& c) {
  TurnRecord& m = c.M;
  if (m.Kind != kContactMove || IsSet(m.MakesGrip) || IsSet(m.Friendly) || IsSet(m.WholeBody))
    return;
  // A flying attacker against a target that is not flying gets 2 more endurance weight if the
  // target cannot take off, 1 if it can. In the other cases, an attacker able to fly still gets 1
  // against a target that is not.
  if (IsTrue(c.A, kFlying) && c.T.ConditionFlags[kFlying] == 0) {
    AddChecked(m.AttackerWeights.Endurance, CanFlyNow(c.T, c.TD) ? 1 : 2, kActionSetupStep);
  } else if (CanFlyNow(c.A, c.AD) && !CanFlyNow(c.T, c.TD)) {
    AddChecked(m.AttackerWeights.Endurance, 1, kActionSetupStep);
  }
}

void AdaptToNaturalWeapons(ActionContext& c, const BreedDetails& plain) {
  TurnRecord& m = c.M;
  const int skill = c.Skill;
  if (!IsSet(m.FixedStrikes)) {
    // The multiplier acts on the number of strikes: 2 strikes at 1.5 become 3. Moves with
    // FixedStrikes keep their own number.
    const float product = static_cast<float>(m.Strikes * StrikeIntensity(c.A, plain, skill));
    m.Strikes = Round16At(product, kActionSetupStep);
  }
  if ((c.AD.BiteStrikes > 0 && skill == kTeethSkill) ||
      (skill == kBeakSkill && c.AD.PiercingBeak) ||
      (c.AD.HornStrikes > 0 && (skill == kHornSkill || IsSet(m.HornBlow))) ||
      (c.AD.TuskStrikes > 0 && skill == kTuskSkill)) {
    m.Piercing = kTrue;
  }
  const std::string overlay = UpperCase(m.TargetEffect);
  if (overlay == "CLAW" || overlay == "CLAWREV") {
    // The claw count goes in front of the effect and multiplies the cut: with 3 claws, CLAW
    // becomes 3CLAW and a cut of 2 becomes 6.
    const int claws = StrikeCount(c.A, plain, skill);
    m.TargetEffect = NumberText(claws) + overlay;
    m.Cut = Round16At(static_cast<double>(m.Cut) * claws, kActionSetupStep);
  }
  if (IsSet(m.TailBlow)) {
    if (c.AD.TailKind == kClubTail) m.HitSounds = "hit";
    if (c.AD.TailKind == kClawedTail) {
      m.TargetEffect = NumberText(c.AD.TailClaws) + "CLAW";
      // The cut counts as at least 1 here, so a move without one still cuts with a clawed tail: 0
      // with 3 tail claws gives 3.
      m.Cut = Round16At(static_cast<double>(std::max<int>(m.Cut, 1)) * c.AD.TailClaws,
                        kActionSetupStep);
    }
  }
  if (IsSet(m.KickBlow)) m.StrikingPart = part::kHoof;
}

void ChargeCost(ActionContext& c) {
  if (!c.IsSlotMove()) return;
  TurnRecord& m = c.M;
  const int slot = c.request.slot;
  // The slot's move is the action's own unless a burrowed kibbix resurfaces.
  const std::string& slot_move = c.A.Moves[slot].Name;
  const MoveRecord own = slot_move == c.MoveName ? c.Definition : GetMoveDefinition(slot_move);
  int cost = MoveCost(c.A, c.T, slot, own);
  // A kept grip is paid for along with the move itself, so SetUpAction has to settle KeepsGrip
  // before this step.
  if (IsSet(m.KeepsGrip)) cost += MoveCost(c.A, c.T, c.A.GripSlot);
  m.AttackerStaminaCost = Round16At(cost, kActionSetupStep);
  if (IsSet(m.Projectile)) {
    // Projectiles wear down the attacker's own spines: a capacity of 40 with a divisor of 8 adds 5
    // damage to them.
    const double share =
        static_cast<double>(c.A.BodyTable[part::kSpine].Capacity) / c.AD.SpineDivisor;
    m.AttackerPartDamage[part::kSpine] =
        Round16At(share + m.AttackerPartDamage[part::kSpine], kActionSetupStep);
  }
}

void AimAtCoveredBody(ActionContext& c) {
  TurnRecord& m = c.M;
  // With 30 outer and 10 inner points, a roll of 31 or more moves an aim at the body to the part
  // covering it. The die is rolled whatever the aim, so making it conditional would shift later
  // rolls.
  const int roll = c.dice.RollDice(c.TD.OuterHP[part::kBody] + c.TD.InnerHP[part::kBody], 1);
  if (roll > c.TD.OuterHP[part::kBody] && m.AimedPart == part::kBody) {
    m.AimedPart = c.TD.Cover[part::kBody];
  }
  // Coming after the cover test, this leaves an aim moved off a missing head on the body itself.
  if (!c.TD.Has[part::kHead] && m.AimedPart == part::kHead) m.AimedPart = part::kBody;
}

void ChargeTime(ActionContext& c) {
  TurnRecord& m = c.M;
  if (m.Kind == kMindMove || c.request.slot == kPrepareAction) return;
  // The penalties add up: tucked up and burrowed together take 4 off the speed.
  if (IsTrue(c.A, kTuckedUp)) AddChecked(m.AttackSpeed, -1, kActionSetupStep);
  if (IsTrue(c.A, kWithdrawn)) AddChecked(m.AttackSpeed, -2, kActionSetupStep);
  if (IsTrue(c.A, kBurrowed)) AddChecked(m.AttackSpeed, -3, kActionSetupStep);
}

}  // namespace

void SetUpAction(ActionContext& c) {
  const ActionRequest& q = c.request;
  c.A = c.Live(q.attacker_breeder, q.attacker_hand);
  c.T = c.Live(q.target_breeder, q.target_hand);
  c.AD = GetKibbixBreedDetails(c.A);
  c.TD = GetKibbixBreedDetails(c.T);
  ChooseMove(c);
  c.Skill = SkillOfMove(c.MoveName);
  c.Definition = GetMoveRecord(c.MoveName, c.dice);
  c.M = TurnRecord(c.Definition);
  c.FellThisTurn = FellTable{};

  TurnRecord& m = c.M;
  const int target_code = CombatantCode(q.target_breeder, q.target_hand);
  if (!IsSet(m.Untargeted) && !IsSet(m.MakesGrip) && c.A.GripTarget == target_code &&
      q.slot != c.A.GripSlot && CanUseWhilePinning(c.A, c.AD, q.slot)) {
    m.KeepsGrip = kTrue;
  }
  m.Leaped = ToTruth(c.Leaping);
  if (c.Skill == kClubSkill || c.Skill == kDoubleClubSkill ||
      (c.AD.TailKind == kTailAsClub && c.Skill == kTailSkill && IsSet(m.TailBlow))) {
    m.HardBlow = kTrue;
  }
  AdaptToFlight(c);
  AdaptToNaturalWeapons(c, BreedRecord(c.A.Breed));
  ChargeCost(c);
  // This must follow AdaptToNaturalWeapons, which would otherwise write a claw effect over it.
  if (HasCondition(c.T, kBurrowed)) m.TargetEffect = "NONE";
  AimAtCoveredBody(c);
  ChargeTime(c);
}

}  // namespace kv
