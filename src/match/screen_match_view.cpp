/*
 * Shows a match on the game's screen and plays its sounds, one method for each moment RunMatch
 * reports. State lives mostly in Game: the screen name, the pointer, the loaded pictures and the
 * last key. The pointer and screen name are saved on construction and given back on destruction.
 * The arena's pictures and ambient loop are loaded at the opening, or when a viewer joins an
 * unseen match, and the turn screens rely on them.
 */
#include "match/screen_match_view.h"

#include <string>
#include <utility>

#include "match/action_staging.h"
#include "match/arena.h"
#include "match/clock_panel.h"
#include "match/defeat_screen.h"
#include "match/please_wait_screen.h"
#include "match/report_pages.h"
#include "match/status_panel.h"
#include "match/turn_screen.h"
#include "match/victory_screen.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "ui/dialogs.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/screen_names.h"
#include "ui/screen_stack.h"
#include "ui/screen_transition.h"
#include "ui/sound.h"
#include "ui/text_panel.h"
#include "util/list_text.h"

namespace kv {

namespace {

constexpr int kAmbientChannel = 1;
constexpr const char* kMatchTracks = "|31|32|33|34|35|36|";
constexpr const char* kMatchPicture = "gmdat\\pxl\\scr\\Game.dat";
constexpr float kArenaShownSeconds = 0.6f;
constexpr float kAfterTurnSeconds = 0.3f;
constexpr int kCheers = 3;
constexpr int kMusicFadeStep = 5;

// The ambient loop of the arena on its dedicated channel, when it has one.
void StartAmbient(Game& game, int arena) {
  const std::string name = ArenaAmbientSound(arena);
  if (name.empty()) return;
  PlaySound(game, "gmdat\\sfx\\amb\\" + name + ".dat",
            {.dedicated = true, .channel = kAmbientChannel, .loop = true});
}

// The match picture into Screens and the arena's backdrop into BackingPic.
void LoadArena(Game& game, int arena) {
  LoadGraphic(game.platform.Screens, game.data, kMatchPicture);
  LoadBackingPicture(game, arena);
}

}  // namespace

// Both values are read before the match changes them; a quiet match that never calls FirstTurn
// restores this pointer state.
ScreenMatchView::ScreenMatchView(Game& game)
    : game_(game),
      saved_cursor_(game.platform.Input.CursorShown),
      screen_below_(game.ui.ScreenName) {}

ScreenMatchView::~ScreenMatchView() {
  ShowMouseCursor(game_.platform, saved_cursor_);
  game_.ui.ScreenName = std::move(screen_below_);
}

void ScreenMatchView::ArenaOpening(const MatchContext& context) {
  game_.ui.ScreenName = screen::kMatch;
  StartAmbient(game_, context.arena);
  // The track is picked with the cosmetic dice, so music does not shift the rolls of the match's
  // own dice.
  PlayMusic(game_, "gmdat\\thm\\" + PickFromList(game_.cosmetic_dice, kMatchTracks) + ".dat",
            MusicRepeat::kLoop);
  LoadArena(game_, context.arena);
  // Presented before the wait, so the arena is on screen for the 0.6 seconds that pass before the
  // first turn is set up.
  PresentFrame(game_.platform);
  WaitSeconds(game_.platform, kArenaShownSeconds);
}

void ScreenMatchView::FirstTurn(const MatchContext&) {
  // Replaces the constructor's value with the pointer state just before the match shows it, and
  // the destructor restores this one.
  saved_cursor_ = game_.platform.Input.CursorShown;
  ShowMouseCursor(game_.platform, true);
}

void ScreenMatchView::TurnScreen(const MatchContext& context) {
  game_.ui.ScreenName = screen::kMatch;
  DrawTurnScreen(game_, context);
}

void ScreenMatchView::BeforeComputerChoice(const MatchContext&) {
  PresentFrame(game_.platform);
}

// The frame itself decides how long it stays up, which sets the pace of the clock loop in
// BetweenTurns.
void ScreenMatchView::Clock(const MatchContext& context, const ClockFrame& frame) {
  DrawClockPanel(game_, context, frame);
  EndFrame(game_.platform, ClockFrameSeconds(frame));
}

// The result goes straight back to BetweenTurns, where true turns the match into a shown one.
bool ScreenMatchView::PleaseWait(const MatchContext& context) {
  game_.ui.ScreenName = screen::kPleaseWait;
  return ShowPleaseWaitFrame(game_, context);
}

// Does the work ArenaOpening would have done, apart from the music and the pause, and takes the
// screen name back from the please-wait screen.
void ScreenMatchView::WatchingStarted(const MatchContext& context) {
  game_.ui.ScreenName = screen::kMatch;
  PlaySound(game_, "gmdat\\sfx\\mnu\\select.dat");
  StartAmbient(game_, context.arena);
  // An unseen match loaded no arena: the turn screens from now on draw it.
  LoadArena(game_, context.arena);
}

void ScreenMatchView::ActionOpening(const MatchContext& context, const TurnRecord& result,
                                    const KibbixRecord& actor, const KibbixRecord& target) {
  // The intro page is read first, then the action is staged; the remaining pages wait for
  // ActionClosing.
  ShowReportPages(game_, context, result.Messages[kIntroPage]);
  StageAction(game_, context, result, actor, target);
}

void ScreenMatchView::ActionClosing(const MatchContext& context, const TurnRecord& result) {
  // The result has been applied by now, so the panel is redrawn to show the actor's new values
  // behind the later pages.
  DrawStatusPanel(game_, context);
  for (std::size_t page = kAttemptPage; page < result.Messages.size(); ++page)
    ShowReportPages(game_, context, result.Messages[page]);
}

void ScreenMatchView::Cheer(const MatchContext&) {
  // Cosmetic dice again: a cheer must not change how the match goes.
  PlaySound(game_, "gmdat\\sfx\\msc\\cheer" +
                       std::to_string(game_.cosmetic_dice.RollDice(kCheers, 1)) + ".dat");
}

void ScreenMatchView::Boo(const MatchContext&) {
  PlaySound(game_, "gmdat\\sfx\\msc\\boo1.dat");
}

void ScreenMatchView::AfterTurnWait(const MatchContext&) {
  WaitSeconds(game_.platform, kAfterTurnSeconds);
  StartFrame(game_.platform);  // the clock's frames count from here
}

void ScreenMatchView::SurrenderNotice(const MatchContext& context, int breeder) {
  DrawTextPanel(game_, context.Breeder(breeder).Name + " surrenders!", 10, 230, 620, 240,
                {.fill = Rgb(252, 240, 180), .border = Rgb(170, 0, 0)});
  // The notice stays up until the page wait ends, and the sound follows it.
  PageWait(game_, context);
  PlaySound(game_, "gmdat\\sfx\\mnu\\move.dat");
}

bool ScreenMatchView::AskWatchRest(const MatchContext& context, int breeder) {
  const ViduzirRecord& b = context.Breeder(breeder);
  // The pushed screen is popped after the answer is in, so the picture under the question comes
  // back whichever way the player chose.
  PushScreen(game_);
  // Any answer other than kYes counts as no.
  const bool yes = AskQuestion(game_, [&] {
                     game_.seams.run_script_command(game_, "SIGN Watch the rest of the match?",
                                                    b.TownX, b.TownY);
                   }) == kYes;
  PopScreen(game_);
  return yes;
}

void ScreenMatchView::EndOfPlay(const MatchContext& context) {
  // The same test as in StartAmbient, so the channel is left alone when this arena had no loop to
  // put on it.
  if (!ArenaAmbientSound(context.arena).empty()) StopSound(game_, kAmbientChannel, true, false);
  // Hidden for the closing screens; the destructor later brings back the saved state.
  ShowMouseCursor(game_.platform, false);
  ScreenTransition(game_, 0, TransitionSound::kSilent);
}

void ScreenMatchView::VictoryScreen(const MatchContext& context, const RewardSummary& summary) {
  RunVictoryScreen(game_, context, summary);
}

void ScreenMatchView::DefeatScreen(const MatchContext& context, const DefeatSummary& summary) {
  RunDefeatScreen(game_, context, summary);
}

void ScreenMatchView::FadeOut(const MatchContext&) {
  // Fades from the configured volume down to 0 in steps of 5.
  FadeMusic(game_, game_.model.GameConfig.MusicVolume, 0, kMusicFadeStep, 0);
}

void ScreenMatchView::Redraw(const MatchContext&) {
  game_.seams.run_script_command(game_, "REDRAW", 1, 1);
}

// Forgets the last key and the clickable regions, so that input from one stage of the match does
// not answer the next.
void ScreenMatchView::DropPendingKeys(const MatchContext&) {
  game_.platform.Input.LastKey = vk::kNone;
  ClearHotRegions(game_.platform.Input);
}

}  // namespace kv
