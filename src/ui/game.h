#pragma once

#include <functional>
#include <string>

#include "model/model_state.h"
#include "model/world_state.h"
#include "platform/audio_system.h"
#include "platform/platform.h"
#include "ui/game_pictures.h"
#include "ui/session_state.h"
#include "ui/transcript.h"
#include "ui/ui_state.h"
#include "util/data_path.h"
#include "util/dice.h"

namespace kv {

struct Game;

// What the injury screen is asked to show (see GameSeams::show_injury_list).
struct InjuryListRequest {
  int slot = 0;
  int hand = 1;
  std::string part_list;  // "|2|3|": only these types can be picked; "" all
  int first_part = -1;    // highlighted first, -1 none
  bool barding_entry = false;
};

struct MatchRequest {
  int arena = 0;
  int zone = 0;
  bool no_redraw = false;
  bool quiet = false;  // no human fighter: decided without drawing
};

struct TourneyRequest {
  int level = 0;
  int arena = 0;
  int fielding = 1;  // 1, 2 or 3 (both)
  int zone = 0;
};

// Calls from a lower layer up into a higher one. The game wires the real
// routines in at start; until a layer exists its seam keeps a stand-in.
struct GameSeams {
  // Runs one script command line for the breeder in play, as if stepped on at
  // the trigger cell (x, y).
  std::function<void(Game&, const std::string& line, int x, int y)> run_script_command;
  // Replaces the "&NAME&" placeholders of a text shown to the player.
  std::function<std::string(Game&, const std::string& text)> expand_text_tokens;

  // --- Services of the screens above the script interpreter --------------
  // The script verbs open these screens and carry on when they return. The
  // interpreter's installer fills each with a default that notes the call in
  // the transcript and returns a neutral answer; each screen's own layer
  // puts its routine in at start-up, and tests replace them.

  // Teaches the move (or talent) to the breeder's kibbix in hand 1 or 2 with
  // its checks and questions; true when it was learned.
  std::function<bool(Game&, const std::string& move, int hand)> learn_move;
  std::function<bool(Game&, const std::string& talent, int hand)> learn_talent;
  // The page of a breed, until the player leaves it.
  std::function<void(Game&, int breed)> show_breed_page;
  // The injury screen of a kibbix; returns the body-part type picked, or -1.
  std::function<int(Game&, const InjuryListRequest&)> show_injury_list;
  // The status screen of the kibbix in (slot, hand).
  std::function<void(Game&, int slot, int hand, bool restore_screen)> show_kibbix_status;
  // A match between the breeders and kibbix marked InMatch; returns the
  // winning breeder slot 1..8.
  std::function<int(Game&, const MatchRequest&)> run_match;
  // Possession screens; `flag` is 0 from the command runner.
  std::function<void(Game&, int flag)> show_buy_goods;
  std::function<void(Game&, int flag)> show_sell_goods;
  std::function<void(Game&, const std::string& document, int flag)> show_document;
  std::function<void(Game&)> show_inventory;
  std::function<void(Game&, int flag)> show_kennel_club;
  std::function<void(Game&, int flag)> show_retrieve_items;
  std::function<void(Game&, int flag)> show_store_items;
  // The mini-games and the tourney. PlayShithead returns the player's rank;
  // RunTourney returns whether the player won; ShowHouseRules whether the
  // player chose to play.
  std::function<void(Game&, int hand)> play_vavudod_dash;
  std::function<int(Game&)> play_shithead;
  std::function<bool(Game&, const TourneyRequest&)> run_tourney;
  std::function<bool(Game&)> show_house_rules;
};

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
  Dice dice;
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
  // Off unless a test or a tool reads it.
  Transcript transcript;
};

}  // namespace kv
