#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "match/command_menu.h"
#include "match/computer_opponent.h"
#include "match/player_turn.h"
#include "model/model_state.h"
#include "naive_player.h"
#include "util/dice.h"

namespace kv {

struct Game;

// The turn the match last asked the player's side for: whose it is and
// where. The serial tells one asking from the next, a turn asked again
// after the player went back from the target list included.
struct TurnAsked {
  int serial = 0;
  int breeder = 0;
  int hand = 0;
  int zone = 0;
};

// The player's own screens, with a note of each turn asked before they read
// the keys: the autoplayer's policy learns whose turn it is from the note
// and still answers the command menu, the target list and the aiming
// prompt by keys.
class WatchedScreenPlayer final : public PlayerActionSource {
 public:
  WatchedScreenPlayer(Game& game, TurnAsked& asked) : screens_(game), asked_(asked) {}
  PlayerChoice ChoosePlayerAction(MatchContext& context, int breeder, int hand, int zone) override;

 private:
  ScreenPlayer screens_;
  TurnAsked& asked_;
};

// The game's real matches, their player turns noted in `asked`.
void InstallWatchedMatch(Game& game, TurnAsked& asked);

// The keys that bring the command menu's highlight from where it stands
// (by default where each turn starts it, the first row) to the action (1..5
// a move slot, then PREPARE, RECOVER, RETREAT) and confirm it; empty when
// the fighter's menu has no such row (an empty move slot).
std::vector<int> CommandKeys(const KibbixRecord& fighter, int action, CommandCursor from = {});

// The keys that pick the target in the target selection: its breeder in the
// breeder list, then its kibbix in that breeder's list; empty when the
// lists do not offer it.
std::vector<int> TargetKeys(const BreederSlots& slots, int acting_breeder, int target_breeder,
                            int target_hand);

// How the player's side of a match is commanded: by the computer
// opponent's rules, or as a new player who knows none of them would.
enum class MatchPolicyKind { kRules, kNaive };
// The kind a command line names ("rules", "naive"); nothing for another word.
std::optional<MatchPolicyKind> MatchPolicyNamed(std::string_view name);

// The player's side commanded as the computer commands its own: the
// computer opponent's rules on the records, drawn from dice of the
// policy's own so that the game's dice roll only what the match rolls.
class MatchPolicy {
 public:
  explicit MatchPolicy(std::uint32_t seed) : dice_(seed) {}
  // The choice for the turn asked; nothing when the rules find none.
  std::optional<ComputerChoice> Choose(const BreederSlots& slots, const TurnAsked& turn);

 private:
  Dice dice_;
};

}  // namespace kv
