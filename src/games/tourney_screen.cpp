/*
 * Runs a knock-out tourney from the loading box to the player's win or exit. RunTourneyWithMaker
 * lets Open build the field and the draw, then loops one bracket frame at a time. Each pass takes
 * one of two paths, told apart by WinnerName: while it is empty, WaitForPlayer settles a match
 * without a fight or acts on a key; once FightMatch has filled it, Announce reports the result and
 * moves the bracket on. The Tourney struct carries the state these steps share.
 */
#include "games/tourney_screen.h"

#include <string>

#include "games/tourney_bracket.h"
#include "model/files/media_paths.h"
#include "model/model_state.h"
#include "model/rules/viduzir_progress.h"
#include "platform/frame_pacing.h"
#include "platform/virtual_keys.h"
#include "ui/dialogs.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/player_notice_steps.h"
#include "ui/screen_name.h"
#include "ui/screen_names.h"
#include "ui/screen_transition.h"
#include "ui/sound.h"
#include "ui/text_panel.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr const char* kTourneyMusic = "gmdat\\thm\\60.dat";
constexpr float kLoadingStep = 0.03f;
constexpr float kLoadedPause = 1.0f;
// Charged when the player loses a match and when dead kibbix force a withdrawal. Conceding costs
// twice as much.
constexpr int kBeatenPenalty = 3;
constexpr int kConcedePenalty = 6;
constexpr Colour kLoadingFill = Rgb(252, 240, 180);
constexpr Colour kLoadingBorder = Rgb(170, 0, 0);
constexpr int kLoadingX = 240;
constexpr int kLoadingWidth = 160;
constexpr int kBarY = 280;
constexpr int kBarHeight = 10;

// What a step tells the loop. kLeaves means the player is out; a won tourney ends the loop through
// TourneyWon instead, with the step still returning kGoesOn.
enum class Pass { kGoesOn, kLeaves };

// The loop's context: the request, the state and its view.
struct Tourney {
  Game& game;
  // Held by reference, so the caller's request has to outlive the run.
  const TourneyRequest& request;
  TourneyState state;
  BracketView view;

  ViduzirRecord& Player() { return BreederInPlay(game.model); }
  void Say(const char* sound, const std::string& text) {
    PlaySound(game, sound);
    ShowMessage(game, text, "", kMessageRow);
    // Dialogs and matches may leave another name here, so it is set back after each of them.
    game.ui.ScreenName = screen::kTourney;
  }
  void Run(const std::string& line) {
    game.seams.run_script_command(game, line, Player().TownX, Player().TownY);
  }
  bool Ask(const std::string& question) {
    // Any answer but kYes counts as no, so a dismissed question neither concedes nor opens a match
    // to watch.
    const bool yes = AskQuestion(game, [&] { Run("SIGN " + question); }) == kYes;
    game.ui.ScreenName = screen::kTourney;
    return yes;
  }
  // The player is out: the Bravado lost and the screen blacked out.
  Pass Out(int penalty) {
    state.TourneyWon = false;
    LowerBravado(Player(), penalty);
    Run("BLACKOUT");
    FadeMusic(game, game.model.GameConfig.MusicVolume, 0, 5, 0);
    return Pass::kLeaves;
  }
};

void DrawLoadingBox(Game& game) {
  DrawBox(game.platform.GFXPage, {.x = kLoadingX,
                                  .y = kBarY,
                                  .width = kLoadingWidth,
                                  .height = kBarHeight,
                                  .fill = kLoadingFill,
                                  .border = kLoadingBorder});
}

void Open(Tourney& t, const TourneyKibbixMaker& maker) {
  Game& game = t.game;
  ScreenTransition(game, 0);
  FadeMusic(game, game.model.GameConfig.MusicVolume, 0, 5, 0);
  TextPanelOptions panel;
  panel.title = "LOADING";
  panel.fill = kLoadingFill;
  panel.border = kLoadingBorder;
  DrawTextPanel(game, "", kLoadingX, 220, kLoadingWidth, 0, panel);
  DrawLoadingBox(game);
  WaitSeconds(game.platform, kLoadingStep);
  PresentFrame(game.platform);
  // Called for entrants 2 to 18, so the bar first shows 2 of 18 and ends full. The wait of 0.03
  // seconds per call adds about half a second over the 17 entrants.
  auto progress = [&game](int entrant) {
    DrawLoadingBox(game);
    DrawBar(game.platform.GFXPage, {.x = kLoadingX,
                                    .y = kBarY,
                                    .width = kLoadingWidth,
                                    .height = kBarHeight,
                                    .border = kLoadingBorder,
                                    .bar = Rgb(204, 0, 0),
                                    .maximum = kLastEntrant,
                                    .value = entrant});
    WaitSeconds(game.platform, kLoadingStep);
    PresentFrame(game.platform);
  };
  GenerateTourneyField(game, t.state,
                       {.level = t.request.level, .maker = maker, .progress = progress});
  WaitSeconds(game.platform, kLoadedPause);
  // Covers slots 5 to 8, one past the working slots. SeatCurrentMatch clears 5 to 7 again before
  // each match, but a mark left on slot 8 is cleared only here.
  for (int slot = kFirstWorkingSlot; slot <= kLastWorkingSlot + 1; ++slot) {
    ViduzirRecord& b = BreederInSlot(game.model, slot);
    b.InMatch = kFalse;
    for (KibbixRecord& k : b.Kibbix) k.InMatch = kFalse;
  }
  DrawTourneySeats(t.state, game.dice);
  t.state.CurrentRound = 1;
  t.state.CurrentMatch = 1;
  t.state.FieldingRule = t.request.fielding;
  FillScreen(game.platform, Rgb(0, 0, 0), {.wait_seconds = kWorldFrameTime});
  PlayMusic(game, kTourneyMusic, MusicRepeat::kLoop);
}

