// Kip Thackett at Coppermead's Match Barn (character 431) is a new breeder's
// first real rival: a pair a new breeder has by then, commanded as a new
// player commands it (the first move the menu allows, at the first target
// the list offers), beats his pair in a fair share of matches.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "match/command_legality.h"
#include "match/match_services.h"
#include "match/run_match.h"
#include "match/target_offers.h"
#include "model/files/npc_file.h"
#include "model/rules/fighter_generation.h"
#include "model/rules/levelling.h"
#include "util/data_path.h"

// A namespace of its own: the Jasper opening's rate test, compiled in the
// same batch, names its seeds and slots alike.
namespace kv::testing::coppermead_barn {
namespace {

constexpr int kSeeds = 100;
constexpr int kLeastWins = kSeeds / 3;
constexpr int kTobin = 205;
constexpr int kYsolde = 304;
constexpr int kKip = 431;
constexpr int kCatypus = 220;
constexpr int kPlayerSlot = 1;
constexpr int kKipSlot = 5;
constexpr int kCrowdArena = 1;
constexpr int kMeadowZone = 1;

// Enter on the first move the menu takes, Enter on the first breeder and the
// first kibbix the target list offers; RECOVER when that target is refused
// or no move is taken.
class FirstMoveFirstTarget final : public PlayerActionSource {
 public:
  PlayerChoice ChoosePlayerAction(MatchContext& context, int breeder, int hand, int) override {
    PlayerChoice choice{.Action = kMatchRecover, .TargetViduzir = breeder, .TargetKibbix = hand};
    for (int slot = 1; slot <= kMoveSlotCount; ++slot) {
      if (context.Kibbix(breeder, hand).Moves[slot].Name == "NOTHING") continue;
      if (CommandChecks(context, breeder, hand, slot)) continue;
      if (context.command_move.Untargeted) {
        choice.Action = slot;
        return choice;
      }
      const int target_breeder = TargetBreeders(context.slots, breeder).front();
      const int target_hand = TargetKibbix(context.slots, target_breeder).front();
      if (TargetChecks(context, breeder, hand, slot, target_breeder, target_hand)) return choice;
      return {.Action = slot, .TargetViduzir = target_breeder, .TargetKibbix = target_hand};
    }
    return choice;
  }
};

// A kibbix as the story hands it over, grown to a Prowess by level gains.
KibbixRecord Grown(KibbixRecord kibbix, int prowess, std::uint32_t seed) {
  Dice dice(seed);
  while (kibbix.Prowess < prowess) {
    kibbix.Training = kibbix.TrainingNeeded;
    LevelUp(kibbix, {.pay_training = true}, dice);
  }
  kibbix.Endurance = kibbix.EnduranceBase;
  kibbix.Stamina = kibbix.StaminaBase;
  return kibbix;
}

struct NewPair {
  std::string name;
  int first_prowess;  // Pipkin, Tobin Hollin's first kibbix
  int second_from;    // Ysolde Peck's pen 1 or 2; 0: a wild catypus
  int second_prowess;
};

TEST(CoppermeadBarnMatch, ANewBreedersPairOnFirstMovesBeatsKipInAFairShare) {
  const DataFolder data(KV_DATA_DIR);
  const NpcRecord kip = ReadNpcFile(data, kKip);
  const NpcRecord tobin = ReadNpcFile(data, kTobin);
  const NpcRecord ysolde = ReadNpcFile(data, kYsolde);
  const NewPair pairs[] = {
      {"Pipkin and Tansy the rehomed lupi", 5, 2, 3},
      {"Pipkin and Bramble the rehomed heesquee", 5, 1, 3},
      {"Pipkin and a catypus caught round Coppermead", 4, 0, 4},
      {"Pipkin and Bramble at Kip's own sum", 3, 1, 3},
  };
  for (const NewPair& pair : pairs) {
    int wins = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      const auto grow_seed = static_cast<std::uint32_t>(5000 + seed);
      BreederSlots slots;
      ViduzirRecord& player = slots[kPlayerSlot];
      player.Name = "Rue";
      player.InMatch = kTrue;
      player.Bravado = 50;
      player.Kibbix[1] = Grown(tobin.Kibbix[1], pair.first_prowess, grow_seed);
      player.Kibbix[2] =
          pair.second_from > 0
              ? Grown(ysolde.Kibbix[pair.second_from], pair.second_prowess, grow_seed)
              : GenerateFighter(data, kCatypus, pair.second_prowess,
                                static_cast<std::uint32_t>(2000 + seed), "Wick");
      for (KibbixRecord& k : player.Kibbix) k.InMatch = kTrue;
      ViduzirRecord& opponent = slots[kKipSlot];
      opponent.Name = kip.Name;
      opponent.InMatch = kTrue;
      opponent.ComputerControlled = kTrue;
      opponent.Bravado = 100;
      for (int hand = 1; hand <= kHandCount; ++hand) {
        opponent.Kibbix[hand] = kip.Kibbix[hand];
        opponent.Kibbix[hand].InMatch = kTrue;
      }
      Dice dice(static_cast<std::uint32_t>(seed));
      NullMatchView view;
      FirstMoveFirstTarget player_source;
      EngineResolver engine;
      if (RunMatch(slots, dice, {.arena = kCrowdArena, .zone = kMeadowZone},
                   {.view = view, .player = player_source, .resolver = engine}) == kPlayerSlot)
        ++wins;
    }
    std::printf("%s beat Kip in %d of %d matches\n", pair.name.c_str(), wins, kSeeds);
    EXPECT_GE(wins, kLeastWins) << pair.name;
  }
}

}  // namespace
}  // namespace kv::testing::coppermead_barn
