#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "activity_ledger.h"
#include "catch_plan.h"
#include "games/card_autoplayer.h"
#include "map_paths.h"
#include "match_policy.h"
#include "platform/frame_player.h"
#include "platform/headless_backend.h"
#include "route_plan.h"

namespace kv {

struct Game;
struct ViduzirRecord;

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
// regions and the breeder's record, and answers with keys, held keys and
// typed text through a ScriptedPlayer. It never writes the game's state.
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
  int Catches() const { return catches_; }
  const ActivityTally& Activities() const { return ledger_.Tally(); }
  // The career slot played (0 before one is in play).
  int Slot() const { return slot_; }
  int Deaths() const { return deaths_; }
  // The route line of the step each death came in, in order.
  const std::vector<int>& DeathLines() const { return death_lines_; }
  // Tourneys and card games played through their steps, and those won.
  int TourneysEntered() const { return tourneys_entered_; }
  int TourneysWon() const { return tourneys_won_; }
  int CardGames() const { return card_games_; }
  int CardWins() const { return card_wins_; }
  // Where the match notes each turn it asks the player's side for; the run
  // installs the match with a WatchedScreenPlayer writing here.
  TurnAsked& TurnsAsked() { return asked_; }

 private:
  enum class Widget { kNone, kYesNo, kSign, kListMenu, kTitleMenu };

  void Arm();
  bool Decide();
  // The career of a development start loaded by the main menu's Career, as
  // a player takes one up (career_resume.cpp).
  bool Resume();
  void Observe();
  // The frame's time and any match's result, to the step then followed.
  void Account();
  void CheckProgress();
  void CheckCareerGoesOn() const;
  bool FollowStep(const PlanStep& step);
  void NextStep();
  [[noreturn]] void Fail(const std::string& why) const;

  // The steps.
  bool NewCareer(const PlanStep& step);
  bool Intro();
  bool Walk(const PlanStep& step);
  bool FaceAndEnter(const PlanStep& step, const std::vector<Cell>& targets);
  bool Choose(const PlanStep& step);
  bool Answer(const PlanStep& step);
  bool Fight();
  bool Leave(const PlanStep& step);
  bool Await(const PlanStep& step);
  bool Arrive(const PlanStep& step);
  void Gate(const PlanStep& step);
  void Retry(const PlanStep& step);
  bool Quit();
  bool Tourney();
  bool Cards();
  bool Serve(const PlanStep& step);
  bool Train(const PlanStep& step);
  bool Buy(const PlanStep& step);

  // What the policy reads from the records to decide.
  bool NeedsService(const PlanStep& step) const;
  // A retry's or a skip's condition: its flag, Prowess sum or Coins held.
  bool ConditionHolds(const PlanStep& step) const;
  int ProwessSum() const;
  HandProwess HeldProwess() const;
  // What ends a training: the Prowess sum, or under its cap the value the hands field.
  int TrainingMeasure(const PlanStep& step) const;
  // The wild kibbix's Prowess from the last plate shown; none before one.
  std::optional<int> WildProwess() const;
  // The catch-and-tame chance the encounter's panel last showed, in per cent.
  std::optional<int> CatchChanceShown() const;
  // The kibbix chooser a trainer's lesson opens (one entry a hand, then
  // Back): the entry of the hand the lesson goes to; 0 for any other menu.
  int TrainedHandEntry() const;
  // The fielding menu's best entry: both kibbix when offered, else the
  // strongest; 0 when it offers none.
  int BestFielding() const;
  // The question's wording: the last sign or panel shown.
  std::string LastWords() const;
  // During a training: challenges taken, spotted meetings met, catches tried.
  bool TrainingAnswer();
  // Whether the wild kibbix is caught, the plan for it kept for the
  // questions that follow when a hand must be given up.
  bool CatchWanted(const PlanStep& step, const ViduzirRecord& b);
  // The kibbix menu's entry of the hand the plan gives up (Back without one).
  int HandGivenUpEntry() const;
  void PickEntry(int entry, int settle = 10);

