/*
 * Does the arithmetic between breed ids, stages and lineages, finds an id by name and chooses the
 * name to show. Stages come in threes: id 6 is stage 3, and its lineage starts at 6 - 3 + 1 = 4.
 */
#include "breeds/breed_names.h"

#include "breeds/breed_catalogue.h"
#include "breeds/breed_lookup.h"
#include "records/viduzir_record.h"
#include "util/bar_list.h"
#include "util/number_text.h"
#include "util/numeric.h"

namespace kv {
namespace {

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualInUpperCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

}  // namespace

int BreedStage(int id) {
  return ((id - 1) % 3) + 1;
}

int FirstStageOf(int id) {
  return id - BreedStage(id) + 1;
}

int FirstStageOfLineage(int lineage) {
  return 3 * lineage - 2;
}

int LineageNumber(int id) {
  return static_cast<int>(RoundUpTo(id / 3.0, 1));
}

// Compares with the catalogued name of the first body, not with a completed record, so no "*" has
// been added to it.
int BreedIdByName(std::string_view name) {
  const BreedCatalogue& catalogue = BuiltInBreeds();
  for (int id = 1; id <= kBreedCount; ++id) {
    const CataloguedBreed* breed = catalogue.Find(id);
    if (breed && EqualInUpperCase(breed->bodies.front().Name, name)) return id;
  }
  return kNoBreedId;
}

std::string DisplayBreedName(int id, bool star, bool chrysalis, const ViduzirRecord* breeder) {
  // Tested first, so a chrysalis hides the breed even from a breeder who knows it.
  if (chrysalis) return "CHRYSALIS";
  if (breeder == nullptr) return "UNKNOWN KIBBIX";
  if (!KnowsBreed(*breeder, id)) return "UNKNOWN KIBBIX";
  BreedVariant variant;
  variant.omega = star;
  return GetBreedDetails(id, variant).Name;
}

bool KnowsBreed(const ViduzirRecord& breeder, int id) {
  return BarListHolds(breeder.KnownBreeds, NumberText(id));
}

}  // namespace kv
