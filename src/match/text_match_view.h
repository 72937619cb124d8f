#pragma once

#include "match/match_view.h"

namespace kv {

struct Game;

// Until the match screen is drawn: a match told in its report pages over
// the view it started from. Each action's pages, the surrender notice and
// the watch question are shown as the rules give them, and the winner in a
// sign; the arena's murmur loops while it lasts. No arena, clock or
// animation is drawn and nothing else waits.
class TextMatchView final : public MatchView {
 public:
  explicit TextMatchView(Game& game) : game_(game) {}

  void ArenaOpening(const MatchContext& context) override;
  void WatchingStarted(const MatchContext& context) override;
  void ActionOpening(const MatchContext& context, const TurnRecord& result,
                     const KibbixRecord& actor, const KibbixRecord& target) override;
  void ActionClosing(const MatchContext& context, const TurnRecord& result) override;
  void SurrenderNotice(const MatchContext& context, int breeder) override;
  bool AskWatchRest(const MatchContext& context, int breeder) override;
  void EndOfPlay(const MatchContext& context) override;
  void Redraw(const MatchContext& context) override;

 private:
  Game& game_;
};

// For tools: every wait answered at once, each report page and notice
// noted in the game's transcript ("MATCH PAGE <text>").
class TranscriptMatchView final : public MatchView {
 public:
  explicit TranscriptMatchView(Game& game) : game_(game) {}

  void ActionOpening(const MatchContext& context, const TurnRecord& result,
                     const KibbixRecord& actor, const KibbixRecord& target) override;
  void ActionClosing(const MatchContext& context, const TurnRecord& result) override;
  void SurrenderNotice(const MatchContext& context, int breeder) override;
  void EndOfPlay(const MatchContext& context) override;
  void Redraw(const MatchContext& context) override;

 private:
  void Note(const std::string& text);
  Game& game_;
};

}  // namespace kv
