/*
 * Runs the two match verbs a script line can hold. Both parse the line into one MatchLine,
 * generate opponents into the working slots from kFirstGeneratedBreederSlot up, list them in a
 * question, and hand the result to RunAndSettle, which plays the match and moves the Coins. The
 * slots in game.model.Careers are the shared state: generation has to come first, because the
 * question text, the bet menu and the match refer to the breeders by slot. The verbs differ in
 * whose victory counts, the player's own slot or the slot bet on. Returning FileFlow::Ends is how
 * a declined or refused match stops the script.
 */
#include "script/random_matches.h"

#include <algorithm>
#include <string>

#include "model/files/careers.h"
#include "model/files/media_paths.h"
#include "model/model_state.h"
#include "model/rules/fielding_fitness.h"
#include "model/rules/levelling.h"
#include "model/rules/match_state.h"
#include "model/rules/player_notices.h"
#include "platform/frame_pacing.h"
#include "script/command_line.h"
#include "script/command_runner.h"
#include "script/common_steps.h"
#include "script/generated_breeders.h"
#include "script/match_details.h"
#include "script/match_settling.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/kibbix_choosers.h"
#include "ui/menus.h"
#include "ui/refusal_texts.h"
#include "ui/screen_stack.h"
#include "ui/screen_transition.h"
#include "ui/sound.h"
#include "ui/text_panel.h"
#include "util/leading_number.h"
#include "util/list_text.h"
#include "util/number_text.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

