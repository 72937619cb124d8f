// The attacker strikes from its place: the lunges and the lunge into the
// ground ("HITDIRT").
#include <algorithm>
#include <string>

#include "match/match_context.h"
#include "match/move_animation_run.h"
#include "match/move_effects.h"

namespace kv {
namespace {

constexpr int kReach = 10;
constexpr int kStrikeFrames = 10;
constexpr int kShortClawFrames = 6;  // all but the last claw strike of a multi-strike move
constexpr int kBackOff = -10;

// A plain lunge reaches 10 on its second frame. "BACKANDFORTH" first backs off to -10, where p
// becomes 1 and ends that phase, and reaches 10 on its sixth. After the impact the attacker
// returns to 0 while c counts the frames.
void LungeOffset(AnimationRun& run) {
  const bool back_and_forth = run.motion == "BACKANDFORTH";
  if (back_and_forth && run.p == 0) {
    run.d -= 5;
    if (run.d == kBackOff) run.p = 1;
  } else if (!run.returning) {
    if (back_and_forth && run.d == kBackOff) PlayMoveSounds(run.game, run.result.AttackSounds);
    run.d += 5;
  } else {
    if (run.d > 0) run.d -= 5;
    run.React(run.c);
    run.c += 1;
  }
}

// y and the bottom clip shift by the same amount. "HOR" and "BACKANDFORTH" take the last branch
// and move the left clip alone.
void DrawLunger(AnimationRun& run) {
  const int d = run.d;
  if (run.motion == "VERT") {
    run.DrawAttacker(60 - d, 10 - d, 10);
  } else if (run.motion == "DUCK") {
    run.DrawAttacker(60 + d, 10 + d, 10);
  } else if (run.motion == "DIAG") {
    run.DrawAttacker(60 - d, 10 - d, 10 - d);
  } else {
    run.DrawAttacker(60, 10, 10 - d);
  }
}

// The claws change sides from strike to strike: every odd strike takes
// "LEFT" off the name or puts it on.
std::string ClawName(const AnimationRun& run) {
  const std::string& name = run.overlay;
  // With the overlay "ClawLeft", strikes 0, 1 and 2 draw "ClawLeft", "Claw" and "ClawLeft".
  if (run.k % 2 == 0) return name;
  if (run.effect.find("LEFT") != std::string::npos)
    return name.substr(0, name.size() >= 4 ? name.size() - 4 : 0);
  return name + "LEFT";
}

void LungeOverlays(AnimationRun& run) {
  if (run.c <= 0) return;
  if (!run.EffectIsNone()) {
    if (run.effect.starts_with("SPIT")) {
      run.DrawSpit();
    } else if (run.effect == "WEB") {
      // When the web holds, Ensnare has already marked the target, and the overlay is left out.
      if (!IsSet(run.result.Ensnares)) DrawMoveEffect(run.game, run.overlay, run.c, 0);
    } else if (run.EffectHasClaw()) {
      DrawMoveEffect(run.game, ClawName(run), run.c, 2);
    } else {
      DrawMoveEffect(run.game, run.overlay, run.c, 2);
    }
  }
  // Claws bleed on the last landed strike only; k counts from 0, so with three landed that is k =
  // 2.
  if (IsSet(run.result.CausesBleeding) &&
      (!run.EffectHasClaw() || run.k == run.result.StrikesLanded - 1))
    DrawMoveEffect(run.game, "BLOOD", run.c, 0);
}

}  // namespace

bool LungeFrame(AnimationRun& run) {
  LungeOffset(run);
  run.DrawTarget();
  DrawLunger(run);
  LungeOverlays(run);
  // The impact follows the drawing, so its changes show from the next frame on. Setting returning
  // keeps it to one time, however many claw strikes follow.
  if (run.d == kReach && !run.returning) {
    run.PlayHitSounds();
    run.returning = true;
    run.TargetFalls();
    run.Ensnare();
    run.TargetBurns();
    run.AttackerBurns();
  }
  // Three landed claw strikes last 6, 6 and 10 frames after the impact, 24 in all with the two of
  // a plain lunge.
  const bool short_strike =
      run.EffectHasClaw() && run.result.Strikes > 1 && run.k < run.result.StrikesLanded - 1;
  if (run.c != (short_strike ? kShortClawFrames : kStrikeFrames)) return false;
  run.k += 1;
  if (!run.EffectHasClaw() || run.k >= run.result.StrikesLanded) return true;
  // Starting c again replays the overlay and the target's reaction for the next strike, while the
  // attacker stays back at 0.
  run.c = 0;
  PlayMoveSounds(run.game, run.result.HitSounds);
  return false;
}

// Two movements run side by side: d reaches 10 on frame 4, which is the impact, and k goes 30, 60,
// 90, 120, 150, 159, reaching the ground on frame 6. The motion ends ten frames after the impact,
// on frame 14.
bool HitDirtFrame(AnimationRun& run) {
  constexpr int kDeepest = 159;
  run.k = std::min(run.k + 30, kDeepest);
  // k stays at 159 from then on, so the prone test is what keeps the fall and its boom from
  // repeating.
  if (!Flag(run.attacker, kProne) && run.k == kDeepest && IsSet(run.result.AttackerFalls))
    run.AttackerFalls();
  if (!run.returning) {
    run.d = std::min(run.d + 3, kReach);
  } else {
    run.React(run.c);
    run.c += 1;
  }
  run.DrawTarget();
  run.DrawAttacker(60 + run.k, 10 + run.k, 10 - run.d);
  if (run.c > 0) {
    if (!run.EffectIsNone()) {
      if (run.effect.starts_with("SPIT"))
        run.DrawSpit();
      else
        DrawMoveEffect(run.game, run.overlay, run.c, 2);
    }
    if (IsSet(run.result.CausesBleeding)) DrawMoveEffect(run.game, "BLOOD", run.c, 0);
  }
  if (!run.returning && run.d == kReach) {
    run.PlayHitSounds();
    run.returning = true;
    run.ImpactEveryFrame();
  }
  return run.c == kStrikeFrames;
}

}  // namespace kv
