#include "breeds/part_types.h"
#include "combat/blow_steps.h"
#include "combat/engine_math.h"
#include "model/rules/skill_roll.h"

namespace kv {

namespace {

constexpr std::string_view kKnockThroughStep = "knock-through";
constexpr double kPassedShare = 0.6;
// On valid data the resistance grows with every part reached and ends the
// pass long before this; a body whose parts all round to no resistance
// would otherwise be picked from forever.
constexpr int kMostPicks = 4 * kBodyPartTypeCount;
const HitAim kAnyPart{0, 3.0F, 1};

// The outer hit points of one of the breed's parts of the type; 0 for a
// type it has none of.
float PartShare(const BreedDetails& breed, int type) {
  const auto t = static_cast<std::size_t>(type);
  if (breed.Count[t] <= 0) return 0;
  return static_cast<float>(breed.OuterHP[t]) / breed.Count[t];
}

int Impact(const ActionContext& c) {
  const TurnRecord& m = c.M;
  if (m.StrikingPart < 0) return c.T.EnduranceBase;  // a force move
  if (c.AD.TotalOuterHP <= 0) return 0;
  const float club =
      IsSet(m.TailBlow) && c.AD.TailKind == kClubTail ? PartShare(c.AD, part::kClub) : 0;
  const float weight = PartShare(c.AD, m.StrikingPart) + club;
  return Round16At(static_cast<double>(weight) * c.A.EnduranceBase / c.AD.TotalOuterHP,
                   kKnockThroughStep);
}

int Resistance(const ActionContext& c, int type, int so_far) {
  if (c.TD.TotalOuterHP <= 0) return so_far;
  const double share =
      static_cast<double>(c.T.EnduranceBase) / c.TD.TotalOuterHP * c.TD.OuterHP[type];
  return Round16At(share + so_far, kKnockThroughStep);
}

void PassThrough(ActionContext& c, int k, int impact, int resistance) {
  TurnRecord& m = c.M;
  const HitEntry source = m.HitList[k];
  for (int type = 1; type <= kBodyPartTypeCount; ++type) {
    c.PartStruck[type] = type == source.PartType;
  }
  for (int pick = 0; pick < kMostPicks; ++pick) {
    const int d = PickHitPart(c.dice, c.T, c.TD, kAnyPart);
    if (d < 1) return;
    if (!c.PartStruck[d]) {
      HitEntry e;
      e.PartType = static_cast<std::int16_t>(d);
      e.Concussive = source.Concussive;
      e.Penetration = source.Penetration;
      e.Damage = Round16At(source.Damage * kPassedShare, kKnockThroughStep);
      e.FollowThrough = kTrue;
      if (AddHit(m, e) == 0) return;  // the list is full: the rest is lost
    }
    c.PartStruck[d] = true;
    resistance = Resistance(c, d, resistance);
    if (impact < 2 * resistance) return;
  }
}

}  // namespace

void KnockThrough(ActionContext& c) {
  TurnRecord& m = c.M;
  if (m.StrikingPart == 0 || IsSet(m.Piercing)) return;
  for (int k = 1; k <= m.StrikesLanded; ++k) {
    const int p = m.HitList[k].PartType;
    if (c.Blocked[k] || p <= 0) continue;
    const int impact = Impact(c);
    const int resistance = Resistance(c, p, 0);
    if (impact >= 2 * resistance) PassThrough(c, k, impact, resistance);
  }
}

}  // namespace kv
