#include "script/install.h"

#include <string>

#include "script/command_runner.h"
#include "script/placeholders.h"
#include "script/presentation_verbs.h"
#include "script/screen_stand_ins.h"
#include "ui/game.h"

namespace kv {

namespace {

void Note(Game& game, const std::string& service, const std::string& detail = {}) {
  game.transcript.Add("SERVICE " + service + (detail.empty() ? "" : " " + detail));
}

template <typename Seam, typename Default>
void FillIfEmpty(Seam& seam, Default fallback) {
  if (!seam) seam = fallback;
}

void InstallServiceDefaults(GameSeams& s) {
  FillIfEmpty(s.learn_move, StandInLearnMove);
  FillIfEmpty(s.learn_talent, StandInLearnTalent);
  FillIfEmpty(s.show_breed_page, StandInBreedPage);
  FillIfEmpty(s.show_injury_list, StandInInjuryList);
  FillIfEmpty(s.show_kibbix_status, [](Game& g, int slot, int hand, bool) {
    Note(g, "show_kibbix_status", std::to_string(slot) + " " + std::to_string(hand));
  });
  FillIfEmpty(s.run_match, [](Game& g, const MatchRequest& r) {
    Note(g, "run_match", std::to_string(r.arena) + " " + std::to_string(r.zone));
    return 0;
  });
  FillIfEmpty(s.show_buy_goods, StandInBuyGoods);
  FillIfEmpty(s.show_sell_goods, StandInSellGoods);
  FillIfEmpty(s.show_document, [](Game& g, const std::string& name, int) {
    Note(g, "show_document", name);
    ShowDocumentPages(g, name);
  });
  FillIfEmpty(s.show_inventory, [](Game& g) { Note(g, "show_inventory"); });
  FillIfEmpty(s.show_kennel_club, [](Game& g, int) { Note(g, "show_kennel_club"); });
  FillIfEmpty(s.show_retrieve_items, [](Game& g, int) { Note(g, "show_retrieve_items"); });
  FillIfEmpty(s.show_store_items, [](Game& g, int) { Note(g, "show_store_items"); });
  FillIfEmpty(s.play_vavudod_dash,
              [](Game& g, int hand) { Note(g, "play_vavudod_dash", std::to_string(hand)); });
  // Until the card table lands, a game ends in a random place.
  FillIfEmpty(s.play_shithead, [](Game& g) {
    Note(g, "play_shithead");
    int players = 0;
    for (const ShitheadSeat& seat : g.card_table.ShitheadSeats)
      if (seat.InGame) ++players;
    return g.dice.RollDice(players, 1);
  });
  FillIfEmpty(s.run_tourney, [](Game& g, const TourneyRequest& r) {
    Note(g, "run_tourney", std::to_string(r.level));
    return false;
  });
  // Until the card table lands, the house rules stand as set and the
  // player plays.
  FillIfEmpty(s.show_house_rules, [](Game& g) {
    Note(g, "show_house_rules");
    return true;
  });
}

}  // namespace

void InstallScriptInterpreter(Game& game) {
  // A call through the seam comes from a lower layer (a map cell, the
  // loading sequence, a rule's notice): the transcript notes it as such.
  game.seams.run_script_command = [](Game& g, const std::string& line, int x, int y) {
    g.transcript.Add("SEAM run_script_command " + line + " @" + std::to_string(x) + "," +
                     std::to_string(y));
    RunScriptCommand(g, line, x, y);
  };
  game.seams.expand_text_tokens = [](Game& g, const std::string& text) {
    return ExpandScriptText(g, text);
  };
  InstallServiceDefaults(game.seams);
}

}  // namespace kv
