/*
 * Turns the player's menu input into one choice: the command menu gives an action, and target
 * selection follows when that action is a move that needs a target. The result is a finished
 * choice, a step back or the end of the match, and the first and last of these are noted in the
 * transcript. The pulse lives in the turn state handed to both menus, so it carries on between
 * calls.
 */
#include "match/player_turn.h"

#include "match/command_menu.h"
#include "match/target_selection.h"
#include "model/moves/move_catalogue.h"
#include "records/truth.h"
#include "ui/game.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr int kPulseLow = 200;
constexpr int kPulseHigh = 255;
// From 255 to 200 takes 11 steps, and 11 more lead back. The range is a multiple of the step, so
// the value lands exactly on both bounds; a step of 10 would overshoot to 195.
constexpr int kPulseStep = 5;

// The transcript's note of the player's choice: "PLAYER CHOICE 3 -> 2 1 aim 6".
void Note(Game& game, const PlayerChoice& choice) {
  if (choice.match_over) {
    game.transcript.Add("PLAYER CHOICE none left");
    return;
  }
  game.transcript.Add("PLAYER CHOICE " + NumberText(choice.Action) + " -> " +
                      NumberText(choice.TargetViduzir) + " " + NumberText(choice.TargetKibbix) +
                      " aim " + NumberText(choice.AimedPart));
}

PlayerChoice Choose(PlayerTurn& turn, MatchContext& context, int breeder, int hand, int zone) {
  const int action = RunCommandMenu(turn, context, breeder, hand);
  const PlayerChoice self{.Action = action, .TargetViduzir = breeder, .TargetKibbix = hand};
  // Actions above the move slots are not moves, so they skip the target selection and name the
  // fighter itself as target.
  if (action > kMoveSlotCount) return self;
  // The menu's checks kept the slot's move; a move without a target acts on
  // its user.
  if (context.command_move.Untargeted != kFalse) return self;
  const TargetOutcome target = TargetSelection(turn, context, breeder, hand, action, zone);
  switch (target.end) {
    case TargetOutcome::End::kTarget:
      return {.Action = action,
              .TargetViduzir = target.breeder,
              .TargetKibbix = target.hand,
              .AimedPart = target.aimed_part};
    case TargetOutcome::End::kMatchOver:
      return {.match_over = true};
    case TargetOutcome::End::kBack:
      break;
  }
  return {.back = true};
}

}  // namespace

void MatchPulse::Step() {
  value += falling ? -kPulseStep : kPulseStep;
  if (value <= kPulseLow) falling = false;
  if (value >= kPulseHigh) falling = true;
}

PlayerChoice ScreenPlayer::ChoosePlayerAction(MatchContext& context, int breeder, int hand,
                                              int zone) {
  const PlayerChoice choice = Choose(turn_, context, breeder, hand, zone);
  // A step back is returned without a note, since nothing has been decided yet.
  if (!choice.back) Note(turn_.game, choice);
  return choice;
}

}  // namespace kv
