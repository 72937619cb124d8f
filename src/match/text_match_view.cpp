/*
 * Tells a match by showing its report pages, a few signs and sounds, or by noting the same moments
 * as transcript lines. For each action the intro page goes out on opening and the pages from the
 * attempt onward on closing. In the shown form, an ambient loop starts with the arena or when
 * watching begins and runs on one fixed channel until the end of play stops it.
 */
#include "match/text_match_view.h"

#include <string>

#include "match/arena.h"
#include "match/report_pages.h"
#include "model/files/media_paths.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/screen_stack.h"
#include "ui/sound.h"
#include "ui/text_panel.h"

namespace kv {

namespace {

// Starting and stopping must name the same channel, or the loop would play on after the match.
constexpr int kAmbientChannel = 1;

// The ambient loop of the arena on its dedicated channel, when it has one.
void StartAmbient(Game& game, int arena) {
  const std::string name = ArenaAmbientSound(arena);
  // An empty name means the arena has no ambient sound; EndOfPlay makes the same test before
  // stopping.
  if (name.empty()) return;
  PlaySound(game, "gmdat\\sfx\\amb\\" + name + ".dat",
            {.dedicated = true, .channel = kAmbientChannel, .loop = true});
}

// Needs match_winner to hold a breeder slot, so it belongs after the match has been decided.
std::string WinnerName(const MatchContext& context) {
  return context.Breeder(context.match_winner).Name;
}

}  // namespace

void TextMatchView::ArenaOpening(const MatchContext& context) {
  StartAmbient(game_, context.arena);
}

void TextMatchView::WatchingStarted(const MatchContext& context) {
  PlaySound(game_, media::kMenuSelectSound);
  StartAmbient(game_, context.arena);
}

void TextMatchView::ActionOpening(const MatchContext& context, const TurnRecord& result,
                                  const KibbixRecord&, const KibbixRecord&) {
  ShowReportPages(game_, context, result.Messages[kIntroPage]);
}

void TextMatchView::ActionClosing(const MatchContext& context, const TurnRecord& result) {
  // The intro page is left out here because ActionOpening shows it.
  for (std::size_t page = kAttemptPage; page < result.Messages.size(); ++page)
    ShowReportPages(game_, context, result.Messages[page]);
}

void TextMatchView::SurrenderNotice(const MatchContext& context, int breeder) {
  DrawTextPanel(game_, context.Breeder(breeder).Name + " surrenders!", 10, 230, 620, 240,
                {.fill = Rgb(252, 240, 180), .border = Rgb(170, 0, 0)});
  // The panel is drawn directly rather than through ShowReportPages, so it needs its own wait to
  // stay readable.
  PageWait(game_, context);
  PlaySound(game_, media::kMenuMoveSound);
}

bool TextMatchView::AskWatchRest(const MatchContext& context, int breeder) {
  const ViduzirRecord& b = context.Breeder(breeder);
  PushScreen(game_);
  game_.seams.run_script_command(game_, "SIGN Watch the rest of the match?", b.TownX, b.TownY);
  // The answer is kept until the screen has been restored; any answer but yes counts as no.
  const bool yes = AskYesNo(game_, 455) == kYes;
  PopScreen(game_);
  return yes;
}

void TextMatchView::EndOfPlay(const MatchContext& context) {
  if (!ArenaAmbientSound(context.arena).empty()) StopSound(game_, kAmbientChannel, true, false);
  game_.seams.run_script_command(game_, "SIGN " + WinnerName(context) + " wins the match!", 0, 0);
}

void TextMatchView::Redraw(const MatchContext&) {
  game_.seams.run_script_command(game_, "REDRAW", 1, 1);
}

void TranscriptMatchView::Note(const std::string& text) {
  game_.transcript.Add(text);
}

void TranscriptMatchView::ActionOpening(const MatchContext&, const TurnRecord& result,
                                        const KibbixRecord&, const KibbixRecord&) {
  // One message may hold several pages, and each becomes a line of its own.
  for (const std::string& page : SplitReportPages(result.Messages[kIntroPage]))
    Note("MATCH PAGE " + page);
}

void TranscriptMatchView::ActionClosing(const MatchContext&, const TurnRecord& result) {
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
