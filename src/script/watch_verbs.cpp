/*
 * Stages matches between computer-controlled breeders. WatchVerb seats up to four characters read
 * from files, while WatchRandomVerb makes up its breeders from a level. Both fill slots from
 * kFirstGeneratedBreederSlot on, run the match through WatchedMatch and then start the town theme
 * again. Only WatchVerb asks for a report, from which it raises flags for the dead.
 */
#include <array>
#include <string>

#include "model/files/careers.h"
#include "model/files/npc_file.h"
#include "model/model_state.h"
#include "script/activity_verbs.h"
#include "script/command_line.h"
#include "script/command_runner.h"
#include "script/generated_breeders.h"
#include "script/match_settling.h"
#include "ui/game.h"
#include "ui/screen_transition.h"
#include "util/number_text.h"
#include "util/rounding.h"

namespace kv {

namespace {

constexpr int kWatchedSeats = 4;

// The number after the n-th comma (from 1); the whole text without it.
int NumberAfterComma(const std::string& text, int n) {
  std::size_t at = std::string::npos;
  std::size_t from = 0;
  // Each pass moves one comma further: in "7,12,9" with n = 2 the second comma is at index 4, so
  // the number is 9.
  for (int i = 0; i < n; ++i) {
    at = text.find(',', from);
    if (at == std::string::npos) return WholeNumber(text);
    from = at + 1;
  }
  return WholeNumber(text.substr(from));
}

int NumberAfterLastComma(const std::string& text) {
  const std::size_t at = text.rfind(',');
  return WholeNumber(at == std::string::npos ? text : text.substr(at + 1));
}

void SeatCharacter(Game& game, int slot, const NpcRecord& character) {
  // The slot is cleared before it is filled, so nothing of an earlier occupant stays. Only the
  // name and the kibbix come from the character.
  ClearCareerSlot(game.model, game.data, slot);
  ViduzirRecord& seat = BreederInSlot(game.model, slot);
  seat.Name = character.Name;
  seat.Kibbix = character.Kibbix;
  for (KibbixRecord& kibbix : seat.Kibbix)
    if (kibbix.Breed > 0) kibbix.InMatch = kTrue;
  seat.InMatch = kTrue;
  seat.ComputerControlled = kTrue;
}

// The zone is the player's, not that of a seated breeder. The report may be null when the outcome
// is not needed, and both callers ignore the returned number.
int WatchedMatch(Game& game, int arena, MatchReport* report) {
  const ViduzirRecord& player = BreederInPlay(game.model);
  return game.seams.run_match(game, MatchRequest{.arena = arena,
                                                 .zone = player.Zone,
                                                 .no_redraw = false,
                                                 .quiet = false,
                                                 .report = report});
}

// A generated breeder's two Prowess targets: the budget for one kibbix, or
// a share of it limited to a sixth to five sixths for the first of two.
void GenerateWatchedBreeder(Game& game, int slot, int level) {
  ViduzirRecord& seat = BreederInSlot(game.model, slot);
  seat.Name = UnusedName(game, game.dice.RollDice(2, 1) == 1 ? "Feminine" : "Masculine");
  seat.ComputerControlled = kTrue;
  seat.InMatch = kTrue;
  seat.KnownBreeds = RandomKnownBreeds(game, 3);
  int count = game.dice.RollDice(2, 1);
  // For level 30, third is 10 and total is 20 plus a roll of up to 10, so no more than 30.
  const int third = static_cast<int>(NearestWhole(level / 3.0));
  const int total =
      static_cast<int>(NearestWhole(2.0 * level / 3.0 + game.dice.RollDice(third, 1)));
  // A large budget is split over two kibbix whatever the roll for count said.
  if (total > kGeneratedBudgetForBothKibbix) count = 2;
  for (int hand = 1; hand <= count; ++hand) {
    int prowess = total;
    if (count == 2 && hand == 1) {
      const double roll = game.dice.RollDice(total, 1);
      // With a total of 24 the first kibbix is aimed at 4 to 20, which keeps either share from
      // becoming tiny.
      prowess = static_cast<int>(NearestWhole(std::clamp(roll, total / 6.0, 5.0 * total / 6.0)));
    } else if (count == 2) {
      // Takes the Prowess the first kibbix really got, not its target, so the second makes up the
      // difference. Hand 1 must therefore be generated before hand 2.
      prowess = total - seat.Kibbix[1].Prowess;
    }
    seat.Kibbix[hand] = GeneratedKibbix(
        game, {.zone = seat.Zone, .prowess = prowess, .move_list = {}, .barding_chance = 0});
  }
}

}  // namespace

void WatchVerb(Game& game, const CommandCall& call) {
  const std::string& text = call.arguments;
  // All four seats need their commas, with 0 for an empty one: "7,12,0,0;5" seats 7 and 12 in
  // arena 5.
  const std::array<int, kWatchedSeats> ids = {WholeNumber(text), NumberAfterComma(text, 1),
                                              NumberAfterComma(text, 2),
                                              NumberAfterLastComma(text)};
  const int arena = WholeNumberAfter(text, FieldSeparator::FirstSemicolon);
  for (int k = 0; k < kWatchedSeats; ++k)
    if (ids[k] >= 1)
      SeatCharacter(game, kFirstGeneratedBreederSlot + k, ReadNpcFile(game.data, ids[k]));
  RunScriptCommand(game, "BLACKOUT", call.x, call.y);
  MatchReport report;
  WatchedMatch(game, arena, &report);
  for (int k = 0; k < kWatchedSeats; ++k) {
    if (ids[k] < 1) continue;
    // Read afresh from the file, so the loop goes by the kibbix the character brought and not by
    // what the match left in the slot.
    const NpcRecord record = ReadNpcFile(game.data, ids[k]);
    int deaths = 0;
    for (int hand = 1; hand <= kHandCount; ++hand) {
      if (record.Kibbix[hand].Breed <= 0 || !report.Died(kFirstGeneratedBreederSlot + k, hand))
        continue;
      // The second kibbix of character 12 raises "Dead_12_2".
      RaiseFlag(game, "Dead_" + NumberText(ids[k]) + "_" + NumberText(hand));
      ++deaths;
    }
    // Needs a death in every hand, so a character who came with an empty hand never gets this
    // flag.
    if (deaths == kHandCount) RaiseFlag(game, "Beat_" + NumberText(ids[k]));
  }
  PlayTownTheme(game);
}

void WatchRandomVerb(Game& game, const CommandCall& call) {
  const int level = WholeNumber(call.arguments);
  const int arena = WholeNumberAfter(call.arguments, FieldSeparator::FirstComma);
  // The roll is added to the first slot and the loop includes the last, so a roll of 1 gives two
  // breeders and 3 gives four.
  const int last = kFirstGeneratedBreederSlot + game.dice.RollDice(3, 1);
  // Must come before the loop, because GenerateWatchedBreeder sets only some fields and does not
  // clear the slot itself.
  ClearWorkingSlots(game.model);
  for (int slot = kFirstGeneratedBreederSlot; slot <= last; ++slot)
    GenerateWatchedBreeder(game, slot, level);
  ScreenTransition(game, 0, TransitionSound::kJingle);
  WatchedMatch(game, arena, nullptr);
  PlayTownTheme(game);
}

}  // namespace kv
