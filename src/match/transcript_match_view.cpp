/*
 * Writes the course of a match into the game's transcript instead of showing it. Report messages
 * are split into pages, intro on opening and the rest on closing, and each page becomes one line.
 * Surrenders share the page prefix, while the winner has a prefix of its own, so the two can be
 * told apart.
 */
#include "match/transcript_match_view.h"

#include <string>

#include "match/report_pages.h"
#include "ui/game.h"

namespace kv {

namespace {

// Reads match_winner, which must already name a breeder slot.
std::string WinnerName(const MatchContext& context) {
  return context.Breeder(context.match_winner).Name;
}

}  // namespace

void TranscriptMatchView::Note(const std::string& text) {
  game_.transcript.Add(text);
}

void TranscriptMatchView::ActionOpening(const MatchContext&, const TurnRecord& result,
                                        const KibbixRecord&, const KibbixRecord&) {
  for (const std::string& page : SplitReportPages(result.Messages[kIntroPage]))
    Note("MATCH PAGE " + page);
}

void TranscriptMatchView::ActionClosing(const MatchContext&, const TurnRecord& result) {
  // Begins at the attempt page, since ActionOpening notes the intro.
  for (std::size_t i = kAttemptPage; i < result.Messages.size(); ++i)
    for (const std::string& page : SplitReportPages(result.Messages[i])) Note("MATCH PAGE " + page);
}

void TranscriptMatchView::SurrenderNotice(const MatchContext& context, int breeder) {
  Note("MATCH PAGE " + context.Breeder(breeder).Name + " surrenders!");
}

void TranscriptMatchView::EndOfPlay(const MatchContext& context) {
  Note("MATCH WINNER " + WinnerName(context));
}

void TranscriptMatchView::Redraw(const MatchContext&) {
  game_.seams.run_script_command(game_, "REDRAW", 1, 1);
}

}  // namespace kv
