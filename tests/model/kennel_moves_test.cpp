/*
 * Runs deposits and withdrawals on a ModelState and a saved folder together, then compares the
 * model with what is read back from the files. The first test follows one kibbix out of a hand,
 * into the kennel and back into the other hand; the second gathers the refusals and checks that
 * nothing moved. A request that play can produce is refused through the return value, while a slot
 * or hand number out of range throws GameError.
 */
#include "model/files/kennel_moves.h"

#include <gtest/gtest.h>

#include "model/files/careers.h"
#include "model/files/kennel.h"
#include "saved_folder.h"
#include "util/game_error.h"

namespace kv {
namespace {

using testing::SavedFolder;
using testing::TestKibbix;

// Both files change together: the kennel and the careers as saved.
TEST(KennelMoves, AKibbixGoesInAndComesOutWithTheCareersSaved) {
  SavedFolder folder;
  ModelState model;
  model.Careers[2].Name = "Bo";
  model.Careers[2].Kibbix[1] = TestKibbix("Rex", 12);

  ASSERT_TRUE(DepositKibbix(model, folder.data(), {.slot = 2, .hand = 1}));
  EXPECT_EQ(model.Careers[2].Kibbix[1].Breed, 0);
  // A second model filled from disk, so that a change made only in memory cannot pass.
  ModelState loaded;
  LoadCareers(loaded, folder.data());
  EXPECT_EQ(loaded.Careers[2].Kibbix[1].Breed, 0);
  ASSERT_EQ(CountKennel(folder.data(), 2), 1);

  // The charge equals the coins, 25 of 25, and that is enough: the balance ends at 0.
  model.Careers[2].Coins = 25;
  ASSERT_EQ(WithdrawKibbix(model, folder.data(), {.slot = 2, .n = 1, .hand = 2, .charge = 25}),
            WithdrawalResult::Done);
  EXPECT_EQ(model.Careers[2].Kibbix[2].Name, "Rex");
  EXPECT_EQ(model.Careers[2].Coins, 0);
  LoadCareers(loaded, folder.data());
  EXPECT_EQ(loaded.Careers[2].Coins, 0);
  EXPECT_EQ(loaded.Careers[2].Kibbix[2], model.Careers[2].Kibbix[2]);
  EXPECT_EQ(CountKennel(folder.data(), 0), 0);
}

TEST(KennelMoves, NothingMovesThatWouldLoseAKibbix) {
  SavedFolder folder;
  ModelState model;
  model.Careers[1].Name = "Ada";
  KibbixRecord lodged = TestKibbix("Lodged", 3);
  AddToKennel(folder.data(), lodged, {.owner = 1});
  model.Careers[1].Kibbix[1] = TestKibbix("Held", 4);
  // Taken after the setup, so the comparison below covers the refused calls alone.
  const std::vector<std::uint8_t> kennel = folder.Read("Kennel.dat");

  // An empty hand deposits nothing; a full hand takes nothing out; a
  // kibbix the owner does not have is not there to take.
  EXPECT_FALSE(DepositKibbix(model, folder.data(), {.slot = 1, .hand = 2}));
  EXPECT_EQ(WithdrawKibbix(model, folder.data(), {.slot = 1, .n = 1, .hand = 1}),
            WithdrawalResult::HandTaken);
  EXPECT_EQ(WithdrawKibbix(model, folder.data(), {.slot = 1, .n = 2, .hand = 2}),
            WithdrawalResult::NotInKennel);
  EXPECT_EQ(WithdrawKibbix(model, folder.data(), {.slot = 3, .n = 1, .hand = 1}),
            WithdrawalResult::NotInKennel);
  // A charge beyond the coins: neither the coins nor the kibbix move.
  model.Careers[1].Coins = 9;
  EXPECT_EQ(WithdrawKibbix(model, folder.data(), {.slot = 1, .n = 1, .hand = 2, .charge = 10}),
            WithdrawalResult::TooFewCoins);
  EXPECT_EQ(model.Careers[1].Coins, 9);
  EXPECT_EQ(model.Careers[1].Kibbix[2].Breed, 0);
  EXPECT_EQ(model.Careers[1].Kibbix[1].Name, "Held");
  EXPECT_EQ(folder.Read("Kennel.dat"), kennel);
  // The setup never saves the careers, so a Career.dat here would mean that a refused call had.
  EXPECT_FALSE(folder.Has("Career.dat"));

  // Slots run from 1 to 4 and hands from 1 to 2; each pair oversteps one of these limits by one.
  for (const KibbixDeposit bad :
       {KibbixDeposit{0, 1}, KibbixDeposit{5, 1}, KibbixDeposit{1, 0}, KibbixDeposit{1, 3}}) {
    EXPECT_THROW(DepositKibbix(model, folder.data(), bad), GameError) << bad.slot << bad.hand;
  }
  EXPECT_THROW(WithdrawKibbix(model, folder.data(), {.slot = 1, .n = 1, .hand = 3}), GameError);
}

}  // namespace
}  // namespace kv
