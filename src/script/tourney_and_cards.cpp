/*
 * Runs the two talk commands that put the player into a contest and then settle its outcome. Both
 * parse the script's arguments, refuse or ask before anything is staked, hand the contest itself
 * to a function in game.seams, then restore the town picture and report the result. FileFlow::Ends
 * stops the talk after a refusal, a no or a drawn card game. The card game passes its seats and
 * house rules through game.card_table, which has to be filled before play starts.
 */
#include "script/tourney_and_cards.h"

#include <array>
#include <string>

#include "model/card_table.h"
#include "model/files/media_paths.h"
#include "model/files/npc_file.h"
#include "model/model_state.h"
#include "model/rules/fielding_fitness.h"
#include "model/rules/player_notices.h"
#include "script/command_line.h"
#include "script/command_runner.h"
#include "script/common_steps.h"
#include "script/match_details.h"
#include "script/match_settling.h"
#include "ui/game.h"
#include "ui/kibbix_choosers.h"
#include "ui/refusal_texts.h"
#include "ui/sound.h"
#include "util/game_error.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr int kSeatedIds = 3;  // seats 3 to 5

// The ante and each place's share of the pot, by the number of players.
struct TableStakes {
  int players;
  int ante;
  int share;
};
// The shares of a table add up to its pot. With four players the pot is 4 * 45 = 180 and the
// places earn 0, 30, 60 and 90; with five it is 250, paid as 0, 25, 50, 75 and 100. Changing an
// ante without its share breaks that balance.
constexpr std::array<TableStakes, 4> kStakes = {
    {{2, 50, 100}, {3, 25, 25}, {4, 45, 30}, {5, 50, 25}}};

TableStakes StakesFor(int players) {
  for (const TableStakes& s : kStakes)
    if (s.players == players) return s;
  return kStakes.front();
}

// Seats the player, the speaker and the ids; returns the number of players.
int SeatPlayers(Game& game, const ScriptFileCall& call, const std::array<int, kSeatedIds>& ids) {
  CardTable& table = game.card_table;
  table.ShitheadSeats[1] = ShitheadSeat{};
  table.ShitheadSeats[1].Name = BreederInPlay(game.model).Name;
  table.ShitheadSeats[1].InGame = true;
  table.ShitheadSeats[2] = ShitheadSeat{};
  table.ShitheadSeats[2].Name = call.partner.Name;
  table.ShitheadSeats[2].InGame = true;
  int players = 2;
  // Seat numbers stay tied to the position of the id: an id below 1 leaves its seat empty and out
  // of the game, and is not counted. Ids 12, 0, 0 give three players, with seats 4 and 5 empty.
  for (int k = 0; k < kSeatedIds; ++k) {
    ShitheadSeat& seat = table.ShitheadSeats[3 + k];
    seat = {};
    if (ids[k] < 1) continue;
    seat.Name = ReadNpcFile(game.data, ids[k]).Name;
    seat.InGame = true;
    ++players;
  }
  return players;
}

void Boost(Game& game, const ScriptFileCall& call, int by) {
  RunScriptCommand(game, "BOOST BRAVADO " + NumberText(by), call.trigger_x, call.trigger_y);
}

}  // namespace

FileFlow TourneyVerb(Game& game, ScriptFileCall& call) {
  std::string fields = call.arguments;
  const int level = WholeNumber(PopToken(fields, ","));
  const int arena = WholeNumber(PopToken(fields, ","));
  const int skip = WholeNumber(PopToken(fields, ","));
  ViduzirRecord& player = BreederInPlay(game.model);
  // This test ignores the level, so a player with no fit kibbix hears that reason rather than the
  // entry requirements. One suitable hand is enough for either test.
  if (!IsFitHand(player.Kibbix[1]) && !IsFitHand(player.Kibbix[2])) {
    Refuse(game, "You cannot enter this tourney as you do not have an kibbix!");
    return FileFlow::Ends;
  }
  if (!IsFitWithin(player.Kibbix[1], level) && !IsFitWithin(player.Kibbix[2], level)) {
    Refuse(game, "Your kibbix do not meet the entry requirements of this tourney!");
    return FileFlow::Ends;
  }
  if (const std::string out_cold = OutColdReason(player, {.prowess_limit = level});
      !out_cold.empty()) {
    Refuse(game, out_cold + "!");
    return FileFlow::Ends;
  }
  const int fielding = ChooseFieldedKibbix(game, {.prowess_limit = level,
                                                  .single_only = false,
                                                  .decline_text = "Decline Tourney",
                                                  .no_decline = false});
  if (fielding == 0) {
    PlaySound(game, media::kMenuBackSound);
    return FileFlow::Ends;
  }
  const bool won = game.seams.run_tourney(game, {.level = level,
                                                 .arena = arena,
                                                 .fielding = fielding,
                                                 .zone = BreederInPlay(game.model).Zone});
  const ViduzirRecord& after = BreederInPlay(game.model);
  // A lost tourney ends on a blacked-out screen, a won one on its last
  // match: the result and the speaker's next lines are read over the town,
  // as after a card game.
  RunScriptCommand(game, "REDRAW", after.TownX, after.TownY);
  if (won) {
    PlaySound(game, kFanfareSound);
    RunScriptCommand(game, std::string("SIGN ") + kTourneyWon, after.TownX, after.TownY);
    if (skip > 0) ScriptSkip(call, skip);
  } else {
    PlaySound(game, kNowaySound);
    RunScriptCommand(game, "SIGN You are out of the tourney.", after.TownX, after.TownY);
  }
  PlayTownTheme(game);
  return FileFlow::GoesOn;
}

