#pragma once

#include <vector>

namespace kv {

// The cursor of the player's target selection and what each key does to
// it; the screen plays the sounds and runs the checks the step asks for.

enum class TargetList { kBreeders, kKibbix };

struct TargetCursor {
  TargetList active = TargetList::kBreeders;
  int highlight = 1;       // entry in the active list, from 1
  int chosen_breeder = 0;  // breeder slot, once picked
  int chosen_kibbix = 0;   // kibbix slot, once picked
  int remembered = 1;      // the breeder list's highlight when a breeder was picked
};

enum class TargetKey { kUp, kDown, kEnter, kEscape, kInjuries };

enum class TargetStep {
  kNothing,
  kMoved,           // the highlight stepped (or stayed at the end): the move sound
  kBreederChosen,   // the kibbix list opened: splut
  kKibbixChosen,    // run the target checks on the chosen kibbix
  kBackToMenu,      // speak; the command menu starts the turn again
  kBackToBreeders,  // speak
  kInjuriesWanted,  // the screen opens the view when the kibbix allows it
};

// One key on the cursor, given the entries the lists hold this frame
// (breeder slots, then the chosen breeder's kibbix slots).
TargetStep StepTargetKey(TargetCursor& cursor, TargetKey key, const std::vector<int>& breeders,
                         const std::vector<int>& kibbix);

// After the aiming prompt sends the player back: the kibbix list stays
// active with the highlight on the remembered breeder position, which may
// lie past its last entry; Enter there keeps the kibbix chosen before.
void ReturnFromAiming(TargetCursor& cursor);

}  // namespace kv
