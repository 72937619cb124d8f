#pragma once

#include "breeds/breed_details.h"
#include "records/kibbix_record.h"

namespace kv {

// A fighter as a procedure of the engine sees it: its working copy, the
// breed record built for it, and where it stands in the match.
struct FighterView {
  const KibbixRecord& kibbix;
  const BreedDetails& breed;
  int breeder = 0;
  int hand = 0;
};

}  // namespace kv
