/*
 * Keeps hand 1 filled first, judging each hand by its Breed alone.
 */
#include "model/rules/hands.h"

namespace kv {

bool CloseUpHands(OneBased<KibbixRecord, kHandCount>& hands) {
  if (hands[1].Breed > 0 || hands[2].Breed <= 0) return false;
  hands[1] = hands[2];
  hands[2].Breed = 0;
  return true;
}

}  // namespace kv