FileFlow ShitheadVerb(Game& game, ScriptFileCall& call) {
  const std::string& text = call.arguments;
  const std::array<int, kSeatedIds> ids = {WholeNumber(text),
                                           WholeNumberAfter(text, FieldSeparator::FirstComma),
                                           NumberAfterLast(text, ',')};
  const int skip = WholeNumberAfter(text, FieldSeparator::FirstColon);
  const int players = SeatPlayers(game, call, ids);
  TableStakes stakes = StakesFor(players);
  CardTable& table = game.card_table;
  // The rules are reset before the optional screen can change them, so choices from an earlier
  // game do not carry over; DoubleTheAnte is read only afterwards.
  ResetHouseRules(table);
  if (call.variant == VerbVariant::HouseRules && !game.seams.show_house_rules(game))
    return FileFlow::Ends;
  // Doubling both figures keeps the shares equal to the pot: three players then pay 50 each and
  // earn 0, 50 and 100.
  if (table.DoubleTheAnte) {
    stakes.ante *= 2;
    stakes.share *= 2;
  }
  if (!AskYes(game, [&] {
        RunScriptCommand(game,
                         "SIGN Ante " + Grouped(stakes.ante) + " Coins on a game of Shithead?",
                         call.trigger_x, call.trigger_y);
      }))
    return FileFlow::Ends;
  if (BreederInPlay(game.model).Coins < stakes.ante) {
    Refuse(game, std::string(kNotEnoughCoins) + "!");
    Boost(game, call, -1);
    return FileFlow::Ends;
  }
  AddCash(game, -stakes.ante);
  RunScriptCommand(game, "BLACKOUT", call.trigger_x, call.trigger_y);
  FadeMusic(game, game.model.GameConfig.MusicVolume, 0, 1, 0);
  const int rank = game.seams.play_shithead(game);
  // The screen and music come back before the rank is looked at, so a draw and the error below
  // leave the town restored too.
  RunScriptCommand(game, "REDRAW", call.trigger_x, call.trigger_y);
  PlayTownTheme(game);
  if (rank == kDrawnCardGame) {
    // The table has told the player; nobody won or lost, so the ante comes
    // back whole and the talk ends, as after a declined game, rather than
    // going on with the speaker's words for a lost one.
    AddCash(game, stakes.ante);
    return FileFlow::Ends;
  }
  // A game that ended with no place for the player (kNoCardGameResult or
  // anything else) is a fault of the table, never a draw or a loss.
  if (rank < 1 || rank > players)
    throw GameError(Failure::OutOfRange,
                    "the card game of " + NumberText(players) +
                        " players ended with no place for the player: " + NumberText(rank));

  // Ranks count upwards from the last place: rank 1 is paid nothing, and the highest rank belongs
  // to the player who got out first.
  const bool first_out = rank == players;
  // The payout is gross, as the ante is already gone. With four players rank 3 gets 2 * 30 = 60
  // and so wins 15, while rank 2 gets 30 and loses 15. Under FirstOutEnds the first out takes all
  // four antes, 180, and the others get nothing.
  const std::int64_t payout = table.FirstOutEnds
                                  ? (first_out ? std::int64_t{stakes.ante} * players : 0)
                                  : std::int64_t{rank - 1} * stakes.share;
  AddCash(game, payout);
  if (payout == stakes.ante) {
    Tell(game, "You broke even!");
  } else if (payout < stakes.ante) {
    PlaySound(game, kNowaySound);
    Tell(game, "You lost " + Grouped(stakes.ante - payout) + " Coins!");
    Boost(game, call, -1);
  } else {
    PlaySound(game, kFanfareSound);
    Tell(game, "You won " + Grouped(payout - stakes.ante) + " Coins!");
    Boost(game, call, 1);
  }
  // Coins can be won without being first out, as rank 4 of five gets 75 for an ante of 50, but
  // that neither raises a flag nor skips.
  if (!first_out) return FileFlow::GoesOn;
  RaiseFlag(game, kCardGameBeatenFlag + NumberText(call.npc_id));
  for (int k = 0; k < players - 2; ++k) RaiseFlag(game, kCardGameBeatenFlag + NumberText(ids[k]));
  if (skip >= 1) ScriptSkip(call, skip);
  return FileFlow::GoesOn;
}

}  // namespace kv
