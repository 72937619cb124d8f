#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "activity_ledger.h"
#include "map_walker.h"
#include "match_commander.h"
#include "match_policy.h"
#include "platform/frame_player.h"
#include "platform/headless_backend.h"
#include "route_plan.h"
#include "step_context.h"
#include "step_runner.h"

namespace kv {

struct Game;

// Why the autoplayer ended a run before its plan did: a step it could not
// follow, a screen it does not know, frames without progress or the plan's
// step budget. Like the device's HeadlessBudgetExceeded it derives from no
// std::exception, so nothing in the game swallows it on the way out.
struct AutoplayHalt {
  std::string why;
};

struct AutoplayOptions {
  std::uint32_t seed = 1;  // the run's; the policy's own generator is drawn from it
  std::string stop_at;     // a gate: the run quits there (the game saves as it quits)
  int max_plan_steps = 400;
  // Frames in a row in which nothing a player could see moved on.
  int stall_frames = 4000;
  // When set, the frame on show at each gate is saved there as
  // gate_<NAME>.png.
  std::filesystem::path shot_folder;
  // A development start: the main menu's Career loads this slot (from 1;
  // 0 plays the plan from its first step), and the plan is followed from
  // this step (an index) once the career is in play.
  int resume_slot = 0;
  int resume_step = 0;
  // How the player's side of each match is commanded.
  MatchPolicyKind match_policy = MatchPolicyKind::kRules;
};

// What the breeder had when a gate of the plan was reached.
struct GateReached {
  std::string name;
  int cap = 0;
  int step = 0;  // index into the plan
  std::int64_t frame = 0;
  double seconds = 0;       // virtual
  int prowess[2] = {0, 0};  // a kibbix's Prowess is its level
  int training[2] = {0, 0};
  int coins = 0, renown = 0, victories = 0, defeats = 0;
  ActivityTally activity;  // the run's time and matches until the gate
};

// The seed of the policy's own choices: one seed names both, and the
// game's dice never see the policy's draws.
std::uint32_t PolicySeed(std::uint32_t run_seed);
// The seed of the match policy's dice, apart from the pacing's.
std::uint32_t MatchPolicySeed(std::uint32_t run_seed);

// Plays the plan on the game's headless device as a player would: after
// each presented frame it reads the screen name, the transcript, the hot
// regions and the breeder's record, and the runner of the step followed
// answers with keys, held keys and typed text through a ScriptedPlayer
// (step_runner.h: one runner a kind of step). It never writes the game's
// state.
class Autoplayer {
 public:
  Autoplayer(Game& game, HeadlessBackend& device, const RoutePlan& plan,
             const AutoplayOptions& options);

  const std::vector<GateReached>& Gates() const { return gates_; }
  // The plan step being followed (plan size when every step is done).
  int StepIndex() const { return step_; }
  std::string StepText() const;
  // The last gate reached ("start" before any).
  std::string Chapter() const { return gates_.empty() ? "start" : gates_.back().name; }
  bool ReachedStop() const { return stopping_; }
  bool Finished() const { return step_ >= static_cast<int>(plan_.steps.size()); }
  int Catches() const { return counts_.catches; }
  const ActivityTally& Activities() const { return ledger_.Tally(); }
  // The career slot played (0 before one is in play).
  int Slot() const { return slot_; }
  int Deaths() const { return deaths_; }
  // The route line of the step each death came in, in order.
  const std::vector<int>& DeathLines() const { return death_lines_; }
  // Tourneys and card games played through their steps, and those won.
  int TourneysEntered() const { return counts_.tourneys_entered; }
  int TourneysWon() const { return counts_.tourneys_won; }
  int CardGames() const { return counts_.card_games; }
  int CardWins() const { return counts_.card_wins; }
  // Where the match notes each turn it asks the player's side for; the run
  // installs the match with a WatchedScreenPlayer writing here.
  TurnAsked& TurnsAsked() { return match_.TurnsAsked(); }

 private:
  void Arm();
  bool Decide();
  // The career of a development start loaded by the main menu's Career, as
  // a player takes one up (career_resume.cpp).
  bool Resume();
  void Observe();
  void ReadWidget();
  void CountDeaths();
  void ReadTranscript();
  // The frame's time and any match's result, to the step then followed.
  void Account();
  void CheckProgress();
  void CheckCareerGoesOn() const;

  // The plan's follower: a step's runner, or the control steps it takes
  // itself (a gate, a retry, a skip, an await).
  bool FollowStep(const PlanStep& step);
  bool RunStep(StepRunner& runner, const PlanStep& step);
  void NextStep();
  void Gate(const PlanStep& step);
  void Retry(const PlanStep& step);
  void SkipUnless(const PlanStep& step);
  bool Await(const PlanStep& step);
  [[noreturn]] void Fail(const std::string& why) const;

  Game& game_;
  HeadlessBackend& device_;
  ScriptedPlayer player_;
  const RoutePlan& plan_;
  AutoplayOptions options_;
  std::mt19937 own_dice_;

  int step_ = 0;
  int steps_taken_ = 0;
  std::int64_t step_began_ = 0;
  std::size_t step_lines_ = 0;               // the transcript's lines as the step began
  std::unique_ptr<StepRunner> runner_;       // the step's; made as it begins
  std::unique_ptr<StepRunner> stop_runner_;  // the quit after a stop or the plan's end

  // What was seen, and what the runners share.
  Seen seen_;
  // The transcript is read as its lines come, never again from its start:
  // a career's lines run to tens of thousands.
  std::size_t transcript_seen_ = 0;
  std::size_t shown_lines_ = 0;  // of those read, the ones that tell the run moves on
  KeysOut keys_;
  MapWalker walker_;
  MatchCommander match_;
  VenueCounts counts_;
  bool match_watched_ = false;
  std::vector<int> retries_;  // by plan step: the retries made
  // Progress: the last frame anything moved on.
  std::string progress_mark_;
  std::int64_t progress_frame_ = 0;
  StepContext context_;

  std::vector<GateReached> gates_;
  ActivityLedger ledger_;
  bool resuming_ = false;
  bool seen_in_play_ = false;  // the breeder was seen on a map
  bool stopping_ = false;
  int deaths_ = 0;
  std::vector<int> death_lines_;
  int slot_ = 0;
  int kibbix_held_ = 0;
  int given_up_ = 0;  // kibbix the game told given up, not yet seen leave
};

}  // namespace kv
