#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "match_policy.h"

namespace kv {

struct StepContext;
struct ViduzirRecord;

// Commands the player's side of a match by keys: each turn the match asks
// for, the computer opponent's rules choose (with dice of the policy's
// own) and the choice goes to the command menu's row and the target's
// place in the lists; a refused choice falls back to the walk down the
// rows. The naive kind gives the naive player's rule instead
// (naive_player.h): the first move the menu allows at the first opponent
// the lists offer, RECOVER when that opponent is refused. Its questions, messages and report
// pages are moved on as a player moves them on.
class MatchCommander {
 public:
  explicit MatchCommander(std::uint32_t seed, MatchPolicyKind kind = MatchPolicyKind::kRules)
      : policy_(seed), kind_(kind) {}

  // Where the match notes each turn it asks the player's side for.
  TurnAsked& TurnsAsked() { return asked_; }
  // One new line of the transcript: refusals, messages, choices made.
  void Read(const std::string& line, bool in_match);
  // One decision on a frame of a match's screen: true when keys were given.
  bool Turn(StepContext& c);

 private:
  // A fighter badly hurt, or a match going nowhere, is withdrawn.
  bool Withdraws(const ViduzirRecord& b) const;
  // The turn's choice by the computer's rules, given to the command menu
  // and then to the target list by keys; false when the screens are to be
  // walked instead.
  bool PolicyCommand(StepContext& c);
  bool PolicyTarget(StepContext& c);
  bool WalkTheRows(StepContext& c);
  // The naive player's command and target, by keys.
  bool NaiveCommand(StepContext& c);
  bool NaiveTarget(StepContext& c);

  TurnAsked asked_;
  MatchPolicy policy_;
  MatchPolicyKind kind_;
  NaiveTurn naive_;
  CommandCursor naive_cursor_;  // where the menu's highlight stands
  int planned_serial_ = 0;
  std::optional<ComputerChoice> planned_;
  bool target_due_ = false;
  bool policy_off_ = false;      // a refusal this turn sent it to the walk
  std::string refusal_;          // the command refused since the last look
  bool target_refused_ = false;  // every target of the move refused since the last look
  int command_row_ = 0;          // the command menu's row tried this turn, from 0
  int refusals_in_turn_ = 0;
  bool message_open_ = false;
  std::string last_choice_;   // the last "PLAYER CHOICE" line, and how often in a row
  int same_choices_ = 0;      // a message over the match's menus waits for a key
  int choices_in_match_ = 0;  // the choices made since the match began
};

}  // namespace kv
