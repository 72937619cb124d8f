#pragma once

#include <string>

#include "breeds/breed_details.h"
#include "records/viduzir_record.h"

namespace kv {

struct DefenceBlow {
  int part = 0;    // the body-part type struck; 0 for a body without outer hit points
  int damage = 0;  // the wild kibbix's skill-adjusted Strength
};

// The wild kibbix's blow on the breeder's kibbix in hand `victim` (1 or 2),
// in the breeder record: Endurance and the part's damage fall, its first
// aid is forgotten, and a kibbix killed by it leaves the hand (hand 2 moves
// up into hand 1). Returns the text told, ending in two line breaks.
std::string ApplyDefenceBlow(ViduzirRecord& breeder, int victim, const BreedDetails& victim_details,
                             const DefenceBlow& blow);

}  // namespace kv
