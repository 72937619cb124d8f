#pragma once

#include <string>

#include "match/match_view.h"

namespace kv {

struct Game;

// The match as the player sees and hears it: the arena with its music and
// crowd, the turn screen with the status panel, the clock between turns,
// each action's report pages and staging, the please-wait screen of an
// unseen match, and the victory screen. Changes no record and rolls only the
// game's cosmetic dice. Made for one match: it gives back the pointer and
// the screen name it found when it goes.
class ScreenMatchView final : public MatchView {
 public:
  explicit ScreenMatchView(Game& game);
  ~ScreenMatchView() override;
  ScreenMatchView(const ScreenMatchView&) = delete;
  ScreenMatchView& operator=(const ScreenMatchView&) = delete;

  void ArenaOpening(const MatchContext& context) override;
  void FirstTurn(const MatchContext& context) override;
  void TurnScreen(const MatchContext& context) override;
  void BeforeComputerChoice(const MatchContext& context) override;
  void Clock(const MatchContext& context, const ClockFrame& frame) override;
  bool PleaseWait(const MatchContext& context) override;
  void WatchingStarted(const MatchContext& context) override;
  void ActionOpening(const MatchContext& context, const TurnRecord& result,
                     const KibbixRecord& actor, const KibbixRecord& target) override;
  void ActionClosing(const MatchContext& context, const TurnRecord& result) override;
  void Cheer(const MatchContext& context) override;
  void Boo(const MatchContext& context) override;
  void AfterTurnWait(const MatchContext& context) override;
  void SurrenderNotice(const MatchContext& context, int breeder) override;
  bool AskWatchRest(const MatchContext& context, int breeder) override;
  void EndOfPlay(const MatchContext& context) override;
  void VictoryScreen(const MatchContext& context, const RewardSummary& summary) override;
  void DefeatScreen(const MatchContext& context, const DefeatSummary& summary) override;
  void FadeOut(const MatchContext& context) override;
  void Redraw(const MatchContext& context) override;
  void DropPendingKeys(const MatchContext& context) override;

 private:
  Game& game_;
  bool saved_cursor_;
  std::string screen_below_;
};

}  // namespace kv