namespace {

// Inclusive upper bound of the name scans below.
constexpr int kLastWorkingSlot = 8;
constexpr int kWatchQuestionY = 397;

// The eleven fields both verbs take.
struct MatchLine {
  std::string move_list;  // "" for GENERAL
  int zone = 0;
  int level = 0;
  int arena = 0;
  // Passed to ScriptSkip when the backed side wins; 0 or less skips nothing.
  int skip = 0;
  // RandomMatchVerb treats a negative value as a request to work the ante out from level and
  // Renown.
  std::int32_t ante = 0;
  int barding = 0;
  int x = 0;
  int y = 0;
  std::string facing;
  int most_breeders = 0;
};

// PopToken shortens rest with each call, so the statements must stay in the order of the fields on
// the line. The zone may be a list from which the dice pick one entry, so parsing the same line
// twice can give different zones.
MatchLine ReadMatchLine(Game& game, const std::string& arguments) {
  std::string rest = arguments;
  MatchLine m;
  m.move_list = UpperCase(PopToken(rest, ","));
  if (m.move_list == "GENERAL") m.move_list.clear();
  m.zone = NearestInt(LeadingNumber(PickFromList(game.dice, PopToken(rest, ","))));
  m.level = WholeNumber(PopToken(rest, ","));
  m.arena = WholeNumber(PopToken(rest, ","));
  m.skip = WholeNumber(PopToken(rest, ","));
  m.ante = WholeNumber(PopToken(rest, ","));
  m.barding = WholeNumber(PopToken(rest, ","));
  m.x = WholeNumber(PopToken(rest, ","));
  m.y = WholeNumber(PopToken(rest, ","));
  m.facing = UpperCase(PopToken(rest, ","));
  m.most_breeders = WholeNumber(PopToken(rest, ","));
  return m;
}

// Breeder names are compared only with the other generated slots, kibbix names with every filled
// hand from slot 2 up. The address test keeps a stored name from matching itself; a name held in a
// local variable is compared with all of them. The slot argument matters only for breeder names.
bool NameTakenElsewhere(const Game& game, int slot, const std::string& name, bool kibbix) {
  for (int other = kibbix ? 2 : kFirstGeneratedBreederSlot; other <= kLastWorkingSlot; ++other) {
    const ViduzirRecord& b = game.model.Careers[other];
    if (!kibbix) {
      if (other != slot && b.Name == name) return true;
      continue;
    }
    for (const KibbixRecord& k : b.Kibbix)
      if (k.Breed > 0 && k.Name == name && &k.Name != &name) return true;
  }
  return false;
}

// Gives up after kMostNameDraws draws and keeps the last name even if it is taken, so the loop is
// sure to end.
std::string BreederName(Game& game, int slot) {
  std::string name;
  for (int draw = 0; draw < kMostNameDraws; ++draw) {
    name = UnusedName(game, game.dice.RollDice(2, 1) == 1 ? "Masculine" : "Feminine");
    if (!NameTakenElsewhere(game, slot, name, false)) break;
  }
  return name;
}

void GenerateBreeder(Game& game, int slot, const MatchLine& m) {
  ViduzirRecord& seat = BreederInSlot(game.model, slot);
  seat.Name = BreederName(game, slot);
  seat.ComputerControlled = kTrue;
  seat.Bravado = kMatchStartBravado;
  seat.InMatch = kTrue;
  seat.KnownBreeds = RandomKnownBreeds(game, 1);
  // The budget is two thirds of the level plus a roll of up to one third. At level 30 that is 10 +
  // 10 + 1 to 10, so 21 to 30 prowess for the breeder's whole team.
  const double third = m.level / 3.0;
  const int budget = static_cast<int>(
      NearestWhole(third + third + game.dice.RollDice(static_cast<int>(NearestWhole(third)), 1)));
  int count = game.dice.RollDice(2, 1);
  // A large budget is always shared between two kibbix, whatever the roll said.
  if (budget > kGeneratedBudgetForBothKibbix) count = 2;
  for (int hand = 1; hand <= count; ++hand) {
    int target = budget;
    if (count == 2 && hand == 1) {
      const double roll = game.dice.RollDice(budget, 1);
      // The first of two gets between one sixth and five sixths of the budget, so neither share is
      // tiny. With a budget of 60, a roll of 4 is raised to 10 and a roll of 57 is lowered to 50.
      target = static_cast<int>(NearestWhole(std::clamp(roll, budget / 6.0, budget / 6.0 * 5)));
    } else if (count == 2) {
      // Works from the Prowess the first kibbix really got, not from its target, so hand 1 must
      // already be stored in the seat.
      target = budget - seat.Kibbix[1].Prowess;
    }
    KibbixRecord kibbix = GeneratedKibbix(
        game,
        {.zone = m.zone, .prowess = target, .move_list = m.move_list, .barding_chance = m.barding});
    // Counting starts at 1 because GeneratedKibbix has already supplied the first name.
    for (int draw = 1; draw < kMostNameDraws && NameTakenElsewhere(game, slot, kibbix.Name, true);
         ++draw)
      kibbix.Name = UnusedName(game, "Kibbix");
    seat.Kibbix[hand] = kibbix;
  }
}

// The waiting box, the fields and the breeders: returns how many.
int Generate(Game& game, const MatchLine& m, int fewest) {
  PushScreen(game);
  DrawTextPanel(game, "", 210, 240, 220, 0, {.title = "Loading{WIDTH:10}..."});
  PresentFrame(game.platform);
  PopScreen(game);
  // The line's own maximum is forced into the range from fewest to 4. A bet needs two sides, so
  // with fewest at 2 and a maximum of 4 the roll of 1 to 3 plus 1 gives 2 to 4 breeders.
  const int most = std::clamp(m.most_breeders, fewest, 4);
  const int n = fewest == 1 ? game.dice.RollDice(most, 1) : game.dice.RollDice(most - 1, 1) + 1;
  ClearWorkingSlots(game.model);
  for (int slot = kFirstGeneratedBreederSlot; slot < kFirstGeneratedBreederSlot + n; ++slot)
    GenerateBreeder(game, slot, m);
  return n;
}

// Reads the slots that Generate filled, so n must be the count it returned.
std::string SideLines(Game& game, int n) {
  std::string text;
  for (int slot = kFirstGeneratedBreederSlot; slot < kFirstGeneratedBreederSlot + n; ++slot) {
    const ViduzirRecord& seat = game.model.Careers[slot];
    text += SideLine(game, seat.Name, seat.Kibbix);
  }
  return text;
}

// What hangs on the result: side is the slot number that has to win, and prize is the net gain,
// since the stake is not taken beforehand.
struct BetStakes {
  int side = 0;
  std::int32_t stake = 0;
  std::int64_t prize = 0;
  bool watched = true;
};

void RunAndSettle(Game& game, ScriptFileCall& call, const MatchLine& m, const BetStakes& s) {
  ScreenTransition(game, 0, TransitionSound::kJingle);
  // The player is moved and turned only when both coordinates are positive; otherwise the breeder
  // stays put and the facing field is ignored.
  if (m.x > 0 && m.y > 0) {
    BreederInPlay(game.model).TownX = static_cast<std::int16_t>(m.x);
    BreederInPlay(game.model).TownY = static_cast<std::int16_t>(m.y);
    RunScriptCommand(game, "FACE " + m.facing, call.trigger_x, call.trigger_y);
  }
  // The zone sent along is the player's current one; the zone on the line only steers which kibbix
  // are generated.
  const int winner = game.seams.run_match(game, MatchRequest{.arena = m.arena,
                                                             .zone = BreederInPlay(game.model).Zone,
                                                             .no_redraw = false,
                                                             .quiet = !s.watched,
                                                             .report = nullptr});
  // The skip is granted for any win, even one with no stake, while Coins change hands only for a
  // positive stake.
  if (winner == s.side) {
    if (m.skip > 0) ScriptSkip(call, m.skip);
    if (s.stake > 0) {
      AddCash(game, s.prize);
      PlaySound(game, kFanfareSound);
      Tell(game,
           "You won " + NumberText(static_cast<double>(s.prize), {.thousands = true}) + " Coins!");
      PlaySound(game, media::kMenuSelectSound);
    }
  } else if (s.stake > 0) {
    AddCash(game, -static_cast<std::int64_t>(s.stake));
    PlaySound(game, kNowaySound);
    Tell(game, "You lost " + NumberText(s.stake, {.thousands = true}) + " Coins!");
    PlaySound(game, media::kMenuSelectSound);
  }
  RunScriptCommand(game, "REDRAW", call.trigger_x, call.trigger_y);
  PlayTownTheme(game);
}

}  // namespace

