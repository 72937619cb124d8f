#include <gtest/gtest.h>

#include <string>

#include "breeds/breed_count.h"
#include "breeds/breed_lookup.h"
#include "combat/turn_record.h"
#include "model/inspect_run.h"
#include "model/moves/move_catalogue.h"
#include "testing/golden_file.h"

namespace kv {
namespace {

using testing::Inspect;

struct InspectedFight {
  const char* file;
  const char* arguments;
};

// Reviewed once against the rules; every draw is listed, so a change in the
// order of the draws shows here.
constexpr InspectedFight kFights[] = {
    {"fight_prepare.txt", "fight 7 10 1 10 --action 6 --seed 3 --dice-trace"},
    {"fight_recover_prone_burning.txt",
     "fight LUPI 12 BEASTIE 8 --action 7 --attacker prone,burning=5 --seed 4 --dice-trace"},
    {"fight_recover_rest.txt",
     "fight 1 10 1 10 --action 7 --attacker endurance=20 --seed 5 --dice-trace"},
    {"fight_self_move_fails.txt",
     "fight 1 10 1 10 --move DODGE --force 30,100 --seed 6 --dice-trace"},
    {"fight_burning_attacker.txt",
     "fight 1 5 1 5 --move DODGE --attacker burning=3,bleeding=2,poison=4,pill=antidote "
     "--partner 1 5 --seed 7 --dice-trace"},
    {"fight_bite.txt", "fight 7 10 1 10 --move BITE --aim head --seed 8 --dice-trace"},
    // The same bite replayed with its strike roll forced to land on the body.
    {"fight_bite_lands.txt",
     "fight 7 10 1 10 --move BITE --aim head --seed 8 --force 27,2,2982,737,10 --dice-trace"},
    // The same bite replayed with its draws forced up to a penetration roll of
    // 1000: the four sharp teeth pass on three blows, one finds nothing.
    {"fight_bite_penetrates.txt",
     "fight 7 10 1 10 --move BITE --aim head --seed 8 --force "
     "27,2,2982,737,10,8735,2,2982,24,2676,1162,1634,2514,717,300779 --dice-trace"},
    {"fight_miss_critical_failure.txt",
     "fight 1 10 1 10 --move \"COMBO SCRATCH\" --seed 3 --force 17,8,1 --dice-trace"},
    {"fight_mind_move_fails.txt",
     "fight 1 10 1 10 --move CONFUSE --seed 4 --force 30,2820,100 --dice-trace"},
    {"fight_dodge_and_parry_tried.txt",
     "fight 7 10 1 10 --move BITE --seed 9 --target dodge,parry --dice-trace"},
    // The stances defend with the proficiency of their slot's move.
    {"fight_dodge_then_parry_test.txt",
     "fight 7 10 1 10 --move BITE --seed 1 --target dodge,parry --target-slot 4=DODGE:90 "
     "--target-slot 5=PARRY:90 --dice-trace"},
    {"fight_parry_onto_the_claw.txt",
     "fight 7 10 1 10 --move BITE --seed 14 --target dodge,parry --target-slot 4=DODGE:90 "
     "--target-slot 5=PARRY:90 --dice-trace"},
    {"fight_barding_absorbs_then_chink.txt",
     "fight 7 20 4 10 --move GNASH --talents \"|CHINK:100|\" --target-barding 1 --seed 152 "
     "--dice-trace"},
    {"fight_swallow_forcefield.txt",
     "fight 51 10 1 10 --move \"SWALLOW WHOLE\" --seed 5 --target forcefield=100 --dice-trace"},
    {"fight_swallow_kills.txt",
     "fight 51 10 1 10 --move \"SWALLOW WHOLE\" --seed 5 --attacker charge=30 --dice-trace"},
    {"fight_lightning_conducts.txt",
     "fight 26 10 1 10 --move THUNDERBOLT --seed 4 --target barding=1,greased --force "
     "30,91,1769,18,9727,3608,101,1323,5 --dice-trace"},
    {"fight_blow_passes_through.txt", "fight 7 30 1 5 --move BODYSLAM --seed 1 --dice-trace"},
    {"fight_taunt_humiliates.txt", "fight 1 10 1 10 --move TAUNT --seed 4 --dice-trace"},
    {"fight_bite_fire_shield_and_charge.txt",
     "fight 7 10 1 10 --move BITE --target flameshield=100,burning=20,charge=10 --seed 1 "
     "--dice-trace"},
    {"fight_hypnotize_flyer.txt",
     "fight 1 10 31 10 --move HYPNOTIZE --target flying --seed 2 --dice-trace"},
    {"fight_gentle_lick_comes_to.txt",
     "fight 7 10 1 10 --move \"GENTLE LICK\" --target unconscious,endurance=0 --seed 1 "
     "--dice-trace"},
    {"fight_crush_pins.txt", "fight 1 10 1 10 --move CRUSH --seed 32 --dice-trace"},
    {"fight_crush_fails.txt", "fight 1 10 1 10 --move CRUSH --seed 5 --dice-trace"},
    {"fight_crush_greased_slips.txt",
     "fight 1 10 1 10 --move CRUSH --target greased --seed 66 --dice-trace"},
    {"fight_crush_sleeper.txt",
     "fight 1 10 1 10 --move CRUSH --target asleep --seed 5 --dice-trace"},
    // End-to-end single-target actions with real strikes.
    {"fight_bite_kills.txt", "fight 7 40 1 2 --move BITE --seed 10 --dice-trace"},
    {"fight_bodyslam_knocks_down_greased.txt",
     "fight 1 30 1 10 --move BODYSLAM --target greased,slobbery --seed 1 --dice-trace"},
    {"fight_bite_flyer_out_of_the_sky.txt",
     "fight 7 30 31 10 --move BITE --target flying --seed 11 --dice-trace"},
    {"fight_combo_scratch_two_parts.txt",
     "fight 10 20 1 10 --move \"COMBO SCRATCH\" --seed 1 --dice-trace"},
    {"fight_claws_recoil_from_barding.txt",
     "fight 10 20 4 10 --move \"COMBO SCRATCH\" --target barding=1 --seed 1 --dice-trace"},
    // The grip forced onto the neck, and its stun roll forced to 3 of 100.
    {"fight_death_grip_stuns.txt",
     "fight 40 40 1 10 --move \"DEATH GRIP\" --seed 1 --force "
     "13,100,1456,1884,1,1282,4031,843,100,57,3 --dice-trace"},
    {"fight_ignite_damp_target.txt",
     "fight 19 20 1 10 --move IGNITE --target slobbery --seed 4 --dice-trace"},
    {"fight_carnage_bleeds.txt",
     "fight 7 20 1 10 --move BITE --aim neck --talents \"|CARNAGE:100|\" --seed 109 "
     "--dice-trace"},
    // The spike roll forced to 9, the mean of the outer parts' weapons.
    {"fight_swallow_spikes_and_poison.txt",
     "fight 51 10 133 10 --move \"SWALLOW WHOLE\" --seed 1 --target unconscious --force "
     "13,100,1782,2307,1,1282,504,1663,245,24,10,40,191,39,35,67,18 --dice-trace"},
    {"fight_shields_strike_back.txt",
     "fight 6 20 29 10 --move BITE --target starshield=100,flameshield=100,power=60 --seed 1 "
     "--dice-trace"},
};

TEST(FightInspect, GoldenFights) {
  for (const InspectedFight& fight : kFights) {
    const testing::ToolRun run = Inspect(fight.arguments);
    EXPECT_EQ(run.exit_code, 0) << fight.arguments << "\n" << run.output;
    testing::ExpectMatchesGoldenFile(run.output,
                                     std::string(KV_COMBAT_GOLDEN_DIR) + "/" + fight.file);
  }
}

// The first breed that has the move by nature, else the first breed: a
// real breed either way, as a new user would try it.
int BreedWithMove(const std::string& move) {
  for (int breed = 1; breed <= kBreedCount; ++breed) {
    const BreedDetails details = GetBreedDetails(breed);
    for (int i = 1; i <= kBreedMoveCount; ++i) {
      if (details.NaturalMoves[i] == move || details.InnateMoves[i] == move) return breed;
    }
  }
  return 1;
}

// Every single-target move of the catalogue is resolved by the tool from its
// intro to its report, on a breed that has it against a real breed. The
// catalogue is run in three shares, one a test, so that they run side by
// side; a share returns how many moves it ran.
constexpr int kShares = 3;

int ResolveShareOfTheCatalogue(int share) {
  int tried = 0;
  int index = 0;
  for (const CataloguedMove& move : BuiltInMoves().Moves()) {
    const std::string& name = move.name;
    if (index++ % kShares != share) continue;
    if (IsSet(move.record.Untargeted) || name == "PREPARE" || name == "RECOVER" ||
        name == "RESURFACE") {
      continue;
    }
    const int breed = BreedWithMove(name);
    const std::string arguments = "fight " + std::to_string(breed) + " 12 " +
                                  std::to_string(kBreedCount + 1 - breed) + " 12 --move \"" + name +
                                  "\" --seed " + std::to_string(index);
    const testing::ToolRun run = Inspect(arguments);
    EXPECT_EQ(run.exit_code, 0) << arguments << "\n" << run.output;
    EXPECT_NE(run.output.find("action 1: " + name + "\npage 0:\n  Rex "), std::string::npos)
        << arguments << "\n"
        << run.output;
    EXPECT_NE(run.output.find("\nhit list ("), std::string::npos) << arguments;
    ++tried;
  }
  return tried;
}

TEST(FightInspect, EverySingleTargetMoveResolvesFirstShare) {
  EXPECT_GT(ResolveShareOfTheCatalogue(0), 30);
}
TEST(FightInspect, EverySingleTargetMoveResolvesSecondShare) {
  EXPECT_GT(ResolveShareOfTheCatalogue(1), 30);
}
TEST(FightInspect, EverySingleTargetMoveResolvesThirdShare) {
  EXPECT_GT(ResolveShareOfTheCatalogue(2), 30);
}

TEST(FightInspect, WrongArgumentsExitTwo) {
  for (const char* arguments :
       {"fight 1 10 1", "fight NOBREED 10 1 10", "fight 1 10 1 10 --move NOSUCHMOVE",
        "fight 1 10 1 10 --move PREPARE", "fight 1 10 1 10 --attacker sleepy",
        "fight 1 10 1 10 --aim tail-feather", "fight 1 10 1 10 --action 8",
        "fight 1 10 1 10 --talents CARNAGE:50", "fight 1 10 1 10 --bogus 1",
        "fight 1 10 1 10 --target-slot DODGE", "fight 1 10 1 10 --target-slot 6=DODGE",
        "fight 1 10 1 10 --target-slot 4=NOSUCHMOVE", "fight 1 10 1 10 --target-slot 4=DODGE:101",
        "fight 1 10 1 10 --attacker-slot 2=RECOVER", "fight 1 10 1 10 --target-barding 1",
        "fight 1 10 4 10 --target-barding 3", "fight 1 10 4 10 --attacker-barding -1"}) {
    EXPECT_EQ(Inspect(arguments).exit_code, 2) << arguments;
  }
}

}  // namespace
}  // namespace kv
