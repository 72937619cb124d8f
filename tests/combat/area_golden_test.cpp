#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/resolve_move.h"
#include "combat_fixture.h"
#include "model/inspect_run.h"
#include "testing/golden_file.h"

namespace kv {
namespace {

using testing::Arena;

using testing::D;

using Script = std::vector<ForcedRoll>;

void Append(Script& script, const Script& more) {
  script.insert(script.end(), more.begin(), more.end());
}

// A victim of a scream that drops it: the hit roll, no bleeding, a fall of
// severity 0 after the knock-out, no venom, no fire (plain roll and the
// coats' gate and roll on a die of 100, as no part is struck).
const Script kScreamDropsIt = {D(1500, 1),      D(10000, 10000), D(2, 1),     D(100, 100),
                               D(10000, 10000), D(100, 100),     D(100, 100), D(100, 100),
                               D(100, 100),     D(100, 100),     D(100, 100)};

// Both kibbix of Bob, with 5 Endurance each, fall to one PSYCHIC SCREAM of
// Rex (Psyche 10: power 10 / 5 x 3 = 6, the multiplier 0.9 + 0.2 X / 100
// keeps it 6). Spot falls first while Pal still fights, so Bob drops out
// only with Pal, once.
TEST(AreaGolden, BothKibbixOfOneBreederKnockedOutInOneScream) {
  Arena arena;
  arena.Rex().Moves[1] = testing::Slot("PSYCHIC SCREAM", 100, "|FURY:1500|");
  arena.Rex().Stamina = 200;
  arena.Spot().Endurance = 5;
  arena.Fighter(2, 2) = testing::MakeFighter("Pal");
  arena.Fighter(2, 2).Endurance = 5;

  Script script = {D(30, 1)};  // the aim at the covered body (set-up)
  Append(script, {D(8, 2), D(2, 1)});
  Append(script, kScreamDropsIt);
  Append(script, {D(8, 2), D(2, 2)});
  Append(script, kScreamDropsIt);
  for (int b = 1; b <= kBreederSlotCount; ++b) {
    for (int h = 1; h <= kHandCount; ++h) {
      if (b != 2) Append(script, {D(8, b), D(2, h)});  // passed over without a draw
    }
  }
  Dice dice(1);  // the attacker's upkeep after the area draws its own
  dice.ForceScript(script);
  FellTable fell;
  const TurnRecord r = ResolveMove(Arena::Action(1), arena.slots, dice,
                                   [&](const ActionContext& c) { fell = c.FellThisTurn; });
  EXPECT_EQ(dice.ForcedLeft(), 0u);

  const std::string b = kSentenceBreak;
  EXPECT_EQ(r.Messages[kIntroPage], "Rex lets out a scream of psychic power!" + b);
  EXPECT_EQ(r.Messages[kAttemptPage], "");
  EXPECT_EQ(r.Messages[kHitsPage], "Spot is hit for 6 damage!" + b + "Pal is hit for 6 damage!");
  EXPECT_EQ(r.Messages[kConsequencesPage], "Spot is knocked out!" + b + "Pal is knocked out!");
  EXPECT_EQ(r.Messages[kFinalStatesPage], "Bob is out of the fight!");
  EXPECT_EQ(r.HitCount, 2);
  EXPECT_EQ(r.MoveFailed, kFalse);
  FighterResultEntry down;
  down.EnduranceLoss = 6;
  down.Down = kTrue;
  for (int b = 1; b <= kBreederSlotCount; ++b) {
    for (int h = 1; h <= kHandCount; ++h) {
      const bool bob = b == 2;
      EXPECT_EQ(r.FighterResult[b][h], bob ? down : FighterResultEntry{}) << b << "/" << h;
      EXPECT_EQ(fell[b][h], bob ? kFellOut : 0) << b << "/" << h;
    }
  }
}

struct AreaGoldenFight {
  const char* file;
  const char* arguments;
};

// Reviewed once against the rules; every draw is listed.
constexpr AreaGoldenFight kAreaFights[] = {
    // Kit is missed (a partner is hit above 10 X), Spot is hit on the legs,
    // shocks Rex through her nerves (8 + 5), and is knocked over.
    {"fight_area_thrash_foe_not_partner.txt",
     "fight 7 20 1 10 --move \"THRASH ABOUT\" --partner 1 10 --target flameshield=40,charge=8 "
     "--seed 8 --dice-trace"},
    // The wave reaches the flyer, knocks it out of the sky (four impacts of
    // 6, one part twice) and sets it alight on 180 of 1800.
    {"fight_area_fire_wave_flyer.txt",
     "fight 19 60 31 10 --move \"FIRE WAVE\" --target flying --seed 263 --dice-trace"},
    // A burrowed foe is out of reach of a wave: nothing is hit, the move
    // fails and turns into a critical failure.
    {"fight_area_fire_wave_burrowed_critical_failure.txt",
     "fight 19 60 31 10 --move \"FIRE WAVE\" --target burrowed --seed 9 --dice-trace"},
    // The detonation hits the foe and the partner, and kills its user.
    {"fight_area_psionic_detonation.txt",
     "fight 69 40 1 10 --move \"PSIONIC DETONATION\" --partner 1 10 --seed 23 --dice-trace"},
};

TEST(AreaGolden, AreaFightsThroughTheTool) {
  for (const AreaGoldenFight& fight : kAreaFights) {
    const testing::ToolRun run = testing::Inspect(fight.arguments);
    EXPECT_EQ(run.exit_code, 0) << fight.arguments << "\n" << run.output;
    testing::ExpectMatchesGoldenFile(run.output,
                                     std::string(KV_COMBAT_GOLDEN_DIR) + "/" + fight.file);
  }
}

}  // namespace
}  // namespace kv
