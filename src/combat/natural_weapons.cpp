/*
 * Adds the damage of spikes, horns, claws and tusks on the limb a contact move strikes with.
 * SearchLimbs walks the skill's part chains once and gathers the weapons' total and their names;
 * NaturalWeapons then rolls for each unblocked strike against the average per part. A strike that
 * wounds raises its entry in the hit list, and the names are reported once for the whole attack.
 */
#include <string>
#include <vector>

#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "combat/blow_steps.h"
#include "combat/body_tests.h"
#include "combat/engine_math.h"
#include "combat/move_numbers.h"
#include "model/rules/abilities.h"
#include "model/rules/skill_impairment.h"
#include "util/list_text.h"

namespace kv {

namespace {

constexpr std::string_view kNaturalWeaponsStep = "natural weapons";
constexpr int kBleedFrom = 900;

struct Weapon {
  int attribute;
  std::string_view noun;
  std::vector<int> own_skills;  // skills that already strike with it
  bool skipped_by_horn_blows;
};

// In the order the limb is searched.
const Weapon kWeapons[] = {
    {attribute::kSpikes, "spike", {}, false},
    {attribute::kHorns, "horn", {4}, true},
    {attribute::kClaws, "claw", {2, 16, 44, 25}, false},
    {attribute::kTusks, "tusk", {48}, false},
};

// The total divided by the links is the percent chance of a wound, so parts without weapons lower
// it.
struct Armoury {
  int links = 0;  // links of the move's chains that hold a part
  int total = 0;  // the weapons' attribute values along them
  std::string names;
  int singular_names = 0;
  int names_written = 0;
};

bool SkipsWeapon(const ActionContext& c, const Weapon& w) {
  for (const int skill : w.own_skills) {
    // A skill that already strikes with the weapon gets no second benefit from it.
    if (c.Skill == skill) return true;
  }
  return w.skipped_by_horn_blows && IsSet(c.M.HornBlow);
}

Armoury SearchLimbs(const ActionContext& c) {
  Armoury found;
  if (c.Skill < 1 || c.Skill > kSkillCount) return found;
  const PartChains& chains = c.AD.LimbChain[c.Skill];
  for (int chain = 1; chain <= kChainCount; ++chain) {
    for (int link = 1; link <= kChainLinkCount; ++link) {
      const int p = chains[chain][link];
      if (p == 0) continue;
      // Counted before the weapons are looked at, so a bare part still enters the average; a part
      // found in two chains counts twice, as do its weapons.
      ++found.links;
      for (const Weapon& w : kWeapons) {
        const int value = PartAttribute(c.A, c.AD, p, w.attribute);
        if (value <= 0 || SkipsWeapon(c, w)) continue;
        const bool single = c.AD.AttrSingle[w.attribute];
        const std::string noun = std::string(w.noun) + (single ? "" : "s");
        const std::string before = found.names;
        AddToList(found.names, noun);
        // The count rises only if AddToList changed the text, so it follows the names in the
        // sentence and not the number of parts bearing them.
        if (found.names != before) {
          ++found.names_written;
          if (single) ++found.singular_names;
        }
        found.total += value;
      }
    }
  }
  return found;
}

// The scaled agility passes through the striking skill and then the movement skill, the same two
// adjustments StatPower makes when impairment applies.
int WeaponDamage(const ActionContext& c) {
  const int moving = IsTrue(c.A, kFlying) || CanFlyNow(c.A, c.AD) ? kFlightSkill : kWalkingSkill;
  int v = Round16At(MovingAgility(c.A, c.AD), kNaturalWeaponsStep);
  v = SkillAdjustedValue(c.A, c.AD, c.Skill, v);
  return SkillAdjustedValue(c.A, c.AD, moving, v);
}

}  // namespace

void NaturalWeapons(ActionContext& c) {
  TurnRecord& m = c.M;
  if (m.Kind != kContactMove || IsSet(m.Friendly)) return;
  Armoury found = SearchLimbs(c);
  if (found.links == 0) return;
  int wounds = 0;
  for (int k = 1; k <= m.StrikesLanded; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (c.Blocked[i]) continue;
    // Values totalling 60 over 3 links give 20, so a roll of 1 to 20 wounds and 21 misses.
    if (static_cast<double>(found.total) / found.links < c.dice.RollDice(100, 1)) continue;
    ++wounds;
    HitEntry& e = m.HitList[i];
    // A weapon figure of 50 adds 10 to the damage the strike already had.
    e.Damage = Round16At(WeaponDamage(c) / 5.0 + e.Damage, kNaturalWeaponsStep);
    AddChecked(e.Penetration, 1, kNaturalWeaponsStep);
    const int bleed = c.dice.RollDice(1000, 1);  // drawn on every wound
    if (!IsRigidPart(e.PartType) && e.PartType != part::kShell && bleed >= kBleedFrom) {
      e.Bleeds = kTrue;
    }
  }
  if (wounds == 0) return;
  m.CausesBleeding = kTrue;
  // One weapon named in the singular takes "causes".
  const bool one = found.names_written == 1 && found.singular_names == 1;
  JoinWithAnd(found.names);
  AddToPage(m, kAttemptPage,
            Sentence(c.A.Name + "'s " + found.names + " cause" + (one ? "s" : "") +
                     " additional damage!"));
}

}  // namespace kv
