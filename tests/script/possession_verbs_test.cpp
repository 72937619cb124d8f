/*
 * Runs the script verbs that give, take, store and steal a breeder's belongings, and checks what
 * each leaves behind. Each case builds a fresh PossessionFixture, sets the breeder's record,
 * queues keys and typed text, and runs the verb. The outcome is then read from the record, from
 * the transcript and, where saving matters, from the files on disk. Queued keys are used before
 * typed characters, so a case's keys must end where its text entry opens.
 */
#include <cctype>
#include <filesystem>

#include "match_fixture.h"
#include "model/files/careers.h"
#include "model/files/kennel.h"
#include "model/files/kennel_file.h"
#include "util/lost_bars.h"

namespace kv::testing {
namespace {

// Typed characters go to the text entry once the queued keys are used up.
struct PossessionFixture : MatchFixture {
  PossessionFixture() {
    // The inherited hook still runs at the end of each frame; this one only adds the typed
    // characters in front of it.
    auto answer = device.SetFrameHook(nullptr);
    device.SetFrameHook([this, answer](HeadlessBackend& d) {
      if (keys.empty() && !typed.empty() && game.platform.Input.LastKeyChar == 0) {
        game.platform.Input.LastKeyChar = typed.front();
        typed.pop_front();
      }
      answer(d);
    });
    // MatchFixture puts Pip in hand 1; emptying it lets each test start with no kibbix and fill
    // the hands it needs.
    Breeder().Kibbix[1].Breed = 0;
    start_coins = Breeder().Coins;
  }
  void Type(const std::string& text) {
    for (const char c : text) typed.push_back(c);
    // The '\r' ends the entry, so a caller passes the bare text, such as "5".
    typed.push_back('\r');
  }
  // Whether the breeder carries the flag, compared upper-cased.
  bool HasFlag(std::string flag) {
    // toupper is undefined for negative values, hence the cast to unsigned char. The bars put
    // round the flag below make the match exact: BANK_BALANCE:1 is not found in
    // "|BANK_BALANCE:1995|".
    for (char& c : flag) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string flags = Breeder().Flags;
    for (char& c : flags) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return flags.find("|" + flag + "|") != std::string::npos;
  }
  std::deque<int> typed;
};

TEST(Possessions, HorseAndShipComeAndGoWithTheirNames) {
  PossessionFixture f;
  f.Run("GIVEHORSE");
  EXPECT_NE(f.Breeder().HasHorse, 0);
  f.Breeder().Flags = "|SHIPNAME:GULL|";
  f.Run("TAKEHORSE");  // no name: only the horse goes
  EXPECT_EQ(f.Breeder().HasHorse, 0);
  EXPECT_EQ(f.Breeder().Flags, "|SHIPNAME:GULL|");
  f.Breeder().Flags = "|HORSENAME:CLOVER|SHIPNAME:GULL|";
  f.Run("TAKEHORSE");
  f.Run("TAKESHIP");
  EXPECT_FALSE(f.HasFlag("HorseName:Clover"));
  EXPECT_FALSE(f.HasFlag("ShipName:Gull"));
  // HasFlag rules out the one name; this also rules out a name flag left behind with another or an
  // empty name.
  EXPECT_EQ(f.Breeder().Flags.find("SHIPNAME:"), std::string::npos) << f.Breeder().Flags;
  // The ship's cannon goes with it, even when the ship has no name flag.
  f.Breeder().Flags = "|GOT_OWN_CANNON|";
  f.Run("TAKESHIP");
  EXPECT_FALSE(f.HasFlag("Got_Own_Cannon"));
  f.Run("GIVESHIP");
  EXPECT_NE(f.Breeder().HasShip, 0);
  std::string flags = f.Breeder().Flags;
  for (char& ch : flags) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  const std::size_t named = flags.find("|SHIPNAME:");
  ASSERT_NE(named, std::string::npos) << f.Breeder().Flags;
  // "|SHIPNAME:" is 10 characters long, so a name starts at named + 10. A bar found right there
  // would mean an empty name; with GULL it would stand at named + 14.
  EXPECT_GT(flags.find('|', named + 1), named + 10) << f.Breeder().Flags;
  // Boarding takes the breeder to the ship's cell, so the ship is put at a place of its own to
  // make the move visible.
  f.Breeder().ShipX = 40;
  f.Breeder().ShipY = 41;
  f.Script("msc/BoardShip.dat", "SOUND aboard\r\n");
  f.Run("BOARDSHIP");
  EXPECT_NE(f.Breeder().OnShip, 0);
  EXPECT_EQ(f.Breeder().WorldX, 40);
  EXPECT_EQ(f.Breeder().WorldY, 41);
  EXPECT_EQ(f.Marks(), (Lines{"aboard"}));
  f.Run("DOCK");
  EXPECT_EQ(f.Breeder().OnShip, 0);
}

TEST(Possessions, AnEggHatchesIntoTheFirstFreeHandOrIsLost) {
  PossessionFixture f;
  f.game.dice.Force({});
  f.Run("HATCHEGG");
  EXPECT_GT(f.Breeder().Kibbix[1].Breed, 0);
  f.Run("HATCHEGG");
  EXPECT_GT(f.Breeder().Kibbix[2].Breed, 0);
  // The second number is the hand that received the hatchling: hand 1 is filled before hand 2.
  EXPECT_EQ(f.Lines("SERVICE show_kibbix_status "), (Lines{"1 1", "1 2"}));
  // These are copies, not references, so the later runs can be compared with the hands as they
  // were before.
  const KibbixRecord one = f.Breeder().Kibbix[1];
  const KibbixRecord two = f.Breeder().Kibbix[2];
  // Clearing the transcript makes the counts below cover the third egg alone.
  f.game.transcript.lines.clear();
  f.Run("HATCHEGG");  // Enter answers NO: the hatchling is lost
  EXPECT_EQ(f.Breeder().Kibbix[1], one);
  EXPECT_EQ(f.Breeder().Kibbix[2], two);
  ASSERT_EQ(f.Lines("MESSAGE ").size(), 2u);
  EXPECT_EQ(f.Lines("MESSAGE ")[0].rfind("The egg hatches a tiny ", 0), 0u);
  EXPECT_EQ(f.Lines("MESSAGE ")[1], "You already have two kibbix!");
  EXPECT_TRUE(f.Lines("SERVICE show_kibbix_status ").empty());
  // YES, then hand 2 abandoned.
  f.game.transcript.lines.clear();
  // The first two Enters close the two messages, Left and Enter answer YES, and Down and Enter
  // pick hand 2 as the one to give up.
  f.keys = {vk::kEnter, vk::kEnter, vk::kLeft, vk::kEnter, vk::kDown, vk::kEnter};
  f.Run("HATCHEGG");
  EXPECT_EQ(f.Breeder().Kibbix[1], one);
  EXPECT_NE(f.Breeder().Kibbix[2], two);
  EXPECT_EQ(f.Lines("SERVICE show_kibbix_status "), (Lines{"1 2"}));
}

TEST(Bank, WithoutAnAccountNoChangesNothingAndYesInvests) {
  PossessionFixture f;
  f.Breeder().Coins = 10;
  f.Run("BANK");  // Enter answers NO
  // Turning the offer down leaves 0 as the menu result, while investing leaves 1, so a script can
  // branch on it.
  EXPECT_EQ(f.game.session.LastMenuResult, 0);
  EXPECT_EQ(f.Breeder().Flags, "");
  EXPECT_EQ(f.Breeder().Coins, 10);
  for (const auto& [amount, message] :
       {std::pair{"1", "You invest 1 Coin!"}, std::pair{"2", "You invest 2 Coins!"}}) {
    PossessionFixture g;
    g.Breeder().Coins = 10;
    // These keys carry the visit through its opening and the YES; the amount is then typed, since
    // the queue is empty by that time.
    g.keys = {vk::kEnter, vk::kLeft, vk::kEnter};
    g.Type(amount);
    g.Run("BANK");
    EXPECT_EQ(g.game.session.LastMenuResult, 1);
    EXPECT_EQ(g.Breeder().Coins, 10 - std::stoi(amount));
    EXPECT_FALSE(g.HasFlag("Bank_Balance:0"));
    EXPECT_TRUE(g.HasFlag(std::string("Bank_Balance:") + amount)) << g.Breeder().Flags;
    EXPECT_EQ(g.Lines("MESSAGE "), (Lines{message}));
  }
}
TEST(Bank, WithdrawsAndRefusesMoreThanTheBalance) {
  struct Case {
    std::string amount;
    int coins_after;
    Lines flags;
    Lines messages;
  };
  // Of a balance of 2000, 5 withdrawn leaves 1995 and raises the purse from 10 to 15. An amount of
  // 2001 is one too many and is refused with a message, while 0 ends the visit without one. Empty
  // flags mean that the balance must stay as it was.
  for (const Case& c : {
           Case{"5", 15, {"Bank_Balance:1995"}, {"You withdraw 5 Coins."}},
           Case{"1", 11, {"Bank_Balance:1999"}, {"You withdraw 1 Coins."}},
           Case{"2001", 10, {}, {"You do not have that many Coins in your account!"}},
           Case{"0", 10, {}, {}},
       }) {
    SCOPED_TRACE(c.amount);
    PossessionFixture f;
    f.Breeder().Coins = 10;
    f.Breeder().Flags = "|BANK_BALANCE:2000|";
    f.keys = {vk::kDown, vk::kEnter};
    f.Type(c.amount);
    f.Run("BANK");
    // The result names the menu entry chosen, not its success: it is 2 for the refused and the
    // zero amounts too.
    EXPECT_EQ(f.game.session.LastMenuResult, 2);
    EXPECT_EQ(f.Breeder().Coins, c.coins_after);
    if (c.flags.empty()) {
      EXPECT_EQ(f.Breeder().Flags, "|BANK_BALANCE:2000|");
    } else {
      EXPECT_FALSE(f.HasFlag("Bank_Balance:2000"));
      EXPECT_TRUE(f.HasFlag(c.flags[0])) << f.Breeder().Flags;
    }
    EXPECT_EQ(f.Lines("MESSAGE "), c.messages);
  }
}

TEST(Bank, ChecksTheBalanceAndTheInterestSinceTheLastCheck) {
  struct Case {
    std::string flags;
    Lines signs;
    Lines flagged;
  };
  // Interest is the balance less the one last checked: 12345 - 12000 = 345. Equal balances show no
  // interest sign. Without a LAST_CHECKED_BALANCE flag there is nothing to compare with, and the
  // check leaves the flags untouched.
  for (const Case& c : {
           Case{"|BANK_BALANCE:1|",
                {"Your current account balance is {BOLD:TRUE}1 Coin{BOLD:FALSE}."},
                {}},
           Case{"|BANK_BALANCE:12345|LAST_CHECKED_BALANCE:12000|",
                {"Your account has earned {BOLD:TRUE}345 Coins{BOLD:FALSE} in interest since you "
                 "last checked your balance.",
                 "Your current account balance is {BOLD:TRUE}12,345 Coins{BOLD:FALSE}."},
                {"Last_Checked_Balance:12345"}},
           Case{"|BANK_BALANCE:50|LAST_CHECKED_BALANCE:50|",
                {"Your current account balance is {BOLD:TRUE}50 Coins{BOLD:FALSE}."},
                {"Last_Checked_Balance:50"}},
       }) {
    SCOPED_TRACE(c.flags);
    PossessionFixture f;
    f.Breeder().Flags = c.flags;
    f.keys = {vk::kDown, vk::kDown, vk::kEnter};
    f.Run("BANK");
    EXPECT_EQ(f.Lines("SIGN "), c.signs);
    if (c.flagged.empty()) {
      EXPECT_EQ(f.Breeder().Flags, c.flags);
    } else {
      EXPECT_TRUE(f.HasFlag(c.flagged[0])) << f.Breeder().Flags;
    }
  }
}

TEST(Kennels, RefusesWithNothingToViewOrDepositEvenWithHandTwo) {
  PossessionFixture f;
  // Only hand 2 is filled. The verb goes by hand 1, so this counts as having no kibbix and the
  // menu does not open.
  f.Hand(2, 4, 10, "Two");
  f.Run("KENNELS");
  EXPECT_EQ(f.Lines("MESSAGE "), (Lines{"You have no kibbix deposited with the Kennel Club, and "
                                        "no kibbix with you to deposit!"}));
  EXPECT_TRUE(f.Lines("MENU ").empty());
}

TEST(Kennels, DepositsAHandInOneCommitAndMovesHandTwoUp) {
  struct Case {
    int hand;
    std::deque<int> keys;
  };
  // Menu (Deposit is the first entry), SELECT KIBBIX, the question with its
  // answers: YES, the message.
  for (const Case& c : {Case{1, {vk::kEnter, vk::kEnter, vk::kLeft, vk::kEnter}},
                        Case{2, {vk::kEnter, vk::kDown, vk::kEnter, vk::kLeft, vk::kEnter}}}) {
    SCOPED_TRACE(c.hand);
    PossessionFixture f;
    f.Hand(1, 4, 10, "One");
    f.Hand(2, 5, 12, "Two");
    // Of these three flags only KEPT may go into the kennel with the kibbix; the other two are
    // dropped on deposit.
    f.Breeder().Kibbix[c.hand].Flags = "|VENOMIZED|WON_LAST_MATCH|KEPT|";
    f.Breeder().GameTime = 0;
    f.keys = c.keys;
    f.Run("KENNELS");
    // View is not offered while the kennel is empty, which makes Deposit the first entry.
    EXPECT_EQ(f.Lines("MENU "),
              (Lines{"KENNEL CLUB: Deposit Kibbix | Exit -> 1",
                     "SELECT KIBBIX: One | Two | Back -> " + std::to_string(c.hand)}));
    const KennelContents kennel = LoadKennel(f.game.data);
    ASSERT_EQ(kennel.entries.size(), 1u);
    EXPECT_EQ(kennel.entries[0].owner, 1);
    EXPECT_EQ(kennel.entries[0].kibbix.Name, c.hand == 1 ? "One" : "Two");
    EXPECT_EQ(kennel.entries[0].kibbix.Flags, "|KEPT|");
    // Depositing hand 1 moves Two up into it, and depositing hand 2 leaves One where it is. Either
    // way hand 2 ends empty, so hand 1 is not left as a gap.
    EXPECT_EQ(f.Breeder().Kibbix[1].Name, c.hand == 1 ? "Two" : "One");
    EXPECT_EQ(f.Breeder().Kibbix[2].Breed, 0);
    EXPECT_EQ(f.Lines("MESSAGE ").back(),
              std::string("You deposit ") + (c.hand == 1 ? "One" : "Two") + " in the Kennel Club!");
    // Reading the careers back into a fresh model shows that they were written along with the
    // kennel. If only the kennel were on file, a reload would find the kibbix both there and in
    // hand.
    ModelState saved;
    LoadCareers(saved, f.game.data);
    EXPECT_EQ(saved.Careers[1].Kibbix[1].Name, f.Breeder().Kibbix[1].Name);
    EXPECT_EQ(saved.Careers[1].Kibbix[2].Breed, 0);
  }
}

TEST(Kennels, RefusesAWoundedOrChangingKibbixInOrder) {
  struct Case {
    int bleeding;
    int poison;
    std::string tail;
  };
  // A kibbix with both troubles gets one message naming both, poison first, instead of two
  // refusals in turn.
  for (const Case& c : {
           Case{1, 1,
                " is poisoned and bleeding badly, and requires medical attention before "
                "being deposited in the Kennel Club!"},
           Case{1, 0,
                " is bleeding badly, and requires medical attention before being deposited "
                "in the Kennel Club!"},
           Case{0, 1,
                " is poisoned, and requires medical attention before being deposited in the "
                "Kennel Club!"},
       }) {
    PossessionFixture f;
    f.Hand(1, 4, 10, "One");
    f.Breeder().Kibbix[1].Bleeding = static_cast<std::int16_t>(c.bleeding);
    f.Breeder().Kibbix[1].Poison = static_cast<std::int16_t>(c.poison);
    f.Run("KENNELS");
    EXPECT_EQ(f.Lines("MESSAGE "), (Lines{"One" + c.tail}));
    EXPECT_TRUE(LoadKennel(f.game.data).entries.empty());
  }
}

TEST(Kennels, ViewRestsOnlyWhenTimeWasGatheredAndOpensTheClub) {
  PossessionFixture f;
  f.Hand(1, 4, 10, "One");
  f.Breeder().GameTime = 30;
  // With a single kibbix in hand no SELECT KIBBIX menu comes up: the first Enter picks Deposit,
  // and Left and Enter already answer the question.
  f.keys = {vk::kEnter, vk::kLeft, vk::kEnter, vk::kEnter};
  f.Run("KENNELS");  // deposits One; the rest happens first
  EXPECT_EQ(f.Breeder().GameTime, 0);
  f.game.transcript.lines.clear();
  // One has gone into the kennel and the hands are empty, so View has taken the place of Deposit.
  f.Run("KENNELS");  // only View and Exit now
  EXPECT_EQ(f.Lines("MENU "), (Lines{"KENNEL CLUB: View Kibbix | Exit -> 1"}));
  EXPECT_EQ(f.Lines("SERVICE "), (Lines{"show_kennel_club"}));
}

// The club opens with the kennel's rests and the time that earned them on
// file together, with the rest of the autosave (play time, town copy): a
// window closed or a kill while browsing never rests the kennel twice.
TEST(Kennels, ViewSavesTheRestsWithTheirTimeBeforeTheClubOpens) {
  PossessionFixture f;
  KibbixRecord tired;
  tired.Breed = 4;
  tired.Name = "Tired";
  tired.EnduranceBase = 1000;
  for (BodyPart& part : tired.BodyTable) part.Capacity = 100;
  KennelContents kennel;
  kennel.entries.push_back({1, tired});
  SaveKennel(f.game.data, kennel);
  f.Breeder().MapName = "JASPER";
  f.Breeder().GameTime = 2;
  f.Breeder().PlayTime = 100;
  // The session clock is set back by seven seconds' worth of ticks, so a save adds 7 to the play
  // time of 100.
  f.game.session.SessionClock =
      PerformanceCounter(f.game.platform) - 7 * f.game.platform.QpcFrequency;
  // The file now holds the state before the visit, with GameTime 2 and PlayTime 100. Different
  // values read when the club opens can only come from a save made during the verb.
  SaveCareers(f.game.model, f.game.data);
  struct OnFile {
    // The -1 values tell a club that never opened from a game time really saved as 0.
    std::int32_t game_time = -1, play_time = -1;
    int endurance = -1;
    bool town_copy = false;
  } at_open;
  // This stands in for the club's screen and reads the files, not the model in memory, at the
  // moment the club would open.
  f.game.seams.show_kennel_club = [&](Game& g, int) {
    ModelState saved;
    LoadCareers(saved, g.data);
    at_open = {saved.Careers[1].GameTime, saved.Careers[1].PlayTime,
               LoadKennel(g.data).entries.at(0).kibbix.Endurance,
               std::filesystem::exists(f.Gmdat() / "sdf" / "Map" / "1.dat")};
  };
  f.keys = {vk::kEnter};
  f.Run("KENNELS");
  EXPECT_EQ(at_open.game_time, 0);
  EXPECT_EQ(at_open.endurance, 300);  // two rests of 150
  EXPECT_EQ(at_open.play_time, 107);
  EXPECT_TRUE(at_open.town_copy);
}

TEST(Theft, TakesEachUnitOnceAndRobberySparesWornItems) {
  struct Case {
    const char* verb;
    std::string left;
  };
  // All three verbs leave the SHELL and take the net. The worn flag names the item and not one
  // unit of it, so ROBBERY spares both telescopes, while the other two verbs take both.
  for (const Case& c : {
           Case{"STICKUP", "|SHELL|"},
           Case{"LOOTING", "|SHELL|"},
           Case{"ROBBERY", "|TELESCOPE|TELESCOPE|SHELL|"},
       }) {
    SCOPED_TRACE(c.verb);
    PossessionFixture f;
    f.Breeder().Coins = 77;
    f.Breeder().Flags = "|WEARING_TELESCOPE|";
    f.Breeder().InventoryList = "|TELESCOPE|NET_GOSSAMER|TELESCOPE|SHELL|";
    f.Run(c.verb);
    EXPECT_EQ(f.Breeder().Coins, 0);
    EXPECT_EQ(f.Breeder().InventoryList, c.left);
    EXPECT_EQ(f.Breeder().Flags, "|WEARING_TELESCOPE|");
  }
}

TEST(Theft, RobbingTheChestFloatsEveryEntry) {
  // Whatever form of the list EveryShape yields, the outcome must be the same: the chest ends as
  // "|", the empty list, and both telescopes float under their upper-case name.
  for (const std::string& chest : EveryShape("|Telescope|SHELL|TELESCOPE|")) {
    SCOPED_TRACE(chest);
    PossessionFixture f;
    f.Breeder().ChestList = chest;
    f.Run("ROBCHEST");
    EXPECT_EQ(f.Breeder().ChestList, "|");
    // Every entry is offered to the water; only what floats is kept there.
    EXPECT_EQ(f.Breeder().FloatingItems, "|TELESCOPE|TELESCOPE|");
  }
}

}  // namespace
}  // namespace kv::testing
