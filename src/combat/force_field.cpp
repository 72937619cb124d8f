#include <string>

#include "breeds/part_types.h"
#include "combat/blow_steps.h"
#include "combat/engine_math.h"
#include "combat/engine_phases.h"
#include "util/list_text.h"

namespace kv {

namespace {

// A swallow never reaches the attack power, and its move weighs nothing, so
// its strikes would carry no power for the target's spikes to turn against
// the swallower. What a swallow does is take the whole body in, wrecking it
// to its capacity: that capacity is its power. The discharge's entries,
// added after, are no blows and keep none.
void GiveSwallowItsPower(ActionContext& c) {
  const std::int16_t body = c.T.BodyTable[part::kBody].Capacity;
  for (int k = 1; k <= c.M.HitCount; ++k) c.M.HitList[k].StrikePower = body;
}

}  // namespace

NextPhase Swallow(ActionContext& c) {
  TurnRecord& m = c.M;
  if (!IsSet(m.Swallows)) return NextPhase::kGoOn;
  if (ForceFieldHolds(c)) {
    AddToPage(m, kHitsPage, Sentence(c.T.Name + "'s forcefield protects her!"));
    m.Swallows = kFalse;
    c.AllBlocked = true;
    return NextPhase::kContactEffects;
  }
  GiveSwallowItsPower(c);
  ElectricDischarge(c);
  AddToPage(m, kHitsPage, Sentence(c.T.Name + " is swallowed whole!"));
  AddToPage(m, kFinalStatesPage, Sentence(c.T.Name + " is dead!"));
  m.CrowdCheers = kTrue;
  const int b = c.request.target_breeder;
  const int h = c.request.target_hand;
  c.FellThisTurn[b][h] = kFellDead;
  c.TargetKilled = true;
  ReportOutOfFight(c, b, h);
  return NextPhase::kContactEffects;
}

void BlockSingleStrikes(ActionContext& c) {
  TurnRecord& m = c.M;
  if (m.Kind == kMindMove || IsSet(m.Friendly)) return;
  int blocked = 0;
  for (int k = 1; k <= m.HitCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // Drawn for every entry, also those it cannot stop.
    const bool holds = ForceFieldHolds(c);
    if (!holds || m.HitList[i].Damage <= 0 || c.AbsorbedBy[i]) continue;
    m.HitList[i].Damage = 0;
    m.HitList[i].Penetration = 0;
    c.Blocked[i] = true;
    c.AbsorbedBy[i] = true;
    ++blocked;
  }
  if (blocked > 0) {
    m.EffectSounds += "|forcefield2";
    AddToList(c.DefenceList, "forcefield");
  }
  if (blocked == m.HitCount) c.AllBlocked = true;
}

}  // namespace kv
