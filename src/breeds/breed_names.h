#pragma once

#include <string>
#include <string_view>

namespace kv {

struct ViduzirRecord;

inline constexpr int kLineageCount = 87;

// The stage 1..3 of a breed within its lineage ("Instar"): ((id - 1) mod 3)
// + 1, the remainder keeping the sign of id - 1 (id 0 gives 0).
int BreedStage(int id);

// The first stage of the breed's lineage: the id of stage 1 (ids 1 to 3
// give 1, 4 to 6 give 4).
int FirstStageOf(int id);

// The first stage of a lineage 1..87: 3 x lineage - 2.
int FirstStageOfLineage(int lineage);

// The lineage 1..87 of a breed: id / 3 rounded up (ids 1 to 3 give 1).
int LineageNumber(int id);

// The lowest breed id 1..261 whose name equals the given one in upper case,
// character for character (no trimming); kNoBreedId (262) when none does.
// Ids without data never match, not even an empty name.
int BreedIdByName(std::string_view name);

// The name the player is shown for a breed: "CHRYSALIS" for a kibbix in its
// chrysalis; the breed's name (with "*" when star is set) when the breeder
// has identified the breed ("|id|" in its KnownBreeds); "UNKNOWN KIBBIX"
// otherwise, and also when no breeder is in play (breeder nullptr).
std::string DisplayBreedName(int id, bool star, bool chrysalis, const ViduzirRecord* breeder);

// Whether the breeder has identified the breed: "|id|" in its KnownBreeds.
bool KnowsBreed(const ViduzirRecord& breeder, int id);

}  // namespace kv
