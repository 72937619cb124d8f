/*
 * Runs talk and trade verbs as script text, most of it spoken by the character Old Tam, and checks
 * what the player sees and what the career holds afterwards. A typical test fills the hands, the
 * purse and the flags, queues the keys, runs a few lines through Talk, then compares the
 * transcript with the record. A closing SOUND after line marks whether the file ran on: a declined
 * or refused trade ends the talk, so the mark is absent. The keys must follow the frames exactly,
 * including a kNone for the redrawn map before a question.
 */
#include <algorithm>

#include "breeds/breed_names.h"
#include "breeds/part_types.h"
#include "model/files/careers.h"
#include "model/rules/flag_strings.h"
#include "script/trading_verbs.h"
#include "util/game_error.h"
#include "util/lost_bars.h"
#include "util/text_edit.h"
#include "verb_fixture.h"
#include "verb_test_breeds.h"

namespace kv::testing {
namespace {

TEST(TalkSpeech, ThePartnerSpeaksPicksAndTellsTheScore) {
  TalkVerbFixture f;
  f.Breeder().Flags = "|DASH_SCORE=17|";
  // The rolls name the number of choices and then the pick: the second of two, then the second of
  // three. The empty middle choice of "a||c" counts as a choice, and picking it makes Old Tam
  // speak an empty line.
  f.game.dice.ForceScript({ForcedRoll::Of(2, 2), ForcedRoll::Of(3, 2)});
  f.Talk(
      "SPEAK Hello there.\r\nRANDOM first|second\r\nRANDOM a||c\r\nSHOWDASHSCORE\r\n"
      "SOUND after\r\n");
  EXPECT_EQ(f.Lines("SPEECH "), (Texts{"Old Tam: Hello there.", "Old Tam: second",
                                       "Old Tam: ", "Old Tam: Your best score so far is 17."}));
  EXPECT_EQ(f.Marks(), (Marks{"after"}));
}

TEST(TalkSpeech, NoScoreSaysNothingAndOutsideATalkNothingIsSaid) {
  TalkVerbFixture f;
  // Without a DASH_SCORE flag there is no score to tell, so the verb stays silent instead of
  // naming 0.
  f.Talk("SHOWDASHSCORE\r\n");
  EXPECT_TRUE(f.Lines("SPEECH ").empty());
  f.Breeder().Flags = "|DASH_SCORE=17|";
  // The same verbs in a plain script have no partner to speak them. They are passed over without
  // an error and the script goes on to its mark, even though a score is now set.
  f.Script("msc/Plain.dat", "SPEAK hi\r\nRANDOM a|b\r\nSHOWDASHSCORE\r\nSOUND after\r\n");
  f.Run("SCRIPT Plain");
  EXPECT_TRUE(f.Lines("SPEECH ").empty());
  EXPECT_EQ(f.game.dice.ForcedLeft(), 0u);
  EXPECT_EQ(f.Marks(), (Marks{"after"}));
}

TEST(ItemSign, DrawsThePictureOnlyWhenTheItemHasOne) {
  VerbFixture f;
  // The two scripts differ in their file name and wording only, so it is the name of the running
  // item script that decides whether a picture is drawn.
  f.Script("itm/NET_REGULAR.dat", "ITEMSIGN A sturdy net.\r\n");
  f.Script("itm/NO_SUCH_THING.dat", "ITEMSIGN Nothing to see.\r\n");
  f.Run("SCRIPT itm\\NET_REGULAR");
  f.Run("SCRIPT itm\\NO_SUCH_THING");
  EXPECT_EQ(f.Lines("ITEMSIGN "), (Texts{"A sturdy net. [picture]", "Nothing to see."}));
}

TEST(SellKibbix, AFreeKibbixComesWithoutQuestionCoinsOrFlag) {
  TalkVerbFixture f;
  // The fields are the number of the seller's kibbix and the price. A price of 0 skips the
  // question, the payment and the SOLD flag, and the file goes on.
  f.Talk("SELL 1,0\r\nSOUND after\r\n");
  EXPECT_EQ(f.Hand(1).Name, "Squee");
  EXPECT_EQ(f.Hand(1).Breed, kHeesquee);
  EXPECT_TRUE(f.Lines("OFFER ").empty());
  EXPECT_TRUE(f.Lines("ASK ").empty());
  // Looked for as plain text in upper case, so that the token is caught however its letters or
  // bars were written.
  EXPECT_EQ(UpperCase(f.Breeder().Flags).find("SOLD_7_1"), std::string::npos);
  EXPECT_EQ(f.Marks(), (Marks{"after"}));
}

TEST(SellKibbix, APaidKibbixIsOfferedPaidForAndFlagged) {
  TalkVerbFixture f;
  f.Give(1, kMoosquee, "Moo");
  f.Breeder().Coins = 1000;
  f.Breeder().KnownBreeds = "|9|";  // neither breed on sale identified
  // Unlike the second run below there is no leading kNone: the redrawn map uses up Left, and Enter
  // then answers NO. The second SELL is never reached, so a single OFFER line is expected.
  f.keys = {vk::kLeft, vk::kEnter};
  f.Talk("SELL 2,1200\r\nSELL 1,300\r\nSOUND after\r\n");
  // The seller has named the breed: the sale names it too, though the
  // player has not identified it.
  ASSERT_EQ(DisplayBreedName(kHeesquee, false, false, &f.Breeder()), "UNKNOWN KIBBIX");
  // The question names the kibbix the seller offers, as the seller's lines
  // do ("Moo the moosquee"), not just its breed.
  EXPECT_EQ(f.Lines("OFFER "), (Texts{"Buy Moo the moosquee (Prowess 20) for 1,200 Coins?"}));
  // The first offer was declined: the talk ended there.
  EXPECT_TRUE(f.Marks().empty());
  EXPECT_EQ(f.Hand(2).Breed, 0);

  TalkVerbFixture g;
  g.Give(1, kMoosquee, "Moo");
  g.Breeder().Coins = 1000;
  g.Breeder().KnownBreeds = "|9|";
  // The kNone is spent on the redrawn map, so Left and Enter reach the question and answer YES.
  g.keys = {vk::kNone, vk::kLeft, vk::kEnter};
  g.Talk("SELL 1,300\r\nSOUND after\r\n");
  EXPECT_EQ(g.Lines("OFFER "), (Texts{"Buy Squee the heesquee (Prowess 11) for 300 Coins?"}));
  // Moo holds the first hand, so the kibbix bought goes to the second. The price leaves 1000 - 300
  // = 700 Coins.
  EXPECT_EQ(g.Hand(2).Name, "Squee");
  EXPECT_EQ(g.Breeder().Coins, 700);
  EXPECT_TRUE(HasFlag(g.Breeder().Flags, "SOLD_7_1")) << g.Breeder().Flags;
  EXPECT_EQ(g.Messages(), (Texts{"You bought Squee the heesquee!"}));
  EXPECT_TRUE(g.Played("msc\\till"));
  EXPECT_EQ(g.Marks(), (Marks{"after"}));
}

// The sale's answer names the kibbix bought as its question offered it: by
// its name and breed, or by its breed alone when it has no name.
TEST(SellKibbix, TheSaleNamesTheKibbixAsTheQuestionDid) {
  struct Case {
    const char* name;
    const char* question;
    const char* answer;
  };
  for (const Case& c : {
           Case{"Pipkin", "Buy Pipkin the heesquee (Prowess 11) for 60 Coins?",
                "You bought Pipkin the heesquee!"},
           Case{"", "Buy this heesquee (Prowess 11) for 60 Coins?", "You bought the heesquee!"},
       }) {
    SCOPED_TRACE(c.question);
    TalkVerbFixture f;
    // The seller's kibbix is renamed and saved before the talk starts, so that the offer is made
    // under the row's name. With an empty name the question says "this heesquee" and the answer
    // "the heesquee".
    f.npc.Kibbix[1].Name = c.name;
    f.SaveNpc();
    f.Breeder().Coins = 100;
    f.keys = {vk::kNone, vk::kLeft, vk::kEnter};
    f.Talk("SELL 1,60\r\n");
    EXPECT_EQ(f.Lines("OFFER "), (Texts{c.question}));
    EXPECT_EQ(f.Messages(), (Texts{c.answer}));
    EXPECT_EQ(f.Hand(1).Breed, kHeesquee);
  }
}

TEST(SellKibbix, RefusesFullHandsAndShortPursesAndAWrongNumber) {
  TalkVerbFixture f;
  f.Give(1, kMoosquee, "Moo");
  f.Give(2, kMoosquee, "Mae");
  f.Breeder().Coins = 1000;
  f.keys = {vk::kNone, vk::kLeft, vk::kEnter};
  f.Talk("SELL 1,300\r\nSOUND after\r\n");
  // YES is answered and the purse would do, but with both hands full the sale is refused and no
  // Coins are taken.
  EXPECT_EQ(f.Messages(), (Texts{"You already possess two kibbix!"}));
  EXPECT_EQ(f.Breeder().Coins, 1000);

  TalkVerbFixture poor;
  // One Coin less than the price. Bravado is at 0 and must stay there, not fall below zero, when
  // the purse is short.
  poor.Breeder().Coins = 299;
  poor.Breeder().Bravado = 0;
  poor.keys = {vk::kNone, vk::kLeft, vk::kEnter};
  poor.Talk("SELL 1,300\r\n");
  EXPECT_EQ(poor.Messages(), (Texts{"You do not have enough Coins!"}));
  EXPECT_EQ(poor.Breeder().Bravado, 0);
  EXPECT_EQ(poor.Hand(1).Breed, 0);

  TalkVerbFixture wrong;
  // A kibbix number of 3 is an error in the script, not a refusal to the player, so it is thrown
  // as InvalidCall.
  EXPECT_EQ(ErrorOf([&] { wrong.Talk("SELL 3,0\r\n"); }).failure(), Failure::InvalidCall);
}

TEST(SellKibbix, AKibbixBoughtInTheFileRollsWithTheEmptyHandsRatings) {
  TalkVerbFixture f;
  // The verbs of one file judge the hands as they were when the file started. Hand 1 was empty
  // then, so both ENHANCE lines work from empty ratings: Squee arrives, but his Strength stays 0,
  // no message shows and the file still runs to its end.
  f.Talk("SELL 1,0\r\nENHANCE KIBBIX STRENGTH\r\nENHANCE KIBBIX ENDURANCE\r\nSOUND after\r\n");
  EXPECT_EQ(f.Hand(1).Name, "Squee");
  EXPECT_EQ(f.Hand(1).Strength, 0);
  EXPECT_TRUE(f.Messages().empty());
  EXPECT_EQ(f.Marks(), (Marks{"after"}));
}

TEST(BuyPrice, FollowsTheSixteenBitStepsAndItsFloor) {
  KibbixRecord k;
  k.Breed = kHeesquee;
  k.KOs = 3;
  k.Prowess = 90;
  BreedDetails breed;
  breed.Rarity = 4;
  // 4^2.4 = 27.9 -> 28; x 0.9 -> 25; + 3 x 4 -> 37; / 2 -> 18 (half to even); up to 20.
  EXPECT_EQ(ComputedBuyPrice({.kibbix = k, .breed = breed, .known = true}), 20);
  // The list holds breed numbers, and this breed's number is 4, the same figure as the rarity
  // above. Nine of the ten entries match, the 1 does not count, and the price drops from 20 to 10.
  EXPECT_EQ(
      ComputedBuyPrice(
          {.kibbix = k, .breed = breed, .known = true, .recently_sold = "4,1,4,4,4,4,4,4,4,4"}),
      10);  // nine sales: half
  std::string eighteen = "4";
  for (int i = 1; i < 18; ++i) eighteen += ",4";
  // From here on the breed is not passed as known. The price is 5 with eighteen sales at Prowess
  // 90, and still 5 with no sales at 180 and 200.
  EXPECT_EQ(ComputedBuyPrice({.kibbix = k, .breed = breed, .recently_sold = eighteen}), 5);
  k.Prowess = 180;
  EXPECT_EQ(ComputedBuyPrice({.kibbix = k, .breed = breed}), 5);
  k.Prowess = 200;
  EXPECT_EQ(ComputedBuyPrice({.kibbix = k, .breed = breed}), 5);
  breed.Dangerous = true;
  // Harvesting is priced on its own terms: the same record, now of a dangerous breed and with two
  // organs to take, brings 120 instead of 5.
  EXPECT_EQ(ComputedBuyPrice({.kibbix = k, .breed = breed, .harvest = true, .organs = 2}), 120);
}

TEST(BuyPrice, TheRecentlySoldListKeepsEighteen) {
  EXPECT_EQ(AddRecentlySold("", 12), "12");
  // A breed sold again is added again, not merged, because the price depends on how often it
  // occurs.
  EXPECT_EQ(AddRecentlySold("12,5", 12), "12,5,12");
  std::string list = "1";
  for (int i = 2; i <= 18; ++i) list.append(",").append(std::to_string(i));
  // The list is full with 1 to 18, so adding 99 pushes out the oldest entry at the front: it now
  // starts at 2 and ends with 18,99, still eighteen long.
  EXPECT_EQ(AddRecentlySold(list, 99).substr(0, 5), "2,3,4");
  EXPECT_EQ(AddRecentlySold(list, 99).substr(AddRecentlySold(list, 99).size() - 6), ",18,99");
}

TEST(BuyKibbix, GivesAwayAtMinusOneAndHandTwoMovesUp) {
  TalkVerbFixture f;
  f.Give(1, kHeesquee, "Nib");
  f.Give(2, kMoosquee, "Tok");
  // The redrawn map, Nib in the choice, the redrawn map, the question: YES.
  f.keys = {vk::kNone, vk::kEnter, vk::kNone, vk::kLeft, vk::kEnter};
  // The fields are the breeds wanted, the lowest and highest Prowess, with 0 for no bound, and the
  // price. A price of -1 asks for a gift; 0 has the price computed.
  f.Talk("BUY ANY,0,0,-1\r\nSOUND after\r\n");
  // The breed is not set as known here, so the expected texts take whatever name the player would
  // be shown.
  const std::string nib = DisplayBreedName(kHeesquee, false, false, &f.Breeder());
  EXPECT_EQ(f.Signs(), (Texts{"Offer Old Tam your " + nib + "?"}));
  EXPECT_EQ(f.Messages(), (Texts{"You give your " + nib + " to Old Tam."}));
  // The first hand may not stay empty while the second is filled, so Tok moves up when Nib is
  // given away.
  EXPECT_EQ(f.Hand(1).Name, "Tok");
  EXPECT_EQ(f.Hand(2).Breed, 0);
  // A gift is not a sale and must not lower later prices for the breed.
  EXPECT_EQ(f.Breeder().Flags.find("RECENTLY_SOLD"), std::string::npos) << f.Breeder().Flags;
  EXPECT_EQ(f.Marks(), (Marks{"after"}));
}

TEST(BuyKibbix, SellsAtTheComputedPriceAndNotesTheBreed) {
  TalkVerbFixture f;
  // The table starts at breed 1, hence the index one less than the breed number. Rarity 4, Prowess
  // 90 and 3 KOs repeat the worked case of the price test above, which gives 20; the one earlier
  // sale in the flag leaves that unchanged.
  f.game.model.RarityClass[kHeesquee - 1] = 4;
  f.Give(1, kHeesquee, "Nib", 90).KOs = 3;
  f.Breeder().KnownBreeds = "|4|";
  f.Breeder().Flags = "|RECENTLY_SOLD_KIB:5,4|";
  f.keys = {vk::kNone, vk::kNone, vk::kEnter, vk::kLeft, vk::kEnter};
  f.Talk("BUY heesquee|moosquee,0,0,0\r\nSOUND after\r\n");
  EXPECT_EQ(f.Signs(), (Texts{"Old Tam offers you 20 coins for this kibbix.",
                              "Sell this HEESQUEE for 20 coins?"}));
  EXPECT_EQ(f.Messages(), (Texts{"You sell your HEESQUEE for 20 Coins!"}));
  EXPECT_EQ(f.Breeder().Coins, 20);
  // The sale rewrites the one flag with the breed added at its end. The old token has to be gone,
  // or two lists would stand side by side.
  EXPECT_FALSE(HasFlag(f.Breeder().Flags, "RECENTLY_SOLD_KIB:5,4")) << f.Breeder().Flags;
  EXPECT_TRUE(HasFlag(f.Breeder().Flags, "RECENTLY_SOLD_KIB:5,4,4")) << f.Breeder().Flags;
  EXPECT_EQ(f.Hand(1).Breed, 0);
}

TEST(BuyKibbix, JudgesByTheRecordsTheFileStartedWith) {
  struct Case {
    const char* name;
    bool omega = false;
    bool bought_here = false;
    bool wounded = false;
    // The small and large rows set their bounds one beside this value: a minimum of 11 and a
    // maximum of 9 both refuse 10.
    int prowess = 10;
    std::string line;
    std::string sign;
  };
  for (const Case& c : {
           Case{"omega by name", true, false, false, 10, "BUY HEESQUEE,0,0,-1",
                "This breed is not what Old Tam is looking for."},
           Case{"bought in the same file", false, true, false, 10, "BUY HEESQUEE,0,0,-1",
                "This breed is not what Old Tam is looking for."},
           Case{"wounded", false, false, true, 10, "BUY ANY,0,0,-1",
                "Old Tam does not want a wounded kibbix!"},
           Case{"small", false, false, false, 10, "BUY ANY,11,0,-1",
                "Old Tam is not interested in kibbix this small."},
           Case{"large", false, false, false, 10, "BUY ANY,0,9,-1",
                "Old Tam is not interested in kibbix this large."},
           Case{"no organs to harvest", false, false, true, 10, "BUY HARVEST,0,0,0",
                "This kibbix does not have any uninjured transplantable organs!"},
       }) {
    SCOPED_TRACE(c.name);
    TalkVerbFixture f;
    // In the row without a gift, SELL puts a heesquee into the hand and BUY asks for just that
    // breed. It is refused all the same, since BUY looks at the hand as it was when the file
    // started: empty.
    if (!c.bought_here) {
      KibbixRecord& k = f.Give(1, kHeesquee, "Nib", c.prowess);
      k.Omega = c.omega ? kTrue : kFalse;
      // Damage to these two parts serves two rows: it makes the kibbix wounded for an ordinary
      // sale and leaves no sound organ for a harvest.
      if (c.wounded)
        k.BodyTable[part::kEye].Damage = k.BodyTable[part::kMetamorphicGland].Damage = 1;
    }
    f.Talk((c.bought_here ? "SELL 1,0\r\n" : "") + c.line + "\r\nSOUND after\r\n");
    EXPECT_EQ(f.Signs(), (Texts{c.sign}));
    // After a refusal the hand is still filled, and the talk has ended before the mark.
    EXPECT_NE(f.Hand(1).Breed, 0);
    EXPECT_TRUE(f.Marks().empty());
  }
}

// The unit is found last in an inventory that lost a bar, as in a sound one.
TEST(BuyItems, OneUnitAsksOnlyWhetherToOfferIt) {
  for (const std::string& items : EveryShape("|CAMPINGEQUIPMENT|net_regular|")) {
    SCOPED_TRACE(items);
    TalkVerbFixture f;
    // The item is carried in small letters and asked for in capitals, so the search must ignore
    // case. Whatever shape the list had, what remains must be a sound list with bars at both ends.
    f.Breeder().InventoryList = items;
    f.Breeder().Coins = 5;
    f.SignThenYes();
    f.Talk("BUYITEMS NET_REGULAR,net,nets,40\r\nSOUND after\r\n");
    EXPECT_EQ(f.Signs(), (Texts{"You are carrying a net. Offer it for sale?"}));
    EXPECT_EQ(f.Lines("ASK "), (Texts{"YES"}));
    EXPECT_EQ(f.Breeder().InventoryList, "|CAMPINGEQUIPMENT|");
    EXPECT_EQ(f.Breeder().Coins, 45);
  }
}

TEST(BuyItems, SeveralUnitsAskHowManyAndTheTotal) {
  TalkVerbFixture f;
  f.Breeder().InventoryList = "|NET_REGULAR|NET_REGULAR|NET_REGULAR|";
  f.Breeder().Coins = 0;
  f.keys = {vk::kNone, vk::kLeft, vk::kEnter};
  // After the first YES the amount is typed, 2 of the 3 nets, and Left and Enter then accept the
  // total of 2 x 1500 = 3,000 Coins. One net stays behind.
  f.TypeAfterFirstYes("2", {vk::kLeft, vk::kEnter});
  f.Talk("BUYITEMS NET_REGULAR,net,nets,1500\r\n");
  EXPECT_EQ(f.Signs(), (Texts{"You are carrying three nets. Offer them for sale?",
                              "Sell two nets for a total of 3,000 Coins?"}));
  EXPECT_EQ(f.Breeder().InventoryList, "|NET_REGULAR|");
  EXPECT_EQ(f.Breeder().Coins, 3000);
}

TEST(BuyItems, RefusesWhatIsNotCarriedAndShortLinesAreErrors) {
  TalkVerbFixture f;
  f.Talk("BUYITEMS NET_REGULAR,net,nets,40\r\nSOUND after\r\n");
  EXPECT_EQ(f.Messages(), (Texts{"You do not have any nets to offer!"}));
  EXPECT_TRUE(f.Marks().empty());
  TalkVerbFixture g;
  // The price field is missing, which is an error in the script and not a price of 0.
  EXPECT_EQ(ErrorOf([&] { g.Talk("BUYITEMS NET_REGULAR,net,nets\r\n"); }).failure(),
            Failure::InvalidCall);
}

TEST(Trade, BarterOpensTheSameMenuAndStocksTheTraderOnce) {
  TalkVerbFixture f;
  f.keys = {vk::kNone, vk::kNone, vk::kEnter, vk::kEnter, vk::kNone,
            vk::kNone, vk::kDown, vk::kDown,  vk::kEnter};
  f.Talk("BARTER General\r\nSOUND after\r\n");
  EXPECT_EQ(f.Lines("SERVICE "), (Texts{"show_buy_goods 0"}));
  EXPECT_NE(f.Breeder().TraderStock, "");
  // Two steps down from the first row reach the third and last, which leaves the menu. The talk
  // then goes on, as the mark shows.
  EXPECT_EQ(f.game.session.LastMenuResult, 3);
  EXPECT_EQ(f.Marks(), (Marks{"after"}));
  const std::string stock = f.Breeder().TraderStock;
  // The verbs speak from the trader's side: SELLGOODS opens the player's buying screen and
  // BUYGOODS the selling one. Naming another kind of trader does not draw a new stock while one is
  // held.
  f.Talk("SELLGOODS Apothecary\r\nBUYGOODS Apothecary\r\n");
  EXPECT_EQ(f.Breeder().TraderStock, stock);
  EXPECT_EQ(f.Lines("SERVICE "),
            (Texts{"show_buy_goods 0", "show_buy_goods 0", "show_sell_goods 0"}));
}

// A stock saved with only goods the item texts do not list loses them all as
// the careers file is read; the trader then draws a stock anew, as for a
// stock never drawn, rather than having no goods for as long as the career
// stays in town.
TEST(Trade, AStockOfOnlyUnknownGoodsReadFromTheCareersFileIsDrawnAnew) {
  TalkVerbFixture f;
  f.Breeder().TraderStock = "|NO_SUCH_ITEM|ZZZ|";
  SaveCareers(f.game.model, f.game.data);
  // Reading the file back is what removes the unknown goods, so the round trip is needed to reach
  // the emptied stock.
  LoadCareers(f.game.model, f.game.data);
  f.Talk("SELLGOODS Apothecary\r\n");
  EXPECT_EQ(f.Lines("SERVICE "), (Texts{"show_buy_goods 0"}));
  const std::string& stock = f.Breeder().TraderStock;
  // A list of n goods has n + 1 bars, so four bars mean three goods.
  EXPECT_GE(CountOccurrences(stock, "|"), 4) << stock;  // three goods at least
  EXPECT_EQ(stock.find("ZZZ"), std::string::npos) << stock;
  EXPECT_EQ(stock.find("NO_SUCH_ITEM"), std::string::npos) << stock;
}

TEST(SoldFlag, TheTrailingBarStillLetsIfFindTheToken) {
  std::string flags = "|";
  // The token brings a bar of its own and is written in mixed case, while the lookup uses capitals
  // and no bar; both differences must be tolerated.
  AddFlag(flags, "Sold_7_1|");
  EXPECT_TRUE(HasFlag(flags, "SOLD_7_1"));
}

}  // namespace
}  // namespace kv::testing
