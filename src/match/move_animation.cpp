/*
 * Plays a resolved action as a loop of frames drawn over the arena backdrop. PlayMoveAnimation
 * builds one AnimationRun from the turn record, looks up the frame function for its motion and
 * calls it until it returns true. The run carries the counters from frame to frame, and the frame
 * functions call its methods to draw the fighters, play sounds and apply the impact to the display
 * copies. The loop has no other exit, so every motion must reach a frame on which it returns true.
 */
#include "match/move_animation.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "match/arena_scene.h"
#include "match/match_context.h"
#include "match/match_look.h"
#include "match/move_animation_run.h"
#include "match/move_effects.h"
#include "match/report_pages.h"
#include "model/moves/talent_effectiveness.h"
#include "model/rules/kibbix_breed.h"
#include "platform/frame_pacing.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/sound.h"
#include "util/text_edit.h"

namespace kv {
namespace {

using MotionFrame = bool (*)(AnimationRun&);

// The names are string literals, so the views in the table never dangle.
struct MotionEntry {
  std::string_view name;
  MotionFrame frame;
};

// The motions by their upper-cased names, in the order they are compared.
constexpr MotionEntry kMotions[] = {
    {"HOR", LungeFrame},           {"VERT", LungeFrame},
    {"DUCK", LungeFrame},          {"DIAG", LungeFrame},
    {"BACKANDFORTH", LungeFrame},  {"HITDIRT", HitDirtFrame},
    {"THRASH", ThrashFrame},       {"VANISH", VanishFrame},
    {"WITHDRAW_LEFT", ExitFrame},  {"FAST_WITHDRAW_LEFT", ExitFrame},
    {"WITHDRAW_DOWN", ExitFrame},  {"FALL", ExitFrame},
    {"RECHARGE", RechargeFrame},   {"FLASH", FlashFrame},
    {"THUNDERBOLT", BoltFrame},    {"ZAP", BoltFrame},
    {"THUNDERSTORM", BoltFrame},   {"BLAST", BoltFrame},
    {"FLAMES", ShieldFrame},       {"STARS", ShieldFrame},
    {"FORCEFIELD", ShieldFrame},   {"PULSE", ProjectileFrame},
    {"FIREBALL", ProjectileFrame}, {"SPINE", ProjectileFrame},
    {"DETONATE", DetonateFrame},   {"NONE", StillFrame},
};

// The comparison is exact, so the caller must pass the motion already upper-cased.
MotionFrame FindMotion(const std::string& motion) {
  for (const MotionEntry& entry : kMotions)
    if (entry.name == motion) return entry.frame;
  return StillFrame;
}

// The overlay without the "LEFT" a mirrored breed adds, unless it turns claws.
std::string OverlayName(const std::string& target_effect) {
  const std::string upper = UpperCase(target_effect);
  // The upper-cased copy serves the tests alone and the result keeps its own case: "WebLeft"
  // becomes "Web", "ClawLeft" stays whole, and so does a bare "LEFT".
  if (upper.find("CLAW") == std::string::npos && upper.size() > 4 && upper.ends_with("LEFT"))
    return target_effect.substr(0, target_effect.size() - 4);
  return target_effect;
}

// The sum is formed as an int and clamped before it is narrowed: 32767 plus 5 stays 32767.
std::int16_t AddBurning(std::int16_t burning, std::int16_t gain) {
  return static_cast<std::int16_t>(
      std::clamp<int>(burning + gain, INT16_MIN, INT16_MAX));  // never wraps
}

}  // namespace

// Rolled on the cosmetic dice, so that drawing does not shift the sequence of the dice the match
// is resolved with.
int AnimationRun::Roll(int sides) {
  return game.cosmetic_dice.RollDice(sides, 1);
}

bool AnimationRun::React(int x) {
  // Shaking goes before dodging. Each offset falls between -2 and 2, and the false result leaves a
  // caller's sidestep counter where it is.
  if (IsSet(result.TargetShakes)) {
    tx = Roll(5) - 3;
    ty = Roll(5) - 3;
    return false;
  }
  if (effect != "DODGE") return false;
  // Called with x = 0, 1, 2, 3, the target moves 5, 10, 5 and then 0, back in its place.
  constexpr int kSidestep[] = {5, 10, 5};
  tx = x >= 0 && x < 3 ? kSidestep[x] : 0;
  return true;
}

void AnimationRun::DrawTarget() {
  if (!TargetShows(target) || IsSet(result.Untargeted) || IsSet(result.TargetLeaves)) return;
  DrawArenaTarget(game, target, kTargetX + tx, kTargetY + ty);
}

void AnimationRun::DrawAttacker(int y, int bottom, int left) {
  if (!ActorShows(attacker)) return;
  DrawArenaActor(game, attacker, {.y = y, .clip_bottom = bottom, .clip_left = left});
}

void AnimationRun::PlayHitSounds() {
  // If either list is empty, the joined text only gains an empty entry, which PlayMoveSounds
  // skips.
  PlayMoveSounds(game, result.HitSounds + "|" + result.EffectSounds);
}

void AnimationRun::TargetFalls() {
  // The prone test makes repeated calls harmless: a motion may call this on every frame and the
  // boom still sounds once.
  if (Flag(target, kProne) || !IsSet(result.TargetFalls)) return;
  SetFlag(target, kProne, true);
  SetFlag(target, kWithdrawn, false);
  SetFlag(target, kTuckedUp, false);
  PlaySound(game, kBoomSound);
}

void AnimationRun::Ensnare() {
  if (IsSet(result.Ensnares)) SetFlag(target, kEnsnared, true);
}

void AnimationRun::TargetBurns() {
  target.Burning = AddBurning(target.Burning, result.TargetBurningGain);
}

void AnimationRun::AttackerBurns() {
  attacker.Burning = AddBurning(attacker.Burning, result.AttackerBurningGain);
}

// Does not look at the record itself; callers test AttackerFalls first.
void AnimationRun::AttackerFalls() {
  SetFlag(attacker, kProne, true);
  PlaySound(game, kBoomSound);
}

void AnimationRun::DrawSpit() {
  if (c > 8) return;
  int colour = 0;
  // Reads the digits after "SPIT": "SPIT12" gives 1, then 12. No digits give 0, and the cap of
  // 9999 keeps a long number from overflowing.
  for (std::size_t i = 4; i < effect.size() && effect[i] >= '0' && effect[i] <= '9'; ++i)
    colour = std::min(colour * 10 + (effect[i] - '0'), 9999);
  DrawMoveEffect(game, "SPIT", c, colour);
}

void PlayMoveAnimation(Game& game, const TurnRecord& result, KibbixRecord& attacker,
                       KibbixRecord& target, bool /*quiet*/, int action) {
  AnimationRun run{.game = game,
                   .result = result,
                   .attacker = attacker,
                   .target = target,
                   .action = action,
                   .motion = UpperCase(result.AttackerMotion),
                   .overlay = OverlayName(result.TargetEffect),
                   .effect = UpperCase(OverlayName(result.TargetEffect))};
  // Other motions keep the default of 1 and skip the breed lookup.
  if (run.motion == "SPINE") run.spine_colour = GetKibbixBreedDetails(attacker).SpineShots;
  const MotionFrame frame = FindMotion(run.motion);
  DrawReportBox(game);
  PlayMoveSounds(game, result.AttackSounds);
  StartFrame(game.platform);
  for (;;) {
    DrawArenaBackdrop(game);
    // The break comes before EndArenaFrame, so the closing frame is drawn and boxed but not
    // presented.
    if (frame(run)) break;
    EndArenaFrame(game);
  }
  DrawArenaFrame(game);
}

void PlayMoveSounds(Game& game, std::string_view list) {
  std::size_t start = 0;
  while (start < list.size()) {
    // Without a further bar, find returns npos and the minimum turns it into the end of the list.
    // For "a|b" the entries end at 1 and 3, and start then passes the size.
    const std::size_t bar = std::min(list.find('|', start), list.size());
    const std::string entry(list.substr(start, bar - start));
    start = bar + 1;
    if (entry.empty() || UpperCase(entry) == "NONE") continue;
    PlaySound(game, "gmdat\\sfx\\mov\\" + entry + ".dat");
  }
}

}  // namespace kv
