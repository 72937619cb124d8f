/*
 * Turns a breeder's part of the kennel into sorted list rows and prices the handling of one
 * kibbix. BuildKennelList filters the entries by owner, numbers them in file order, and only then
 * sorts, so a row's position survives any sort. NextSort supplies the sort that the builder takes,
 * and nothing is kept between calls.
 */
#include "screens/kennel_club_list.h"

#include <algorithm>

#include "breeds/breed_names.h"
#include "model/files/kennel.h"
#include "records/viduzir_record.h"
#include "util/data_path.h"
#include "util/numeric.h"

namespace kv {

namespace {

constexpr const char* kSortKeyNames[kSortKeyCount] = {"Order", "Prowess", "Name", "Breed"};

// Ascending order; a tie on the text goes to the stronger kibbix first.
bool Before(int key, const KennelRow& a, const KennelRow& b) {
  switch (key) {
    case kSortByProwess:
      return a.prowess < b.prowess;
    case kSortByName:
      return a.name != b.name ? a.name < b.name : a.prowess > b.prowess;
    case kSortByBreed:
      return a.breed_name != b.breed_name ? a.breed_name < b.breed_name : a.prowess > b.prowess;
    // Sorting by Order, or by an unknown key, calls every pair equal, so the stable sort leaves
    // the rows in file order.
    default:
      return false;
  }
}

}  // namespace

const char* SortKeyName(int key) {
  // The clamp keeps the index inside the table: key 0 reads as "Order" and key 9 as "Breed".
  return kSortKeyNames[Clamp(key, 1, kSortKeyCount) - 1];
}

KennelSort NextSort(const KennelSort& sort) {
  const int key = sort.key >= kSortKeyCount ? kSortByOrder : sort.key + 1;
  return {.key = key, .direction = key == kSortByOrder ? kDescending : kAscending};
}

std::vector<KennelRow> BuildKennelList(const KennelContents& kennel, int owner,
                                       const KennelSort& sort, const ViduzirRecord& breeder) {
  std::vector<KennelRow> rows;
  for (const KennelEntry& entry : kennel.entries) {
    if (entry.owner != owner) continue;
    const KibbixRecord& k = entry.kibbix;
    // The size is read before the row is added and counts this owner's rows only, so the first
    // match gets position 1.
    rows.push_back({.name = k.Name,
                    .breed = k.Breed,
                    .breed_name = DisplayBreedName(k.Breed, k.Omega != 0, false, &breeder),
                    .prowess = k.Prowess,
                    .position = static_cast<int>(rows.size()) + 1});
  }
  // The ascending order, stable, is the file order among ties; descending
  // is exactly its reverse.
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const KennelRow& a, const KennelRow& b) { return Before(sort.key, a, b); });
  if (sort.direction == kDescending) std::reverse(rows.begin(), rows.end());
  return rows;
}

std::vector<KennelRow> BuildKennelList(const DataFolder& data, int owner, const KennelSort& sort,
                                       const ViduzirRecord& breeder) {
  return BuildKennelList(LoadKennel(data), owner, sort, breeder);
}

std::int32_t KennelCharge(int prowess, int rarity_class) {
  // Prowess 40 at class 1 gives 1.33, which rounds up to 2 and costs 20. Regrouping the factors
  // could change the last bit and so the charge.
  const double c = static_cast<double>(prowess) / 10.0 / 3.0 * static_cast<double>(rarity_class);
  return static_cast<std::int32_t>(10 * RoundUpTo(c, 1));
}

}  // namespace kv
