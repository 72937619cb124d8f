#pragma once

#include <string>
#include <vector>

#include "breeds/breed_catalogue.h"
#include "breeds/breed_details.h"
#include "breeds/breed_variant.h"

namespace kv {

// The record in a stable plain-text form, one line each: "Field = value"
// for every single-valued field and move list; "skill <n> rating=.. factor=..
// chains=(..)" for every skill the breed has something in; "part <type>
// <word> outer=.. inner=.. cover=.. count=.. ..." for every part type the
// breed has or stores hit points, a cover or counts for.
std::vector<std::string> BreedDetailsLines(const BreedDetails& details);
std::string PrintBreedDetails(const BreedDetails& details);

// The variant as the inspection tool's options: "--omega --tucked-up
// --withdrawn --prone --castrated --barding <n>", those that are set.
std::string VariantOptions(const BreedVariant& variant);

// For each variant branch of the breed, in order, the first kibbix variant
// (fewest flags first) that selects it; a branch no kibbix reaches has none.
std::vector<BreedVariant> VariantsSelectingBranches(const CataloguedBreed& breed);

// Every breed of ids first..last that the catalogue has: the full record of
// its plain body, then for each branch, for an Omega and for a castrated
// kibbix the lines that differ from it ("- <key>" for a line that goes).
std::string DumpBreeds(const BreedCatalogue& catalogue, int first, int last);

}  // namespace kv
