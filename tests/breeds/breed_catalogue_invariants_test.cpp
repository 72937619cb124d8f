/*
 * Checks rules that hold across the whole breed catalogue, whatever the values of a single breed.
 * Some tests walk the catalogue entries by id; the two on ratings and body parts go through
 * ForEveryBody, which builds the plain record and one record for each branch of a breed and hands
 * them to a check. Together they guard ids, names, branches, ratings, move lists, part chains and
 * covers, so a slip in the data shows up with the breed and variant it belongs to.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "breeds/breed_catalogue.h"
#include "breeds/breed_lookup.h"
#include "breeds/breed_names.h"
#include "breeds/breed_printer.h"
#include "breeds/part_types.h"
#include "breeds/skill_of_move.h"

namespace kv {
namespace {

// Every body of every breed: the plain one, then the one each branch gives.
template <typename Check>
void ForEveryBody(Check check) {
  const BreedCatalogue& catalogue = BuiltInBreeds();
  for (int id = 1; id <= kBreedCount; ++id) {
    const CataloguedBreed* breed = catalogue.Find(id);
    // A missing id is skipped here because EveryIdHasItsBreedAndEveryLineageItsFirstStage already
    // reports it.
    if (breed == nullptr) continue;
    std::vector<BreedVariant> variants = VariantsSelectingBranches(*breed);
    variants.insert(variants.begin(), BreedVariant{});
    for (const BreedVariant& variant : variants) {
      SCOPED_TRACE(::testing::Message() << "breed " << id << " " << VariantOptions(variant));
      check(id, GetBreedDetails(catalogue, id, variant));
    }
  }
}

// Type 0 means no part. Any other number needs a word in the part table, so a mistyped number
// fails.
bool IsPartTypeOrNone(int type) {
  return type == 0 || !PartWord(type).empty();
}

TEST(BreedCatalogueTest, EveryIdHasItsBreedAndEveryLineageItsFirstStage) {
  EXPECT_EQ(kBreedCount, 261);
  int first_stages = 0;
  for (int id = 1; id <= kBreedCount; ++id) {
    if (BuiltInBreeds().Find(id) == nullptr) {
      ADD_FAILURE() << "no breed " << id;
      continue;
    }
    // With three breeds to a lineage, 261 breeds make 87 first stages.
    if (BreedStage(id) == 1) ++first_stages;
  }
  EXPECT_EQ(first_stages, 87);
}

// The breeds whose record depends on the kibbix (tucked up, withdrawn, prone
// or barding), and no others.
TEST(BreedCatalogueTest, OnlyTheListedBreedsDependOnTheKibbix) {
  // The ids from 181 up must agree with the withdrawn and prone sets in
  // EachBreedReadsOnlyItsOwnKibbixState; a breed that gains or loses a branch changes both places.
  const std::set<int> expected = {4,   10,  11,  22,  23,  24,  25,  28,  29,  30,  49,
                                  50,  51,  82,  83,  109, 110, 111, 157, 158, 159, 163,
                                  164, 165, 178, 179, 180, 200, 201, 217, 218, 219, 223,
                                  224, 225, 232, 233, 234, 238, 239, 240, 253, 254, 255};
  std::set<int> depending;
  for (int id = 1; id <= kBreedCount; ++id) {
    const BreedDetails plain = GetBreedDetails(id);
    // The three flags count through the bits of 0 to 7, so 5 is tucked up and prone together. With
    // four barding values that makes 32 variants for each breed, and combinations are covered as
    // well as single states.
    for (int flags = 0; flags < 8; ++flags) {
      for (int barding = 0; barding <= 3; ++barding) {
        BreedVariant variant;
        variant.tucked_up = (flags & 1) != 0;
        variant.withdrawn = (flags & 2) != 0;
        variant.prone = (flags & 4) != 0;
        variant.barding = barding;
        if (GetBreedDetails(id, variant) != plain) depending.insert(id);
      }
    }
  }
  EXPECT_EQ(depending, expected);
}

TEST(BreedCatalogueTest, NamesAreUniqueUpperCaseAndFoundByName) {
  std::set<std::string> names;
  for (int id = 1; id <= kBreedCount; ++id) {
    const CataloguedBreed* breed = BuiltInBreeds().Find(id);
    if (breed == nullptr) continue;
    const std::string& name = breed->bodies.front().Name;
    EXPECT_FALSE(name.empty()) << id;
    // Each character must be a capital letter, so blanks, digits and hyphens fail too. The cast is
    // needed because isupper is undefined for a negative char.
    for (char c : name) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c))) << name;
    EXPECT_TRUE(names.insert(name).second) << "name given twice: " << name;
    EXPECT_EQ(BreedIdByName(name), id) << name;
    EXPECT_FALSE(breed->bodies.front().DesignerCredit.empty()) << name;
  }
}

TEST(BreedCatalogueTest, EveryBranchIsReachable) {
  for (int id = 1; id <= kBreedCount; ++id) {
    const CataloguedBreed* breed = BuiltInBreeds().Find(id);
    if (breed == nullptr) continue;
    // The sizes agree only when the search found a variant for each condition; a branch that no
    // kibbix state selects would leave it short.
    EXPECT_EQ(VariantsSelectingBranches(*breed).size(), breed->conditions.size()) << "breed " << id;
  }
}

TEST(BreedCatalogueTest, RatingsMovesAndChainsAreWellFormed) {
  std::set<std::string_view> known_moves;
  for (const MoveSkill& entry : SkillOfMoveTable()) known_moves.insert(entry.move);
  ForEveryBody([&](int, const BreedDetails& d) {
    for (int rating : {d.StrengthRating, d.PowerRating, d.PsycheRating, d.EnduranceRating,
                       d.StaminaRating, d.AgilityRating, d.GroundBalance, d.AirBalance}) {
      EXPECT_TRUE(rating >= 0 && rating <= 5) << rating;
    }
    for (int skill = 1; skill <= kSkillCount; ++skill) {
      EXPECT_TRUE(d.SkillRating[skill] >= 0 && d.SkillRating[skill] <= 5) << "skill " << skill;
      // The factor must be above 0 even for a skill rated 0.
      EXPECT_GT(d.StrikeFactor[skill], 0.0F) << "skill " << skill;
      for (const PartChain& chain : d.LimbChain[skill]) {
        for (std::uint8_t type : chain) EXPECT_TRUE(IsPartTypeOrNone(type)) << "skill " << skill;
      }
    }
    for (const auto* moves : {&d.NaturalMoves, &d.InnateMoves}) {
      // Empty entries may only end a list: BITE, empty, CLAW fails at CLAW, while BITE, CLAW,
      // empty passes.
      bool gap = false;
      for (const std::string& move : *moves) {
        if (move.empty()) {
          gap = true;
          continue;
        }
        EXPECT_FALSE(gap) << "move list with a gap before " << move;
        EXPECT_TRUE(known_moves.count(move)) << "move unknown to SkillOfMove: " << move;
      }
    }
    for (const PartChains* chains : {&d.SightChain, &d.SenseChain}) {
      for (const PartChain& chain : *chains) {
        for (std::uint8_t type : chain) EXPECT_TRUE(IsPartTypeOrNone(type));
      }
    }
    for (std::uint8_t type : d.BalanceChain) EXPECT_TRUE(IsPartTypeOrNone(type));
    for (std::uint8_t type : d.SteeringChain) EXPECT_TRUE(IsPartTypeOrNone(type));
    EXPECT_TRUE(IsPartTypeOrNone(d.GillsPart));
    EXPECT_GE(d.VariationCount, 1);
  });
}

TEST(BreedCatalogueTest, BodiesHaveSoundPartsAndCoversWithoutCycles) {
  ForEveryBody([](int, const BreedDetails& d) {
    for (int type = 1; type <= kPartTypes; ++type) {
      SCOPED_TRACE(::testing::Message() << "part " << type);
      EXPECT_GE(d.OuterHP[type], 0);
      EXPECT_GE(d.InnerHP[type], 0);
      // Count stays above 0 for part types the body does not have, too.
      EXPECT_GT(d.Count[type], 0.0F);
      EXPECT_TRUE(IsPartTypeOrNone(d.Cover[type]));
      if (d.OuterHP[type] > 0 || d.InnerHP[type] > 0) {
        EXPECT_FALSE(PartWord(type).empty()) << "hit points on a part type without a word";
      }
      if (d.InnerHP[type] > 0) {
        EXPECT_NE(d.Cover[type], 0) << "inner hit points without a cover";
      }
      // Following the covers from any part ends within as many steps as
      // there are part types.
      int steps = 0;
      // A claw under the shell ends after one step. A body and shell covering each other would go
      // round until steps is one above kPartTypes, which stops the loop and fails the check below.
      for (int at = type; d.Cover[at] != 0 && steps <= kPartTypes; at = d.Cover[at]) ++steps;
      EXPECT_LE(steps, kPartTypes) << "cover cycle";
    }
  });
}

}  // namespace
}  // namespace kv
