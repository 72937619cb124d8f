// The attacker swings where it stands ("THRASH"), or leaves the view:
// vanishing, withdrawing to the left, sinking out at the bottom or falling.
#include <algorithm>

#include "match/match_context.h"
#include "match/move_animation_run.h"
#include "match/move_effects.h"
#include "ui/game.h"
#include "ui/sound.h"

namespace kv {
namespace {

constexpr const char* kSwingSound = "gmdat\\sfx\\mov\\attack.dat";
constexpr int kAfterImpactFrames = 10;

}  // namespace

// Here c is the pause between swings and d the reach. The attacker waits until c is 3, moves 5 on
// each of two frames, and resets c to 1. The first swing ends on frame 5 and later ones every four
// frames, so the fifth ends the motion on frame 21.
bool ThrashFrame(AnimationRun& run) {
  constexpr int kSwings = 5;
  if (run.c == 3) {
    run.d += run.returning ? -5 : 5;
    if (run.d == (run.returning ? 0 : 10)) {
      run.returning = !run.returning;
      PlaySound(run.game, kSwingSound);
      run.n += 1;
      run.c = 1;
    }
  } else {
    run.c += 1;
  }
  // Ends before anything is drawn over the backdrop.
  if (run.n == kSwings) {
    run.PlayHitSounds();
    run.TargetFalls();
    run.AttackerBurns();
    return true;
  }
  // The target takes the blows without a reaction.
  run.tx = 0;
  run.ty = 0;
  run.DrawTarget();
  run.DrawAttacker(60, 10, 10 - run.d);
  return false;
}

// Eight frames of sinking, one for the impact, then ten empty ones: 19 in all.
bool VanishFrame(AnimationRun& run) {
  constexpr int kDepth = 8;
  if (!run.returning) {
    if (run.d < kDepth) {
      run.d += 1;
    } else {
      run.PlayHitSounds();
      run.returning = true;
      run.AttackerBurns();
    }
  } else {
    run.c += 1;
  }
  // Drawing at depths 1, 3, 5 and 7 only makes the attacker flicker as it goes.
  if (run.d < kDepth && run.d % 2 == 1) run.DrawAttacker(60 + run.d, 9 + run.d, 10);
  return run.c == kAfterImpactFrames;
}

// Leaving takes 16 frames at 10 a step, or 8 at 20. The next frame applies the impact, and ten
// more show the target's reaction and the overlays.
bool ExitFrame(AnimationRun& run) {
  constexpr int kGone = 160;
  const bool fast = run.motion == "FALL" || run.motion == "FAST_WITHDRAW_LEFT";
  const bool sinks = run.motion == "FALL" || run.motion == "WITHDRAW_DOWN";
  if (!run.returning) {
    if (run.d < kGone) {
      run.d += fast ? 20 : 10;
    } else {
      run.PlayHitSounds();
      if (run.motion == "FALL" && IsSet(run.result.AttackerFalls)) run.AttackerFalls();
      run.returning = true;
      // Runs once here, since returning is already set and this branch is not entered again.
      run.ImpactEveryFrame();
    }
  } else {
    // React takes c before it is raised, so that a dodge starts with its first step.
    run.React(run.c);
    run.c += 1;
  }
  run.DrawTarget();
  if (sinks)
    run.DrawAttacker(60 + run.d, 9 + run.d, 10);
  else
    run.DrawAttacker(60, 10, 10 + std::min(run.d, kGone - 1));
  // The clip stops at 169, one short of the full 160 added to the resting 10.
  if (run.c > 0) {
    if (!run.EffectIsNone()) DrawMoveEffect(run.game, run.overlay, run.c, 2);
    if (IsSet(run.result.CausesBleeding)) DrawMoveEffect(run.game, "BLOOD", run.c, 0);
  }
  return run.c == kAfterImpactFrames;
}

}  // namespace kv
