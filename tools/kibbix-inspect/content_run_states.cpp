#include "content_run_states.h"

#include <algorithm>
#include <optional>
#include <set>

#include "breeds/breed_count.h"
#include "breeds/breed_names.h"
#include "breeds/part_types.h"
#include "script/command_line.h"
#include "util/text_edit.h"

namespace kv::inspect {

namespace {

using Kind = DerivedState::Kind;

// The provided breeder's coins: a cash test above them gets a state of its own.
constexpr int kProvidedCoins = 5000;
// The body part a hurt kibbix has half broken (one that every body plan
// has and that heals), and her poison.
constexpr int kHurtPart = part::kBody;
constexpr std::int16_t kHurtPoison = 5;
// The world cell a breeder leaving Jasper stands on.
constexpr int kJasperWorldX = 251, kJasperWorldY = 251;

bool Holds(const std::string& list, const std::string& name) {
  return UpperCase(list).find("|" + name + "|") != std::string::npos;
}

void AddToken(std::string& list, const std::string& name) {
  if (list.empty()) list = "|";
  list += name + "|";
}

// The state one test line calls for, if any.
std::optional<DerivedState> StateOfTest(const CommandLine& line) {
  const std::string& verb = line.verb;
  // A malformed test is content-check's to report; here it reads as far as it goes.
  const std::string first = UpperCase(line.arguments.substr(0, line.arguments.find(',')));
  const int number = WholeNumber(line.arguments);
  if (verb == "IF" || verb == "IFNOT") return DerivedState{Kind::Flag, first, 0};
  if (verb == "IFHAS" || verb == "IFNOTHAS") return DerivedState{Kind::Item, first, 1};
  if (verb == "IFHASITEMS") {
    const int count = WholeNumberAfter(line.arguments, FieldSeparator::FirstComma);
    return DerivedState{Kind::Item, first, std::max(count, 1)};
  }
  if (verb == "IFHASKIB") {
    const int id = BreedIdByName(first);
    if (id == kNoBreedId) return std::nullopt;
    return DerivedState{Kind::Kibbix, "", id};
  }
  if (verb == "IFHASHORSE") return DerivedState{Kind::Horse, "", 0};
  if (verb == "IFHASSHIP") return DerivedState{Kind::Ship, "", 0};
  if (verb == "IFMALE" || verb == "IFFEMALE") return DerivedState{Kind::Male, "", 0};
  if (verb == "IFMAP") return DerivedState{Kind::Map, first, 0};
  if (verb == "IFENVIRONMENT") return DerivedState{Kind::Zone, "", number};
  if (verb == "RENOWN") return DerivedState{Kind::Renown, "", number};
  if (verb == "HEAL" || verb == "SELFHEAL" || verb == "FREEHEAL" || verb == "FIXEDRATEHEAL")
    return DerivedState{Kind::Hurt, "", 0};
  if ((verb == "IFHASCASH" || verb == "@IFHASCASH") && number > kProvidedCoins)
    return DerivedState{Kind::Coins, "", number};
  return std::nullopt;
}

}  // namespace

std::string DerivedState::Label() const {
  switch (kind) {
    case Kind::Flag:
      return "flag " + name;
    case Kind::Item:
      return number > 1 ? std::to_string(number) + " x " + name : "holding " + name;
    case Kind::Ship:
      return "with a ship";
    case Kind::Horse:
      return "with a horse";
    case Kind::Male:
      return "a male breeder";
    case Kind::Map:
      return "on map " + name;
    case Kind::Zone:
      return "in zone " + std::to_string(number);
    case Kind::Renown:
      return "renown " + std::to_string(number);
    case Kind::Coins:
      return std::to_string(number) + " coins";
    case Kind::Kibbix:
      return "a kibbix of breed " + std::to_string(number);
    case Kind::Hurt:
      return "kibbix hurt, tired and poisoned";
  }
  return "";
}

std::vector<DerivedState> StatesOfTests(const std::vector<std::string>& lines) {
  std::set<DerivedState> states;
  for (const std::string& raw : lines)
    if (const auto state = StateOfTest(SplitCommandLine(raw))) states.insert(*state);
  return {states.begin(), states.end()};
}

bool ApplyToBreeder(const DerivedState& state, ViduzirRecord& b) {
  switch (state.kind) {
    case Kind::Flag:
      if (Holds(b.Flags, state.name)) return false;
      AddToken(b.Flags, state.name);
      return true;
    case Kind::Item: {
      const auto held = CountOccurrences(UpperCase(b.InventoryList), "|" + state.name + "|", false);
      if (held >= state.number) return false;
      for (int k = held; k < state.number; ++k) AddToken(b.InventoryList, state.name);
      return true;
    }
    case Kind::Ship:
      if (b.HasShip == kTrue) return false;
      b.HasShip = kTrue;
      return true;
    case Kind::Horse:
      if (b.HasHorse == kTrue) return false;
      b.HasHorse = kTrue;
      return true;
    case Kind::Male:
      if (b.Portrait % 2 == 0) return false;
      ++b.Portrait;
      return true;
    case Kind::Renown:
      if (b.Renown >= state.number) return false;
      b.Renown = static_cast<std::int16_t>(state.number);
      return true;
    case Kind::Coins:
      if (b.Coins >= state.number) return false;
      b.Coins = state.number;
      return true;
    case Kind::Kibbix:
      b.Kibbix[kHandCount].Breed = static_cast<std::int16_t>(state.number);
      return true;
    case Kind::Hurt: {
      bool any = false;
      for (int hand = 1; hand <= kHandCount; ++hand) {
        KibbixRecord& kibbix = b.Kibbix[hand];
        if (kibbix.Breed <= 0) continue;
        any = true;
        kibbix.BodyTable[kHurtPart].Damage =
            static_cast<std::int16_t>(kibbix.BodyTable[kHurtPart].Capacity / 2);
        kibbix.Endurance = static_cast<std::int16_t>(kibbix.EnduranceBase / 2);
        kibbix.Stamina = static_cast<std::int16_t>(kibbix.StaminaBase / 2);
        kibbix.Poison = kHurtPoison;
      }
      return any;
    }
    case Kind::Map:
    case Kind::Zone:
      return true;  // the place moves, the breeder stays as provided
  }
  return false;
}

bool ApplyToPlace(const DerivedState& state, ContentPlace& place, const WorldCells& world,
                  const std::vector<std::string>& maps) {
  if (state.kind != Kind::Map && state.kind != Kind::Zone) return true;
  // Cells, characters and encounters run where they stand; items, the
  // scripts run by name and those nothing names may run anywhere.
  using PlaceKind = ContentPlace::Kind;
  if (place.kind != PlaceKind::Item && place.kind != PlaceKind::Unnamed &&
      place.kind != PlaceKind::Required)
    return false;
  if (state.kind == Kind::Map) {
    if (state.name == "WORLD") {
      if (place.map == "World") return false;
      place.map = "World";
      place.x = kJasperWorldX, place.y = kJasperWorldY;
      return true;
    }
    const auto known = std::find_if(maps.begin(), maps.end(), [&](const std::string& map) {
      return UpperCase(map) == state.name;
    });
    if (known == maps.end() || UpperCase(place.map) == state.name) return false;
    place.map = *known;
    return true;
  }
  // The stored zone, as the test reads it.
  for (int y = 1; y <= kWorldSize; ++y)
    for (int x = 1; x <= kWorldSize; ++x)
      if (world.At(x, y).Zone() == state.number) {
        place.map = "World";
        place.x = x, place.y = y, place.zone = state.number;
        return true;
      }
  return false;
}

}  // namespace kv::inspect
