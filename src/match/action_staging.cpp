/*
 * Plays one resolved action as a run of timed arena frames and sounds. StageAction puts the game,
 * the turn's result and copies of both fighters into one Stage and hands it from step to step: the
 * target's slide, the actor's entrance, the move animation, the aftermath. Later steps read flags
 * that earlier ones changed in the copies, so the order matters: the entrance clears the flags for
 * shelter and lying down, and the aftermath draws no actor that is still prone or burrowed.
 */
#include "match/action_staging.h"

#include <algorithm>
#include <string>

#include "match/arena.h"
#include "match/arena_scene.h"
#include "match/match_context.h"
#include "match/move_animation.h"
#include "match/turn_result.h"
#include "model/moves/move_record.h"
#include "platform/frame_pacing.h"
#include "ui/game.h"
#include "ui/sound.h"

namespace kv {
namespace {

// Both slides count down from here and draw after a step, so the first frame has 160, or 150 for a
// flying actor.
constexpr int kEntryStart = 170;
// The last frame of a fall has y = 160 + 60 = 220, just below the arena view, which ends at 50 +
// 169 = 219.
constexpr int kFallDepth = 160;
constexpr int kFlickerFrames = 12;

struct Stage {
  Game& game;
  const TurnRecord& result;
  KibbixRecord actor;
  KibbixRecord target;
};

// The target shows unless it is invisible or burrowed, or the action has no
// target or hides it.
bool TargetInView(const Stage& s, bool consult_leaves = true) {
  return TargetShows(s.target) && !IsSet(s.result.Untargeted) &&
         !(consult_leaves && IsSet(s.result.TargetLeaves));
}

// Unlike ActorShows this also leaves out a flying actor, which ActorEnters brings in after the
// target's slide.
bool ActorAtRestShows(const KibbixRecord& actor) {
  return !Flag(actor, kFlying) && !Flag(actor, kProne) && !Flag(actor, kInvisible) &&
         !Flag(actor, kBurrowed) && !Flag(actor, kWithdrawn) && !Flag(actor, kTuckedUp);
}

void TargetSlidesIn(Stage& s) {
  if (!TargetInView(s)) return;
  // Position and cut shrink together, from x 320 with 160 cut to x 160 with none, so the visible
  // right edge stays put. Later frames use kTargetX, 150, one more step of ten.
  for (int i = kEntryStart - 10; i >= 0; i -= 10) {
    DrawArenaBackdrop(s.game);
    DrawArenaTarget(s.game, s.target, i + 160, kTargetY, i);
    if (ActorAtRestShows(s.actor)) DrawArenaActor(s.game, s.actor);
    EndArenaFrame(s.game);
  }
}

bool NeedsEntrance(const Stage& s, int action) {
  const KibbixRecord& a = s.actor;
  const bool sheltered = Flag(a, kBurrowed) || Flag(a, kWithdrawn) || Flag(a, kTuckedUp);
  // An unconscious actor stays in its shelter, as does one making a mind move or preparing. A
  // flying actor comes in whatever the action is.
  return (!Flag(a, kUnconscious) && sheltered && s.result.Kind != kMindMove &&
          action != kMatchPrepare) ||
         Flag(a, kFlying) ||
         (Flag(a, kProne) && !Flag(a, kBurrowed) && IsSet(s.result.AttackerStandsUp));
}

void DrawEnteringActor(Stage& s, int i) {
  const KibbixRecord& a = s.actor;
  if (Flag(a, kInvisible)) return;
  // Here i moves y and the bottom cut alike, so the lower edge stays fixed while the figure rises:
  // y 210 with 160 cut at first, y 60 with 10 cut at rest.
  if (Flag(a, kProne) || Flag(a, kBurrowed) || Flag(a, kWithdrawn) || Flag(a, kTuckedUp))
    DrawArenaActor(s.game, a, {.y = i + 50, .clip_bottom = i, .clip_left = 10});
  else if (Flag(a, kFlying))
    DrawArenaActor(s.game, a, {.y = 60, .clip_bottom = 10, .clip_left = i});
}

void ActorEnters(Stage& s, int action) {
  if (!NeedsEntrance(s, action)) return;
  KibbixRecord& a = s.actor;
  if (Flag(a, kBurrowed)) PlaySound(s.game, "gmdat\\sfx\\mov\\burrow.dat");
  if (Flag(a, kWithdrawn) || Flag(a, kTuckedUp)) PlaySound(s.game, "gmdat\\sfx\\mov\\withdraw.dat");
  if (Flag(a, kFlying)) PlaySound(s.game, "gmdat\\sfx\\mov\\attack.dat");
  const int step = Flag(a, kFlying) ? 20 : 10;
  // The target's own hiding is not consulted while the actor comes in.
  const bool target_shows = TargetInView(s, false);
  // Both step sizes end on 10, the cut at rest: 16 steps of 10 or 8 steps of 20 down from 170.
  for (int i = kEntryStart; i != 10;) {
    i = std::max(0, i - step);
    DrawArenaBackdrop(s.game);
    if (target_shows) DrawArenaTarget(s.game, s.target, kTargetX, kTargetY);
    DrawEnteringActor(s, i);
    EndArenaFrame(s.game);
    if (i == 0) break;  // a flyer's steps of 20 pass 10 by
  }
  // The animation and the aftermath now find the actor upright; with kProne or kBurrowed still
  // set, Aftermath would leave it out.
  SetFlag(a, kBurrowed, false);
  SetFlag(a, kTuckedUp, false);
  SetFlag(a, kWithdrawn, false);
  SetFlag(a, kProne, false);
  if (ActionLandsFlyer(s.result, s.target)) {
    SetFlag(a, kFlying, false);
    a.FlightCost = 0;
  }
}

// A frame of the aftermath: the target as the animation left it and the
// actor as `draw_actor` places it.
template <typename DrawActor>
void AftermathFrame(Stage& s, DrawActor draw_actor, bool present = true) {
  DrawArenaBackdrop(s.game);
  if (TargetInView(s)) DrawArenaTarget(s.game, s.target, kTargetX, kTargetY);
  draw_actor();
  if (present)
    EndArenaFrame(s.game);
  else
    DrawArenaFrame(s.game);
}

void Aftermath(Stage& s) {
  KibbixRecord& a = s.actor;
  const bool side_out = IsSet(s.result.AttackerLeaves);
  const bool standing = !Flag(a, kProne) && !Flag(a, kBurrowed);
  // Drawn but neither presented nor timed: it leaves the closing scene on the page when no fall or
  // flicker follows.
  AftermathFrame(
      s,
      [&] {
        if (standing && !Flag(a, kInvisible) && !side_out) DrawArenaActor(s.game, a);
      },
      false);
  if (IsSet(s.result.AttackerFalls) && !side_out && standing) {
    PlaySound(s.game, "gmdat\\sfx\\mov\\attack.dat");
    for (int i = 0; i != kFallDepth;) {
      i = std::min(i + 20, kFallDepth);
      AftermathFrame(s, [&] {
        DrawArenaActor(s.game, a, {.y = i + 60, .clip_bottom = i + 10, .clip_left = 10});
      });
    }
    // Set before the test below, so an actor that has just fallen does not flicker into view as
    // well.
    SetFlag(a, kProne, true);
    PlaySound(s.game, "gmdat\\sfx\\msc\\boom.dat");
  }
  if (Flag(a, kInvisible) && !side_out && !Flag(a, kProne) && !Flag(a, kBurrowed)) {
    // The actor is drawn in frames 3, 6, 9 and 12 only; the frames between show its place empty.
    for (int i = 1; i <= kFlickerFrames; ++i) {
      AftermathFrame(s, [&] {
        if (i % 3 == 0)
          DrawArenaActor(s.game, a, {.y = i + 60, .clip_bottom = i + 10, .clip_left = 10});
      });
    }
    SetFlag(a, kInvisible, false);
  }
}

// Cheers and boos are tested separately, so one action can bring both.
void Crowd(Game& game, const MatchContext& context, const TurnRecord& result) {
  if (!IsCrowdArena(context.arena)) return;
  if (IsSet(result.CrowdCheers))
    PlaySound(game, "gmdat\\sfx\\msc\\cheer" + std::to_string(game.cosmetic_dice.RollDice(3, 1)) +
                        ".dat");
  if (result.CrowdBoos != 0)
    PlaySound(game,
              "gmdat\\sfx\\msc\\boo" + std::to_string(game.cosmetic_dice.RollDice(1, 1)) + ".dat");
}

}  // namespace

void StageAction(Game& game, const MatchContext& context, const TurnRecord& result,
                 const KibbixRecord& actor, const KibbixRecord& target) {
  Stage s{.game = game, .result = result, .actor = actor, .target = target};
  const int action = context.choice.action;
  StartFrame(game.platform);
  TargetSlidesIn(s);
  ActorEnters(s, action);
  PlayMoveAnimation(game, result, s.actor, s.target, context.quiet, action);
  Aftermath(s);
  Crowd(game, context, result);
}

}  // namespace kv
