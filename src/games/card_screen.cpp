/*
 * Puts the card game on the screen by joining the shared turn engine to the game's drawing, sound,
 * input and music. PlayShithead builds the presentation and the seat controllers, hands them to
 * the engine and returns its result once the game is over. While the engine runs, it calls back
 * into TablePresentation, which draws from the same card table the engine changes. The screen name
 * and the cursor state are borrowed for the game and put back afterwards.
 */
#include "games/card_screen.h"

#include <string>

#include "games/card_drawing.h"
#include "games/card_engine.h"
#include "games/computer_player.h"
#include "games/player_controls.h"
#include "model/files/media_paths.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/screen_names.h"
#include "ui/screen_transition.h"
#include "ui/sound.h"

namespace kv {

namespace {

constexpr float kStepPause = 0.25f;
constexpr const char* kCardMusic = "gmdat\\thm\\19.dat";

const char* SoundPath(CardSound sound) {
  switch (sound) {
    case CardSound::kMove:
      return media::kMenuMoveSound;
    case CardSound::kNoway:
      return media::kNoWaySound;
    case CardSound::kSpeak:
      return media::kSpeakSound;
    case CardSound::kAttack:
      return media::kAttackSound;
    case CardSound::kFanfare:
      return media::kFanfareSound;
    case CardSound::kFire:
      return media::kFireSound;
    case CardSound::kStars:
      return "gmdat\\sfx\\mov\\stars.dat";
    case CardSound::kForcefield:
      return "gmdat\\sfx\\mov\\forcefield2.dat";
    case CardSound::kBack:
      return media::kMenuBackSound;
  }
  return "";
}

// The card table as the player sees and hears it.
class TablePresentation : public CardPresentation {
 public:
  explicit TablePresentation(Game& game) : game_(game) {}

  bool ShowsText() const override { return true; }
  // Each stronger request includes the weaker ones: every call draws, kPresent also shows the
  // frame, and kPause waits after showing it, so that the wait falls on the new picture.
  void Table(TableShow show) override {
    DrawCardTable(game_);
    if (show == TableShow::kDraw) return;
    PresentFrame(game_.platform);
    if (show == TableShow::kPause) WaitSeconds(game_.platform, kStepPause);
  }
  void Sound(CardSound sound) override { PlaySound(game_, SoundPath(sound)); }
  void Message(const std::string& text) override { ShowMessage(game_, text, "", kMessageRow); }
  void GameStarts() override {
    ClearHotRegions(game_.platform.Input);
    // Read before the cursor is switched on, since GameEnds needs the state from before the game
    // to restore it.
    cursor_shown_ = game_.platform.Input.CursorShown;
    ShowMouseCursor(game_.platform, true);
    game_.card_table.Screen = CardScreenValues{};
    game_.platform.Input.LastKey = 0;
    PlayMusic(game_, kCardMusic, MusicRepeat::kLoop);
  }
  void DealChosen() override {
    ClearHotRegions(game_.platform.Input);
    ReadMouseWheel(game_.platform.Input);
  }
  void TurnBegins(int) override { ReadMouseWheel(game_.platform.Input); }
  void GameEnds() override {
    ShowMouseCursor(game_.platform, false);
    ScreenTransition(game_, 0);
    const int volume = game_.model.GameConfig.MusicVolume;
    FadeMusic(game_, volume, 0, 5, 0);
    ShowMouseCursor(game_.platform, cursor_shown_);
    ClearHotRegions(game_.platform.Input);
  }

 private:
  Game& game_;
  bool cursor_shown_ = false;
};

}  // namespace

int PlayShithead(Game& game) {
  const std::string screen_before = game.ui.ScreenName;
  game.ui.ScreenName = screen::kCardTable;
  TablePresentation presentation(game);
  PlayerSeat player(game);
  ComputerSeat computer(game.dice);
  CardGameSeats seats;
  seats.controllers[1] = &player;
  // One computer controller serves seats 2 to 5, as each call names the seat it is for. The engine
  // keeps pointers to the controllers, so they are declared before it and outlive it.
  for (int s = 2; s <= kShitheadSeatCount; ++s) seats.controllers[s] = &computer;
  CardTable& table = game.card_table;
  // Set before the engine deals, because SortHand and SortsPlain read it to order the player's
  // hand by plain values.
  table.PlainValueSeat = 1;
  CardGameEngine engine(table, game.dice, game.cosmetic_dice, presentation, seats);
  const int result = engine.Play();
  game.ui.ScreenName = screen_before;
  return result;
}

}  // namespace kv
