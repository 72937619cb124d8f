#pragma once

#include "match/player_turn.h"

namespace kv {

// The question RETREAT and Escape ask before the fighter leaves the match.
inline constexpr const char* kRetreatQuestion = "Withdraw your kibbix and forfeit this match?";

// The first frames of a command menu the player has not seen yet take no
// key and no click: a player needs about a quarter of a second to see a menu
// that has just opened (a quick reaction to a sight takes a fifth to a
// quarter of one), so what reaches it sooner was pressed for the bars and
// the clock before it, and would choose a move from a menu never seen. Eight
// frames of the menu's 0.03 s, counted as they are shown: 0.24 s. A menu the
// player has just seen takes them: the same menu again after Back from the
// target selection, and the breeder's menu of the turn straight after one
// (its other kibbix's, or the same kibbix's acting again).
inline constexpr int kUnseenMenuFrames = 8;

// The player's command menu for the fighter: the five move slots and
// PREPARE, RECOVER and RETREAT, with the skill details (1/F1), the state
// panel (2/F2) and the injuries (3/F3) on their keys. Returns the confirmed
// action 1..8, which passed its checks (a refused one is told and the menu
// goes on); RETREAT only after a YES. Escape asks the retreat question.
// What waits as it opens is dropped, and so is what comes in its first
// kUnseenMenuFrames frames unless the player has just seen it.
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
