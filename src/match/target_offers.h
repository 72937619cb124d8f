#pragma once

#include <vector>

#include "model/model_state.h"
#include "records/kibbix_record.h"

namespace kv {

// Which fighters the player's target selection offers, and what it shows
// of each. Only answers; the screen draws and reads the keys.

// Fielded and conscious: its breeder is still in the fight.
bool IsFighting(const KibbixRecord& kibbix);
// Fielded with its body whole, conscious or not: it can still be struck.
bool IsStanding(const KibbixRecord& kibbix);

// The breeder slots offered, in slot order: every other breeder in the
// match with a fighting kibbix, then the acting breeder last, so that its
// partner (or the actor itself, which the checks refuse) can be chosen.
std::vector<int> TargetBreeders(const BreederSlots& slots, int acting_breeder);
// Whether no breeder but the acting one is left to aim at, which ends the
// match with the acting breeder the winner.
bool NoOtherBreeders(const std::vector<int>& offered);

// The kibbix slots 1..2 of the breeder that stand, in slot order.
std::vector<int> TargetKibbix(const BreederSlots& slots, int breeder);

// A target's Endurance bar: its Endurance clamped to 0..its maximum in the
// zone, and that maximum.
struct EnduranceShown {
  int bar = 0;
  int maximum = 0;
};
EnduranceShown TargetEndurance(const KibbixRecord& kibbix, int zone);

// The injuries view of a listed kibbix: open only for the actor's own side
// or a breed the actor knows, and only while injured; the treatment only
// for the actor's own.
struct InjuryView {
  bool offered = false;  // the help line names the key
  bool opens = false;    // the key opens the view
  bool details = false;
};
InjuryView TargetInjuryView(const BreederSlots& slots, int acting_breeder, int breeder, int hand);

// Holding Space shows the highlighted entry's state in a panel that covers
// the entries below it; only the first entry stays in sight, while the
// second is highlighted.
bool EntryHidden(bool space_held, int highlight, int entry);
// The height of the highlighted entry's frame: grown over the state panel
// while Space is held.
int EntryFrameHeight(bool space_held, int highlight, int entry);
// The height of that state panel.
int StatePanelHeight(int entry);

}  // namespace kv
