/*
 * Settles what the hits leave behind on the target: burning, bleeding, blood in the eyes, poison
 * and coatings. The steps share the turn record and the dice, adding to the target's gains there
 * and writing to the consequences page. Their order matters: the attacker's own flames are told as
 * worsening a fire the move has just lit, and the bleeding step counts the splashing wounds that
 * the eye test needs.
 */
#include <string>

#include "breeds/part_types.h"
#include "combat/body_tests.h"
#include "combat/consequence_steps.h"
#include "combat/contact_rules.h"
#include "combat/engine_math.h"
#include "model/moves/talent_effectiveness.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/skill_impairment.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr std::string_view kFireBloodPoisonStep = "fire, bleeding and poison";
constexpr double kBleedShare = 0.1;
// Chance in 10000 for each point of penetration, so one point is worth 3 percent before CARNAGE.
constexpr int kBleedWeight = 3 * 100;

// Counts successful tests, not places on the body: each one adds 1 to the burning gain.
struct Flames {
  int caught = 0;
  int fur = 0;
  int feathers = 0;
  int Total() const { return caught + fur + feathers; }
};

bool IsDamp(const ActionContext& c) {
  return HasFlag(UpperCase(c.T.Flags), flag::kSlobbery.name()) || c.TD.Slippery;
}

// With part type 0 the hit names no part, so the figure for the whole body is used.
int TargetAttribute(const ActionContext& c, int part_type, int attribute) {
  if (part_type == 0) return BodyAttributePercent(c.T, c.TD, attribute);
  return PartAttribute(c.T, c.TD, part_type, attribute);
}

// One singeing test: a roll against the attribute, then the chance.
bool Singes(ActionContext& c, int attribute_value, double chance) {
  // Both dice are rolled before either is compared, so the dice sequence does not depend on the
  // first result.
  const int q = c.dice.RollDice(100, 1);
  const int r = c.dice.RollDice(kFireDie, 1);
  return q <= attribute_value && r <= chance;
}

void AddBurning(ActionContext& c, const Flames& flames) {
  AddChecked(c.M.TargetBurningGain, flames.Total(), kFireBloodPoisonStep);
  c.M.EffectSounds += "|fire";
}

void MoveSetsAlight(ActionContext& c) {
  TurnRecord& m = c.M;
  Flames flames;
  const int ignition = EffectiveTalentLevel(c.A, c.AD, c.request.slot, "IGNITION");
  const double damp = IsDamp(c) ? 2 : 1;
  // 32-bit products: a chance above the die always succeeds
  const std::int32_t scale = ignition + 100;
  // Chances on the die of 10000: an IgniteChance of 50 with IGNITION 20 gives 50 * 120 = 6000, or
  // 3000 for a damp target.
  const double ignite = static_cast<std::int32_t>(m.IgniteChance) * scale / damp;
  const double singe = static_cast<std::int32_t>(m.EnergyBurn) * scale / damp;
  for (int i = 1; i <= m.HitCount; ++i) {
    const HitEntry& hit = m.HitList[i];
    // Entries past the landed strikes count only when they are follow-through hits.
    if (i > m.StrikesLanded && !IsSet(hit.FollowThrough)) continue;
    if (c.dice.RollDice(kFireDie, 1) <= ignite) ++flames.caught;
    // The two fur tests are separate and both add to fur, so one hit can add up to 4 flames in
    // all.
    if (Singes(c, TargetAttribute(c, hit.PartType, attribute::kFurTwice), 2 * singe)) ++flames.fur;
    if (Singes(c, TargetAttribute(c, hit.PartType, attribute::kFur), singe)) ++flames.fur;
    if (Singes(c, TargetAttribute(c, hit.PartType, attribute::kFeathers), singe)) ++flames.feathers;
  }
  if (flames.Total() <= 0) return;
  // Asked before AddBurning, which raises the gain and would make every new fire a worsening one.
  if (c.T.Burning != 0 || m.TargetBurningGain != 0) {
    Say(c, kConsequencesPage, c.T.Name + "'s flames worsen!");
  } else if (flames.caught > 0) {
    Say(c, kConsequencesPage, c.T.Name + " catches fire!");
  } else if (flames.feathers == 0) {
    Say(c, kConsequencesPage, c.T.Name + "'s fur catches fire!");
  } else if (flames.fur == 0) {
    Say(c, kConsequencesPage, c.T.Name + "'s feathers catch fire!");
  } else {
    Say(c, kConsequencesPage, c.T.Name + "'s feathers and fur catch fire!");
  }
  AddBurning(c, flames);
}

// One test of the attacker's flame shield (die 100) or own flames (die of
// its Endurance base) against the target's coat.
bool CoatCatches(ActionContext& c, int coat, int flame_die, int level) {
  const int q = c.dice.RollDice(100, 1);
  const int r = c.dice.RollDice(flame_die, 1);
  // With a coat of 60 and a level of 20 on a die of 100, 60 percent times 40 percent gives 24
  // percent.
  return q <= coat && r <= 2 * level;
}

