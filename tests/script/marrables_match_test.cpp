// The Marrables' MATCH in Coppermead through the real screens, on a career
// prepared for it (tests/data/tries/coppermead_marrables.txt): three
// opponent breeders in the target list, a refused command, the injuries of
// the player's own barded kibbix and, a turn later, of an opponent's hurt
// kibbix of a known breed, an attack aimed with TARGETTING, Space held on
// the lists; the match won.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "breeds/breed_count.h"
#include "breeds/breed_lookup.h"
#include "breeds/part_types.h"
#include "breeds/skill_of_move.h"
#include "model/files/careers_file.h"
#include "model/rules/abilities.h"
#include "platform/plain_png.h"
#include "platform/surface.h"
#include "records/truth.h"
#include "testing/aimable_move.h"
#include "testing/careers_fixture.h"
#include "tour_installation.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kHeesquee = 4;
// Coppermead's arena is neither hot nor cold.
constexpr int kTemperate = 0;

// A move the breed cannot rate: the command checks refuse it.
std::string UnratedMoveOf(int breed) {
  const BreedDetails details = GetBreedDetails(breed);
  for (const MoveSkill& m : SkillOfMoveTable())
    if (details.SkillRating[static_cast<std::size_t>(m.skill)] == 0) return std::string(m.move);
  return "";
}

// Rue in slot 2 below Dunn Marrable in Coppermead, knowing every breed,
// with Bramble: a HEESQUEE of Prowess 10, far quicker and tougher than
// that says but of modest Strength, so that her first kick leaves its
// target hurt and standing for F3 on her next turn; wearing light barding
// already dented, a bruised body, an aimable move with TARGETTING, SPEED
// and ACCURACY in slot 1 and a move her breed cannot use in slot 2.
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
  bramble.Strength = 50;
  bramble.Agility = 150;
  bramble.Power = bramble.Psyche = 60;
  bramble.EnduranceBase = 400;
  bramble.Stamina = bramble.StaminaBase = 200;
  for (BodyPart& part : bramble.BodyTable) part.Capacity = 200;
  bramble.BodyTable[part::kBody].Damage = 30;
  // The bruise lowers her maximum (400 to 396): a kibbix never holds more
  // Endurance than that, and the lists would show "400/396" if she did.
  bramble.Endurance = MaxEndurance(bramble, kTemperate, false);
  bramble.Barding = 1;
  bramble.BardingWear = {.Damage = 20, .Capacity = 80};
  bramble.Flags = "|BARDING_AGE:10|";
  bramble.Moves[1] = {.Name = AimableMoveOf(kHeesquee),
                      .Skill = 100,
                      .Training = 0,
                      .Locked = kFalse,
                      .Talents = "|TARGETTING:100|SPEED:100|ACCURACY:100|"};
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
        "target_menu.png", "aimed_attack.png", "opponent_injuries.png", "victory.png"})
    EXPECT_TRUE(fs::exists(game.Root() / "shots" / shot)) << shot;

  // F3 on the opponent's kibbix: the grey kibbix list beside the arena's
  // sand, the white injuries view over both, and after Escape the list again
  // (a script out of step would shoot some other screen).
  constexpr Colour kListGrey = Rgb(239, 239, 239);
  constexpr Colour kViewWhite = Rgb(255, 255, 255);
  struct Sample {
    const char* shot;
    int x, y;
    Colour colour;
  };
  for (const Sample& s : {Sample{"opponent_kibbix_list.png", 320, 300, kListGrey},
                          Sample{"opponent_injuries.png", 320, 300, kViewWhite},
                          Sample{"opponent_injuries.png", 100, 200, kViewWhite},
                          Sample{"opponent_kibbix_list_again.png", 320, 300, kListGrey}}) {
    const std::optional<Surface> frame = DecodePng(ReadWholeFile(game.Root() / "shots" / s.shot));
    ASSERT_TRUE(frame.has_value()) << s.shot;
    EXPECT_EQ(frame->Pixel(s.x, s.y), s.colour) << s.shot << " at " << s.x << ", " << s.y;
  }
  for (const char* list : {"opponent_kibbix_list.png", "opponent_kibbix_list_again.png"}) {
    const std::optional<Surface> frame = DecodePng(ReadWholeFile(game.Root() / "shots" / list));
    ASSERT_TRUE(frame.has_value()) << list;
    EXPECT_NE(frame->Pixel(100, 200), kViewWhite) << list << ": the arena, not a view over it";
  }
}

}  // namespace
}  // namespace kv::testing
