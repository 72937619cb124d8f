#pragma once

#include "records/kibbix_record.h"
#include "records/one_based_array.h"
#include "records/viduzir_record.h"

namespace kv {

// A breeder (or a character) who carries one kibbix carries it in hand 1:
// when hand 1 is empty (Breed 0 or below) and hand 2 holds a kibbix, hand
// 2's whole record moves up into hand 1 and hand 2 is emptied (its Breed
// set to 0, the rest left as it was). Returns whether a kibbix moved.
bool CloseUpHands(OneBased<KibbixRecord, kHandCount>& hands);

}  // namespace kv
