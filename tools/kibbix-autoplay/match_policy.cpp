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
  asked_ = {.serial = asked_.serial + 1, .breeder = breeder, .hand = hand, .zone = zone};
  return screens_.ChoosePlayerAction(context, breeder, hand, zone);
}

void InstallWatchedMatch(Game& game, TurnAsked& asked) {
  InstallMatch(game, MatchInstallation{.view = {}, .player = [&asked](Game& g) {
                                         return std::make_unique<WatchedScreenPlayer>(g, asked);
                                       }});
}

std::vector<int> CommandKeys(const KibbixRecord& fighter, int action) {
  if (action < 1 || action > kMatchRetreat) return {};
  bool filled[6] = {};
  for (int slot = 1; slot <= kMoveSlotCount; ++slot)
    filled[slot] = fighter.Moves[slot].Name != kNoMove;
  const int row = std::min(action, kBottomRow);
  if (row < kBottomRow && !filled[row]) return {};
  // Each turn's menu starts on the first row; Down passes over empty slots.
  CommandCursor cursor;
  std::vector<int> keys;
  while (cursor.row < row) {
    if (!StepCommandCursor(cursor, CommandKey::kDown, filled)) return {};
    keys.push_back(vk::kDown);
  }
  if (cursor.row != row) return {};
  for (int column = 1; column <= action - kBottomRow; ++column) keys.push_back(vk::kRight);
  keys.push_back(vk::kEnter);
  return keys;
}

std::vector<int> TargetKeys(const BreederSlots& slots, int acting_breeder, int target_breeder,
                            int target_hand) {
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
