#pragma once

// The state one move animation keeps between its frames, and the steps its
// motions share. Private to the move animation's files.

#include <string>

#include "combat/turn_record.h"
#include "match/move_animation.h"
#include "records/kibbix_record.h"

namespace kv {

struct Game;

struct AnimationRun {
  Game& game;
  const TurnRecord& result;
  KibbixRecord& attacker;
  KibbixRecord& target;
  int action = 0;
  std::string motion;  // AttackerMotion upper-cased
  // TargetEffect as the animation reads it: a breed of mirrored strikes adds
  // "LEFT" to every overlay, which turns the claws and leaves the others
  // as they are.
  std::string overlay;
  std::string effect;  // the overlay upper-cased
  int spine_colour = 1;

  // d the attacker's offset or the frame number; c frames since the impact
  // (the overlay's frame); k strikes, shots or depth; p, q further counters;
  // tx, ty the target's offset; n swings, v the shot's colour, r the shot
  // that lands, g a grey level.
  int d = 0, c = 0, k = 0, p = 0, q = 0, tx = 0, ty = 0, n = 0, v = 0, r = 0, g = 0;
  bool returning = false;

  int Roll(int sides);
  // R(x): the target shakes, or sidesteps by x when it dodged; true when the
  // sidestep applied.
  bool React(int x);
  // T: the target at (150 + tx, 50 + ty) unless it is hidden.
  void DrawTarget();
  // A(y, bottom, left): the attacker from behind unless it is out of view.
  void DrawAttacker(int y, int bottom, int left);
  void DrawAttackerAtRest() { DrawAttacker(60, 10, 10); }
  void PlayHitSounds();
  // The impact parts: I1 the target falls, I2 it is ensnared, I3 and I4 the
  // target's and the attacker's fire.
  void TargetFalls();
  void Ensnare();
  void TargetBurns();
  void AttackerBurns();
  void ImpactEveryFrame() {
    TargetFalls();
    TargetBurns();
    AttackerBurns();
  }
  // The attacker sinks prone when the action fells it, with the boom.
  void AttackerFalls();
  bool EffectIsNone() const { return effect == "NONE"; }
  bool EffectHasClaw() const { return effect.find("CLAW") != std::string::npos; }
  // The "SPIT" overlay of a lunge, for the first eight frames after the
  // impact, in the colour numbered after its first four letters.
  void DrawSpit();
};

// One frame of a motion family; true when the motion ends on this frame,
// which is then boxed and not presented.
bool LungeFrame(AnimationRun& run);
bool HitDirtFrame(AnimationRun& run);
bool ThrashFrame(AnimationRun& run);
bool VanishFrame(AnimationRun& run);
bool ExitFrame(AnimationRun& run);  // the withdrawals and "FALL"
bool RechargeFrame(AnimationRun& run);
bool FlashFrame(AnimationRun& run);
bool BoltFrame(AnimationRun& run);
bool ShieldFrame(AnimationRun& run);
bool ProjectileFrame(AnimationRun& run);
bool DetonateFrame(AnimationRun& run);
bool StillFrame(AnimationRun& run);  // "NONE", and any name the engine never writes

}  // namespace kv
