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
  enum class Kind {
    Flag,
    Item,
    Ship,
    Horse,
    Male,
    Map,
    Zone,
    Renown,
    Coins,
    Kibbix,
    Hurt,
    // The kibbix a service needs to go on rather than end the file.
    FirstBreed,    // the first kibbix of this breed (barding for it)
    WornBarding,   // barding worn and damaged
    LostOrgan,     // a transplantable organ destroyed
    LostLimb,      // a limb destroyed
    CrackedShell,  // a breed with a shell, the shell cracked
    Bleeding,
    Teachable,    // a breed that may learn the move, with free move slots
    TalentReady,  // a move in a slot that allows the talent
    Aboard,       // on the ship at sea
    Unlucky,      // no luck left: the next LUCK fails
    DiceLow,      // the run's first rule draws forced to their lowest faces
    DiceHigh,     // and to their highest
    Skilled,      // the breeder's skill the test rolls against at 100
    KnownBreed,   // the breed in the breeder's book
  };
  Kind kind = Kind::Flag;
  std::string name;  // flag, item, map, move or talent name, in capitals
  int number = 0;    // items held, zone, renown, coins or breed id

  std::string Label() const;
  // -1 when the state forces the first rule draw low, 1 high, else 0.
  int ForcedFace() const;
  // Whether the state readies the first kibbix for a service.
  bool ServesKibbix() const { return kind >= Kind::FirstBreed && kind <= Kind::TalentReady; }
  auto operator<=>(const DerivedState&) const = default;
};

// The states the test lines among these script lines call for (IF, IFNOT,
// IFHAS, IFNOTHAS, IFHASITEMS, IFHASKIB, IFHASHORSE, IFHASSHIP, IFMALE,
// IFFEMALE, IFONSHIP, IFMAP, IFENVIRONMENT, RENOWN, IFHASCASH, CHANCE, LUCK)
// and the services that end the file without a kibbix to work on (the
// healing lines: kibbix hurt or bleeding; ARMOUR, REPAIRARMOUR, TRANSPLANT,
// SETLIMB, FILLER, TEACH, TEACHTALENT), each once, in a fixed order.
std::vector<DerivedState> StatesOfTests(const std::vector<std::string>& lines);

// Sets the state on the breeder; false when the breeder already stands so
// (nothing to run apart) or the state needs a place the run cannot take.
bool ApplyToBreeder(const DerivedState& state, ViduzirRecord& breeder);

// Moves the place where the state needs it (a map the test names, a world
// cell of the zone it names, the sea for a breeder aboard, with x and y 0
// for her own cell); false when the place is bound to its own cell or map,
// or no such cell or map exists.
bool ApplyToPlace(const DerivedState& state, ContentPlace& place, const WorldCells& world,
                  const std::vector<std::string>& maps);

}  // namespace kv::inspect
