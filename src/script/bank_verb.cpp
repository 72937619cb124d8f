/*
 * Lets the player invest, withdraw and check Coins in a bank account that lives in the breeder's
 * flags as a keyed number. Without that flag BankVerb offers a first investment; with it, a menu
 * opens. Bank then carries out the choice, working from a balance read once and writing changes
 * back through UNFLAG and FLAG script lines. No interest is added here: Check only reports how far
 * the balance has grown since the last look.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "model/files/media_paths.h"
#include "model/model_state.h"
#include "model/rules/flag_strings.h"
#include "model/rules/saturating.h"
#include "script/command_runner.h"
#include "script/common_steps.h"
#include "script/possession_verbs.h"
#include "ui/game.h"
#include "ui/menus.h"
#include "ui/sound.h"
#include "ui/text_widgets.h"
#include "util/leading_number.h"
#include "util/number_text.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr const char* kBalanceKey = "BANK_BALANCE";
constexpr const char* kLastCheckedKey = "LAST_CHECKED_BALANCE";
// Nine digits keep an answer at 999,999,999 or less, which fits a 32-bit amount.
constexpr int kMostDigits = 9;

enum BankChoice { kInvest = 1, kWithdraw = 2, kCheck = 3 };

std::string Plain(std::int64_t amount) {
  return NumberText(static_cast<double>(amount));
}
std::string CoinWord(std::int64_t amount) {
  return amount > 1 ? " Coins" : " Coin";
}

// The keys are in upper case, so the flags are brought to upper case before the search.
std::int32_t NumberAfterKey(const std::string& flags, const std::string& key) {
  return Round32(LeadingNumber(FlagValue(UpperCase(flags), key)));
}

struct Bank {
  Game& game;
  const CommandCall& call;
  std::int32_t balance = 0;

  void Run(const std::string& line) const { RunScriptCommand(game, line, call.x, call.y); }

  // The old flag is removed by its exact value first, or it would stand beside the new one as a
  // second balance. Going from 500 to 750 runs UNFLAG Bank_Balance:500, then FLAG
  // Bank_Balance:750. The balance member keeps the old value, so this must run only once for a
  // Bank.
  void SetBalance(std::int64_t to) const {
    Run("UNFLAG Bank_Balance:" + Plain(balance));
    Run("FLAG Bank_Balance:" + Plain(to));
  }

  std::int32_t AskAmount(const std::string& prompt, const std::string& title) const {
    const std::string answer = InputTextBox(
        game, prompt, 200, 190, 240,
        {.title = title, .max_length = kMostDigits, .refuse_letters = true, .group_digits = true});
    return Round32(LeadingNumber(answer));  // Escape's character reads 0
  }

  void Invest() const {
    ViduzirRecord& breeder = call.breeder;
    const std::int32_t amount = AskAmount("You are carrying " + Grouped(breeder.Coins) +
                                              " Coins. How many Coins would you like to invest?",
                                          "INVEST");
    // Escape also reads as 0, so leaving the box ends here without a message.
    if (amount <= 0) return;
    if (breeder.Coins < amount) {
      Refuse(game, "You do not have that many Coins!");
      return;
    }
    breeder.Coins -= amount;
    // Added in 64 bits, so the sum cannot overflow before it is written.
    SetBalance(static_cast<std::int64_t>(balance) + amount);
    PlaySound(game, media::kTillSound);
    Tell(game, "You invest " + Grouped(amount) + CoinWord(amount) + "!");
  }

  void Withdraw() const {
    ViduzirRecord& breeder = call.breeder;
    const std::int32_t amount = AskAmount("Your balance is " + Grouped(balance) +
                                              " Coins. How many Coins would you like to withdraw?",
                                          "WITHDRAW");
    if (amount < 1) return;
    if (balance < amount) {
      Refuse(game, "You do not have that many Coins in your account!");
      return;
    }
    // The check above keeps this from going below 0. Taking out everything still writes a flag,
    // with a balance of 0, so the account stays open.
    SetBalance(static_cast<std::int64_t>(balance) - amount);
    AddCoinsSaturating(breeder.Coins, amount);
    PlaySound(game, media::kCoinsSound);
    Tell(game, "You withdraw " + Grouped(amount) + " Coins.");
  }

  // Compares the balance with the one noted at the last look: 1,050 now against 1,000 then reports
  // 50 Coins. Without that note, only the balance is shown.
  void Check() const {
    const std::string& flags = call.breeder.Flags;
    if (HasKeyedFlag(UpperCase(flags), kLastCheckedKey)) {
      const std::int32_t last = NumberAfterKey(flags, kLastCheckedKey);
      const std::int64_t earned = static_cast<std::int64_t>(balance) - last;
      if (earned >= 1) {
        Run("SIGN Your account has earned {BOLD:TRUE}" + Grouped(earned) + CoinWord(earned) +
            "{BOLD:FALSE} in interest since you last checked your balance.");
      }
      // The note is removed by its old value and set to the present balance, so the next look
      // counts from here.
      Run("UNFLAG Last_Checked_Balance:" + Plain(last));
      Run("FLAG Last_Checked_Balance:" + Plain(balance));
    }
    Run("SIGN Your current account balance is {BOLD:TRUE}" + Grouped(balance) + CoinWord(balance) +
        "{BOLD:FALSE}.");
  }
};

// A NO gives 0, which matches none of the choices, so no account is opened.
int AskForAccount(Game& game, const Bank& bank) {
  bank.Run(
      "SIGN By investing your money into a bank account, not only will the money be kept safe for "
      "you, but it will gradually earn interest while you are away.");
  return AskYes(game, [&] { bank.Run("SIGN Would you like to invest money now?"); }) ? kInvest : 0;
}

int BankMenu(Game& game) {
  auto& text = game.ui.Menu.MenuText;
  text[1] = "Invest Money";
  text[2] = "Withdraw Money";
  text[3] = "Check Balance";
  text[4] = "Exit";
  return ShowListMenu(game, 4, 1, {.title = "BANK"});
}

}  // namespace

void BankVerb(Game& game, const CommandCall& call) {
  Bank bank{game, call};
  int choice = 0;
  if (!HasKeyedFlag(UpperCase(call.breeder.Flags), kBalanceKey)) {
    choice = AskForAccount(game, bank);
  } else {
    choice = BankMenu(game);
    // Needed before any choice runs: Withdraw checks against it, and SetBalance must know the old
    // value to remove its flag. A new account skips this and keeps the starting 0.
    bank.balance = NumberAfterKey(call.breeder.Flags, kBalanceKey);
  }
  game.session.LastMenuResult = static_cast<std::int16_t>(choice);
  if (choice == kInvest) bank.Invest();
  if (choice == kWithdraw) bank.Withdraw();
  if (choice == kCheck) bank.Check();
}

}  // namespace kv
