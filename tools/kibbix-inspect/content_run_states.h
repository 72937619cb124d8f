#pragma once

#include <compare>
#include <string>
#include <vector>

#include "content_run_places.h"
#include "model/world_tables/map_grid.h"
#include "records/viduzir_record.h"

namespace kv::inspect {

// A breeder state the content run derives from a test its scripts make:
// the provided breeder with the one thing set that turns the test, so that
// the branch behind it runs too.
struct DerivedState {
  enum class Kind { Flag, Item, Ship, Horse, Male, Map, Zone, Renown, Coins, Kibbix, Hurt };
  Kind kind = Kind::Flag;
  std::string name;  // flag, item or map name, in capitals
  int number = 0;    // items held, zone, renown, coins or breed id

  std::string Label() const;
  auto operator<=>(const DerivedState&) const = default;
};

// The states the test lines among these script lines call for (IF, IFNOT,
// IFHAS, IFNOTHAS, IFHASITEMS, IFHASKIB, IFHASHORSE, IFHASSHIP, IFMALE,
// IFFEMALE, IFMAP, IFENVIRONMENT, RENOWN, IFHASCASH) and the healing lines
// (HEAL, SELFHEAL, FREEHEAL, FIXEDRATEHEAL: kibbix hurt, without which they
// end the talk), each once, in a fixed order.
std::vector<DerivedState> StatesOfTests(const std::vector<std::string>& lines);

// Sets the state on the breeder; false when the breeder already stands so
// (nothing to run apart) or the state needs a place the run cannot take.
bool ApplyToBreeder(const DerivedState& state, ViduzirRecord& breeder);

// Moves the place where the state needs it (a map the test names, a world
// cell of the zone it names); false when the place is bound to its own
// cell or map, or no such cell or map exists.
bool ApplyToPlace(const DerivedState& state, ContentPlace& place, const WorldCells& world,
                  const std::vector<std::string>& maps);

}  // namespace kv::inspect
