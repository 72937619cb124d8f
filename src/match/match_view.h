#pragma once

#include <string>
#include <vector>

#include "combat/turn_record.h"
#include "match/match_context.h"
#include "records/kibbix_record.h"

namespace kv {

// The clock panel's bookkeeping between two turns.
struct ClockFrame {
  bool due = false;  // a fighter has reached the threshold and waits its turn
  int flash_count = 0;
  int flash_phase = 0;
};

// What the victory screen shows of a human winner's rewards.
struct RewardSummary {
  int winner = 0;
  int defeated = 0;    // n, the participants beaten
  int experience = 0;  // E
  OneBased<int, kHandCount> training_gain{};
  OneBased<KibbixRecord, kHandCount> snapshot{};  // the winner's kibbix before training
  OneBased<int, kHandCount> knock_outs{};
  OneBased<int, kHandCount> kills{};
};

// What the result screen shows a human breeder beaten by a computer's.
struct DefeatSummary {
  int loser = 0;
  int winner = 0;
  bool surrendered = false;
  int bravado_change = 0;  // over the whole match, set-up to settling
  OneBased<int, kHandCount> knock_outs{};
  OneBased<int, kHandCount> kills{};
};

// Everything a match shows, plays or waits for, at the points the rules name.
// The match decides when each is called ("unless quiet", "in every case");
// a view decides nothing and changes no record. What only looks or sounds
// (cheers, flicker, the music pick) rolls the game's cosmetic dice.
class MatchView {
 public:
  virtual ~MatchView() = default;

  // Set-up step 1, unless quiet: the ambient loop, the music, the arena and 0.6 s.
  virtual void ArenaOpening(const MatchContext&) {}
  // After the first ticks: the pointer shown unless quiet.
  virtual void FirstTurn(const MatchContext&) {}
  // Unless quiet: the turn screen of the actor (TurnStart step 2).
  virtual void TurnScreen(const MatchContext&) {}
  // Unless quiet: the frame shown before a computer's choice.
  virtual void BeforeComputerChoice(const MatchContext&) {}
  // Unless quiet: one frame of the clock panel between turns.
  virtual void Clock(const MatchContext&, const ClockFrame&) {}
  // Quiet only, once before each turn after the first; true when the player
  // pressed Space to watch.
  virtual bool PleaseWait(const MatchContext&) { return false; }
  // Unless quiet: the ambient loop starts again after Space on the
  // please-wait screen.
  virtual void WatchingStarted(const MatchContext&) {}
  // Unless quiet: the opening pages, staging, animation and crowd of a
  // resolved action, the actor and target as they stood before it.
  virtual void ActionOpening(const MatchContext&, const TurnRecord&, const KibbixRecord& /*actor*/,
                             const KibbixRecord& /*target*/) {}
  // Unless quiet: the status panel and the closing pages, after the result
  // was applied.
  virtual void ActionClosing(const MatchContext&, const TurnRecord&) {}
  // Unless quiet, in the crowd arena.
  virtual void Cheer(const MatchContext&) {}
  virtual void Boo(const MatchContext&) {}
  // Unless quiet: EndCheck's 0.3 s.
  virtual void AfterTurnWait(const MatchContext&) {}
  // In every case: "<name> surrenders!", its page wait and sound.
  virtual void SurrenderNotice(const MatchContext&, int /*breeder*/) {}
  // In every case while others still stand: "Watch the rest of the match?"
  virtual bool AskWatchRest(const MatchContext&, int /*breeder*/) { return false; }
  // Unless quiet: the end of play, the winner known.
  virtual void EndOfPlay(const MatchContext&) {}
  // A human winner only, quiet or not.
  virtual void VictoryScreen(const MatchContext&, const RewardSummary&) {}
  // Unless quiet: a human breeder beaten, told so before the map returns.
  virtual void DefeatScreen(const MatchContext&, const DefeatSummary&) {}
  // Unless quiet: the music fades.
  virtual void FadeOut(const MatchContext&) {}
  // Unless quiet or no_redraw: the map view drawn again ("REDRAW").
  virtual void Redraw(const MatchContext&) {}
  // In every case, after the first ticks, after an action's staging, before
  // each later turn and at the closing: a key pressed while the match ran
  // its clock or its pages is dropped with the clickable regions, so the
  // screen that reads keys next waits for one of its own.
  virtual void DropPendingKeys(const MatchContext&) {}
};

// Draws and rolls nothing, answers every wait at once; the watch question
// as set.
class NullMatchView final : public MatchView {
 public:
  explicit NullMatchView(bool watch_rest = false) : watch_rest_(watch_rest) {}
  bool AskWatchRest(const MatchContext&, int) override { return watch_rest_; }

 private:
  bool watch_rest_ = false;
};

// Notes every call in order, one line each, for tests.
class RecordingMatchView final : public MatchView {
 public:
  explicit RecordingMatchView(bool watch_rest = false, int space_on_wait = 0)
      : watch_rest_(watch_rest), space_on_wait_(space_on_wait) {}

  void ArenaOpening(const MatchContext&) override;
  void FirstTurn(const MatchContext&) override;
  void TurnScreen(const MatchContext&) override;
  void BeforeComputerChoice(const MatchContext&) override;
  void Clock(const MatchContext&, const ClockFrame&) override;
  bool PleaseWait(const MatchContext&) override;
  void WatchingStarted(const MatchContext&) override;
  void ActionOpening(const MatchContext&, const TurnRecord&, const KibbixRecord&,
                     const KibbixRecord&) override;
  void ActionClosing(const MatchContext&, const TurnRecord&) override;
  void Cheer(const MatchContext&) override;
  void Boo(const MatchContext&) override;
  void AfterTurnWait(const MatchContext&) override;
  void SurrenderNotice(const MatchContext&, int breeder) override;
  bool AskWatchRest(const MatchContext&, int breeder) override;
  void EndOfPlay(const MatchContext&) override;
  void VictoryScreen(const MatchContext&, const RewardSummary&) override;
  void DefeatScreen(const MatchContext&, const DefeatSummary&) override;
  void FadeOut(const MatchContext&) override;
  void Redraw(const MatchContext&) override;

  std::vector<std::string> calls;
  int clock_frames = 0;  // counted, not listed: there are many

 private:
  bool watch_rest_ = false;
  int space_on_wait_ = 0;  // the please-wait frame on which Space is pressed; 0 never
  int waits_ = 0;
};

}  // namespace kv
