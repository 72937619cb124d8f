#pragma once

#include <functional>
#include <string>

#include "model/match_report.h"

namespace kv {

struct Game;

// The stand-ins a new Game starts with, so a seam is never empty.
// Notes the line in the transcript ("UNRUN <line> @x,y") and runs nothing.
void KeepScriptCommandUnrun(Game& game, const std::string& line, int x, int y);
// Replaces "&NEWLINE&" by a carriage return and leaves other placeholders.
std::string ExpandNewLinesOnly(Game& game, const std::string& text);
// Until a screen the map loops open is built: notes "SCREEN <name> <detail>"
// in the transcript and tells the player in one line that it is not there yet.
void ShowScreenNotBuiltYet(Game& game, const std::string& name, const std::string& detail);

// What the injury screen is asked to show (see GameSeams::show_injury_list).
struct InjuryListRequest {
  int slot = 0;
  int hand = 1;
  bool interactive = true;  // the player picks; false only shows the list
  std::string part_list;    // "|2|3|": only these types can be picked; "" all
  int first_part = -1;      // highlighted first, -1 none
  bool figures = true;      // damage and capacity written beside each part
  bool restore = false;     // put the screen found at entry back
  bool barding_entry = false;
  bool allow_f3 = false;  // F3 (or "3") leaves the list as Escape does
};

// The skill details of one move slot (see GameSeams::show_skill_details).
struct SkillDetailsRequest {
  int slot = 0;             // breeder slot 1..8
  int hand = 1;             // kibbix 1 or 2
  int move_slot = 1;        // 1..5, never an empty slot
  bool restore = false;     // put the screen found at entry back
  bool match_mode = false;  // F1 and "1" close it too, as they opened it
};

// The injuries view of one kibbix (see GameSeams::show_injuries).
struct InjuriesRequest {
  int slot = 0;
  int hand = 1;
  std::string part_list;  // "|2|3|": only these types; "" every part and the barding
  bool details = true;    // figures, first aid and treatment: the player's own kibbix
  bool restore = false;
};

struct MatchRequest {
  int arena = 0;
  int zone = 0;
  bool no_redraw = false;
  bool quiet = false;  // no human fighter: decided without drawing
  // Filled with the deaths of the match when given; callers that need no
  // deaths pass nothing.
  MatchReport* report = nullptr;
};

struct TourneyRequest {
  int level = 0;
  int arena = 0;
  int fielding = 1;  // 1, 2 or 3 (both)
  int zone = 0;
};

// Every call the game makes from a lower layer up into a higher one. Each is
// always set, so callers call it directly (game.seams.run_script_command(...));
// the layer that owns the routine installs it at start-up, and a test installs
// a recording one where it wants to see the calls. A call down (the shell
// entering the world loop) needs no seam.
struct GameSeams {
  // Runs one script line as if stepped on at cell (x, y). Installed by the script interpreter
  // (InstallScriptInterpreter), which notes each call in the transcript; a game without it
  // holds KeepScriptCommandUnrun.
  std::function<void(Game&, const std::string& line, int x, int y)> run_script_command =
      KeepScriptCommandUnrun;
  // The "&NAME&" placeholders of a text shown to the player, replaced. Installed by the script
  // interpreter; a game without it holds ExpandNewLinesOnly.
  std::function<std::string(Game&, const std::string& text)> expand_text_tokens =
      ExpandNewLinesOnly;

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

  // --- Screens the map loops open (hot keys and the game menu) ------------
  // Each returns to the loop, which redraws its own view. Installed by the
  // creature and breeder screens (profile, breed browser) and the
  // possession screens (tasks, glossary); until then ShowScreenNotBuiltYet.
  std::function<void(Game&, bool restore_screen)> show_viduzir_profile = [](Game& g, bool) {
    ShowScreenNotBuiltYet(g, "ShowViduzirProfile", "0");
  };
  std::function<void(Game&, bool restore_screen)> show_breed_browser = [](Game& g, bool) {
    ShowScreenNotBuiltYet(g, "ShowBreedBrowser", "0");
  };
  std::function<void(Game&, bool restore_screen)> show_tasks = [](Game& g, bool) {
    ShowScreenNotBuiltYet(g, "ShowTasks", "0");
  };
  // The skill details panel and the injuries view, opened by the kibbix
  // status screen and the match. Installed by the creature screens
  // (InstallScreens); until then ShowScreenNotBuiltYet. show_injuries returns 0.
  std::function<void(Game&, const SkillDetailsRequest&)> show_skill_details =
      [](Game& g, const SkillDetailsRequest& r) {
        ShowScreenNotBuiltYet(g, "ShowSkillDetails", std::to_string(r.move_slot));
      };
  std::function<int(Game&, const InjuriesRequest&)> show_injuries = [](Game& g,
                                                                       const InjuriesRequest& r) {
    ShowScreenNotBuiltYet(g, "ShowInjuries", r.part_list);
    return 0;
  };
  std::function<void(Game&, const std::string& name, const std::string& title, bool)>
      show_glossary = [](Game& g, const std::string& name, const std::string& title, bool) {
        ShowScreenNotBuiltYet(g, "ShowGlossary", name + " " + title);
      };
};

}  // namespace kv
