#pragma once

#include "match/player_turn.h"
#include "ui/unseen_menu_input.h"

namespace kv {

// The question RETREAT and Escape ask before the fighter leaves the match.
inline constexpr const char* kRetreatQuestion = "Withdraw your kibbix and forfeit this match?";

// The player's command menu for the fighter: the five move slots and
// PREPARE, RECOVER and RETREAT, with the skill details (1/F1), the state
// panel (2/F2) and the injuries (3/F3) on their keys. Returns the confirmed
// action 1..8, which passed its checks (a refused one is told and the menu
// goes on); RETREAT only after a YES. Escape asks the retreat question.
// What waits as it opens, and what answers it in its first kUnseenMenuFrames
// frames, is dropped; a key that only moves the highlight moves it.
int RunCommandMenu(PlayerTurn& turn, MatchContext& context, int breeder, int hand);

// The menu's highlight: a move slot row 1..5 or the bottom row 6 with its
// column 1..3, and how the arrow keys move it over the fighter's slots
// (false for an empty one).
struct CommandCursor {
  int row = 1;
  int column = 1;
};
inline constexpr int kBottomRow = 6;
enum class CommandKey { kUp, kDown, kLeft, kRight };
// True when the highlight moved.
bool StepCommandCursor(CommandCursor& cursor, CommandKey key, const bool (&filled)[6]);

}  // namespace kv
