/*
 * Ties the match's request for a player action to the keys that answer it. The watched player
 * notes each request in a shared TurnAsked and then runs the ordinary screens; the policy chooses
 * from such a note, and the key builders turn a choice into arrow and Enter presses. An empty key
 * list or choice tells the caller to get through the screens another way.
 */
#include "match_policy.h"

#include <algorithm>
#include <memory>

#include "match/command_menu.h"
#include "match/install.h"
#include "match/match_context.h"
#include "match/target_offers.h"
#include "platform/virtual_keys.h"
#include "records/move_slot.h"
#include "util/game_error.h"

namespace kv {

namespace {

// The keys that bring a list's highlight from its first entry to the
// entry's place in it and pick it; empty when the list lacks it.
std::vector<int> PickInList(const std::vector<int>& list, int entry) {
  const auto at = std::find(list.begin(), list.end(), entry);
  if (at == list.end()) return {};
  std::vector<int> keys(static_cast<std::size_t>(at - list.begin()), vk::kDown);
  keys.push_back(vk::kEnter);
  return keys;
}

}  // namespace

PlayerChoice WatchedScreenPlayer::ChoosePlayerAction(MatchContext& context, int breeder, int hand,
                                                     int zone) {
  // The note must be written before the screens run, since they read the keys chosen from it. The
  // serial goes up from 0, so 0 means no turn has been asked yet.
  asked_ = {.serial = asked_.serial + 1, .breeder = breeder, .hand = hand, .zone = zone};
  return screens_.ChoosePlayerAction(context, breeder, hand, zone);
}

void InstallWatchedMatch(Game& game, TurnAsked& asked) {
  // The player is built later through this lambda and keeps the reference, so asked must outlive
  // both.
  InstallMatch(game, MatchInstallation{.view = {}, .player = [&asked](Game& g) {
                                         return std::make_unique<WatchedScreenPlayer>(g, asked);
                                       }});
}

std::vector<int> CommandKeys(const KibbixRecord& fighter, int action, CommandCursor from) {
  if (action < 1 || action > kMatchRetreat) return {};
  bool filled[6] = {};
  for (int slot = 1; slot <= kMoveSlotCount; ++slot)
    filled[slot] = fighter.Moves[slot].Name != kNoMove;
  // Actions from PREPARE on share the bottom row and differ only by column: RECOVER, action 7, is
  // row 6, column 2, so from column 1 it takes one Right before Enter.
  const int row = std::min(action, kBottomRow);
  if (row < kBottomRow && !filled[row]) return {};
  // Up and Down pass over empty slots.
  CommandCursor cursor = from;
  std::vector<int> keys;
  while (cursor.row != row) {
    const bool down = cursor.row < row;
    if (!StepCommandCursor(cursor, down ? CommandKey::kDown : CommandKey::kUp, filled)) return {};
    keys.push_back(down ? vk::kDown : vk::kUp);
  }
  const int column = action - kBottomRow + 1;  // 1 on a move row, which has no columns
  // The row test keeps both loops idle on a move row, where only Up and Down count.
  for (; cursor.row == kBottomRow && cursor.column < column; ++cursor.column)
    keys.push_back(vk::kRight);
  for (; cursor.row == kBottomRow && cursor.column > column; --cursor.column)
    keys.push_back(vk::kLeft);
  keys.push_back(vk::kEnter);
  return keys;
}

std::optional<MatchPolicyKind> MatchPolicyNamed(std::string_view name) {
  if (name == "rules") return MatchPolicyKind::kRules;
  if (name == "naive") return MatchPolicyKind::kNaive;
  return std::nullopt;
}

std::vector<int> TargetKeys(const BreederSlots& slots, int acting_breeder, int target_breeder,
                            int target_hand) {
  // The second list's keys follow the first's Enter and count from that list's own first entry. If
  // either list lacks its entry, nothing is returned, so half a choice is never keyed.
  std::vector<int> keys = PickInList(TargetBreeders(slots, acting_breeder), target_breeder);
  if (keys.empty()) return {};
  const std::vector<int> kibbix = PickInList(TargetKibbix(slots, target_breeder), target_hand);
  if (kibbix.empty()) return {};
  keys.insert(keys.end(), kibbix.begin(), kibbix.end());
  return keys;
}

std::optional<ComputerChoice> MatchPolicy::Choose(const BreederSlots& slots,
                                                  const TurnAsked& turn) {
  try {
    return ChooseComputerAction(slots, turn.breeder, turn.hand, turn.zone, dice_);
  } catch (const GameError&) {
    // The rules' draws found nothing that fits: the screens are walked.
    return std::nullopt;
  }
}

}  // namespace kv
