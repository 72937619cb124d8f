// The attacker works from where it stands: charging, flashing, calling down
// bolts, raising shields, detonating, or doing nothing to be seen.
#include "match/move_animation_run.h"
#include "match/move_effects.h"
#include "model/moves/talent_effectiveness.h"
#include "util/text_edit.h"

namespace kv {
namespace {

bool IsStorm(const AnimationRun& run) {
  return run.motion == "THUNDERSTORM" || run.motion == "BLAST";
}

// A slot outside the five takes the full effect, as PREPARE and RECOVER do.
int ShieldStrength(const AnimationRun& run) {
  const int slot = run.action >= 1 ? run.action : kFirstActionSlot;
  return MoveEffectiveness(run.attacker, slot);
}

}  // namespace

// Over six frames d runs 2, 4, 6, 8, 10, 12 and the offset e runs 2, 4, 6, 4, 2, 0: the attacker
// goes down and is back at rest on the last frame.
bool RechargeFrame(AnimationRun& run) {
  constexpr int kCrouch = 6;
  run.d += 2;
  // p moves on only when React reports a dodge, so it steps through the sidestep one frame at a
  // time.
  if (run.React(run.p)) run.p += 1;
  run.ImpactEveryFrame();
  run.DrawTarget();
  const int e = run.d <= kCrouch ? run.d : 2 * kCrouch - run.d;
  run.DrawAttacker(60 + e, 10 + e, 10);
  DrawMoveEffect(run.game, "RECHARGE", 0, 0);
  return run.d == 2 * kCrouch;
}

// The attacker sinks one unit a frame for six frames and does not come back up; the overlay shows
// on the first frame alone.
bool FlashFrame(AnimationRun& run) {
  run.d += 1;
  if (run.React(run.p)) run.p += 1;
  run.ImpactEveryFrame();
  run.DrawTarget();
  run.DrawAttacker(60 + run.d, 10 + run.d, 10);
  if (run.d == 1) DrawMoveEffect(run.game, "FLASH", 0, 0);
  return run.d == 6;
}

bool BoltFrame(AnimationRun& run) {
  run.k += 1;
  if (run.React(run.p)) run.p += 1;
  run.ImpactEveryFrame();
  run.DrawTarget();
  run.DrawAttackerAtRest();
  if (run.k == 2) run.PlayHitSounds();
  // A storm repeats the attack sounds on each of its 14 frames, a single bolt on the first of its
  // 6.
  if (UpperCase(run.result.AttackSounds) != "NONE" && (IsStorm(run) || run.k == 1))
    PlayMoveSounds(run.game, run.result.AttackSounds);
  // Storms pick a new number from 1 to 10 each frame, so the bolts jump about; a single bolt keeps
  // 5.
  if (run.motion == "THUNDERSTORM")
    DrawMoveEffect(run.game, "Thunderbolt", run.Roll(10), 0);
  else if (run.motion == "BLAST")
    DrawMoveEffect(run.game, "Zap", run.Roll(10), 0);
  else
    DrawMoveEffect(run.game, run.motion, 5, 0);
  return run.k == (IsStorm(run) ? 14 : 6);
}

bool ShieldFrame(AnimationRun& run) {
  constexpr int kFrames = 32;
  run.d += 1;
  run.DrawAttackerAtRest();
  DrawMoveEffect(run.game, run.motion, 0, 1);
  // The shield counters are set on frame 32, once the overlay has run its course.
  if (run.d != kFrames) return false;
  run.AttackerBurns();
  const auto strength = static_cast<std::int16_t>(ShieldStrength(run));
  // The three tests are independent, so one action can set several counters, all to the same
  // strength.
  if (IsSet(run.result.StarShield)) run.attacker.ConditionCounters[kStarShielded] = strength;
  if (IsSet(run.result.FlameShield)) run.attacker.ConditionCounters[kFlameShielded] = strength;
  if (IsSet(run.result.Forcefield)) run.attacker.ConditionCounters[kForceFielded] = strength;
  return true;
}

bool DetonateFrame(AnimationRun& run) {
  constexpr int kFlashFrom = 4;
  run.d += 1;
  // Gives a grey level from 206 to 255, rolled anew on each frame.
  run.g = 205 + run.Roll(50);
  // Frames 1 to 3 show the flames with the attacker drawn over them; frames 4 to 15 show only the
  // flash.
  if (run.d < kFlashFrom) {
    DrawMoveEffect(run.game, "FLAMES", 0, 1);
    run.DrawAttackerAtRest();
    if (run.d == 1) PlayMoveSounds(run.game, run.result.AttackSounds);
  } else {
    DrawMoveEffect(run.game, "SCREENFLASH", run.g, 0);
  }
  return run.d == 15;
}

bool StillFrame(AnimationRun& run) {
  run.d += 1;
  if (IsSet(run.result.TargetShakes)) {
    run.tx = run.Roll(5) - 3;
    run.ty = run.Roll(5) - 3;
  } else if (run.effect == "DODGE") {
    // A fixed sidestep held for all ten frames, unlike the stepped one in React.
    run.tx = 5;
  }
  run.ImpactEveryFrame();
  run.DrawTarget();
  run.DrawAttackerAtRest();
  return run.d == 10;
}

}  // namespace kv