// A match that needs no fight: cancelled, a free pass or the final by
// default. False when the match is to be fought.
bool SettleWithoutMatch(Tourney& t) {
  // Runs on each frame that has no result to announce. In rounds 1 and 2 it advances the bracket
  // itself and leaves WinnerName empty, so the next frame looks straight at the following match.
  TourneyState& s = t.state;
  s.MatchDecided = false;
  const std::array<int, 3> seats = CurrentSeats(s);
  const int count = SeatCount(s.CurrentRound);
  int empty = 0;
  // Ends as the last filled seat, which is the winner when exactly one seat is filled.
  int last = kSeatEmpty;
  for (int i = 0; i < count; ++i) {
    if (seats[static_cast<std::size_t>(i)] == kSeatEmpty)
      ++empty;
    else
      last = seats[static_cast<std::size_t>(i)];
  }
  if (empty == count) {
    t.Say(media::kNoWaySound, "Round " + NumberText(s.CurrentMatch) + " is cancelled!");
    s.MatchDecided = true;
    // The gap is passed on as the winner, so a cancelled round 2 match leaves an empty seat in the
    // final.
    s.MatchWinner = kSeatEmpty;
    AdvanceTourney(s);
  } else if (empty == count - 1 && s.CurrentRound == 2) {
    // One of the two seats is filled. Round 1 needs no such case, as 18 entrants fill its 18
    // seats.
    s.MatchDecided = true;
    s.MatchWinner = last;
    if (last == kPlayerEntrant)
      t.Say(media::kFanfareSound, "You get a free pass to Round 3!");
    else
      t.Say(media::kSpeakSound, EntrantName(t.game, s, last) + " gets a free pass to Round 3!");
    AdvanceTourney(s);
  } else if (empty == count - 1 && s.CurrentRound == kFinalRound) {
    // No check of who is left is needed: a player who loses or withdraws ends the run, so a final
    // that is reached has the player in it.
    t.Say(media::kFanfareSound, "You win Round 3 by default!");
    s.MatchDecided = true;
    s.WinnerName = t.Player().Name;
    s.TourneyWon = true;
  }
  return s.MatchDecided;
}

// Seats the match, runs it and turns the winning slot back into an entrant. The result waits in
// MatchWinner and WinnerName for Announce on the next pass, except that a beaten player leaves at
// once and a won final ends the loop unannounced.
Pass FightMatch(Tourney& t) {
  Game& game = t.game;
  TourneyState& s = t.state;
  // Drops the Enter that started the match, so it is not read a second time.
  game.platform.Input.LastKey = 0;
  SeatCurrentMatch(game, s);
  // Stays true when the player fights, so the tourney music also restarts after the player's own
  // matches.
  bool watched = true;
  MatchRequest match{.arena = t.request.arena, .zone = t.request.zone, .no_redraw = true};
  if (s.PlayerInMatch) {
    ScreenTransition(game, 0, TransitionSound::kJingle);
  } else {
    watched = t.Ask("You are not playing in this match. Watch the match anyway?");
    if (watched) ScreenTransition(game, 0, TransitionSound::kJingle);
    // A match the player declines to watch is still run, because the bracket needs its winner.
    match.quiet = !watched;
  }
  const int winner = game.seams.run_match(game, match);
  game.session.LastMenuResult = static_cast<std::int16_t>(winner);
  game.ui.ScreenName = screen::kTourney;
  if (s.PlayerInMatch) ShowPlayerNotices(game, CheckBardingFit(t.Player()));
  game.ui.ScreenName = screen::kTourney;
  // Has to happen before the next match is seated, which wipes SlotEntrant. The call leaves
  // SlotEntrant as it is, so WinningEntrant can still read it below.
  ReturnFromMatch(game, s, t.request.zone);
  const int entrant = WinningEntrant(game, s, winner);
  if (entrant == kPlayerEntrant) {
    s.MatchWinner = kPlayerEntrant;
    s.WinnerName = t.Player().Name;
    if (s.CurrentRound == kFinalRound) s.TourneyWon = true;
  } else if (s.PlayerInMatch) {
    return t.Out(kBeatenPenalty);
  } else {
    s.MatchWinner = entrant;
    s.WinnerName = EntrantName(game, s, entrant);
  }
  if (watched)
    PlayMusic(game, kTourneyMusic, MusicRepeat::kLoop);
  else
    FillScreen(game.platform, Rgb(0, 0, 0), {.wait_seconds = kWorldFrameTime});
  return Pass::kGoesOn;
}

