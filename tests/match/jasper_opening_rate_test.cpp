// Jasper's opening stays finishable: the first kibbix a breeder buys from
// Tobin Hollin (character 205) beats Brisk Ottley's Scuffle (character 206)
// in most friendly matches, the computer commanding the player's fighter.
#include <gtest/gtest.h>

#include <cstdio>

#include "match/computer_plays_both_sides.h"
#include "match/match_services.h"
#include "match/run_match.h"
#include "model/files/npc_file.h"
#include "util/data_path.h"

namespace kv::testing {
namespace {

constexpr int kSeeds = 100;
// Each hand is judged alone: 70 wins in its 100 matches pass, 69 fail.
constexpr int kLeastWins = 70;
constexpr int kTobin = 205;
constexpr int kBrisk = 206;
constexpr int kPlayerSlot = 1;
constexpr int kOpponentSlot = 5;
constexpr int kCrowdArena = 1;

TEST(JasperOpeningMatch, EachFirstKibbixBeatsScuffleInMostFriendlyMatches) {
  const DataFolder data(KV_DATA_DIR);
  const NpcRecord tobin = ReadNpcFile(data, kTobin);
  const NpcRecord brisk = ReadNpcFile(data, kBrisk);
  for (int hand = 1; hand <= kHandCount; ++hand) {
    const KibbixRecord& first = tobin.Kibbix[hand];
    int wins = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      // Fresh slots for each seed, so no damage, flags or Bravado carry over from the match
      // before.
      BreederSlots slots;
      ViduzirRecord& player = slots[kPlayerSlot];
      player.Name = "Rue";
      player.InMatch = kTrue;
      player.Bravado = 50;
      player.Kibbix[1] = first;
      // Set after the copy above, which overwrites the whole record.
      player.Kibbix[1].InMatch = kTrue;
      ViduzirRecord& opponent = slots[kOpponentSlot];
      opponent.Name = brisk.Name;
      opponent.InMatch = kTrue;
      opponent.ComputerControlled = kTrue;
      opponent.Kibbix[1] = brisk.Kibbix[1];
      opponent.Kibbix[1].InMatch = kTrue;
      // The seed is the loop count, so the dice start the same on each run and the hands face the
      // same hundred seeds.
      Dice dice(static_cast<std::uint32_t>(seed));
      NullMatchView view;
      ComputerPlaysBothSides player_source;
      EngineResolver engine;
      // RunMatch answers with the winner's slot; anything but 1, the opponent's 5 included, is no
      // win.
      if (RunMatch(slots, dice, {.arena = kCrowdArena, .zone = 1},
                   {.view = view, .player = player_source, .resolver = engine}) == kPlayerSlot)
        ++wins;
    }
    std::printf("%s beats %s in %d of %d friendly matches\n", first.Name.c_str(),
                brisk.Kibbix[1].Name.c_str(), wins, kSeeds);
    // A hand that falls short doesn't end the loop, so the remaining hands are still measured.
    EXPECT_GE(wins, kLeastWins) << first.Name;
  }
}

}  // namespace
}  // namespace kv::testing