  // What is done when the step has nothing to say: the waits of talks and
  // signs moved on, questions refused, a menu left, a match commanded.
  bool Generic();
  bool MatchTurn();
  // The turn's choice by the computer's rules, given to the command menu
  // and then to the target list by keys; false when the screens are to be
  // walked instead.
  bool PolicyCommand();
  bool PolicyTarget();
  bool OnMap() const;
  bool Standing() const;
  Cell Position() const;
  void ExpectMap(const PlanStep& step) const;
  bool WalkTowards(const WalkQuery& query, const PlanStep& step);

  // Input.
  void Press(const std::vector<int>& keys, int settle = 4);
  void PressSlowly(const std::vector<int>& keys, int gap, int settle);
  void Type(const std::string& text);
  void Hold(int key);
  void Release(int key);
  void QuietFor(int frames);

  Game& game_;
  HeadlessBackend& device_;
  ScriptedPlayer player_;
  const RoutePlan& plan_;
  AutoplayOptions options_;
  std::mt19937 own_dice_;

  int step_ = 0;
  int steps_taken_ = 0;
  std::int64_t step_began_ = 0;
  int phase_ = 0;  // within a step
  std::int64_t quiet_until_ = 0;
  int held_ = 0;
  std::size_t enter_mark_ = 0;  // the transcript's length when Enter faced a target
  std::int64_t enter_frame_ = 0;
  std::int64_t held_since_ = 0;
  Cell held_from_;

  // What was seen.
  std::string screen_;
  Widget widget_ = Widget::kNone;
  int entries_ = 0;
  std::size_t transcript_seen_ = 0;
  std::size_t quit_speech_line_ = 0;  // the speech the quit moves on with Space
  int quit_speech_spaces_ = 0;
  std::string refusal_;          // the command refused since the last look
  bool target_refused_ = false;  // every target of the move refused since the last look
  int command_row_ = 0;          // the command menu's row tried this turn, from 0
  int refusals_in_turn_ = 0;
  bool message_open_ = false;
  std::string last_choice_;  // the last "PLAYER CHOICE" line, and how often in a row
  int same_choices_ = 0;     // a message over the match's menus waits for a key
  // The match policy: the turn asked, the turn its choice was given for,
  // that choice, and whether a refusal this turn sent it to the walk.
  TurnAsked asked_;
  MatchPolicy policy_;
  bool match_watched_ = false;
  int planned_serial_ = 0;
  std::optional<ComputerChoice> planned_;
  bool target_due_ = false;
  bool policy_off_ = false;
  std::vector<int> retries_;  // by plan step: the retries made
  // Progress: the last frame anything moved on.
  std::string progress_mark_;
  std::int64_t progress_frame_ = 0;
  std::int64_t last_space_ = 0;

  // A venue (a tourney, a card table) or a service (healer, inn, shop) step.
  bool venue_seen_ = false;
  std::size_t venue_mark_ = 0;  // the transcript's length as the venue opened
  std::optional<CardAutoplayer> card_player_;
  bool menu_answered_ = false;
  // A list menu's entry was chosen since the last talk: a kibbix chooser
  // that follows hands out a lesson (a trainer's, a won ring's); a
  // healer's is met by its own step.
  bool lesson_chosen_ = false;
  std::int64_t answered_frame_ = 0;
  // A training's roaming: around where it began, to a goal drawn by the
  // policy's own dice.
  Cell train_anchor_, train_goal_;
  bool train_goal_set_ = false;
  int train_walks_ = 0;
  CatchPlan catch_plan_;  // the last wild kibbix's, at its catch question

  std::vector<GateReached> gates_;
  ActivityLedger ledger_;
  bool resuming_ = false;
  bool seen_in_play_ = false;  // the breeder was seen on a map
  bool stopping_ = false;
  bool match_seen_ = false;
  int catches_ = 0;
  int deaths_ = 0;
  std::vector<int> death_lines_;
  int slot_ = 0;
  int kibbix_held_ = 0;
  bool in_match_since_count_ = false;
  bool main_menu_settled_ = false;  // the quit's wait for the main menu
  int tourneys_entered_ = 0, tourneys_won_ = 0, card_games_ = 0, card_wins_ = 0;
};

}  // namespace kv
