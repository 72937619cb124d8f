/*
 * Works out the percentages of a catching attempt from the breeder, the wild kibbix and its breed.
 * BaseCatchChances gives the figures before a net is chosen, NetAdjustedChances shifts them for
 * one kind of net, and CatchAndTameFigure joins catching and taming into a single number. The item
 * and flag checks put the bar list in upper case first, so the entries and stems passed to them
 * must already be upper case.
 */
#include "world/catch_chances.h"

#include <algorithm>
#include <cmath>

#include "breeds/breed_names.h"
#include "breeds/skill_ids.h"
#include "util/bar_list.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

namespace {

// Clamping comes before rounding, so an extreme value never reaches the conversion to int.
int Clamped(double value, int low, int high) {
  return static_cast<int>(
      NearestWhole(std::clamp(value, static_cast<double>(low), static_cast<double>(high))));
}

constexpr std::string_view kPouchStem = "POUCHOFKIBNIP";

// The first entry of the list that starts with the stem; "" for none.
std::string EntryStartingWith(std::string_view list, std::string_view stem) {
  // The comparison minds letter case, so callers pass a list already in upper case. The entry is
  // returned as a copy because that list may be a temporary.
  BarListWalk walk(list);
  for (std::string_view entry; walk.Next(entry);) {
    if (entry.starts_with(stem)) return std::string(entry);
  }
  return "";
}

// The neutral value is 1.0, so factors that do not apply drop out of the products.
double FactorIf(bool condition, double factor) {
  return condition ? factor : 1.0;
}

int Rating(const BreedDetails& details, int skill) {
  return details.SkillRating[skill];
}

}  // namespace

bool ListHoldsEntry(std::string_view list, std::string_view upper_entry) {
  return BarListHolds(UpperCase(list), upper_entry);
}

bool ListHoldsEntryStartingWith(std::string_view list, std::string_view upper_stem) {
  return !EntryStartingWith(UpperCase(list), upper_stem).empty();
}

bool HasKibnipPouch(const ViduzirRecord& breeder) {
  return ListHoldsEntryStartingWith(breeder.InventoryList, kPouchStem);
}

PouchUnit HeldPouch(std::string_view inventory) {
  const std::string upper = UpperCase(inventory);
  // Counted names are tried before the general stem, lowest first: with units 1 and 3 both held,
  // unit 1 is returned, whatever their order in the list.
  for (int n = 1; n <= 3; ++n) {
    const std::string item = std::string(kPouchStem) + std::to_string(n);
    if (BarListHolds(upper, item)) return {item, n};
  }
  const std::string other = EntryStartingWith(upper, kPouchStem);
  if (other.empty()) return {};
  return {other, 4};
}

CatchChances BaseCatchChances(const ViduzirRecord& breeder, const KibbixRecord& wild,
                              const BreedDetails& details) {
  const bool on_ship = UpperCase(breeder.MapName) == "WORLD" && breeder.OnShip != kFalse;
  // Aboard ship, a Seafaring of 50 halves the Catching term; elsewhere Seafaring plays no part.
  const double ship = FactorIf(on_ship, breeder.Seafaring / 100.0);
  const double injured = FactorIf(ListHoldsEntry(breeder.Flags, "INJURED"), 0.3);
  const double known = FactorIf(KnowsBreed(breeder, wild.Breed), 1.1);
  const double pouch = FactorIf(HasKibnipPouch(breeder), 1.1);
  // This multiplies the kibbix's side of the sum, so it lowers the chance to catch.
  const double water = FactorIf(details.Aquatic || details.Slippery, 1.1);
  const double pendant = FactorIf(ListHoldsEntry(breeder.Flags, "WEARING_HYPNOTICPENDANT"), 1.1);
  const double dangerous = FactorIf(details.Dangerous, 1.1);

  CatchChances c;
  // Example: Catching 60 with only the known factor gives 66 + 50 = 116. Agility 90 and a flight
  // rating of 5 take off 60 * 1.1 = 66, leaving 50.
  c.catch_chance =
      Clamped(breeder.Catching * ship * injured * known * pouch + 50 -
                  (wild.Agility / 1.5) * water * (1 + 0.02 * Rating(details, kFlightSkill)),
              3, 96);
  // The known factor enters twice, as the game always had it.
  c.tame_chance = Clamped(breeder.Taming * breeder.Bravado / 100.0 * known * pendant * known + 50 -
                              (wild.Prowess / 1.8) * dangerous,
                          3, 96);
  // The kScytheClawsSkill rating adds nothing itself; it only switches on a multiplier for the
  // kScytheClawSkill rating.
  const double g =
      Rating(details, kScytheClawsSkill) > 0 ? 2.0 * details.StrikeFactor[kScytheClawsSkill] : 1.0;
  // Example: claw 3, teeth 4, no scythe ratings and Strength 300 give 7 * 2 + 5 = 19.
  c.break_chance = Clamped((g * Rating(details, kScytheClawSkill) + Rating(details, kClawSkill) +
                            Rating(details, kTeethSkill)) *
                                   2 +
                               wild.Strength / 60.0,
                           3, 96);
  // The lower limit is 0 here, so a breed with neither fire skill never burns a net.
  c.fire_chance = Clamped(
      (Rating(details, kPyropsionicSkill) + Rating(details, kFireBreathingSkill)) * 3.0, 0, 96);
  return c;
}

