#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/files/kennel_file.h"

namespace kv {

class DataFolder;
struct ViduzirRecord;

// One kennelled kibbix of the breeder as the kennel club lists it.
struct KennelRow {
  std::string name;
  int breed = 0;
  std::string breed_name;  // as DisplayBreedName gives it to this breeder
  int prowess = 0;
  int position = 0;  // the owner's n-th entry of the kennel file, from 1
};

inline constexpr int kSortByOrder = 1;
inline constexpr int kSortByProwess = 2;
inline constexpr int kSortByName = 3;
inline constexpr int kSortByBreed = 4;
inline constexpr int kSortKeyCount = 4;
inline constexpr int kAscending = 1;
inline constexpr int kDescending = 2;

struct KennelSort {
  int key = kSortByOrder;
  int direction = kDescending;
};

// The sort key's name as the help line shows it ("Order", "Prowess", "Name",
// "Breed").
const char* SortKeyName(int key);
// TAB: the next key, "Order" descending and the others ascending.
KennelSort NextSort(const KennelSort& sort);

// The owner's kennelled kibbix, sorted. Texts compare by character code
// (lower-case names after every upper-case one); names or breeds that tie
// go by Prowess, the stronger first ascending; rows that still tie keep the
// file order ascending. Descending is the ascending order reversed.
std::vector<KennelRow> BuildKennelList(const KennelContents& kennel, int owner,
                                       const KennelSort& sort, const ViduzirRecord& breeder);
// The same from the kennel file.
std::vector<KennelRow> BuildKennelList(const DataFolder& data, int owner, const KennelSort& sort,
                                       const ViduzirRecord& breeder);

// The handling charge: ten coins for each started unit of Prowess / 10 / 3
// times the breed's rarity class, in double precision in that order (so
// Prowess 21 at class 10 costs 80: 7.000000000000001 rounds up).
std::int32_t KennelCharge(int prowess, int rarity_class);

}  // namespace kv
