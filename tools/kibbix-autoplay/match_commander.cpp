#include "match_commander.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "breeder_reading.h"
#include "match/command_menu.h"
#include "model/model_state.h"
#include "platform/headless_backend.h"
#include "platform/virtual_keys.h"
#include "step_context.h"
#include "transcript_lines.h"
#include "ui/game.h"
#include "ui/screen_names.h"

namespace kv {

namespace {

// A fighter that has lost this share of its body is withdrawn from the
// match (RETREAT). (Withdrawing one whose vital parts were badly hurt
// saved kibbix but forfeited so many matches a pair could win that no run
// reached the ending.)
constexpr int kRetreatPercent = 60;
// The same choice this often in a row gives the match up.
constexpr int kSameChoices = 60;
// So do this many choices in one match: four times the longest the route
// fights (159), where two fighters that only tuck up or stand up again
// can go on for hours.
constexpr int kLongestMatch = 600;
// Frames between keys given to the command menu.
constexpr int kMenuKeyGap = 4;
// Refusals in one turn past which the policy has tried every row.
constexpr int kMostRefusals = 40;
// Down this often reaches the command menu's bottom row from any move slot.
constexpr std::size_t kBottomRowDowns = kBottomRow;
// A refusal for a fighter on the ground: it can only RECOVER.
constexpr const char* kProneWords = "prone";

bool OnTargets(const std::string& screen) {
  return screen == screen::kTargetSelection || screen == screen::kTargetPart;
}

}  // namespace

void MatchCommander::Read(const std::string& line, bool in_match) {
  if (!in_match) choices_in_match_ = 0;
  // A refusal's message shows over the menu without a hot region of its
  // own: the next key closes it and is spent on it.
  if (transcript_line::Is(line, transcript_line::kMessage) && in_match) message_open_ = true;
  if (transcript_line::Is(line, transcript_line::kCommandRefused) ||
      transcript_line::Is(line, transcript_line::kTargetRefused)) {
    if (transcript_line::Is(line, transcript_line::kCommandRefused)) {
      refusal_ = line.substr(std::string(transcript_line::kCommandRefused).size());
      // The menu keeps its highlight on the refused row.
      if (naive_.move > 0) naive_.refused[static_cast<std::size_t>(naive_.move)] = true;
      naive_cursor_ = {.row = naive_.move > 0 ? naive_.move : 1, .column = 1};
    } else {
      target_refused_ = true;
    }
    policy_off_ = true;
    if (++refusals_in_turn_ > kMostRefusals) Halt("the match refuses every command: " + line);
  }
  if (transcript_line::Is(line, transcript_line::kPlayerChoice)) {
    command_row_ = 0;
    policy_off_ = false;
    naive_ = {};
    naive_cursor_ = {};
    refusals_in_turn_ = 0;
    same_choices_ = line == last_choice_ ? same_choices_ + 1 : 0;
    ++choices_in_match_;
    last_choice_ = line;
  }
}

bool MatchCommander::Withdraws(const ViduzirRecord& b) const {
  // The same choice made turn after turn goes nowhere (a flyer that can
  // only wait), as does a match that never ends: it is given up as a hurt
  // fighter's is.
  // A naive player makes the same choice turn after turn by its nature, and
  // fights on however hurt its kibbix are.
  const bool spares_the_hurt = kind_ == MatchPolicyKind::kRules;
  const bool going_nowhere =
      (spares_the_hurt && same_choices_ >= kSameChoices) || choices_in_match_ >= kLongestMatch;
  for (int hand = 1; hand <= kHandCount; ++hand) {
    const KibbixRecord& k = b.Kibbix[hand];
    if (k.Breed != 0 && k.InMatch == kTrue &&
        (going_nowhere || (spares_the_hurt && HurtPast(k, kRetreatPercent))))
      return true;
  }
  return false;
}

bool MatchCommander::Turn(StepContext& c) {
  const std::string& screen = c.seen.screen;
  if (c.seen.widget == Widget::kYesNo) {
    if (Contains(c.LastWords(), kRetreatQuestion))
      c.keys.Press({vk::kLeft, vk::kEnter}, 8);
    else
      c.keys.Press({vk::kEnter}, 8);
    return true;
  }
  if (c.seen.widget == Widget::kSign ||
      (message_open_ && (screen == screen::kCommandMenu || screen == screen::kTargetSelection))) {
    // The message is closed alone, before the menu is given its keys.
    message_open_ = false;
    c.keys.PressSlowly({vk::kSpace}, kMenuKeyGap, 12);
    return true;
  }
  message_open_ = false;
  if (screen == screen::kCommandMenu && c.InPlay() && Withdraws(c.Breeder())) {
    same_choices_ = 0;
    // Escape asks the retreat question; its YES withdraws the kibbix.
    c.keys.Press({vk::kEscape}, 8);
    return true;
  }
  if (kind_ == MatchPolicyKind::kNaive && screen == screen::kCommandMenu) return NaiveCommand(c);
  if (kind_ == MatchPolicyKind::kNaive && screen == screen::kTargetSelection) return NaiveTarget(c);
  if (screen == screen::kCommandMenu && PolicyCommand(c)) return true;
  if (screen == screen::kTargetSelection && PolicyTarget(c)) return true;
  if (screen == screen::kCommandMenu) return WalkTheRows(c);
  if (OnTargets(screen) && target_refused_) {
    // No target this move reaches: back from the kibbix to the breeders,
    // and from them to the menu (the naive player then recovers).
    naive_.target_refused = true;
    c.keys.Press({vk::kEscape, vk::kEscape}, 8);
    return true;
  }
  if (OnTargets(screen)) {
    // The first target the list offers; no part aimed at.
    c.keys.Press({vk::kEnter}, 8);
    return true;
  }
  // The victory screen waits for Enter, as a player moves it on; the clock,
  // the staging and the turn screen wait for nobody, and a key pressed
  // there as the clock ends would reach the command menu that follows.
  if (screen == screen::kVictory)
    c.keys.Press({vk::kEnter}, kMatchPace);
  else
    c.keys.QuietFor(kMatchPace);
  return true;
}

bool MatchCommander::WalkTheRows(StepContext& c) {
  // The first move the menu allows: a refused one, or one whose targets
  // were all refused, is passed over for the next row (from the top: Up
  // stops at the first move), and past the moves and PREPARE, or for a
  // fighter on the ground, RECOVER (the bottom row's second).
  std::vector<int> keys;
  if (!refusal_.empty() || target_refused_) ++command_row_;
  const bool recover = refusal_.find(kProneWords) != std::string::npos ||
                       command_row_ > static_cast<int>(kBottomRowDowns);
  // Down from any row ends on the bottom row.
  if (!recover) keys.insert(keys.end(), kBottomRowDowns, vk::kUp);
  keys.insert(keys.end(), recover ? kBottomRowDowns : static_cast<std::size_t>(command_row_),
              vk::kDown);
  if (recover) keys.push_back(vk::kRight);
  keys.push_back(vk::kEnter);
  if (std::getenv("KV_AUTOPLAY_TRACE") != nullptr) {
    std::fprintf(stderr, "frame %lld: command menu, widget %d, refusal \"%s\", row %d, keys",
                 static_cast<long long>(c.Frame()), static_cast<int>(c.seen.widget),
                 refusal_.c_str(), command_row_);
    for (const int k : keys) std::fprintf(stderr, " %d", k);
    std::fprintf(stderr, "\n");
  }
  // The menu reads one key a pass of its loop: keys closer together
  // than that would overwrite one another.
  c.keys.PressSlowly(keys, kMenuKeyGap, 8);
  refusal_.clear();
  target_refused_ = false;
  return true;
}

bool MatchCommander::PolicyCommand(StepContext& c) {
  target_due_ = false;
  // A turn asked again after a refusal, or a menu come back without one,
  // is walked row by row.
  if (policy_off_ || asked_.serial == 0 || asked_.serial == planned_serial_) return false;
  planned_serial_ = asked_.serial;
  planned_ = policy_.Choose(c.game.model.Careers, asked_);
  if (!planned_) return false;
  const KibbixRecord& fighter = c.game.model.Careers[asked_.breeder].Kibbix[asked_.hand];
  const std::vector<int> keys = CommandKeys(fighter, planned_->Action);
  if (keys.empty()) return false;
  c.keys.PressSlowly(keys, kMenuKeyGap, 8);
  target_due_ = planned_->Action <= kMoveSlotCount;
  return true;
}

bool MatchCommander::PolicyTarget(StepContext& c) {
  if (!target_due_ || policy_off_ || asked_.serial != planned_serial_ || !planned_) return false;
  target_due_ = false;
  const std::vector<int> keys = TargetKeys(c.game.model.Careers, asked_.breeder,
                                           planned_->TargetViduzir, planned_->TargetKibbix);
  if (keys.empty()) return false;
  // The lists read one key a pass of their loop, as the menu does.
  c.keys.PressSlowly(keys, kMenuKeyGap, 8);
  return true;
}

bool MatchCommander::NaiveCommand(StepContext& c) {
  if (asked_.serial == 0) return WalkTheRows(c);
  refusal_.clear();
  target_refused_ = false;  // noted in naive_ as the lists refused it
  const KibbixRecord& fighter = c.game.model.Careers[asked_.breeder].Kibbix[asked_.hand];
  const int action = NaiveAction(fighter, naive_);
  naive_.move = action <= kMoveSlotCount ? action : 0;
  const std::vector<int> keys = CommandKeys(fighter, action, naive_cursor_);
  if (keys.empty()) return WalkTheRows(c);
  c.keys.PressSlowly(keys, kMenuKeyGap, 8);
  return true;
}

bool MatchCommander::NaiveTarget(StepContext& c) {
  if (target_refused_) {
    // The first opponent refused: back from the kibbix to the breeders and
    // from them to the menu, whose highlight starts again on the first
    // row, for RECOVER.
    target_refused_ = false;
    naive_.target_refused = true;
    naive_cursor_ = {};
    c.keys.Press({vk::kEscape, vk::kEscape}, 8);
    return true;
  }
  const std::vector<std::pair<int, int>> offered =
      OpponentsOffered(c.game.model.Careers, asked_.breeder);
  std::vector<int> keys;
  if (!offered.empty())
    keys = TargetKeys(c.game.model.Careers, asked_.breeder, offered.front().first,
                      offered.front().second);
  // An offer the lists do not hold: the first target they show.
  if (keys.empty()) keys = {vk::kEnter};
  c.keys.PressSlowly(keys, kMenuKeyGap, 8);
  return true;
}

}  // namespace kv
