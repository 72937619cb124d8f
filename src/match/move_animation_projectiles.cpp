// The attacker stands and shoots: pulses, fireballs and spines fly from its
// corner to the target, one shot after another.
#include "match/move_animation_run.h"
#include "match/move_effects.h"
#include "util/text_edit.h"

namespace kv {

// Each shot takes nine frames, eight in flight and one to arrive, and six more follow the last:
// three shots make 33 frames.
bool ProjectileFrame(AnimationRun& run) {
  constexpr int kArrival = 9;
  constexpr int kAfterLastShot = 6;
  run.d += 1;
  if (run.returning) {
    run.p += 1;
    if (run.p == kAfterLastShot) return true;
  }
  // The target does not react until the first shot has arrived.
  if (run.k > 0 && run.React(run.q)) run.q += 1;
  run.DrawTarget();
  run.DrawAttackerAtRest();
  if (run.returning) {
    if (IsSet(run.result.CausesBleeding)) DrawMoveEffect(run.game, "BLOOD", run.p, 0);
    return false;
  }
  if (run.d == 1) {
    if (UpperCase(run.result.AttackSounds) != "NONE")
      PlayMoveSounds(run.game, run.result.AttackSounds);
    if (run.motion == "PULSE") run.v = run.Roll(4);
    if (run.motion == "SPINE") run.v = run.spine_colour;
  }
  if (run.d < kArrival) {
    DrawMoveEffect(run.game, run.motion, run.d, run.motion == "FIREBALL" ? 0 : run.v);
    return false;
  }
  run.d = 0;
  run.k += 1;
  // The landed shots come first: with three tried and two landed, the third plays the miss sounds.
  if (run.k <= run.result.StrikesLanded && !IsSet(run.result.MoveFailed))
    run.PlayHitSounds();
  else
    PlayMoveSounds(run.game, run.result.MissSounds);
  // Picks which landed shot carries the impact. With none landed r is 0, which k, at least 1 here,
  // cannot match.
  if (run.k == 1) run.r = run.result.StrikesLanded > 0 ? run.Roll(run.result.StrikesLanded) : 0;
  if (run.k == run.r) run.ImpactEveryFrame();
  if (run.k >= run.result.StrikesTried) run.returning = true;
  return false;
}

}  // namespace kv
