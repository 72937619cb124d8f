#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/resolve_move.h"
#include "combat_fixture.h"

namespace kv {
namespace {

using testing::Arena;

// An area move of Rex (breeder 1) with a FURY that always hits a foe and a
// CARE that never hits the partner, on seeded dice.
TurnRecord Area(Arena& arena, const std::string& move, std::uint32_t seed = 3,
                const std::string& talents = "|FURY:1500|CARE:1500|") {
  arena.Rex().Moves[1] = testing::Slot(move, 100, talents);
  arena.Rex().Stamina = 200;
  Dice dice(seed);
  const BreederSlots before = arena.slots;
  const TurnRecord r = ResolveMove(Arena::Action(1), arena.slots, dice);
  EXPECT_EQ(arena.slots, before);
  return r;
}

bool Untouched(const FighterResultEntry& entry) {
  return entry == FighterResultEntry{};
}

TEST(AreaHits, OneAgainstOneHitsOnlyTheFoe) {
  Arena arena;
  const TurnRecord r = Area(arena, "THRASH ABOUT");
  EXPECT_EQ(r.HitCount, 1);
  EXPECT_EQ(r.MoveFailed, kFalse);
  EXPECT_GT(r.FighterResult[2][1].EnduranceLoss, 0);
  for (int b = 1; b <= kBreederSlotCount; ++b) {
    for (int h = 1; h <= kHandCount; ++h) {
      if (b != 2 || h != 1) {
        EXPECT_TRUE(Untouched(r.FighterResult[b][h])) << b << "/" << h;
      }
    }
  }
  EXPECT_NE(r.Messages[kHitsPage].find("Spot is hit "), std::string::npos) << r.Messages[kHitsPage];
}

TEST(AreaHits, TheCareTalentSparesThePartnerAndFuryZeroAtXZeroMisses) {
  Arena arena;
  arena.Fighter(1, 2) = testing::MakeFighter("Kit");
  const TurnRecord spared = Area(arena, "THRASH ABOUT");
  EXPECT_TRUE(Untouched(spared.FighterResult[1][2]));
  EXPECT_EQ(spared.HitCount, 1);
  // Without CARE a partner is hit when the roll passes 10 x X: at X 100 a
  // roll above 1000 of 1500 hits it, so over many seeds it is sometimes hit.
  int partner_hit = 0;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    const TurnRecord r = Area(arena, "THRASH ABOUT", seed, "|FURY:1500|");
    if (!Untouched(r.FighterResult[1][2])) ++partner_hit;
  }
  EXPECT_GT(partner_hit, 0);
  EXPECT_LT(partner_hit, 30);
}

constexpr int kFireBreed = 20;  // a breed with the fire skill

TEST(AreaHits, OutOfReachOrDownNobodyIsHitAndTheMoveFails) {
  struct Case {
    const char* move;
    ConditionFlag state;
  } cases[] = {{"THRASH ABOUT", kFlying},  // contact moves do not reach a flyer
               {"FIRE WAVE", kBurrowed}};  // only mind moves reach a burrowed foe
  for (const Case& c : cases) {
    Arena arena;
    arena.Rex() = testing::MakeFighter("Rex", kFireBreed);
    arena.Spot().ConditionFlags[c.state] = kTrue;
    const TurnRecord r = Area(arena, c.move);
    EXPECT_EQ(r.HitCount, 0) << c.move;
    EXPECT_EQ(r.MoveFailed, kTrue) << c.move;
    EXPECT_EQ(r.NothingHit, kTrue) << c.move;
    EXPECT_EQ(r.HitSounds, "none") << c.move;
    EXPECT_TRUE(Untouched(r.FighterResult[2][1])) << c.move;
  }
  {
    Arena arena;  // a scream passes over an unconscious foe, not its partner
    arena.Spot().ConditionFlags[kUnconscious] = kTrue;
    arena.Fighter(2, 2) = testing::MakeFighter("Pal");
    const TurnRecord r = Area(arena, "PSYCHIC SCREAM");
    EXPECT_EQ(r.HitCount, 1);
    EXPECT_TRUE(Untouched(r.FighterResult[2][1]));
    EXPECT_FALSE(Untouched(r.FighterResult[2][2]));
  }
  Arena arena;  // a flyer is reached by a ranged wave
  arena.Rex() = testing::MakeFighter("Rex", kFireBreed);
  arena.Spot().ConditionFlags[kFlying] = kTrue;
  EXPECT_EQ(Area(arena, "FIRE WAVE").HitCount, 1);
}

TEST(AreaHits, TheStatePhraseOpensTheHitSentence) {
  struct Case {
    std::vector<ConditionFlag> states;
    const char* phrase;
  } cases[] = {
      {{kProne, kTuckedUp, kPrepared}, "Prone, but tucked up and prepared for the attack, Spot"},
      {{kTuckedUp, kPrepared}, "Tucked up and prepared for the attack, Spot"},
      {{kTuckedUp}, "Tucked up, Spot"},
      {{kPrepared}, "Prepared for the attack, Spot"},
      {{}, "Spot"},
  };
  for (const Case& c : cases) {
    Arena arena;
    for (const ConditionFlag flag : c.states) arena.Spot().ConditionFlags[flag] = kTrue;
    const TurnRecord r = Area(arena, "THRASH ABOUT");
    EXPECT_EQ(r.Messages[kHitsPage].rfind(std::string(c.phrase) + " is hit ", 0), 0u)
        << c.phrase << " | " << r.Messages[kHitsPage];
  }
  Arena arena;  // a holder is preoccupied with the fighter it holds
  arena.Fighter(1, 2) = testing::MakeFighter("Kit");
  arena.Spot().GripTarget = 2;
  arena.Spot().GripSlot = 1;
  const TurnRecord r = Area(arena, "PSYCHIC SCREAM");
  EXPECT_EQ(r.Messages[kHitsPage].rfind("Preoccupied with her attack on Kit, Spot is hit for ", 0),
            0u)
      << r.Messages[kHitsPage];
}

TEST(AreaHits, AMindMoveIgnoresTheForceFieldAndStrikesNoPart) {
  Arena arena;
  arena.Spot().ConditionCounters[kForceFielded] = 100;
  const TurnRecord mind = Area(arena, "PSYCHIC SCREAM");
  EXPECT_EQ(mind.Messages[kHitsPage].find("forcefield"), std::string::npos);
  const FighterResultEntry& spot = mind.FighterResult[2][1];
  EXPECT_GT(spot.EnduranceLoss, 0);
  for (int p = 1; p <= kBodyPartTypeCount; ++p) EXPECT_EQ(spot.PartDamage[p], 0);

  arena.Rex() = testing::MakeFighter("Rex", kFireBreed);
  const TurnRecord wave = Area(arena, "FIRE WAVE");  // a field of 100 stops a wave
  EXPECT_NE(wave.Messages[kHitsPage].find("Spot's forcefield protects her!"), std::string::npos);
  EXPECT_NE(wave.Messages[kHitsPage].find("for no damage!"), std::string::npos)
      << wave.Messages[kHitsPage];
  EXPECT_EQ(wave.FighterResult[2][1].EnduranceLoss, 0);
}

TEST(AreaHits, ABreederWithBothFightersDownOffersNoVictim) {
  struct Case {
    bool partner_in_match;
  } cases[] = {{true}, {false}};
  for (const Case& c : cases) {
    Arena arena;
    arena.Spot().ConditionFlags[kUnconscious] = kTrue;  // reached while a partner fights
    arena.Fighter(2, 2) = testing::MakeFighter("Pal");
    if (c.partner_in_match) {
      arena.Fighter(2, 2).ConditionFlags[kUnconscious] = kTrue;
    } else {
      arena.Fighter(2, 2).InMatch = kFalse;
    }
    const TurnRecord r = Area(arena, "THRASH ABOUT");
    EXPECT_EQ(r.HitCount, 0) << c.partner_in_match;
    EXPECT_EQ(r.NothingHit, kTrue);
  }
}

TEST(AreaHits, EachVictimStartsFromTheActionsMultiplier) {
  // Spot holds Pal: her blow is a tenth stronger; Pal's is the same whether
  // Spot, drawn before or after her, was adjusted or not.
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    std::int16_t pal_loss[2] = {};
    std::int16_t spot_loss[2] = {};
    for (const bool holds : {false, true}) {
      Arena arena;
      arena.Fighter(2, 2) = testing::MakeFighter("Pal");
      arena.Rex().Psyche = 40;
      if (holds) {
        arena.Spot().GripTarget = 4;
        arena.Spot().GripSlot = 1;
      }
      const TurnRecord r = Area(arena, "PSYCHIC SCREAM", seed);
      pal_loss[holds] = r.FighterResult[2][2].EnduranceLoss;
      spot_loss[holds] = r.FighterResult[2][1].EnduranceLoss;
    }
    EXPECT_EQ(pal_loss[0], pal_loss[1]) << seed;
    EXPECT_GT(spot_loss[1], spot_loss[0]) << seed;
    EXPECT_EQ(spot_loss[0], pal_loss[0]) << seed;
  }
}

}  // namespace
}  // namespace kv
