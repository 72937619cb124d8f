/*
 * Moves kibbix between a career's hands and the kennel, saving both files in one commit, and rests
 * the kennelled ones. A move makes its checks first, then changes the loaded kennel and the model
 * in memory, then saves; if the save throws, the model is put back and the error passed on. The
 * rest only adds the kennel's bytes to a commit that the caller completes and runs.
 */
#include "model/files/kennel_moves.h"

#include <string>

#include "model/files/careers.h"
#include "model/files/kennel.h"
#include "model/files/saved_files.h"
#include "model/rules/hands.h"
#include "model/rules/recovery.h"
#include "util/game_error.h"

namespace kv {

namespace {

// Working slots are refused although the model has them, because the kennel takes no entry for
// them. The reference points into the model, so writing through it changes the career.
KibbixRecord& HandOf(ModelState& model, int slot, int hand) {
  if (!IsKennelOwner(slot)) {
    throw GameError(Failure::OutOfRange, "career slot " + std::to_string(slot) + " outside 1 to " +
                                             std::to_string(kCareerSlotCount));
  }
  if (hand < 1 || hand > kHandCount) {
    throw GameError(Failure::OutOfRange,
                    "hand " + std::to_string(hand) + " outside 1 to " + std::to_string(kHandCount));
  }
  return BreederInSlot(model, slot).Kibbix[hand];
}

void SaveKennelAndCareers(const ModelState& model, const DataFolder& data,
                          const KennelContents& kennel, const FileCommitHook& before_step) {
  SavedFilesCommit commit(data);
  commit.Replace(kKennelFilePath, EncodeKennelFile(kennel));
  AddCareersToCommit(commit, model);
  commit.Run(before_step);
}

}  // namespace

bool DepositKibbix(ModelState& model, const DataFolder& data, const KibbixDeposit& deposit,
                   const FileCommitHook& before_step) {
  KibbixRecord& hand = HandOf(model, deposit.slot, deposit.hand);
  if (hand.Breed <= 0) return false;
  KennelContents kennel = LoadKennel(data);
  kennel.entries.push_back(KennelEntry{static_cast<std::int16_t>(deposit.slot), hand});
  auto& hands = BreederInSlot(model, deposit.slot).Kibbix;
  // The whole array is copied, not just the emptied hand, because CloseUpHands works on all of it.
  const auto hands_before = hands;
  hand.Breed = 0;
  if (deposit.close_ranks) CloseUpHands(hands);
  try {
    SaveKennelAndCareers(model, data, kennel, before_step);
  } catch (...) {
    hands = hands_before;
    throw;
  }
  return true;
}

WithdrawalResult WithdrawKibbix(ModelState& model, const DataFolder& data,
                                const KibbixWithdrawal& withdrawal,
                                const FileCommitHook& before_step) {
  KibbixRecord& hand = HandOf(model, withdrawal.slot, withdrawal.hand);
  if (hand.Breed > 0) return WithdrawalResult::HandTaken;
  std::int32_t& coins = BreederInSlot(model, withdrawal.slot).Coins;
  // A charge equal to the purse passes: 50 coins and a charge of 50 leave 0.
  if (withdrawal.charge > coins) return WithdrawalResult::TooFewCoins;
  KennelContents kennel = LoadKennel(data);
  const std::optional<std::size_t> index = FindKennelEntry(kennel, withdrawal.slot, withdrawal.n);
  if (!index) return WithdrawalResult::NotInKennel;
  const KibbixRecord empty_hand = hand;
  const std::int32_t coins_before = coins;
  hand = kennel.entries[*index].kibbix;
  coins = static_cast<std::int32_t>(coins - withdrawal.charge);
  kennel.entries.erase(kennel.entries.begin() + static_cast<std::ptrdiff_t>(*index));
  try {
    SaveKennelAndCareers(model, data, kennel, before_step);
  } catch (...) {
    hand = empty_hand;
    coins = coins_before;
    throw;
  }
  return WithdrawalResult::Done;
}

void AddKennelRestToCommit(SavedFilesCommit& commit, ModelState& model, const DataFolder& data,
                           int slot, Dice& dice) {
  ViduzirRecord& breeder = BreederInSlot(model, slot);
  if (breeder.GameTime <= 0) return;
  KennelContents kennel = LoadKennel(data);
  RestKennel(kennel, slot, breeder.GameTime, dice);
  commit.Replace(kKennelFilePath, EncodeKennelFile(kennel));
  // Zeroed so that the same time is not rested twice. AddCareersToCommit encodes the model at the
  // moment it is called, so it must come after this for the 0 to reach the careers file.
  breeder.GameTime = 0;
}

}  // namespace kv