int PanDirection(int key) {
  if (key == vk::kLeft || key == vk::Letter('A')) return -1;
  if (key == vk::kRight || key == vk::Letter('D')) return 1;
  return 0;
}

Pass WaitForPlayer(Tourney& t) {
  // Comes before the keys, so Enter cannot start a match that has too few entrants to fight.
  if (SettleWithoutMatch(t)) return Pass::kGoesOn;
  Game& game = t.game;
  const int key = game.platform.Input.LastKey;
  if (key == vk::kEnter) return FightMatch(t);
  if (key == vk::kEscape) {
    // Cleared before the question opens; otherwise the same Escape would ask again on the next
    // frame.
    game.platform.Input.LastKey = 0;
    if (t.Ask("Concede this tourney?")) return t.Out(kConcedePenalty);
  } else if (key == vk::kSpace) {
    game.platform.Input.LastKey = 0;
    ShowMatchLineup(game, t.state);
    game.ui.ScreenName = screen::kTourney;
  } else if (const int direction = PanDirection(key); direction != 0) {
    // The bracket is wider than the screen: the arrows look along it.
    game.platform.Input.LastKey = 0;
    // PanBracket returns false at the bracket's end, so a look that cannot move stays silent.
    if (PanBracket(t.view, t.state, direction)) PlaySound(game, media::kMenuMoveSound);
  }
  return Pass::kGoesOn;
}

Pass Announce(Tourney& t) {
  TourneyState& s = t.state;
  t.Say(media::kFanfareSound,
        s.MatchWinner == kPlayerEntrant ? "You win the match!" : s.WinnerName + " wins the match!");
  // An empty name sends the loop back to WaitForPlayer; left filled, the same result would be
  // announced again.
  s.WinnerName.clear();
  if (s.MatchWinner == kPlayerEntrant) {
    if (!PlayerStillFields(t.game, s)) {
      t.Say(media::kNoWaySound,
            std::string("Your kibbix ") + (s.FieldingRule == 3 ? "are both" : "is") + " dead!");
      t.Say(media::kSpeakSound, "You are forced to withdraw from the Tourney!");
      return t.Out(kBeatenPenalty);
    }
  } else if (!HasViableKibbix(s.TourneyEntrants[static_cast<std::size_t>(s.MatchWinner)])) {
    t.Say(media::kNoWaySound, "With no viable kibbix remaining, " +
                                  EntrantName(t.game, s, s.MatchWinner) +
                                  " is forced to withdraw from the Tourney!");
    // Set after the message, since kSeatEmpty is no index for EntrantName. AdvanceTourney then
    // carries the gap into the next round, where it can lead to a free pass, a cancelled match or
    // a final by default.
    s.MatchWinner = kSeatEmpty;
  }
  AdvanceTourney(s);
  return Pass::kGoesOn;
}

}  // namespace

bool RunTourney(Game& game, const TourneyRequest& request) {
  return RunTourneyWithMaker(game, request, MakeTourneyKibbix);
}

bool RunTourneyWithMaker(Game& game, const TourneyRequest& request,
                         const TourneyKibbixMaker& maker) {
  ScreenNameScope name(game.ui, screen::kTourney);
  Tourney t{game, request, {}, {}};
  Open(t, maker);
  StartFrame(game.platform);
  for (;;) {
    game.ui.ScreenName = screen::kTourney;
    DrawTourneyBracket(game, t.state, t.view);
    EndFrame(game.platform, kWorldFrameTime);
    const Pass pass = t.state.WinnerName.empty() ? WaitForPlayer(t) : Announce(t);
    if (pass == Pass::kLeaves || t.state.TourneyWon) break;
  }
  // Keeps the last key of the tourney from being read by whatever runs next.
  game.platform.Input.LastKey = 0;
  return t.state.TourneyWon;
}

}  // namespace kv
