#pragma once

#include <memory>
#include <utility>

#include "model/card_table.h"
#include "model/model_state.h"
#include "model/world_state.h"
#include "platform/audio_system.h"
#include "platform/platform.h"
#include "ui/game_pictures.h"
#include "ui/game_seams.h"
#include "ui/session_state.h"
#include "ui/transcript.h"
#include "ui/ui_state.h"
#include "util/data_path.h"
#include "util/dice.h"

namespace kv {

// The one context of a run: everything the game keeps for its whole life
// lives here and is passed down by reference. There are no other globals.
struct Game {
  explicit Game(std::unique_ptr<Backend> backend) : platform(std::move(backend)) {}
  // The platform's hooks keep the address of the game once audio is
  // connected, so a game never moves.
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Platform platform;  // window or headless backend, input, clock, back buffer
  AudioSystem audio;  // sound channels and the music track (after platform: it reads its clock)
  // The data folder; the program makes its own folder the working folder, so
  // "gmdat" is found beside it. Tests point it elsewhere.
  DataFolder data{"gmdat"};
  // Two sources of chance, so that what is drawn never changes what happens.
  // `dice` is the rules': everything that changes a record, a map, a file or
  // a result rolls it. `cosmetic_dice` is the presentation's: typing sounds,
  // the menu shake, transitions, sprite flicker, the title, logo and credits
  // roll it. Both are seeded together by SeedRunDice at start-up.
  Dice dice;
  Dice cosmetic_dice;
  // The settings, the eight breeder slots and the career in play.
  ModelState model;
  // The world map, the town in play and its characters' sprites.
  WorldState world;
  UiState ui;  // text state, fonts, saved screens, menu list, built-in pictures
  // Sprite, tile and portrait sheets, the kibbix and item caches.
  GamePictures pictures;
  GameSeams seams;
  // What the screens and the script verbs share between calls.
  SessionState session;
  // The card game's seats and house rules, set by the script verbs.
  CardTable card_table;
  // Off unless a test or a tool reads it.
  Transcript transcript;
};

}  // namespace kv
