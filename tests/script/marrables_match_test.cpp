// The Marrables' MATCH in Coppermead through the real screens, on a career
// prepared for it (tests/data/tries/coppermead_marrables.txt): three
// opponent breeders in the target list, a refused command, the injuries of
// the player's own barded kibbix and of a known breed's kibbix, an attack
// aimed with TARGETTING, Space held on the lists; the match won.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "breeds/breed_count.h"
#include "breeds/breed_lookup.h"
#include "breeds/part_types.h"
#include "breeds/skill_of_move.h"
#include "model/files/careers_file.h"
#include "records/truth.h"
#include "testing/aimable_move.h"
#include "testing/careers_fixture.h"
#include "tour_installation.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kHeesquee = 4;

// A move the breed cannot rate: the command checks refuse it.
std::string UnratedMoveOf(int breed) {
  const BreedDetails details = GetBreedDetails(breed);
  for (const MoveSkill& m : SkillOfMoveTable())
    if (details.SkillRating[static_cast<std::size_t>(m.skill)] == 0) return std::string(m.move);
  return "";
}

// Rue in slot 2 below Dunn Marrable in Coppermead, knowing every breed,
// with Bramble: a HEESQUEE of Prowess 10 far stronger than that says,
// wearing light barding already dented, a bruised body, an aimable move
// with every talent (TARGETTING among them) in slot 1 and a move her breed
// cannot use in slot 2.
CareerRecords MarrablesCareers() {
  CareerRecords careers = NamedCareers({"", "Rue"});
  ViduzirRecord& rue = careers[2];
  rue.MapName = "Coppermead";
  rue.TownX = 29;
  rue.TownY = 34;
  rue.Portrait = 2;
  rue.MapLevel = 2;
  rue.Coins = 500;
  rue.InventoryList = "|CAMPINGEQUIPMENT|";
  rue.KnownBreeds = "|";
  for (int breed = 1; breed <= kBreedCount; ++breed) rue.KnownBreeds += std::to_string(breed) + "|";
  KibbixRecord bramble = PreparedKibbix(kHeesquee, "Bramble", 10);
  bramble.Strength = bramble.Agility = 150;
  bramble.Power = bramble.Psyche = 60;
  bramble.Endurance = bramble.EnduranceBase = 400;
  bramble.Stamina = bramble.StaminaBase = 200;
  for (BodyPart& part : bramble.BodyTable) part.Capacity = 200;
  bramble.BodyTable[part::kBody].Damage = 30;
  bramble.Barding = 1;
  bramble.BardingWear = {.Damage = 20, .Capacity = 80};
  bramble.Flags = "|BARDING_AGE:10|";
  bramble.Moves[1] = {.Name = AimableMoveOf(kHeesquee),
                      .Skill = 100,
                      .Training = 0,
                      .Locked = kFalse,
                      .Talents = "|TARGETTING:100|SPEED:100|ACCURACY:100|SEVERITY:100|FORCE:100|"};
  bramble.Moves[2] = {.Name = UnratedMoveOf(kHeesquee),
                      .Skill = 100,
                      .Training = 0,
                      .Locked = kFalse,
                      .Talents = ""};
  rue.Kibbix[1] = bramble;
  return careers;
}

TEST(MarrablesMatch, PlayedThroughTheCommandMenuAndTheTargetListAndWon) {
  const TourInstallation game(fs::path(KV_TEST_OUTPUT_DIR) / "marrables_match");
  WriteCareers(game.Gmdat(), MarrablesCareers());
  std::string errors;
  ASSERT_EQ(game.Play(fs::path(KV_TRIES_DIR) / "coppermead_marrables.txt", 3, "shots", errors), 0)
      << errors;
  const ViduzirRecord rue = game.Saved()[2];
  EXPECT_EQ(rue.Victories, 1);
  EXPECT_EQ(rue.Defeats, 0);
  EXPECT_EQ(rue.Coins, 500 + 3 * 18) << "each of the three antes won";
  for (const char* shot :
       {"refusal.png", "breeder_list.png", "kibbix_list_space_held.png", "own_injuries.png",
        "target_menu.png", "aimed_attack.png", "victory.png"})
    EXPECT_TRUE(fs::exists(game.Root() / "shots" / shot)) << shot;
}

}  // namespace
}  // namespace kv::testing
