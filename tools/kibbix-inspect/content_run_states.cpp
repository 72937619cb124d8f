/*
 * Turns the test and service lines of scripts into breeder states, and sets such a state on a
 * breeder record and on the place to run. StatesOfTests passes each line through StateOfTest and
 * collects the results in an ordered set, which drops repeats. ApplyToBreeder changes the record
 * for one state and leaves the kinds that ready the first kibbix to ApplyToFirstKibbix, while
 * ApplyToPlace moves the place for states tied to a map, a zone or the ship. Either may answer
 * false, so a state is worth running only when both accept it. The dice states change neither
 * record nor place; ForcedFace tells which way they draw.
 */
#include "content_run_states.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "breeds/barding.h"
#include "breeds/breed_count.h"
#include "breeds/breed_lookup.h"
#include "breeds/breed_names.h"
#include "breeds/part_types.h"
#include "model/moves/move_catalogue.h"
#include "model/moves/move_eligibility.h"
#include "model/moves/talent_rules.h"
#include "model/rules/body_part_words.h"
#include "model/rules/flag_strings.h"
#include "model/rules/item_lists.h"
#include "script/command_line.h"
#include "util/bar_list.h"
#include "util/text_edit.h"

namespace kv::inspect {

namespace {

using StateKind = DerivedState::Kind;

// The provided breeder's coins: a cash test above them gets a state of its own.
constexpr int kProvidedCoins = 5000;
// The body part a hurt kibbix has half broken (one that every body plan
// has and that heals), and her poison.
constexpr int kHurtPart = part::kBody;
constexpr std::int16_t kHurtPoison = 5;
// How much a bleeding kibbix bleeds, and the capacity of worn barding.
constexpr std::int16_t kBleeding = 5;
constexpr std::int16_t kBardingCapacity = 20;
// The map level from which the ship's cell is walkable.
constexpr std::int16_t kShipMapLevel = 5;

// The words here must stay in step with SkillOf, which has no answer for an unknown word.
bool IsSkillTest(const std::string& verb) {
  for (const char* skill :
       {"BRAVADO", "TRACKING", "TAMING", "SEAFARING", "FIRSTAID", "FISHING", "CATCHING"})
    if (verb == skill) return true;
  return false;
}

// Points into the record, so writing through it changes the breeder. Any word not tested for falls
// through to Catching, so callers pass only verbs that IsSkillTest accepts.
std::int16_t* SkillOf(ViduzirRecord& b, const std::string& verb) {
  if (verb == "BRAVADO") return &b.Bravado;
  if (verb == "TRACKING") return &b.Tracking;
  if (verb == "TAMING") return &b.Taming;
  if (verb == "SEAFARING") return &b.Seafaring;
  if (verb == "FIRSTAID") return &b.FirstAid;
  if (verb == "FISHING") return &b.Fishing;
  return &b.Catching;
}

// Every breed known, as IFHASID ALL asks; false when it already was.
bool KnowEveryBreed(ViduzirRecord& b) {
  // The full list is built first and compared as text, so a book with the same breeds in another
  // order counts as different and is rewritten.
  std::vector<std::string> ids;
  for (int id = 1; id <= kBreedCount; ++id) ids.push_back(std::to_string(id));
  const std::string all = BarListText(ids);
  if (b.KnownBreeds == all) return false;
  b.KnownBreeds = all;
  return true;
}

// The state one test line calls for, if any.
std::optional<DerivedState> StateOfTest(const CommandLine& line) {
  const std::string& verb = line.verb;
  // A malformed test is content-check's to report; here it reads as far as it goes.
  const std::string first = UpperCase(line.arguments.substr(0, line.arguments.find(',')));
  const int number = WholeNumber(line.arguments);
  // A test and its negation share one state: setting the flag turns both of them.
  if (verb == "IF" || verb == "IFNOT") return DerivedState{StateKind::Flag, first, 0};
  if (verb == "IFHAS" || verb == "IFNOTHAS") return DerivedState{StateKind::Item, first, 1};
  if (verb == "IFHASITEMS") {
    const int count = WholeNumberAfter(line.arguments, FieldSeparator::FirstComma);
    // "IFHASITEMS ROPE,3" asks for three of ROPE. A count below 1 is raised to 1, which makes the
    // state equal to that of a plain IFHAS, so the set keeps one of them.
    return DerivedState{StateKind::Item, first, std::max(count, 1)};
  }
  if (verb == "IFHASKIB") {
    const int id = BreedIdByName(first);
    // A name that is no breed gives no state, since there is nothing to put in the breeder's hand.
    if (id == kNoBreedId) return std::nullopt;
    return DerivedState{StateKind::Kibbix, "", id};
  }
  if (verb == "IFHASID") {
    // ALL is carried in the name with number 0; ApplyToBreeder looks at the name before it uses
    // the number.
    if (first == "ALL") return DerivedState{StateKind::KnownBreed, first, 0};
    const int id = BreedIdByName(first);
    if (id == kNoBreedId) return std::nullopt;
    return DerivedState{StateKind::KnownBreed, "", id};
  }
  // Only the high side of the roll; StatesOfTests adds the twin at 0.
  if (IsSkillTest(verb)) return DerivedState{StateKind::Skilled, verb, 100};
  if (verb == "IFHASHORSE") return DerivedState{StateKind::Horse, "", 0};
  if (verb == "IFHASSHIP") return DerivedState{StateKind::Ship, "", 0};
  // Both tests ask for a male, so the provided breeder has to cover the female side.
  if (verb == "IFMALE" || verb == "IFFEMALE") return DerivedState{StateKind::Male, "", 0};
  if (verb == "IFMAP") return DerivedState{StateKind::Map, first, 0};
  if (verb == "IFENVIRONMENT") return DerivedState{StateKind::Zone, "", number};
  if (verb == "RENOWN") return DerivedState{StateKind::Renown, "", number};
  // The healing verbs share two states, picked by what they heal: bleeding has its own, everything
  // else uses the general hurt one.
  if (verb == "HEAL" || verb == "SELFHEAL" || verb == "FREEHEAL" || verb == "FIXEDRATEHEAL") {
    if (first == "BLEEDING" || first == "COAGULANT")
      return DerivedState{StateKind::Bleeding, "", 0};
    return DerivedState{StateKind::Hurt, "", 0};
  }
  if (verb == "IFONSHIP") return DerivedState{StateKind::Aboard, "", 0};
  if (verb == "LUCK") return DerivedState{StateKind::Unlucky, "", 0};
  if (verb == "ARMOUR") return DerivedState{StateKind::FirstBreed, "", number};
  // The course is run with a vavudod in hand 1.
  if (verb == "VAVUDODDASH")
    return DerivedState{StateKind::FirstBreed, "", BreedIdByName("VAVUDOD")};
  if (verb == "REPAIRARMOUR") return DerivedState{StateKind::WornBarding, "", 0};
  if (verb == "TRANSPLANT" || verb == "FREETRANSPLANT")
    return DerivedState{StateKind::LostOrgan, "", 0};
  if (verb == "SETLIMB" || verb == "FREESETLIMB") return DerivedState{StateKind::LostLimb, "", 0};
  if (verb == "FILLER") return DerivedState{StateKind::CrackedShell, "", 0};
  if (verb == "TEACH") return DerivedState{StateKind::Teachable, TrimSpaces(first), 0};
  if (verb == "TEACHTALENT") return DerivedState{StateKind::TalentReady, TrimSpaces(first), 0};
  // A price the provided coins already cover gives no state: 5000 yields nothing, 5001 yields a
  // breeder with 5001 coins.
  if ((verb == "IFHASCASH" || verb == "@IFHASCASH") && number > kProvidedCoins)
    return DerivedState{StateKind::Coins, "", number};
  return std::nullopt;
}

// The first part of the kind the kibbix's breed has, else the kind's first.
int PartOfKind(const KibbixRecord& kibbix, bool (*of_kind)(int)) {
  const BreedDetails breed = GetBreedDetails(kibbix.Breed);
  int fallback = 0;
  for (int type = 1; type <= static_cast<int>(kibbix.BodyTable.size()); ++type) {
    if (!of_kind(type)) continue;
    if (fallback == 0) fallback = type;
    // A part counts as present when the breed has outer or inner points for it. This is why the
    // breed's own part wins over an earlier one that is merely of the right kind.
    if (breed.OuterHP[type] > 0 || breed.InnerHP[type] > 0) return type;
  }
  return fallback;
}

void Destroy(KibbixRecord& kibbix, int type) {
  BodyPart& part = kibbix.BodyTable[type];
  // Without a capacity, full damage would be 0 of 0 and show no harm, so the part gets one first.
  if (part.Capacity <= 0) part.Capacity = 100;
  part.Damage = part.Capacity;
}

// The first breed for which the test holds, or 0.
template <typename Test>
int FirstBreedWhere(Test holds) {
  // Breed ids start at 1, which leaves 0 free to mean none found.
  for (int id = 1; id <= kBreedCount; ++id)
    if (holds(GetBreedDetails(id))) return id;
  return 0;
}

// Starts from a fresh slot, so assigning the result also clears the talents the old slot held.
MoveSlot SlotOf(const std::string& move) {
  MoveSlot slot;
  slot.Name = move;
  return slot;
}

bool MakeTeachable(KibbixRecord& kibbix, const std::string& move) {
  // The kibbix keeps her breed if it may learn the move; otherwise she becomes the lowest-numbered
  // breed that may. Only the Breed field changes, and a move no breed may learn returns false with
  // the record untouched.
  if (!MayLearnMoves(GetBreedDetails(kibbix.Breed), move)) {
    const int id = FirstBreedWhere([&](const BreedDetails& b) { return MayLearnMoves(b, move); });
    if (id == 0) return false;
    kibbix.Breed = static_cast<std::int16_t>(id);
  }
  // NOTHING marks a slot as free, so the lesson finds room.
  for (MoveSlot& slot : kibbix.Moves) slot = SlotOf("NOTHING");
  return true;
}

bool MakeTalentReady(KibbixRecord& kibbix, const std::string& talent) {
  // Clears the slots so that the move tried in slot 1 is the only one she has.
  for (MoveSlot& slot : kibbix.Moves) slot = SlotOf("NOTHING");
  // A move that grants the talent itself, or any move once a finished
  // talent opens it (as TARGETTING opens ACCURACY).
  for (const char* talents : {"", "|TARGETTING:100|"})
    for (const CataloguedMove& move : BuiltInMoves().Moves()) {
      // Each catalogue move is really put in the slot before the question is asked, because
      // TalentAllowed is given the kibbix too. The first that passes stays there as the result.
      kibbix.Moves[1] = SlotOf(move.name);
      kibbix.Moves[1].Talents = talents;
      if (TalentAllowed(move.name, talent, talents, kibbix)) return true;
    }
  // On this path slot 1 still holds the last move tried, so the record is changed although the
  // answer is false.
  return false;
}

// The first kibbix of a breed that wears barding.
bool MakeBarded(KibbixRecord& kibbix) {
  // A breed with no barding types cannot wear any, so she is changed to the lowest-numbered breed
  // that has some.
  if (BardingTypeCount(kibbix.Breed) == 0) {
    int id = 1;
    while (id <= kBreedCount && BardingTypeCount(id) == 0) ++id;
    if (id > kBreedCount) return false;
    kibbix.Breed = static_cast<std::int16_t>(id);
  }
  kibbix.Barding = 1;
  // Half worn, 10 of 20, so there is damage to repair but the barding still holds.
  kibbix.BardingWear = BodyPart{.Damage = kBardingCapacity / 2, .Capacity = kBardingCapacity};
  return true;
}

}  // namespace

std::string DerivedState::Label() const {
  switch (kind) {
    case StateKind::Flag:
      return "flag " + name;
    case StateKind::Item:
      // Three of ROPE reads "3 x ROPE", a single one "holding ROPE".
      return number > 1 ? std::to_string(number) + " x " + name : "holding " + name;
    case StateKind::Ship:
      return "with a ship";
    case StateKind::Horse:
      return "with a horse";
    case StateKind::Male:
      return "a male breeder";
    case StateKind::Map:
      return "on map " + name;
    case StateKind::Zone:
      return "in zone " + std::to_string(number);
    case StateKind::Renown:
      return "renown " + std::to_string(number);
    case StateKind::Coins:
      return std::to_string(number) + " coins";
    case StateKind::Kibbix:
      return "a kibbix of breed " + std::to_string(number);
    case StateKind::Hurt:
      return "kibbix hurt, tired and poisoned";
    case StateKind::FirstBreed:
      return "a first kibbix of breed " + std::to_string(number);
    case StateKind::WornBarding:
      return "a kibbix in worn barding";
    case StateKind::LostOrgan:
      return "a kibbix with a destroyed organ";
    case StateKind::LostLimb:
      return "a kibbix with a destroyed limb";
    case StateKind::CrackedShell:
      return "a kibbix with a cracked shell";
    case StateKind::Bleeding:
      return "kibbix bleeding";
    case StateKind::Teachable:
      return "a kibbix that may learn " + name;
    case StateKind::TalentReady:
      return "a kibbix whose move allows " + name;
    case StateKind::Aboard:
      return "aboard the ship";
    case StateKind::Unlucky:
      return "no luck left";
    case StateKind::DiceLow:
      return "the first rule draws lowest";
    case StateKind::DiceHigh:
      return "the first rule draws highest";
    case StateKind::Skilled:
      return name + " at " + std::to_string(number);
    case StateKind::KnownBreed:
      return "breed " + std::to_string(number) + " known";
  }
  // Reached only by a value outside the enum, as the switch names each kind.
  return "";
}

std::vector<DerivedState> StatesOfTests(const std::vector<std::string>& lines) {
  // The set sorts by kind, then name, then number through the defaulted comparison, so the order
  // of the enum decides the order of the states.
  std::set<DerivedState> states;
  for (const std::string& raw : lines) {
    const CommandLine line = SplitCommandLine(raw);
    if (const auto state = StateOfTest(line)) states.insert(*state);
    // A skill roll both ways: at 100 it mostly passes, at 0 it always fails.
    if (IsSkillTest(line.verb)) states.insert(DerivedState{StateKind::Skilled, line.verb, 0});
    // A chance drawn both ways.
    if (line.verb == "CHANCE") {
      // A chance has no fixed side to set on the breeder, so it gives two states that differ only
      // in how the run's dice fall.
      states.insert(DerivedState{StateKind::DiceLow, "", 0});
      states.insert(DerivedState{StateKind::DiceHigh, "", 0});
    }
  }
  return {states.begin(), states.end()};
}

int DerivedState::ForcedFace() const {
  return kind == StateKind::DiceLow ? -1 : kind == StateKind::DiceHigh ? 1 : 0;
}

// The services' states: the first kibbix made ready for the service; false
// without a first kibbix or when she already stands so.
bool ApplyToFirstKibbix(const DerivedState& state, KibbixRecord& kibbix);

// Changes the record in place, one state per call. The answer false mostly means the breeder
// already meets the test, so a run would repeat the plain one.
bool ApplyToBreeder(const DerivedState& state, ViduzirRecord& b) {
  switch (state.kind) {
    case StateKind::Flag:
      if (HasFlag(b.Flags, state.name)) return false;
      AddFlag(b.Flags, state.name);
      return true;
    case StateKind::Item: {
      // The state's name is in capitals, so the inventory is raised to capitals for the count.
      const int held = CountBarListEntry(UpperCase(b.InventoryList), state.name);
      if (held >= state.number) return false;
      // Adds only what is missing: with 1 held and 3 asked for, k runs over 1 and 2 and two are
      // appended.
      for (int k = held; k < state.number; ++k) AppendItem(b.InventoryList, state.name);
      return true;
    }
    case StateKind::Ship:
      if (b.HasShip == kTrue) return false;
      b.HasShip = kTrue;
      return true;
    case StateKind::Horse:
      if (b.HasHorse == kTrue) return false;
      b.HasHorse = kTrue;
      return true;
    case StateKind::Male:
      // Even portraits are male, so an odd one such as 7 becomes male by moving up to 8.
      if (b.Portrait % 2 == 0) return false;
      ++b.Portrait;
      return true;
    case StateKind::Renown:
      // Renown is only raised; a breeder who already has more passes the test as she is. Coins
      // below follow the same rule.
      if (b.Renown >= state.number) return false;
      b.Renown = static_cast<std::int16_t>(state.number);
      return true;
    case StateKind::Coins:
      if (b.Coins >= state.number) return false;
      b.Coins = state.number;
      return true;
    case StateKind::Kibbix:
      // Goes into the last hand, so the first kibbix, which the services work on, stays as
      // provided when there is more than one hand. Only the breed is written, whatever the hand
      // held.
      b.Kibbix[kHandCount].Breed = static_cast<std::int16_t>(state.number);
      return true;
    case StateKind::Hurt: {
      bool any = false;
      for (int hand = 1; hand <= kHandCount; ++hand) {
        KibbixRecord& kibbix = b.Kibbix[hand];
        // A breed of 0 or less marks an empty hand, which must not be given wounds.
        if (kibbix.Breed <= 0) continue;
        any = true;
        // Half of the capacity, so 100 gives 50: hurt enough to heal, but not destroyed.
        kibbix.BodyTable[kHurtPart].Damage =
            static_cast<std::int16_t>(kibbix.BodyTable[kHurtPart].Capacity / 2);
        kibbix.Endurance = static_cast<std::int16_t>(kibbix.EnduranceBase / 2);
        kibbix.Stamina = static_cast<std::int16_t>(kibbix.StaminaBase / 2);
        kibbix.Poison = kHurtPoison;
      }
      return any;
    }
    case StateKind::Bleeding:
      for (KibbixRecord& kibbix : b.Kibbix)
        if (kibbix.Breed > 0) kibbix.Bleeding = kBleeding;
      // Each kibbix present is set bleeding, but the answer depends on the first hand alone.
      return b.Kibbix[1].Breed > 0;
    case StateKind::Aboard:
      if (b.OnShip == kTrue) return false;
      // Being aboard implies owning the ship, so both flags are set together.
      b.HasShip = b.OnShip = kTrue;
      // Raises the level where it is too low for the ship's cell and never lowers a higher one.
      b.MapLevel = std::max(b.MapLevel, kShipMapLevel);
      b.MapName = "World";
      // Stands the breeder on the ship's cell. ApplyToPlace matches this by setting the place to
      // 0, 0, her own cell.
      b.WorldX = b.ShipX, b.WorldY = b.ShipY;
      b.TownX = 0;
      return true;
    case StateKind::Unlucky:
      if (b.Luck <= 0) return false;
      b.Luck = 0;
      return true;
    case StateKind::Skilled: {
      std::int16_t& skill = *SkillOf(b, state.name);
      // Compared for equality, not as a minimum, because the state may ask for 0 as well as 100.
      if (skill == state.number) return false;
      skill = static_cast<std::int16_t>(state.number);
      return true;
    }
    case StateKind::KnownBreed: {
      if (state.name == "ALL") return KnowEveryBreed(b);
      if (KnowsBreed(b, state.number)) return false;
      // The append below writes just the id and a closing bar, such as "12|", so the list must be
      // well formed, with its own closing bar, beforehand.
      MakeBarListSound(b.KnownBreeds);
      b.KnownBreeds.append(std::to_string(state.number)).append("|");
      return true;
    }
    case StateKind::DiceLow:
    case StateKind::DiceHigh:
      return true;  // the run's dice, not the breeder
    case StateKind::Map:
    case StateKind::Zone:
      return true;  // the place moves, the breeder stays as provided
    default:
      // The kinds left over ready the first kibbix for a service.
      return ApplyToFirstKibbix(state, b.Kibbix[1]);
  }
  return false;
}

bool ApplyToFirstKibbix(const DerivedState& state, KibbixRecord& kibbix) {
  // Without a kibbix in the first hand there is nothing to ready.
  if (kibbix.Breed <= 0) return false;
  switch (state.kind) {
    case StateKind::FirstBreed:
      // The number comes from a script line or a name lookup, so it may lie outside the breed ids
      // and is checked before it is stored.
      if (state.number <= 0 || state.number > kBreedCount || kibbix.Breed == state.number)
        return false;
      kibbix.Breed = static_cast<std::int16_t>(state.number);
      return true;
    case StateKind::WornBarding:
      return MakeBarded(kibbix);
    case StateKind::LostOrgan:
      // The organ is chosen by the breed she has now, so one that her body really holds is
      // preferred.
      Destroy(kibbix, PartOfKind(kibbix, IsTransplantableOrgan));
      return true;
    case StateKind::LostLimb:
      Destroy(kibbix, PartOfKind(kibbix, IsLimb));
      return true;
    case StateKind::CrackedShell: {
      // A breed without shell points has no shell to fill, so she becomes the first breed that has
      // one.
      if (GetBreedDetails(kibbix.Breed).OuterHP[part::kShell] == 0) {
        const int id =
            FirstBreedWhere([](const BreedDetails& b) { return b.OuterHP[part::kShell] > 0; });
        if (id == 0) return false;
        kibbix.Breed = static_cast<std::int16_t>(id);
      }
      BodyPart& shell = kibbix.BodyTable[part::kShell];
      if (shell.Capacity <= 0) shell.Capacity = 100;
      // Half damage leaves the shell cracked but not gone: a capacity of 100 gives 50.
      shell.Damage = static_cast<std::int16_t>(shell.Capacity / 2);
      return true;
    }
    case StateKind::Teachable:
      return MakeTeachable(kibbix, state.name);
    case StateKind::TalentReady:
      return MakeTalentReady(kibbix, state.name);
    default:
      return false;
  }
}

bool ApplyToPlace(const DerivedState& state, ContentPlace& place, const WorldCells& world,
                  const std::vector<std::string>& maps) {
  const bool moves = state.kind == StateKind::Map || state.kind == StateKind::Zone;
  // States that do not tie the run to a place fit any place unchanged. Aboard also passes here
  // when the place is already on the world map, and then keeps its cell.
  if (!moves && (state.kind != StateKind::Aboard || place.map == "World")) return true;
  // Cells, characters and encounters run where they stand; items, the
  // scripts run by name and those nothing names may run anywhere.
  using PlaceKind = ContentPlace::Kind;
  if (place.kind != PlaceKind::Item && place.kind != PlaceKind::Unnamed &&
      place.kind != PlaceKind::Required)
    return false;
  if (state.kind == StateKind::Aboard) {
    // At sea, where the ship is: the cell the breeder stands on.
    place.map = "World";
    // Means the breeder's own cell, which ApplyToBreeder has set to the ship's.
    place.x = place.y = 0;
    return true;
  }
  if (state.kind == StateKind::Map) {
    if (state.name == "WORLD") {
      // Already on that map, so the state would add nothing to the plain run.
      if (place.map == "World") return false;
      place.map = "World";
      place.x = kJasperWorldX, place.y = kJasperWorldY;
      return true;
    }
    const auto known = std::find_if(maps.begin(), maps.end(), [&](const std::string& map) {
      return UpperCase(map) == state.name;
    });
    // Rejects a map the content does not have as well as the map the place is already on.
    if (known == maps.end() || UpperCase(place.map) == state.name) return false;
    // Takes the spelling from the list of maps, as the state holds the name in capitals. The cell
    // stays as it was.
    place.map = *known;
    return true;
  }
  // The stored zone, as the test reads it.
  for (int y = 1; y <= kWorldSize; ++y)
    for (int x = 1; x <= kWorldSize; ++x)
      if (world.At(x, y).Zone() == state.number) {
        // The search goes row by row from (1, 1), so the first cell of the zone with the lowest y,
        // then the lowest x, is taken.
        place.map = "World";
        place.x = x, place.y = y, place.zone = state.number;
        return true;
      }
  // No world cell carries the zone, so the place is left as it was.
  return false;
}

}  // namespace kv::inspect