const std::vector<NetKindRow>& NetKindTable() {
  static const std::vector<NetKindRow> table = {
      {NetKind::kRegular, "NET_REGULAR", "Regular Net"},
      {NetKind::kStrong, "NET_STRONG", "Strong Net"},
      {NetKind::kGossamer, "NET_GOSSAMER", "Gossamer Net"},
      {NetKind::kAqua, "NET_AQUA", "Aqua Net"},
      {NetKind::kFire, "NET_FIRE", "Fireproof Net"},
      {NetKind::kPsychic, "NET_PSYCHIC", "Psychic Net"},
  };
  return table;
}

std::vector<NetKindRow> OwnedNets(std::string_view inventory) {
  std::vector<NetKindRow> owned;
  // Walking the table and not the inventory gives menu order and lists each kind once.
  for (const NetKindRow& row : NetKindTable())
    if (ListHoldsEntry(inventory, row.item)) owned.push_back(row);
  return owned;
}

CatchChances NetAdjustedChances(const CatchChances& base, NetKind net,
                                const BreedDetails& details) {
  int catch_delta = 0;
  int break_delta = 0;
  int fire = base.fire_chance;
  switch (net) {
    case NetKind::kStrong:
      catch_delta = -5;
      break_delta = -20;
      break;
    case NetKind::kGossamer:
      // The condition covers both tests: 15 for a flight rating or a Flyer, 5 otherwise.
      catch_delta = Rating(details, kFlightSkill) >= 1 || details.Flyer ? 15 : 5;
      break_delta = 10;
      break;
    case NetKind::kAqua:
      catch_delta = details.Aquatic || details.Slippery ? 10 : 0;
      break_delta = 5;
      break;
    case NetKind::kFire:
      break_delta = 5;
      fire = 0;
      break;
    case NetKind::kPsychic:
      catch_delta = Rating(details, kTelepathySkill) >= 1 ? 10 : 0;
      break_delta = 5;
      break;
    case NetKind::kRegular:
    case NetKind::kNone:
      break;
  }
  // The shifts can leave the range: a base catch of 94 with +10 returns to 96, and a base break of
  // 10 with -20 to 3.
  return {.catch_chance = std::clamp(base.catch_chance + catch_delta, 3, 96),
          .break_chance = std::clamp(base.break_chance + break_delta, 3, 96),
          .fire_chance = std::clamp(fire, 0, 96),
          .tame_chance = std::clamp(base.tame_chance, 3, 96)};
}

// Adding 99 before the division rounds up: 33 and 33 give (1089 + 99) / 100 = 11.
int CatchAndTameFigure(const CatchChances& base) {
  // In whole numbers, so that 96 and 50 give 48 and not 49 by a binary fraction.
  return (base.catch_chance * base.tame_chance + 99) / 100;
}

}  // namespace kv
