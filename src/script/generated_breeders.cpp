/*
 * Makes the random parts of generated breeders, namely unused names, lists of known breeds and
 * kibbix ready for a match, with each draw taken from the game's own dice.
 */
#include "script/generated_breeders.h"

#include "breeds/breed_count.h"
#include "model/model_state.h"
#include "model/rules/kibbix_generation.h"
#include "model/rules/name_picking.h"
#include "ui/game.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr int kLowestSkill = 60;
constexpr int kHighestSkill = 100;
constexpr int kQuality = 100;

}  // namespace

std::string UnusedName(Game& game, const std::string& list) {
  return PickUnusedName(game.data, game.model.Careers, list, game.dice);
}

std::string RandomKnownBreeds(Game& game, int kept_on) {
  std::string known = "|";
  // Each breed gets its own roll, so about a third are kept; a `kept_on` outside 1 to 3 keeps none
  // and leaves just the opening bar.
  for (int id = 1; id <= kBreedCount; ++id)
    if (game.dice.RollDice(3, 1) == kept_on) known += NumberText(id) + "|";
  return known;
}

KibbixRecord GeneratedKibbix(Game& game, const GeneratedKibbixOptions& options) {
  GenerateKibbixOptions generate;
  generate.breed = PickBreedForZone(options.zone, game.dice);
  generate.extra_levels = options.prowess;
  generate.zone = 0;  // the generated breeder's own zone, which a cleared slot leaves at 0
  generate.natural_moves = false;
  generate.allow_friendly = false;
  generate.move_list = options.move_list;
  generate.lowest_skill = kLowestSkill;
  generate.highest_skill = kHighestSkill;
  generate.quality = kQuality;
  generate.barding_chance = options.barding_chance;
  generate.barding_type = 0;
  KibbixRecord kibbix = GenerateKibbix(game.data, generate, game.dice);
  // The name is drawn after the kibbix and from the same dice, so swapping the two steps would
  // change what a given run of rolls makes.
  kibbix.Name = UnusedName(game, "Kibbix");
  kibbix.InMatch = kTrue;
  return kibbix;
}

}  // namespace kv