FileFlow RandomMatchVerb(Game& game, ScriptFileCall& call) {
  MatchLine m = ReadMatchLine(game, call.arguments);
  // Settled before the question is built, so the amount asked about, the Coins check and the stake
  // all use the same figure.
  if (m.ante < 0)
    m.ante = RewardAmount(m.level, static_cast<float>(-m.ante), BreederInPlay(game.model).Renown);
  const int n = Generate(game, m, 1);
  const std::string text =
      SideLines(game, n) + "The maximum prowess level for this match is {BOLD:TRUE}" +
      NumberText(m.level) + "{BOLD:FALSE}." + kReturn + kReturn + AnteQuestion(m.ante, true);
  if (!AskMatchDetails(game, text)) {
    Tell(game, "You decline the match.");
    return FileFlow::Ends;
  }
  ViduzirRecord& player = BreederInPlay(game.model);
  // The refusals run from general to particular, so the player hears the first reason that
  // applies: no fit kibbix, none within the level, too few Coins, then an out-cold reason. Only
  // the lack of Coins also costs Bravado.
  if (!IsFitHand(player.Kibbix[1]) && !IsFitHand(player.Kibbix[2])) {
    Refuse(game, "You cannot enter this match as you do not have an kibbix!");
    return FileFlow::Ends;
  }
  if (!IsFitWithin(player.Kibbix[1], m.level) && !IsFitWithin(player.Kibbix[2], m.level)) {
    Refuse(game,
           "This match is open only to kibbix with a combined Prowess Rating no higher than " +
               NumberText(m.level) + "!");
    return FileFlow::Ends;
  }
  if (player.Coins < m.ante) {
    Refuse(game, std::string(kNotEnoughCoins) + " to put up the ante for this match!");
    LoseBravado(game);
    return FileFlow::Ends;
  }
  if (const std::string out_cold = OutColdReason(player, {.prowess_limit = m.level});
      !out_cold.empty()) {
    Refuse(game, out_cold + "!");
    return FileFlow::Ends;
  }
  const int fielding = ChooseFieldedKibbix(game, {.prowess_limit = m.level,
                                                  .single_only = false,
                                                  .decline_text = "Decline Match",
                                                  .no_decline = false});
  if (fielding == 0) {
    PlaySound(game, media::kMenuBackSound);
    return FileFlow::Ends;
  }
  FieldHands(player, fielding);
  // Each opponent matches the ante: an ante of 50 against 3 breeders pays 150. The cast widens
  // before multiplying, so a large ante cannot overflow 32 bits.
  RunAndSettle(game, call, m,
               {.side = game.model.CurrentSlot,
                .stake = m.ante,
                .prize = static_cast<std::int64_t>(m.ante) * n,
                .watched = true});
  CheckGainsAfterMatch(game);
  return FileFlow::GoesOn;
}

FileFlow BetMatchVerb(Game& game, ScriptFileCall& call) {
  const MatchLine m = ReadMatchLine(game, call.arguments);
  const int n = Generate(game, m, 2);
  const std::string text = SideLines(game, n) + "Bet on this match at odds of " +
                           NumberText(n - 1) + ":1?" + std::string(4, kReturn);
  if (!AskMatchDetails(game, text)) return FileFlow::Ends;
  auto& menu = game.ui.Menu.MenuText;
  int side = 0;
  int amount = 0;
  // Leaving the amount menu returns 0 and leads back to the choice of breeder; leaving that choice
  // ends the script. The names are written again on each round because the amounts overwrite the
  // first three entries.
  while (amount == 0) {
    for (int i = 1; i <= n; ++i)
      menu[i] = game.model.Careers[kFirstGeneratedBreederSlot + i - 1].Name;
    const int pick = ShowListMenu(game, n, 1, {.title = "PLACE BET"});
    if (pick == 0) return FileFlow::Ends;
    side = pick + kFirstGeneratedBreederSlot - 1;
    menu[1] = "10 Coins";
    menu[2] = "20 Coins";
    menu[3] = "30 Coins";
    amount = ShowListMenu(game, 3, 1, {.title = "BET AMOUNT", .restore_screen = true});
    game.session.LastMenuResult = static_cast<std::int16_t>(amount);
  }
  // The menu text still holds the amounts here, so the number is read back from the chosen label:
  // "20 Coins" gives 20.
  const std::int32_t stake = WholeNumber(menu[amount]);
  const bool watched = AskQuestion(game, [&] {
                         ShowMessage(game, "Watch the match?", "", kWatchQuestionY);
                       }) == kYes;
  // The prize follows the odds in the question: 20 Coins on one of 4 breeders wins 60.
  RunAndSettle(game, call, m,
               {.side = side,
                .stake = stake,
                .prize = static_cast<std::int64_t>(n - 1) * stake,
                .watched = watched});
  return FileFlow::GoesOn;
}

}  // namespace kv
