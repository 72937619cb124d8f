// The rivals stand where the breeder's progress puts them: each town's load
// script, run over the built town as the game loads it, places the stage of
// each rival that fits the breeder's flags on its cell, and none before or
// after its time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model_state.h"
#include "shell/front_end_fixture.h"
#include "world/town_maps.h"

namespace kv::testing {
namespace {

// Drives one table of cases through a single fixture and a single breeder record. Each row pairs a
// flags string with one cell of one town and the character number expected there. For each row the
// test replaces the breeder's flags, loads the town and compares the cell's Npc with that number.
// The flags have to be in place before the load, since placement is decided while the town loads.
struct Spot {
  const char* town;
  int x, y;
};

// A spot fixes the cell but not the stage: Jasper's (18, 23) expects 430 after the first victory
// and 432 once Celandine is beaten.
constexpr Spot kKipAtHome{"Jasper", 18, 23};
constexpr Spot kKipInTheBarn{"CoppermeadBarn", 29, 24};
constexpr Spot kKipInTheSouth{"Ochreby", 27, 15};
constexpr Spot kRunaInCoppermead{"Coppermead", 41, 21};
constexpr Spot kRunaAtHome{"Hoarby", 41, 18};
constexpr Spot kRunaOnTheIsland{"Sallowen", 41, 30};
constexpr Spot kCelandineInCoppermead{"Coppermead", 42, 43};
constexpr Spot kCelandineInTheSouth{"Ochreby", 12, 28};
constexpr Spot kCelandineOnTheIsland{"Sallowen", 24, 19};

struct Case {
  const char* when;
  // Names sit between bars, with one at each end; a lone "|" holds no flags.
  const char* flags;
  // Only this cell is checked, so a rival's move takes two rows: with ARC_BRONZE, 0 at kKipAtHome
  // and 431 at kKipInTheBarn.
  Spot spot;
  int stage;  // 0: nobody stands there
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"a new breeder", "|", kKipAtHome, 0},
      {"after the first victory", "|BEAT_206|FIRST_MAP|", kKipAtHome, 430},
      {"the Bronze opened", "|BEAT_206|ARC_BRONZE|", kKipAtHome, 0},
      {"the Bronze opened", "|BEAT_206|ARC_BRONZE|", kKipInTheBarn, 431},
      {"the Bronze opened", "|BEAT_206|ARC_BRONZE|", kRunaInCoppermead, 440},
      {"the Bronze opened", "|BEAT_206|ARC_BRONZE|", kCelandineInCoppermead, 450},
      {"before the Bronze", "|BEAT_206|", kKipInTheBarn, 0},
      {"Kip beaten", "|BEAT_206|BEAT_431|ARC_SILVER|", kKipAtHome, 0},
      {"Kip beaten", "|BEAT_206|BEAT_431|ARC_SILVER|", kKipInTheBarn, 431},
      {"Runa beaten", "|BEAT_431|BEAT_441|ARC_GOLD|", kKipInTheBarn, 0},
      {"Kip beaten", "|BEAT_206|BEAT_431|ARC_SILVER|", kRunaInCoppermead, 0},
      {"Kip beaten", "|BEAT_206|BEAT_431|ARC_SILVER|", kRunaAtHome, 441},
      {"Runa beaten", "|BEAT_431|BEAT_441|ARC_GOLD|", kRunaAtHome, 441},
      {"Runa beaten", "|BEAT_431|BEAT_441|ARC_GOLD|", kKipInTheSouth, 432},
      {"Runa beaten", "|BEAT_431|BEAT_441|ARC_GOLD|", kCelandineInTheSouth, 451},
      {"Celandine beaten", "|BEAT_206|BEAT_431|BEAT_451|ARC_PLATINUM|", kKipAtHome, 432},
      {"Celandine beaten", "|BEAT_206|BEAT_431|BEAT_451|ARC_PLATINUM|", kKipInTheSouth, 0},
      {"Celandine beaten", "|BEAT_451|ARC_PLATINUM|", kRunaOnTheIsland, 442},
      {"Celandine beaten", "|BEAT_451|ARC_PLATINUM|", kCelandineOnTheIsland, 452},
      {"Celandine beaten", "|BEAT_451|ARC_PLATINUM|", kCelandineInTheSouth, 451},
      {"before the island", "|BEAT_441|ARC_GOLD|", kCelandineOnTheIsland, 0},
      {"the Kestles beaten", "|BEAT_442|ARC_FINALE|", kCelandineOnTheIsland, 452},
      {"the champion beaten", "|BEAT_442|STAR_VIDUZIR|", kCelandineOnTheIsland, 452},
      {"the champion beaten", "|BEAT_442|STAR_VIDUZIR|", kRunaOnTheIsland, 442},
      // The tourney's medals are long goals beside the story: they place nobody.
      {"the Bronze won before Kip", "|BEAT_206|ARC_BRONZE|WON_BRONZE|", kKipInTheBarn, 431},
  };
  return cases;
}

TEST(RivalPlacement, EachTownsLoadScriptPlacesTheStageThatFitsTheFlags) {
  FrontEndFixture f;
  f.game.model.CurrentSlot = 1;
  // A reference into the model, so the flags written through it in the loop are those of the
  // current slot.
  ViduzirRecord& breeder = f.game.model.Careers[1];
  breeder.Name = "Ada";
  for (const Case& c : Cases()) {
    // Several rows share the same `when`, so the trace adds flags, town and cell to tell a failing
    // row apart.
    SCOPED_TRACE(std::string(c.when) + " " + c.flags + ", " + c.spot.town + " (" +
                 std::to_string(c.spot.x) + ", " + std::to_string(c.spot.y) + ")");
    breeder.Flags = c.flags;
    // Loaded afresh even when the town repeats: the first two rows both use Jasper, yet expect 0
    // and then 430.
    LoadTownMap(f.game, c.spot.town);
    EXPECT_EQ(f.game.world.TownGrid.At(c.spot.x, c.spot.y).Npc, c.stage);
  }
}

}  // namespace
}  // namespace kv::testing
