/*
 * Decides a match by one weighted roll instead of playing it. SidesInMatch must gather the sides
 * before EndMatch clears the InMatch marks it reads; the report, the transcript line and the
 * winner's sign follow.
 */
#include "world/match_without_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ui/game.h"

namespace kv {

namespace {

struct Side {
  int slot = 0;
  int weight = 0;
};

std::vector<Side> SidesInMatch(const ModelState& model) {
  std::vector<Side> sides;
  for (int slot = 1; slot <= kBreederSlotCount; ++slot) {
    const ViduzirRecord& breeder = model.Careers[slot];
    if (breeder.InMatch == kFalse) continue;
    Side side{.slot = slot};
    for (int hand = 1; hand <= kHandCount; ++hand) {
      const KibbixRecord& kibbix = breeder.Kibbix[hand];
      // Every fielded kibbix weighs at least 1, so a side of Prowess 0 can still win.
      if (kibbix.InMatch != kFalse && kibbix.Breed != 0)
        side.weight += std::max<int>(1, kibbix.Prowess);
    }
    // A breeder marked InMatch without a fielded kibbix is left out and cannot win.
    if (side.weight > 0) sides.push_back(side);
  }
  return sides;
}

void EndMatch(ModelState& model) {
  for (ViduzirRecord& breeder : model.Careers) {
    breeder.InMatch = kFalse;
    for (int hand = 1; hand <= kHandCount; ++hand) breeder.Kibbix[hand].InMatch = kFalse;
  }
}

}  // namespace

int DecideMatchWithoutScreen(Game& game, const MatchRequest& request) {
  const std::vector<Side> sides = SidesInMatch(game.model);
  int winner = 0;
  int total = 0;
  for (const Side& side : sides) total += side.weight;
  if (total > 0) {
    // With weights 30 and 10 the roll is 1 to 40: a 35 passes the first side, becomes 5 and falls
    // to the second. When the total is 0 nothing is rolled and the winner stays 0.
    int roll = game.dice.RollDice(total, 1);
    for (const Side& side : sides) {
      if (roll <= side.weight) {
        winner = side.slot;
        break;
      }
      roll -= side.weight;
    }
  }
  EndMatch(game.model);
  // Nothing dies in a match decided without being played.
  if (request.report != nullptr) *request.report = MatchReport{};
  game.transcript.Add("MATCH DECIDED " + std::to_string(winner));
  if (!request.quiet && winner > 0)
    game.seams.run_script_command(
        game, "SIGN " + game.model.Careers[winner].Name + " wins the match!", 0, 0);
  return winner;
}

}  // namespace kv
