// Kip Thackett at Coppermead's Match Barn (character 431) is a new breeder's
// first real rival: every pair the town offers a new breeder, as the
// opening gives it (a first kibbix from Tobin Hollin's pens, a second from
// Ysolde Peck's, no lessons), commanded as a new player commands it, beats
// his pair in a fair share of matches.
#include <gtest/gtest.h>

#include <cstdio>

#include "match/match_services.h"
#include "match/run_match.h"
#include "model/files/npc_file.h"
#include "naive_player.h"
#include "util/data_path.h"

// A namespace of its own: the Jasper opening's rate test, compiled in the
// same batch, names its seeds and slots alike.
namespace kv::testing::coppermead_barn {
namespace {

constexpr int kSeeds = 100;
constexpr int kLeastWins = (kSeeds + 2) / 3;
constexpr int kTobin = 205;
constexpr int kYsolde = 304;
constexpr int kKip = 431;
constexpr int kPlayerSlot = 1;
constexpr int kKipSlot = 5;
constexpr int kCrowdArena = 1;
constexpr int kMeadowZone = 1;

// A pair by its pens: Tobin Hollin's hand 1 (Pipkin) or 2 (Nettle), then
// Ysolde Peck's hand 1 (Bramble) or 2 (Tansy).
struct NewPair {
  int first;
  int second;
};

int WinsAgainstKip(const DataFolder& data, const NewPair& pair) {
  const NpcRecord kip = ReadNpcFile(data, kKip);
  const NpcRecord tobin = ReadNpcFile(data, kTobin);
  const NpcRecord ysolde = ReadNpcFile(data, kYsolde);
  int wins = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    BreederSlots slots;
    ViduzirRecord& player = slots[kPlayerSlot];
    player.Name = "Rue";
    player.InMatch = kTrue;
    player.Bravado = 50;
    player.Kibbix[1] = tobin.Kibbix[pair.first];
    player.Kibbix[2] = ysolde.Kibbix[pair.second];
    for (KibbixRecord& k : player.Kibbix) k.InMatch = kTrue;
    ViduzirRecord& opponent = slots[kKipSlot];
    opponent.Name = kip.Name;
    opponent.InMatch = kTrue;
    opponent.ComputerControlled = kTrue;
    opponent.Bravado = 100;
    for (int hand = 1; hand <= kHandCount; ++hand) {
      if (kip.Kibbix[hand].Breed == 0) continue;
      opponent.Kibbix[hand] = kip.Kibbix[hand];
      opponent.Kibbix[hand].InMatch = kTrue;
    }
    Dice dice(static_cast<std::uint32_t>(seed));
    NullMatchView view;
    NaivePlayer player_source;
    EngineResolver engine;
    if (RunMatch(slots, dice, {.arena = kCrowdArena, .zone = kMeadowZone},
                 {.view = view, .player = player_source, .resolver = engine}) == kPlayerSlot)
      ++wins;
  }
  return wins;
}

TEST(CoppermeadBarnMatch, EveryPairTheOpeningGivesBeatsKipOnFirstMovesInAFairShare) {
  const DataFolder data(KV_DATA_DIR);
  const NpcRecord tobin = ReadNpcFile(data, kTobin);
  const NpcRecord ysolde = ReadNpcFile(data, kYsolde);
  const NewPair pairs[] = {{1, 2}, {2, 2}, {1, 1}, {2, 1}};
  for (const NewPair& pair : pairs) {
    const KibbixRecord& first = tobin.Kibbix[pair.first];
    const KibbixRecord& second = ysolde.Kibbix[pair.second];
    const std::string name = first.Name + " (Prowess " + std::to_string(first.Prowess) + ") and " +
                             second.Name + " (Prowess " + std::to_string(second.Prowess) + ")";
    const int wins = WinsAgainstKip(data, pair);
    std::printf("%s beat Kip in %d of %d matches\n", name.c_str(), wins, kSeeds);
    EXPECT_GE(wins, kLeastWins) << name;
  }
}

}  // namespace
}  // namespace kv::testing::coppermead_barn
