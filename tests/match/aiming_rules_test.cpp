/*
 * Pins down when OffersAiming says yes, and what AimEntries lists and in what order. The first
 * test starts from an arrangement that is accepted and then spoils one condition at a time, so a
 * refusal points at a single cause. The list tests build fighters with MakeFighter and hold the
 * entries against the breed's outer hit points, first for the default breed and then for breeds 1
 * to 261.
 */
#include "match/aiming_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "breeds/breed_lookup.h"
#include "breeds/part_types.h"
#include "breeds/skill_of_move.h"
#include "match/match_fixture.h"

namespace kv::testing {
namespace {

TEST(OffersAiming, TheTalentAFreeMoveAndAKnownBreedAreAllNeeded) {
  const std::string move = RatedMove();
  ASSERT_FALSE(move.empty());
  MatchArena a;
  a.Rex().Moves[1] = Slot(move, 100, "|TARGETTING:50|");
  a.Ann().KnownBreeds = "|" + std::to_string(kBeastie) + "|";
  const MoveRecord free_move = GetMoveDefinition("BITE");
  EXPECT_TRUE(OffersAiming(a.Ann(), a.Rex(), 1, free_move, a.Spot()));

  // Pointers to members let one loop turn on three properties in turn. The copy is made afresh in
  // each pass, so a property from the pass before cannot cause the refusal.
  for (Truth MoveRecord::*binding :
       {&MoveRecord::AimIsFixed, &MoveRecord::MakesGrip, &MoveRecord::Hefts}) {
    MoveRecord bound = free_move;
    bound.*binding = kTrue;
    EXPECT_FALSE(OffersAiming(a.Ann(), a.Rex(), 1, bound, a.Spot()));
  }
  // "11" contains the digit of breed 1, so a search that ignored the bars would wrongly find the
  // breed here.
  a.Ann().KnownBreeds = "|11|";
  EXPECT_FALSE(OffersAiming(a.Ann(), a.Rex(), 1, free_move, a.Spot())) << "breed unknown";
  a.Ann().KnownBreeds = "|1|";
  a.Rex().Moves[1] = Slot(move, 100);
  EXPECT_FALSE(OffersAiming(a.Ann(), a.Rex(), 1, free_move, a.Spot())) << "no talent";
  // The talent text is present again; what has gone is the slot's 100, now 0.
  a.Rex().Moves[1] = Slot(move, 0, "|TARGETTING:50|");
  EXPECT_FALSE(OffersAiming(a.Ann(), a.Rex(), 1, free_move, a.Spot())) << "talent not working";
}

TEST(AimEntries, OneHeadInTheSingularAndLegsInThePluralEachWordCapitalised) {
  std::vector<std::string> texts;
  for (const AimEntry& e : AimEntries(MakeFighter("Spot"))) {
    if (e.type == part::kHead || e.type == part::kLeg) texts.push_back(e.text);
  }
  // The BEASTIE's legs have more outer hit points than its head.
  EXPECT_EQ(texts, (std::vector<std::string>{"{BOLD:FALSE}Legs", "{BOLD:FALSE}Head"}));
}

TEST(AimEntries, EveryBreedListsItsOuterPartsMostFirstTiesInTypeOrder) {
  bool saw_plural_legs = false;
  for (int id = 1; id <= 261; ++id) {
    const BreedDetails breed = GetBreedDetails(id);
    const std::vector<AimEntry> entries = AimEntries(MakeFighter("Spot", id));
    int outer_parts = 0;
    for (int type = 1; type <= kBodyPartTypeCount; ++type) outer_parts += breed.OuterHP[type] > 0;
    // The list is cut at kAimEntriesShown, so a breed with fewer outer parts than that must list
    // them all.
    EXPECT_EQ(static_cast<int>(entries.size()), std::min(outer_parts, kAimEntriesShown)) << id;
    for (std::size_t i = 1; i < entries.size(); ++i) {
      const int before = breed.OuterHP[entries[i - 1].type];
      const int after = breed.OuterHP[entries[i].type];
      // Two parts with equal hit points must come in rising type number, which leaves one valid
      // order for a breed.
      EXPECT_TRUE(before > after || (before == after && entries[i - 1].type < entries[i].type))
          << id;
    }
    for (const AimEntry& e : entries) {
      if (e.type == part::kLeg && !breed.SinglePart[part::kLeg]) {
        EXPECT_EQ(e.text, "{BOLD:FALSE}Legs") << id;
        saw_plural_legs = true;
      }
    }
  }
  // Without this the check on the plural could pass by finding no breed with more than one leg.
  EXPECT_TRUE(saw_plural_legs);
}

}  // namespace
}  // namespace kv::testing
