/*
 * Builds kibbix from dice: a breed is chosen, grown from its first stage by repeated LevelUp
 * calls, then given barding, full Endurance and Stamina, and moves. The public generators choose
 * options and leave the building to Generate. Wild generation starts again when its result may not
 * be met; random generation redraws rare breeds. Breed facts and zone shares are tables built at
 * first use and then kept. Since the rolls come from the caller's Dice, adding, dropping or moving
 * one changes what a given seed produces.
 */
#include "model/rules/kibbix_generation.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "breeds/barding.h"
#include "breeds/breed_names.h"
#include "breeds/skill_ids.h"
#include "model/moves/move_eligibility.h"
#include "model/moves/move_list_file.h"
#include "model/rules/die_roll.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/levelling.h"
#include "model/rules/saturating.h"
#include "model/rules/skill_roll.h"
#include "model/world_tables/wild_population.h"
#include "model/world_tables/zone_tables.h"
#include "model/world_tables/zones.h"
#include "util/number_text.h"
#include "util/numeric.h"
#include "util/rounding.h"
#include "util/text_file.h"

namespace kv {

namespace {

constexpr int kLastRandomLineage = 60;
// Capping the class at the die's top means a roll of 12 is always kept, so the redraw in
// GenerateRandomKibbix can end.
constexpr int kHighestRarityClass = 12;
// A wild encounter gives up after this many draws: some zones hold nothing
// that a weak line can land, or only breeds barred there.
constexpr int kMaxWildDraws = 1000;

// What generation asks of each breed's plain record, looked up once.
struct BreedFacts {
  std::string name;
  int id_by_name = kNoBreedId;  // the lowest id bearing the same name
  int landing_rating = 0;       // its rating in skill 61
  int variations = 1;
};

const std::vector<BreedFacts>& AllBreedFacts() {
  static const std::vector<BreedFacts> facts = [] {
    std::vector<BreedFacts> rows(kBreedCount + 1);
    for (int id = 1; id <= kBreedCount; ++id) {
      const BreedDetails& breed = BreedRecord(id);
      rows[id].name = breed.Name;
      rows[id].id_by_name = BreedIdByName(breed.Name);
      rows[id].landing_rating = breed.SkillRating[kLandingSkill];
      rows[id].variations = std::max(1, breed.VariationCount);
    }
    return rows;
  }();
  return facts;
}

const BreedFacts& FactsOf(int id) {
  static const BreedFacts none;
  return id >= 1 && id <= kBreedCount ? AllBreedFacts()[id] : none;
}

struct LineageShare {
  int first_stage = 0;
  int percent = 0;
};

// Each zone's lineages with a share, by ascending first-stage id, as the
// draw walks them.
const std::vector<std::vector<LineageShare>>& ZoneShares() {
  static const std::vector<std::vector<LineageShare>> shares = [] {
    std::vector<std::vector<LineageShare>> zones(kZoneCount + 1);
    for (int zone = 1; zone <= kZoneCount; ++zone) {
      // A lineage takes three consecutive ids, so this visits the first stages 1, 4, 7 and so on.
      for (int id = 1; id <= kBreedCount; id += 3) {
        const int percent = WildBreedWeight(zone, FactsOf(id).name);
        if (percent > 0) zones[zone].push_back({id, percent});
      }
    }
    return zones;
  }();
  return shares;
}

// The move files one generation reads, each read at most once.
class MoveFiles {
 public:
  explicit MoveFiles(const DataFolder* data) : data_(data) {}

  // The returned reference stays valid as more lists are read, since a map does not move its
  // elements. A null data folder throws only when a list is actually needed.
  const std::vector<std::string>& Entries(const std::string& list) {
    auto found = entries_.find(list);
    if (found != entries_.end()) return found->second;
    if (data_ == nullptr) {
      throw GameError(Failure::InvalidCall, "no data folder to read " + MoveListPath(list));
    }
    std::vector<std::string> names =
        MoveListEntries(ReadTextLines(data_->Resolve(MoveListPath(list))));
    return entries_.emplace(list, std::move(names)).first->second;
  }

