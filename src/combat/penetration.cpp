/*
 * Drives piercing or bleeding blows on into the parts behind, then adds the side effects of the
 * hits: conducted charge, nerve shocks, a bitten tongue and electric discharge. The steps share
 * the turn's hit list, changing entries in place and adding new ones, so each sees what the
 * earlier ones left. Penetrate fixes their order, ending with the step that removes damage from
 * lost parts.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "combat/blow_steps.h"
#include "combat/body_tests.h"
#include "combat/contact_rules.h"
#include "combat/engine_math.h"
#include "model/rules/body_part_words.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/skill_roll.h"
#include "util/list_text.h"
#include "util/numeric.h"

namespace kv {

namespace {

constexpr std::string_view kPenetrationStep = "penetration";
constexpr double kShellShare = 0.9;
constexpr double kPartShare = 0.6;
constexpr double kFollowOnShare = 0.6;
constexpr int kTongueChance = 6;

HitEntry& Entry(ActionContext& c, int k) {
  return c.M.HitList[k];
}

// A roll weighted by a table of counts per part type; an empty table gives 1.
int WeightedPick(const ByPartType<std::uint8_t>& table, Dice& dice) {
  // Counts of 2, 0 and 3 for the first three types sum to 5: rolls 1 and 2 pick type 1, rolls 3 to
  // 5 pick type 3, and type 2 cannot come up.
  int sum = 0;
  for (int type = 1; type <= kPartTypes; ++type) sum += table[type];
  const int roll = dice.RollDice(sum, 1);
  int running = 0;
  for (int type = 1; type <= kPartTypes; ++type) {
    running += table[type];
    if (running >= roll) return type;
  }
  return 1;
}

// The part a blow through the struck part goes on into.
int PartBehind(ActionContext& c, int struck) {
  switch (struck) {
    case part::kEye:
      return c.TD.NoDefaultEyes ? part::kEye : WeightedPick(c.TD.Eyes, c.dice);
    case part::kSphincter:
      return WeightedPick(c.TD.Sphincters, c.dice);
    case part::kNostril:
      return WeightedPick(c.TD.Nostrils, c.dice);
    case part::kGill:
      return c.TD.GillsPart;
    default:
      return struck;
  }
}

// Sharp teeth, horns or tusks drive in several blows.
int BlowsPassedOn(const ActionContext& c) {
  if (c.AD.BiteStrikes > 0 && c.Skill == kTeethSkill) return c.AD.BiteStrikes;
  if (c.AD.HornStrikes > 0 && (c.Skill == kHornSkill || IsSet(c.M.HornBlow)))
    return c.AD.HornStrikes;
  if (c.AD.TuskStrikes > 0 && c.Skill == kTuskSkill) return c.AD.TuskStrikes;
  return 1;
}

void PassOn(ActionContext& c, int k) {
  const HitEntry source = Entry(c, k);
  const int m = BlowsPassedOn(c);
  const double f = source.PartType == part::kShell ? kShellShare : kPartShare;
  // Damage 20 driven in by 3 blows gives 20 * 0.6 / 3 = 4 each, or 6 each through a shell. Every
  // blow carries at least 1, so a weak hit split many ways can pass on more than its share.
  const int damage = Round16At(std::max(source.Damage * f / m, 1.0), kPenetrationStep);
  for (int blow = 0; blow < m; ++blow) {
    // Picked anew for each blow, so the blows of one bite can end in different parts.
    const int behind = PartBehind(c, source.PartType);
    const int covered = behind == 0 ? 0 : PickCoveredPart(c.TD, behind, c.dice);
    if (covered == 0) continue;  // the blow found nothing behind: withdrawn
    HitEntry e;
    e.PartType = static_cast<std::int16_t>(covered);
    e.Damage = static_cast<std::int16_t>(damage);
    e.Penetration = 1;
    e.PassedOn = kTrue;
    AddHit(c.M, e);
  }
}

bool CanGoDeeper(const ActionContext& c, int k) {
  const HitEntry& e = c.M.HitList[k];
  // A blow something else absorbed stops there, and so does one on a rigid part. A shell is passed
  // only by a blow that already bleeds; piercing alone is not enough.
  if (c.AbsorbedBy[k]) return false;
  if (!IsSet(c.M.Piercing) && !IsSet(e.Bleeds)) return false;
  if (IsRigidPart(e.PartType)) return false;
  return e.PartType != part::kShell || IsSet(e.Bleeds);
}

// Returns whether the shell was pierced.
bool GoDeeper(ActionContext& c) {
  TurnRecord& m = c.M;
  bool shell_pierced = false;
  // Depth 3 and a talent of 50 give 1000 - 300 - 50 = 650, so a roll of 650 or more goes deeper.
  const int limit = 1000 - 100 * m.Depth - AttackerTalent(c, "FOLLOWTHROUGH");
  // Taken before the loop because PassOn lengthens the list; the blows it adds are not themselves
  // driven deeper in this pass.
  const int count = m.HitCount;
  std::optional<SkillRollTable> depth_roll;  // built once, for the first blow that may go deeper
  for (int k = 1; k <= count; ++k) {
    if (!CanGoDeeper(c, k)) continue;
    if (!depth_roll) depth_roll.emplace(c.X, 1000);
    // Drawn also for a blow that goes deeper anyway.
    const int roll = depth_roll->Roll(c.dice);
    HitEntry& e = Entry(c, k);
    // A blow that already bleeds goes deeper whatever the roll says.
    if (roll < limit && !IsSet(e.Bleeds)) continue;
    if (e.PartType == part::kShell) {
      shell_pierced = true;
    } else {
      AddChecked(e.Penetration, 1, kPenetrationStep);
      m.CausesBleeding = kTrue;
    }
    // For a shell this mark is also what makes Penetrate set the entry's damage to 0.
    e.Bleeds = kTrue;
    AddChecked(m.PenetratingHits, 1, kPenetrationStep);
    PassOn(c, k);
  }
  return shell_pierced;
}

void ReportPenetration(ActionContext& c, bool shell_pierced) {
  TurnRecord& m = c.M;
  if (m.PenetratingHits <= 0) return;
  if (shell_pierced) {
    const std::string shell(BodyPartName(part::kShell, c.TD.SinglePart[part::kShell]));
    AddToPage(m, kAttemptPage,
              Sentence(c.A.Name + " finds a chink in " + c.T.Name + "'s " + shell + "!"));
  }
  AddToPage(m, kAttemptPage,
            Sentence(m.StrikesTried > 1 ? "A penetrating attack!" : "A penetrating hit!"));
}

bool IsMoist(const ActionContext& c) {
  const std::string& flags = c.T.Flags;
  return HasFlag(flags, flag::kGreasedUp.name()) || HasFlag(flags, flag::kSlobbery.name()) ||
         HasFlag(flags, flag::kGunky.name()) || c.TD.Slippery;
}

void Conduct(ActionContext& c) {
  TurnRecord& m = c.M;
  std::string list;
  // The bound is read afresh, so blows passed on by GoDeeper are conducted too. Barding and moist
  // skin multiply one after the other, with a rounding between, when both apply.
  for (int k = 1; k <= m.HitCount; ++k) {
    if (c.Blocked[k]) continue;
    HitEntry& e = Entry(c, k);
    if (c.T.Barding > 0) {
      e.Damage = Round16At(e.Damage * kBardingConductivity, kPenetrationStep);
      AddToList(list, "barding");
    }
    if (IsMoist(c)) {
      e.Damage = Round16At(e.Damage * kMoistConductivity, kPenetrationStep);
      AddToList(list, "moist skin");
    }
  }
  if (list.empty()) return;
  // Each name is followed by a comma and a space, so with one name the first separator is also the
  // end of the text. This has to be tested before JoinWithAnd rewrites the list.
  const bool one = list.find(", ") == list.size() - 2;
  JoinWithAnd(list);
  AddToPage(
      m, 1,
      Sentence(c.T.Name + "'s " + list + " increase" + (one ? "s" : "") + " her conductivity!"));
}

HitEntry FollowOn(int part_type, int damage) {
  HitEntry e;
  e.PartType = static_cast<std::int16_t>(part_type);
  // Rounds up: damage 7 gives 4.2 and so 5.
  e.Damage = Round16At(RoundUpTo(damage * kFollowOnShare, 1), kPenetrationStep);
  return e;
}

void NerveShocks(ActionContext& c) {
  TurnRecord& m = c.M;
  // The count is fixed first so that a shock added here does not cause further shocks.
  const int count = m.HitCount;
  for (int k = 1; k <= count; ++k) {
    if (c.Blocked[k]) continue;
    const int damage = Entry(c, k).Damage;
    // With an EnduranceBase of 200, damage 20 causes a shock on rolls 1 to 20, one time in ten.
    // The damage is read after Conduct has raised it, so a good conductor is shocked more often.
    if (c.dice.RollDice(c.T.EnduranceBase, 1) <= damage) {
      AddHit(m, FollowOn(part::kNervousSystem, damage));
    }
  }
}

void BittenTongue(ActionContext& c) {
  TurnRecord& m = c.M;
  if (!c.TD.Has[part::kTongue] || m.Kind == kMindMove) return;
  const int count = m.HitCount;
  for (int k = 1; k <= count; ++k) {
    if (c.Blocked[k] || Entry(c, k).PartType != part::kTooth) continue;
    // A roll of 1 to 6 bites the tongue, a 6 percent chance for each unblocked tooth hit.
    if (c.dice.RollDice(100, 1) > kTongueChance) continue;
    HitEntry e = FollowOn(part::kTongue, Entry(c, k).Damage);
    e.Penetration = 1;
    e.Concussive = kTrue;
    AddHit(m, e);
  }
}

// An unconscious target's lost parts take nothing more.
void SpareLostParts(ActionContext& c) {
  if (!HasCondition(c.T, kUnconscious)) return;
  TurnRecord& m = c.M;
  for (int k = 1; k <= m.HitCount; ++k) {
    HitEntry& e = Entry(c, k);
    if (e.PartType == 0) continue;
    const BodyPart& part = c.T.BodyTable[e.PartType];
    // Damage equal to capacity marks a lost part. The entry stays in the list with damage 0, so
    // the numbering of the others is unchanged.
    if (part.Damage == part.Capacity) e.Damage = 0;
  }
}

}  // namespace

void Penetrate(ActionContext& c) {
  TurnRecord& m = c.M;
  // Comes before the shell's damage is set to 0, because PassOn works out the passed share from
  // that damage.
  const bool shell_pierced = GoDeeper(c);
  ReportPenetration(c, shell_pierced);
  // The pierced shell takes nothing: the blows passed on carry the damage.
  for (int k = 1; k <= m.HitCount; ++k) {
    HitEntry& e = Entry(c, k);
    if (e.PartType == part::kShell && IsSet(e.Bleeds)) e.Damage = 0;
  }
  if (c.Skill == kElectropsionicSkill) {
    Conduct(c);
    NerveShocks(c);
  }
  BittenTongue(c);
  ElectricDischarge(c);
  // Has to come last so that it also covers the entries added by the steps above.
  SpareLostParts(c);
}

}  // namespace kv