void AttackerFlamesSetAlight(ActionContext& c) {
  TurnRecord& m = c.M;
  if (m.Kind != kContactMove) return;
  Flames flames;
  const int shield = c.A.ConditionCounters[kFlameShielded];
  const int burning = c.A.Burning;
  const int endurance = c.A.EnduranceBase;
  // Body-wide figures, because these tests run once per action and not once per hit.
  const int fur_twice = BodyAttributePercent(c.T, c.TD, attribute::kFurTwice);
  const int fur = BodyAttributePercent(c.T, c.TD, attribute::kFur);
  const int feathers = BodyAttributePercent(c.T, c.TD, attribute::kFeathers);
  if (c.dice.RollDice(100, 1) <= shield) ++flames.caught;
  if (c.dice.RollDice(endurance, 1) <= burning) ++flames.caught;
  if (CoatCatches(c, fur_twice, 100, shield)) ++flames.fur;
  if (CoatCatches(c, fur_twice, endurance, burning)) ++flames.fur;
  if (CoatCatches(c, fur, 100, shield)) ++flames.fur;
  if (CoatCatches(c, fur, endurance, burning)) ++flames.fur;
  if (CoatCatches(c, feathers, 100, shield)) ++flames.feathers;
  if (CoatCatches(c, feathers, endurance, burning)) ++flames.feathers;
  if (flames.Total() <= 0) return;
  if (c.T.Burning != 0 || m.TargetBurningGain != 0) {
    Say(c, kConsequencesPage, c.T.Name + "'s fire is worsened by " + c.A.Name + "'s flames!");
  } else {
    const std::string how = FlamesEnding(flames.caught, flames.fur, flames.feathers,
                                         "'s flames, setting her feathers and fur alight!");
    Say(c, kConsequencesPage, c.T.Name + " is burned by " + c.A.Name + how);
  }
  AddBurning(c, flames);
}

// Returns the number of bleeding wounds that may splash into the eyes.
int Bleeding(ActionContext& c) {
  TurnRecord& m = c.M;
  const int carnage = EffectiveTalentLevel(c.A, c.AD, c.request.slot, "CARNAGE");
  int splashers = 0;
  for (int i = 1; i <= m.HitCount; ++i) {
    const HitEntry& hit = m.HitList[i];
    // Penetration 10 with CARNAGE 50 gives 10 * 300 * 1.5 = 4500 in 10000.
    const double chance =
        static_cast<double>(hit.Penetration) * kBleedWeight * (carnage / 100.0 + 1);
    if (c.dice.RollDice(kFireDie, 1) > chance) continue;
    // Rounded after each wound, so fractions do not build up across hits. A wound of 30 damage
    // adds 3.
    m.TargetBleedingGain =
        Round16At(m.TargetBleedingGain + kBleedShare * hit.Damage, kFireBloodPoisonStep);
    if (hit.PartType != 0 && c.TD.Eyes[hit.PartType] == kSplashingPart) {
      ++splashers;
    }
  }
  if (m.TargetBleedingGain > 0) {
    Say(c, kConsequencesPage, c.T.Name + " is bleeding badly from the attack...");
    m.CausesBleeding = kTrue;
  }
  return splashers;
}

// Rolls a die with as many sides as there are hits: 1 splashing wound among 4 hits blinds one time
// in four. A target ruled out by the first test uses no roll.
void BloodInTheEyes(ActionContext& c, int splashers) {
  TurnRecord& m = c.M;
  if (HasCondition(c.T, kBlind) || c.TD.SenseWeight >= 100 || IsSet(m.TargetBlinded) ||
      VisionImpairment(c.T, c.TD) >= 100 || c.EyeLost) {
    return;
  }
  // without a hit there is no blood: a die of no sides would give 0 and splash
  if (m.HitCount <= 0 || c.dice.RollDice(m.HitCount, 1) > splashers) return;
  m.TargetBlinded = kTrue;
  // The blinding stands; only the sentence is left out for a target whose Endurance is used up.
  if (c.T.Endurance <= m.TargetEnduranceLoss) return;
  Say(c, kConsequencesPage,
      "Blood splashes into " + c.T.Name + "'s " + PartNoun(c.TD, part::kEye) +
          ", temporarily blinding her!");
}

void Poison(ActionContext& c) {
  TurnRecord& m = c.M;
  // Absorbed hits are taken off the count and give no dose.
  const int through = m.HitCount - c.AbsorbedCount;
  for (int k = 1; k <= through; ++k) {
    const int v = c.dice.RollDice(100, 1);
    // Rolled for each hit even when the move itself poisons. Either reason is enough, and both
    // together still give one dose.
    const bool venom = v <= c.A.ConditionCounters[kVenomous] && m.Kind == kContactMove;
    if (!venom && !IsSet(m.Poisons)) continue;
    const double dose = Ceiling(PoisonDose(c.A, c.AD, c.X / 100.0));
    m.TargetPoisonGain = Round16At(m.TargetPoisonGain + dose, kFireBloodPoisonStep);
  }
  if (m.TargetPoisonGain > 0) Say(c, kConsequencesPage, c.T.Name + " is poisoned!");
}

void Coatings(ActionContext& c) {
  if (c.M.Slobbers == kTrue) Say(c, kConsequencesPage, c.T.Name + " is slathered in slobber!");
  if (c.M.Gunks == kTrue) Say(c, kConsequencesPage, c.T.Name + " is slathered in gunk!");
}

}  // namespace

void FireBloodAndPoison(ActionContext& c) {
  MoveSetsAlight(c);
  AttackerFlamesSetAlight(c);
  // Bleeding runs for its gain and its sentence as well as for the count it passes on.
  BloodInTheEyes(c, Bleeding(c));
  Poison(c);
  Coatings(c);
}

}  // namespace kv
