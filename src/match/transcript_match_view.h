#pragma once

#include <string>

#include "match/match_view.h"

namespace kv {

struct Game;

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
