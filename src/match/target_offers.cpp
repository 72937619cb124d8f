/*
 * Works out what the target selection may offer and how its entries are laid out, reading the
 * breeder slots without changing them. A breeder is offered for having a conscious kibbix, but its
 * kibbix are then listed by body damage, so an unconscious one can still be a target.
 */
#include "match/target_offers.h"

#include <algorithm>
#include <string>

#include "breeds/breed_names.h"
#include "breeds/part_types.h"
#include "model/rules/abilities.h"
#include "model/world_tables/zone_tables.h"
#include "records/truth.h"

namespace kv {

namespace {

constexpr int kEntryStep = 70;          // pixels from one kibbix entry to the next
constexpr int kEntryFrameHeight = 60;   // the highlight frame of an entry
constexpr int kPanelFrameHeight = 156;  // with the state panel, from the first entry
constexpr int kStatePanelHeight = 150;  // the panel itself, from the first entry

const KibbixRecord& KibbixOf(const BreederSlots& slots, int breeder, int hand) {
  return slots[breeder].Kibbix[hand];
}

bool HasFightingKibbix(const ViduzirRecord& breeder) {
  for (int hand = 1; hand <= kHandCount; ++hand) {
    if (IsFighting(breeder.Kibbix[hand])) return true;
  }
  return false;
}

}  // namespace

bool IsFighting(const KibbixRecord& kibbix) {
  return kibbix.InMatch != kFalse && kibbix.ConditionFlags[kUnconscious] == kFalse;
}

// Damage equal to Capacity already counts as down. Consciousness plays no part here.
bool IsStanding(const KibbixRecord& kibbix) {
  const BodyPart& body = kibbix.BodyTable[part::kBody];
  return kibbix.InMatch != kFalse && body.Damage < body.Capacity;
}

std::vector<int> TargetBreeders(const BreederSlots& slots, int acting_breeder) {
  std::vector<int> offered;
  for (int breeder = 1; breeder <= kBreederSlotCount; ++breeder) {
    const ViduzirRecord& record = slots[breeder];
    if (breeder != acting_breeder && record.InMatch != kFalse && HasFightingKibbix(record))
      offered.push_back(breeder);
  }
  // The acting breeder goes last and without any test, so the list is never empty: with 2 acting
  // against 1 and 3 it is 1, 3, 2. NoOtherBreeders relies on this.
  offered.push_back(acting_breeder);
  return offered;
}

bool NoOtherBreeders(const std::vector<int>& offered) {
  return offered.size() <= 1;
}

std::vector<int> TargetKibbix(const BreederSlots& slots, int breeder) {
  std::vector<int> offered;
  for (int hand = 1; hand <= kHandCount; ++hand) {
    if (IsStanding(KibbixOf(slots, breeder, hand))) offered.push_back(hand);
  }
  return offered;
}

EnduranceShown TargetEndurance(const KibbixRecord& kibbix, int zone) {
  const int maximum = MaxEndurance(kibbix, ZoneClimate(zone), false);
  // A maximum below 0 (a wrecked body) shows an empty bar, not a negative one.
  return {std::clamp<int>(kibbix.Endurance, 0, std::max(maximum, 0)), maximum};
}

InjuryView TargetInjuryView(const BreederSlots& slots, int acting_breeder, int breeder, int hand) {
  const KibbixRecord& kibbix = KibbixOf(slots, breeder, hand);
  const bool known = KnowsBreed(slots[acting_breeder], kibbix.Breed);
  const bool own = breeder == acting_breeder;
  const bool injured = HasInjury(kibbix);
  // For an injured kibbix of the breeder's own whose breed it does not know, this gives false,
  // true, true.
  return {known && injured, (known || own) && injured, own};
}

// While Space is held the state panel takes the entries' place. With the second entry highlighted
// the panel starts below the first, which therefore stays visible.
bool EntryHidden(bool space_held, int highlight, int entry) {
  return space_held && !(entry == 1 && highlight == 2);
}

int EntryFrameHeight(bool space_held, int highlight, int entry) {
  // The lower edge stays put whichever entry is highlighted: entry 1 gets 156 pixels, entry 2
  // starts 70 lower and gets 86.
  if (space_held && entry == highlight) return kPanelFrameHeight - kEntryStep * (entry - 1);
  return kEntryFrameHeight;
}

int StatePanelHeight(int entry) {
  // Ends at the same depth for each entry, 150 pixels for the first and 80 for the second, 6 less
  // than the frame around it.
  return kStatePanelHeight - kEntryStep * (entry - 1);
}

}  // namespace kv