 private:
  const DataFolder* data_;
  std::map<std::string, std::vector<std::string>> entries_;
};

std::vector<std::string> EligibleMoves(const std::vector<std::string>& entries,
                                       const KibbixRecord& kibbix, const BreedDetails& breed,
                                       bool allow_friendly) {
  std::vector<std::string> eligible;
  for (const std::string& name : entries) {
    if (name == kNoMove) continue;
    if (MayLearnMoves(breed, name) && MayTakeMove(kibbix, name, allow_friendly)) {
      eligible.push_back(name);
    }
  }
  return eligible;
}

// A move for a free slot from the move list, judged on the kibbix as built
// so far. A list with nothing eligible is set aside for the rest of the
// generation in favour of the whole move file.
std::string MoveFromFile(const KibbixRecord& kibbix, const BreedDetails& breed, MoveFiles& files,
                         std::string& list, bool allow_friendly, Dice& dice) {
  std::vector<std::string> eligible =
      EligibleMoves(files.Entries(list), kibbix, breed, allow_friendly);
  if (eligible.empty() && !list.empty()) {
    // list is the caller's variable, so clearing it makes later slots skip the exhausted list too.
    list.clear();
    eligible = EligibleMoves(files.Entries(list), kibbix, breed, allow_friendly);
  }
  if (eligible.empty()) return kNoMove;
  return eligible[static_cast<std::size_t>(dice.RollDice(static_cast<int>(eligible.size()), 1) -
                                           1)];
}

void ResetSlot(MoveSlot& slot) {
  slot = MoveSlot{};
  slot.Name = kNoMove;
  slot.Skill = 100;
}

// Works from the last slot back, so the earliest copy survives: a move in slots 1 and 4 stays in
// slot 1, which protects the innate moves placed first.
void RemoveDuplicateMoves(KibbixRecord& kibbix) {
  for (int i = kMoveSlotCount; i >= 1; --i) {
    MoveSlot& slot = kibbix.Moves[i];
    for (int j = 1; j <= kMoveSlotCount; ++j) {
      if (j != i && kibbix.Moves[j].Name == slot.Name) {
        ResetSlot(slot);
        break;
      }
    }
  }
}

// Swaps whole slots, so skill, training and lock travel with the name, and repeats until a pass
// moves nothing; the moves keep their order.
void CloseMoveGaps(KibbixRecord& kibbix) {
  bool moved = true;
  while (moved) {
    moved = false;
    for (std::size_t j = 1; j < kMoveSlotCount; ++j) {
      if (kibbix.Moves[j].Name == kNoMove && kibbix.Moves[j + 1].Name != kNoMove) {
        std::swap(kibbix.Moves[j], kibbix.Moves[j + 1]);
        moved = true;
      }
    }
  }
}

// Barding made at birth is whole, sized as a fitter sizes it: without a
// capacity it would count as ruined the moment it is looked at.
void FitBirthBarding(KibbixRecord& kibbix, int type) {
  kibbix.Barding = static_cast<std::int16_t>(type);
  kibbix.BardingWear.Damage = 0;
  kibbix.BardingWear.Capacity =
      NearestInt16(kibbix.EnduranceBase / 5.0 * (BardingSpec(kibbix.Breed, type).Toughness + 2));
}

// data may be null when natural_moves is set, as the move files are then never read. A breed
// outside the catalogue, or no breed drawn, gives an empty record before any growth.
KibbixRecord Generate(const DataFolder* data, const GenerateKibbixOptions& options, Dice& dice) {
  const int quality = std::max(1, options.quality);
  int breed_id = options.breed == 0 ? PickBreedForZone(0, dice) : options.breed;
  if (breed_id < 1 || breed_id > kBreedCount) return {};
  // A later stage asked for is brought back to its first; only the extra levels can grow it again.
  breed_id = FirstStageOf(breed_id);

  KibbixRecord kibbix;
  kibbix.Breed = static_cast<std::int16_t>(breed_id);
  kibbix.ColourTags = ColourDescriptor(breed_id, dice);
  kibbix.Castrated = ToTruth(options.castrated);
  BreedDetails breed = GetKibbixBreedDetails(kibbix);
  for (MoveSlot& slot : kibbix.Moves) ResetSlot(slot);
  kibbix.Name = "UNNAMED";
  // A rating of 3 gives Agility 61 to 90 and, on the next line, StaminaBase 211 to 240.
  kibbix.Agility = SaturateInt16((breed.AgilityRating - 1) * 30 + dice.RollDice(30, 1));
  kibbix.StaminaBase = SaturateInt16((breed.StaminaRating - 1) * 30 + 150 + dice.RollDice(30, 1));
  kibbix.TrainingNeeded = 1;

  // Three gains at birth build the starting body without a change of stage; their number must
  // match the 3 taken off Prowess below.
  for (int gain = 0; gain < 3; ++gain) {
    kibbix.Training = kibbix.TrainingNeeded;
    LevelUp(kibbix, breed,
            {options.zone, /*pay_training=*/true, /*allow_metamorphosis=*/false, quality}, dice);
  }
  kibbix.Prowess = SaturateInt16(kibbix.Prowess - 3);  // birth is not a level
  for (int level = 0; level < options.extra_levels && kibbix.Omega == 0; ++level) {
    kibbix.Training = kibbix.TrainingNeeded;
    LevelUp(kibbix, breed, {options.zone, true, true, quality}, dice);
  }
  // Needing 50, it starts with 0 to 49, one short of a level at most.
  kibbix.Training = options.no_training_progress || kibbix.TrainingNeeded <= 0
                        ? 0
                        : dice.RollDice(kibbix.TrainingNeeded, 1) - 1;

  kibbix.Barding = 0;
  // The roll is at least 1, so a chance of 0 never gives barding and 100 always tries.
  if (dice.RollDice(100, 1) <= options.barding_chance) {
    const int types = BardingTypeCount(kibbix.Breed);
    const int type = options.barding_type > 0
                         ? (options.barding_type <= types ? options.barding_type : 0)
                         : RollDie(dice, types);
    if (type > 0) FitBirthBarding(kibbix, type);
  }
  kibbix.Endurance = kibbix.EnduranceBase;
  kibbix.Stamina = kibbix.StaminaBase;

  // Whatever metamorphosis put into the slots is discarded: the moves come
  // from the breed the kibbix has now.
  breed = GetKibbixBreedDetails(kibbix);
  for (MoveSlot& slot : kibbix.Moves) ResetSlot(slot);
  const int lowest = options.lowest_skill;
  // Skill is set before Training because the training roll depends on it; the sum is clamped to 1
  // to 100 before it is narrowed.
  const auto give = [&](MoveSlot& slot, const std::string& name) {
    slot.Name = name;
    slot.Skill = static_cast<std::int16_t>(
        Clamp(std::int64_t{lowest} + RollDie(dice, options.highest_skill - lowest), 1, 100));
    slot.Training =
        options.no_training_progress ? 0 : RollDie(dice, MoveXpNeeded(slot.Skill, 1) - 1);
  };

  // Counts only named innate moves, so they fill the slots from 1 without gaps and the drawn moves
  // begin after them.
  std::size_t innate_count = 0;
  for (const std::string& name : breed.InnateMoves) {
    if (name.empty()) continue;
    MoveSlot& slot = kibbix.Moves[++innate_count];
    give(slot, name);
    slot.Locked = kTrue;
  }

  MoveFiles files(data);
  std::string list = options.move_list;
  for (std::size_t i = innate_count + 1; i <= kMoveSlotCount; ++i) {
    std::string name = kNoMove;
    if (options.natural_moves) {
      // The die is rolled even for slot 1, which always gets a draw when no innate move holds it;
      // later slots have an even chance.
      if (dice.RollDice(2, 1) == 2 || i == 1) name = DrawNaturalMove(breed, dice);
    } else {
      name = MoveFromFile(kibbix, breed, files, list, options.allow_friendly, dice);
    }
    if (name != kNoMove) give(kibbix.Moves[i], name);
  }

  // Duplicates go first, since removing them opens the gaps closed next.
  RemoveDuplicateMoves(kibbix);
  CloseMoveGaps(kibbix);
  return kibbix;
}

// Whether a kibbix of this lineage and level can end in a stage that may be
// met: the first stage can change from level 46 on, the second from 106.
bool LineageCanBeMet(int breed, int level, int zone, bool water, int catch_roll) {
  const int first = FirstStageOf(breed);
  // A cheap test before growth: level 60 checks the first two stages and passes if either may be
  // met. The stage actually reached is checked again afterwards.
  const int stages = 1 + (level >= 46 ? 1 : 0) + (level >= 106 ? 1 : 0);
  for (int stage = 0; stage < stages; ++stage) {
    const int id = first + stage;
    if (IsBreedBarredFromZone(zone, id)) continue;
    if (water && catch_roll < FactsOf(id).landing_rating) continue;
    return true;
  }
  return false;
}

}  // namespace

KibbixRecord GenerateKibbix(const DataFolder& data, const GenerateKibbixOptions& options,
                            Dice& dice) {
  return Generate(&data, options, dice);
}

std::string DrawNaturalMove(const BreedDetails& breed, Dice& dice) {
  bool any = false;
  for (const std::string& name : breed.NaturalMoves) any = any || !name.empty();
  if (!any) return kNoMove;  // the slot stays empty rather than draw for ever
  // Blank places are rolled again, so the filled ones among the five are equally likely.
  std::string name;
  while (name.empty()) name = breed.NaturalMoves[dice.RollDice(5, 1)];
  return name;
}

// Low levels are likelier: ring 1 has top 18 and a die of 171, where level 1 takes rolls 1 to 18,
// level 2 the next 17, and level 18 only 171. Rings above 10 count as 10.
int RollWildLevel(int ring, Dice& dice) {
  const int top = 18 * std::clamp(ring, 1, 10);
  int r = dice.RollDice(top * (top + 1) / 2, 1);
  for (int level = 1; level < top; ++level) {
    r -= top - level + 1;
    if (r <= 0) return level;
  }
  return top;
}

KibbixRecord GenerateWildKibbix(const WildKibbixOptions& options, Dice& dice) {
  const int zone = options.zone;
  const int ring =
      WorldRingDistance(std::clamp(options.world_x, 1, 500), std::clamp(options.world_y, 1, 500));
  const bool water = IsWaterZone(zone);
  for (int draw = 0; draw < kMaxWildDraws; ++draw) {
    const int level = RollWildLevel(ring, dice);
    const int drawn = PickBreedForZone(zone, dice);
    if (drawn == 0) continue;
    std::string_view name = FactsOf(drawn).name;
    // One level 1 draw in a hundred takes its breed from the whole catalogue, outside the zones of
    // fixed population.
    if (dice.RollDice(100, 1) == 100 && level == 1 && !IsFixedPopulationZone(zone)) {
      name = FactsOf(dice.RollDice(kBreedCount, 1)).name;
    }
    const int breed = name == FactsOf(drawn).name ? FactsOf(drawn).id_by_name : BreedIdByName(name);
    if (breed < 1 || breed > kBreedCount) continue;
    // The landing roll does not depend on the kibbix, so it is made before
    // the kibbix is grown: a draw that cannot be met costs no growth.
    const int catch_roll = water ? SkillRoll(dice, options.fishing, 5) : 0;
    if (!LineageCanBeMet(breed, level, zone, water, catch_roll)) continue;

    GenerateKibbixOptions wild;
    wild.breed = breed;
    wild.extra_levels = level;
    wild.zone = zone;
    wild.natural_moves = true;
    KibbixRecord kibbix = Generate(nullptr, wild, dice);
    // Growth can change the stage, so bars and landing are judged again on the final breed, with
    // the same catch roll.
    if (kibbix.Breed == 0 || IsBreedBarredFromZone(zone, kibbix.Breed)) continue;
    if (water && catch_roll < FactsOf(kibbix.Breed).landing_rating) continue;
    return kibbix;
  }
  return {};
}

int PickBreedForZone(int zone, Dice& dice) {
  if (zone == 0 || IsNoWildlifeZone(zone)) {
    // Water zones are rejected here and reached only by the one-in-three switch from a land zone
    // that has one.
    do {
      zone = dice.RollDice(kZoneCount, 1);
    } while (IsNoWildlifeZone(zone) || IsWaterZone(zone));
    if (WaterZoneOf(zone) > 0 && dice.RollDice(3, 1) == 3) zone = WaterZoneOf(zone);
  }
  const int r = dice.RollDice(100, 1);
  if (zone < 1 || zone > kZoneCount) return 0;
  int sum = 0;
  // Shares of 10 and 25 give the first lineage rolls 1 to 10 and the second 11 to 35; 36 to 100
  // find nothing.
  for (const LineageShare& share : ZoneShares()[static_cast<std::size_t>(zone)]) {
    sum += share.percent;
    if (sum >= r) return share.first_stage;
  }
  return 0;  // the weights fall short of the roll: nothing is met
}

KibbixRecord GenerateRandomKibbix(RarityClasses rarity, const RandomKibbixOptions& options,
                                  Dice& dice) {
  int id = 0;
  for (;;) {
    id = FirstStageOfLineage(dice.RollDice(kLastRandomLineage, 1));
    // Ids start at 1 and the table at 0; an id past its end counts as class 0, which is never
    // redrawn.
    const int rarity_class = static_cast<std::size_t>(id) <= rarity.size()
                                 ? rarity[static_cast<std::size_t>(id - 1)]
                                 : 0;
    // Class 5 is redrawn on rolls 1 to 4, so it is kept 8 times in 12, and class 12 once in 12.
    if (!(dice.RollDice(12, 1) < std::min(rarity_class, kHighestRarityClass))) break;
  }
  GenerateKibbixOptions random;
  random.breed = id;
  random.extra_levels = options.extra_levels;
  random.zone = options.zone;
  random.natural_moves = true;
  random.quality = options.quality;
  return Generate(nullptr, random, dice);
}

std::string ColourDescriptor(int breed, Dice& dice) {
  // Rolls 1 to 37 become -18 to 18.
  const int brightness = dice.RollDice(37, 1) - 19;
  const int variation = dice.RollDice(FactsOf(breed).variations, 1);
  return "|BRIGHTNESS:" + NumberText(brightness) + "|VARIATION:" + NumberText(variation) + "|";
}

}  // namespace kv
