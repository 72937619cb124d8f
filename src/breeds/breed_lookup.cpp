/*
 * Completes breed records with their missing parts and hands them out by breed id and variant.
 * CompleteBodies makes four copies of one body, for omega or not and castrated or not, and runs
 * CompleteBody on each. BreedRecord then only selects: the catalogue entry, the body that fits the
 * variant, and one of its four copies. GetBreedDetails takes a copy of that record before it fills
 * in the rarity class, so the prebuilt one stays unchanged.
 */
#include "breeds/breed_lookup.h"

#include <cmath>

#include "breeds/part_types.h"
#include "util/game_error.h"
#include "util/numeric.h"

namespace kv {
namespace {

// The value raised to at least 1 and rounded to a whole number, halves to
// the even neighbour (7.5 gives 8, 10.5 gives 10), as the game converts a
// real into a 16-bit field.
std::int16_t AtLeastOneRounded(double value) {
  const double raised = Clamp(value, 1, kNoBound);
  double whole = std::floor(raised);
  const double fraction = raised - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  // Checked after rounding: 32767.5 becomes 32768 and throws, while 32767.4 still fits.
  if (whole > 32767.0) throw GameError(Failure::Overflow, "hit points above 32767");
  return static_cast<std::int16_t>(whole);
}

template <typename T>
long long Sum(const ByPartType<T>& values) {
  long long sum = 0;
  for (const T& value : values) sum += value;
  return sum;
}

// Works in place, and the order matters: the vital organ step subtracts what lies under the body,
// so the brain, gland and reproductive organ need their points and cover first.
void CompleteBody(BreedDetails& d, bool castrated) {
  using namespace part;
  for (int t = 1; t <= kPartTypes; ++t) {
    if (d.OuterHP[t] > 0 || d.InnerHP[t] > 0) d.Has[t] = true;
  }

  if (!d.Has[kBrain]) {
    d.Has[kBrain] = true;
    const int host = d.Has[kHead] ? kHead : kBody;
    const double share = host == kHead ? 0.3 : 0.1;
    d.InnerHP[kBrain] = AtLeastOneRounded(share * (d.OuterHP[host] + d.InnerHP[host]));
    if (d.Cover[kBrain] == 0) d.Cover[kBrain] = static_cast<std::uint8_t>(host);
  }

  d.Has[kNervousSystem] = true;

  if (!d.Has[kMetamorphicGland] && !castrated) {
    d.Has[kMetamorphicGland] = true;
    d.InnerHP[kMetamorphicGland] = 1;
    d.Cover[kMetamorphicGland] = kBody;
  }

  if (!d.Has[kReproductiveOrgan]) {
    d.Has[kReproductiveOrgan] = true;
    d.InnerHP[kReproductiveOrgan] = 1;
    d.Cover[kReproductiveOrgan] = kBody;
  }

  if (d.InnerHP[kVitalOrgan] == 0) {
    d.Has[kVitalOrgan] = true;
    d.Cover[kVitalOrgan] = kBody;
    // A body with 60 outer and 20 inner points and 10 inner points under it gives 0.9 x 70 = 63.
    // The vital organ is already covered by the body here, but its own points are still 0 and
    // change nothing.
    long long under_body = 0;
    for (int t = 1; t <= kPartTypes; ++t) {
      if (d.Cover[t] == kBody) under_body += d.InnerHP[t];
    }
    d.InnerHP[kVitalOrgan] = AtLeastOneRounded(
        0.9 * static_cast<double>(d.OuterHP[kBody] + d.InnerHP[kBody] - under_body));
  }

  // Counts are summed wide: a part may carry up to 255 eyes, and two such
  // parts overflow a byte.
  if (d.Has[kEye] && !d.NoDefaultEyes && Sum(d.Eyes) == 0) {
    const int bearer = d.Has[kEyeStalk] ? kEyeStalk : d.Has[kHead] ? kHead : kBody;
    d.Eyes[bearer] = 2;
  }
  if (d.Has[kNostril] && Sum(d.Nostrils) == 0) {
    int bearer = kBody;
    for (int type : {kBeak, kTrunk, kHead}) {
      if (d.Has[type]) {
        bearer = type;
        break;
      }
    }
    d.Nostrils[bearer] = 2;
  }
  if (d.Has[kSphincter] && Sum(d.Sphincters) == 0) d.Sphincters[kBody] = 1;
  if (d.Has[kGill] && d.GillsPart == 0) d.GillsPart = kBody;

  // Adds to the value already there, so a second run on the same record would count the points
  // twice.
  d.TotalOuterHP += static_cast<std::int32_t>(Sum(d.OuterHP));
}

}  // namespace

CompletedBodies CompleteBodies(const BreedDetails& body) {
  CompletedBodies completed;
  for (const bool omega : {false, true}) {
    for (const bool castrated : {false, true}) {
      BreedDetails& details = completed.records[omega ? 1 : 0][castrated ? 1 : 0];
      details = body;
      if (omega) details.Name += "*";
      CompleteBody(details, castrated);
    }
  }
  return completed;
}

const BreedDetails& BreedRecord(const BreedCatalogue& catalogue, int id,
                                const BreedVariant& variant) {
  const CataloguedBreed* breed = catalogue.Find(id);
  const CompletedBodies& bodies =
      breed ? breed->completed[breed->BodyIndexFor(variant)] : catalogue.CompletedDefaults();
  return bodies.For(variant);
}

const BreedDetails& BreedRecord(int id, const BreedVariant& variant) {
  return BreedRecord(BuiltInBreeds(), id, variant);
}

BreedDetails GetBreedDetails(const BreedCatalogue& catalogue, int id, const BreedVariant& variant,
                             RarityClasses rarity) {
  BreedDetails details = BreedRecord(catalogue, id, variant);
  // The range of id is tested before the cast and the subtraction, so 0 or a negative id never
  // reaches the table.
  if (id >= 1 && id <= kBreedCount && static_cast<std::size_t>(id) <= rarity.size()) {
    details.Rarity = static_cast<std::uint8_t>(rarity[id - 1]);
  }
  return details;
}

BreedDetails GetBreedDetails(int id, const BreedVariant& variant, RarityClasses rarity) {
  return GetBreedDetails(BuiltInBreeds(), id, variant, rarity);
}

}  // namespace kv
