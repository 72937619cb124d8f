#pragma once

#include <cstdint>

#include "model/files/saved_files_commit.h"
#include "model/model_state.h"
#include "util/data_path.h"
#include "util/dice.h"
#include "util/file_commit.h"

namespace kv {

// Moves of a kibbix between a career's hands and the kennel club. Each
// saves the kennel and the careers in one commit, so that a crash leaves
// the kibbix in the hand or in the kennel, never in both or in neither.

struct KibbixDeposit {
  int slot = 0;  // the career slot 1..4 that lodges the kibbix
  int hand = 1;  // 1..kHandCount
  // The hands close ranks in the same commit: the kibbix of hand 2 moves up
  // into an emptied hand 1, as the kennel club desk leaves them.
  bool close_ranks = false;
};

// The kibbix of the hand joins the kennel after its entries and the hand is
// empty. An empty hand changes nothing and returns false. A slot outside
// 1..4 or a hand outside 1..kHandCount throws GameError(OutOfRange).
bool DepositKibbix(ModelState& model, const DataFolder& data, const KibbixDeposit& deposit,
                   const FileCommitHook& before_step = nullptr);

struct KibbixWithdrawal {
  int slot = 0;  // the career slot 1..4 whose kibbix it is
  int n = 1;     // the owner's n-th kennelled kibbix, from 1
  int hand = 1;  // the empty hand it goes to, 1..kHandCount
  // Coins the breeder pays for it, taken in the same commit, so a crash
  // leaves coins and kibbix both as before or both as after.
  std::int32_t charge = 0;
};

// What stopped a withdrawal, so the screen can say it.
enum class WithdrawalResult {
  Done,
  HandTaken,    // the hand is not empty: its kibbix would be lost
  TooFewCoins,  // fewer coins than the charge
  NotInKennel,  // the owner has fewer than n kibbix there
};

// The owner's n-th kennelled kibbix leaves the kennel for the hand. When it
// cannot, nothing changes and the result says why. A slot or hand out of
// range throws GameError(OutOfRange).
WithdrawalResult WithdrawKibbix(ModelState& model, const DataFolder& data,
                                const KibbixWithdrawal& withdrawal,
                                const FileCommitHook& before_step = nullptr);

// The slot's kennelled kibbix rest for the time the breeder was away
// (GameTime), which then becomes 0, in the commit given: the caller adds the
// careers to it (the autosave's files), so a crash leaves the rests and the
// time that earned them both saved or neither, and no visit rests the
// kennel twice for one time. With no GameTime, nothing is added.
void AddKennelRestToCommit(SavedFilesCommit& commit, ModelState& model, const DataFolder& data,
                           int slot, Dice& dice);

}  // namespace kv
