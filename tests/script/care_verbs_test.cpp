/*
 * Runs the care and surgery verbs of the script language, from learning a breed to coats, pills,
 * barding, castration, transplants and set limbs, and checks what each leaves behind. A test fills
 * the breeder's hands, coins, keys and forced dice first, then runs a small script or talk, since
 * the verbs use these up as they go. Results are read from the kibbix and breeder records and from
 * the transcript of signs, messages and speech. A closing SOUND line shows whether a verb let the
 * file go on or ended it. The price formulas are also checked directly, without a script.
 */
#include "breeds/barding.h"
#include "breeds/breed_names.h"
#include "breeds/part_types.h"
#include "model/rules/abilities.h"
#include "model/world_tables/zone_tables.h"
#include "script/barding_surgery_verbs.h"
#include "script/verb_kit.h"
#include "ui/screen_stack.h"
#include "util/text_edit.h"
#include "verb_fixture.h"
#include "verb_test_breeds.h"

namespace kv::testing {
namespace {

constexpr int kShelltoise = 28;  // a single shell

// The first run is inside a talk, so the speaker names the breed; the second is outside one and
// meets a breed already known. An empty list gains both bars with its first entry, "" becoming
// "|27|", and the second run adds no duplicate.
TEST(Identify, LearnsTheBreedOnceAndSaysItsArticleInATalk) {
  TalkVerbFixture f;
  f.Breeder().KnownBreeds = "";
  f.Give(1, 27, "Zap");  // ELECTRABEL: "an"
  f.Talk("IDENTIFY\r\nSOUND after\r\n");
  EXPECT_EQ(f.Breeder().KnownBreeds, "|27|");
  EXPECT_EQ(f.Lines("SPEECH "), (Texts{"Old Tam: This kibbix is an ELECTRABEL."}));
  // The expected name is worked out after the talk, when breed 27 is already in KnownBreeds, so it
  // is the name shown to a breeder who has learnt the breed.
  EXPECT_EQ(f.Messages(), (Texts{"You have identified a new breed!",
                                 DisplayBreedName(27, false, false, &f.Breeder())}));
  EXPECT_EQ(f.Lines("SERVICE "), (Texts{"show_breed_page 27"}));
  EXPECT_EQ(f.Marks(), (Marks{"after"}));
  // Without this the first run's "after" mark and speech would still be in the transcript, and the
  // checks for their absence below would fail.
  f.game.transcript.lines.clear();
  f.Script("msc/Again.dat", "IDENTIFY\r\nSOUND after\r\n");
  f.Run("SCRIPT Again");  // outside a talk nothing is said; a known breed ends the file
  EXPECT_TRUE(f.Lines("SPEECH ").empty());
  EXPECT_EQ(f.Messages(), (Texts{"You have already identified this kibbix!"}));
  EXPECT_TRUE(f.Marks().empty());
  EXPECT_EQ(f.Breeder().KnownBreeds, "|27|");
}

// The bars are put round the old entry before the new one is added: "3" becomes "|3|" and then
// "|3|4|", Heesquee being breed 4.
TEST(Identify, ClosesAListWithoutBars) {
  VerbFixture f;
  f.Breeder().KnownBreeds = "3";
  f.Give(1, kHeesquee, "Nib");
  f.Script("msc/Id.dat", "IDENTIFY\r\n");
  f.Run("SCRIPT Id");
  EXPECT_EQ(f.Breeder().KnownBreeds, "|3|4|");
}

// IDENTIFY NEW names the kibbix a SELL of the same talk handed over, in
// whichever hand it went: no chooser opens, a known breed needs no word,
// and without a sale it does nothing.
TEST(Identify, NewNamesTheKibbixJustHandedOverWithoutAChooser) {
  struct Case {
    const char* what;
    // Kibbix held before the talk. With 1 the sold kibbix lands in hand 2, with 0 in hand 1; with
    // 2 both hands are full and the talk has no SELL.
    int hands_full;
    const char* known;
    const char* talk;
    const char* known_after;
    bool said;
    // Holds only the "identified a new breed" text, because the loop drops other messages before
    // comparing.
    Texts messages;
    Marks marks;
  };
  const Texts learnt = {"You have identified a new breed!"};
  const std::vector<Case> cases = {
      {"into the second hand",
       1,
       "|4|",
       "SELL 2,0\r\nIDENTIFY NEW\r\nSOUND after\r\n",
       "|4|5|",
       true,
       learnt,
       {"after"}},
      {"into the first hand",
       0,
       "",
       "SELL 2,0\r\nidentify new\r\nSOUND after\r\n",
       "|5|",
       true,
       learnt,
       {"after"}},
      {"a breed known already",
       1,
       "|4|5|",
       "SELL 2,0\r\nIDENTIFY NEW\r\nSOUND after\r\n",
       "|4|5|",
       false,
       {},
       {"after"}},
      {"nothing handed over", 2, "", "IDENTIFY NEW\r\nSOUND after\r\n", "", false, {}, {"after"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TalkVerbFixture f;
    f.Breeder().KnownBreeds = c.known;
    // Breed 0 marks an empty hand. Both are emptied first so that hands_full alone decides where
    // the sale puts the kibbix.
    f.Breeder().Kibbix[1].Breed = 0;
    f.Breeder().Kibbix[2].Breed = 0;
    if (c.hands_full >= 1) f.Give(1, kHeesquee, "Nib");
    if (c.hands_full >= 2) f.Give(2, kHeesquee, "Pip");
    f.Talk(c.talk);
    EXPECT_EQ(f.Breeder().KnownBreeds, c.known_after);
    EXPECT_TRUE(f.Lines("MENU ").empty());
    const Texts speech = f.Lines("SPEECH ");
    EXPECT_EQ(speech.size(), c.said ? 1u : 0u);
    if (c.said) {
      // rfind from position 0 is a starts-with test; the article and breed name after it are left
      // open.
      EXPECT_EQ(speech.front().rfind("Old Tam: This kibbix is ", 0), 0u) << speech.front();
    }
    Texts messages = f.Messages();
    // SELL and the display of the breed name may add messages of their own, so only the learnt
    // text is kept for the comparison.
    std::erase_if(messages, [&](const std::string& m) { return m != learnt.front(); });
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(f.Marks(), c.marks);
  }
}

TEST(Identify, NewRefusesAChrysalisHandedOver) {
  TalkVerbFixture f;
  f.Breeder().KnownBreeds = "";
  // SELL 2,0 hands over the character's second kibbix, so the flag goes on that one, and the
  // record is saved before the talk starts.
  f.npc.Kibbix[2].Flags = "|CHRYSALIS:3|";
  f.SaveNpc();
  f.Talk("SELL 2,0\r\nIDENTIFY NEW\r\nSOUND after\r\n");
  EXPECT_EQ(f.Messages(),
            (Texts{"This kibbix's breed cannot be identified while it is still a chrysalis!"}));
  EXPECT_EQ(f.Breeder().KnownBreeds, "");
  EXPECT_TRUE(f.Marks().empty());
}

// A refused coat gives its message but adds no second VENOMIZED flag, and the GREASEUP after it
// still runs. Compare the chrysalis below, whose refusal ends the file.
TEST(Coatings, TheSecondCoatIsRefusedAndTheFileGoesOn) {
  VerbFixture f;
  f.Give(1, kHeesquee, "Nib");
  f.Script("msc/Coat.dat", "VENOMIZE\r\nVENOMIZE\r\nGREASEUP\r\nSOUND after\r\n");
  f.Run("SCRIPT Coat");
  EXPECT_EQ(f.Messages(),
            (Texts{"Nib is now venomous!", "Nib is already venomous!", "Nib is now greased up!"}));
  EXPECT_EQ(f.Hand(1).Flags, "|VENOMIZED|GREASEDUP|");
  EXPECT_EQ(f.Marks(), (Marks{"after"}));
}

TEST(Coatings, AChrysalisEndsTheFile) {
  VerbFixture f;
  f.Give(1, kHeesquee, "Nib").Flags = "|CHRYSALIS:3|";
  f.Script("msc/Coat.dat", "GREASEUP\r\nSOUND after\r\n");
  f.Run("SCRIPT Coat");
  EXPECT_EQ(f.Messages(),
            (Texts{"There is no benefit to greasing up Nib while she is a chrysalis!"}));
  EXPECT_TRUE(f.Marks().empty());
}

// The pill lifts the refill to 220, which is 20 above the base of 200, but never past the kibbix's
// present maximum. The injured case has body damage 60 to bring that maximum under 220.
TEST(Pill, EnduranceRefillsToTheMaximumTakenWithThePill) {
  for (const int injured : {0, 60}) {
    SCOPED_TRACE(injured);
    VerbFixture f;
    KibbixRecord& k = f.Give(1, kHeesquee, "Nib");
    k.EnduranceBase = 200;
    k.Endurance = 10;
    k.BodyTable[part::kBody].Damage = static_cast<std::int16_t>(injured);
    f.Script("msc/Pill.dat", "PILL endurance\r\nPILL Psyche\r\n");
    f.Run("SCRIPT Pill");
    // Taken after the script, so the record already carries the pill flags that the maximum has to
    // account for.
    const int maximum = MaxEndurance(f.Hand(1), ZoneClimate(f.Breeder().Zone), false);
    EXPECT_EQ(f.Hand(1).Endurance, std::min(220, maximum));
    // These two checks make sure both sides of the min are reached: uninjured, 220 is the limit;
    // injured, the maximum is.
    if (injured == 0) {
      EXPECT_GE(maximum, 220);
    } else {
      EXPECT_LT(maximum, 220);
    }
    EXPECT_EQ(f.Hand(1).Flags, "|PILL_ENDURANCE|PILL_PSYCHE|");
    EXPECT_EQ(f.Messages(), (Texts{"You feed Nib the pill!", "You feed Nib the pill!"}));
  }
}

TEST(Filler, FillsOnceAndRefusesWithoutAShell) {
  VerbFixture f;
  KibbixRecord& k = f.Give(1, kShelltoise, "Shelly");
  // Damage 30 of a capacity of 40. FILLER 50 takes off 20, half the capacity, which leaves 10. The
  // second run is refused although that damage remains, so a shell is filled once, not until
  // whole.
  k.BodyTable[part::kShell] = {30, 40};
  f.Breeder().Flags = "|DRUG_BLIND|";
  f.Script("msc/Fill.dat", "FILLER 50\r\nSOUND after\r\n");
  f.Run("SCRIPT Fill");
  EXPECT_EQ(f.Hand(1).BodyTable[part::kShell].Damage, 10);
  EXPECT_EQ(f.Signs(), (Texts{"Shelly's shell is partially repaired!"}));
  // The blackout after the work sobers the breeder up by a level.
  EXPECT_EQ(f.Breeder().Flags.find("DRUG_BLIND"), std::string::npos);
  EXPECT_EQ(f.Marks(), (Marks{"after"}));
  f.game.transcript.lines.clear();
  f.Run("SCRIPT Fill");
  EXPECT_EQ(f.Messages(), (Texts{"The damage to Shelly's shell has already been filled!"}));
  EXPECT_TRUE(f.Marks().empty());

  // The body table has a damaged shell entry here too, yet the verb refuses: the breed decides
  // whether there is a shell, and the entry stays at 30.
  VerbFixture plain;
  plain.Give(1, kHeesquee, "Nib").BodyTable[part::kShell] = {30, 40};
  plain.Script("msc/Fill.dat", "FILLER 50\r\n");
  plain.Run("SCRIPT Fill");
  EXPECT_EQ(plain.Messages(), (Texts{"Nib does not have a shell!"}));
  EXPECT_EQ(plain.Hand(1).BodyTable[part::kShell].Damage, 30);
}

TEST(SurgeryPrices, FollowTheWorkedExamples) {
  // 40 x 35/10 = 140, with the tenths kept. The repair price below rounds them up instead: 31/10
  // becomes 4, and 4 x 2.5 = 10.
  EXPECT_EQ(ArmourPrice(40, 35), 140);
  EXPECT_EQ(ArmourPrice(40, 5), 40);  // the factor is at least 1
  EXPECT_EQ(RepairArmourPrice(2.5, 31), 10);
  EXPECT_EQ(CastratePrice(4), 40);
  EXPECT_EQ(CastratePrice(12), 120);
  EXPECT_EQ(SetLimbPrice(20), 120);
  EXPECT_EQ(SetLimbPrice(100), 400);
  EXPECT_EQ(TransplantPrice(4, 30), 120);  // ceil(4/3) = 2, x 60 x 1
  EXPECT_EQ(TransplantPrice(1, 1), 5);
}

// ARMOUR 4,1,40 offers barding 1 for breed 4 at a rate of 40: 40 x 3.5 = 140, so 500 Coins fall to
// 360. The old BARDING_AGE:12 is replaced by 35, not kept beside it.
TEST(Armour, FitsBardingSizedByTheToughness) {
  VerbFixture f;
  KibbixRecord& k = f.Give(1, kHeesquee, "Nib", 35);
  k.EnduranceBase = 200;
  k.Flags = "|BARDING_AGE:12|";
  f.Breeder().Coins = 500;
  f.SignThenYes();
  f.Script("msc/Fit.dat", "ARMOUR 4,1,40\r\nSOUND after\r\n");
  f.Run("SCRIPT Fit");
  EXPECT_EQ(f.Signs(), (Texts{"Spend 140 Coins to fit Nib with barding?",
                              "Nib is successfully fitted with barding!"}));
  EXPECT_EQ(f.Breeder().Coins, 360);
  const int toughness = BardingSpec(kHeesquee, 1).Toughness;
  EXPECT_EQ(f.Hand(1).Barding, 1);
  EXPECT_EQ(f.Hand(1).BardingWear, (BodyPart{0, static_cast<std::int16_t>(40 * (toughness + 2))}));
  EXPECT_EQ(f.Hand(1).Flags, "|BARDING_AGE:35|");
  EXPECT_GT(f.game.session.SavedScreenPage, 0);  // the fitted kibbix is shown over the kept screen
  EXPECT_EQ(f.Marks(), (Marks{"after"}));
}

TEST(Armour, RefusesAnotherBreedByTheNameTheBreederKnows) {
  VerbFixture f;
  f.Give(1, kMoosquee, "Moo");
  f.Breeder().Coins = 500;
  f.Script("msc/Fit.dat", "ARMOUR 4,1,40\r\nSOUND after\r\n");
  f.Run("SCRIPT Fit");
  const std::string shown = DisplayBreedName(kHeesquee, false, false, &f.Breeder());
  // Guards the test itself: were the true name shown, the message check below could not tell a
  // hidden name from a known one.
  EXPECT_NE(shown, "HEESQUEE");  // the breeder does not know breed 4
  EXPECT_EQ(f.Messages(), (Texts{"This armour is for " + ArticleFor(shown) + " " + shown +
                                 ", and will not fit Moo!"}));
  EXPECT_EQ(f.Hand(1).Barding, 0);
  EXPECT_EQ(f.Breeder().Coins, 500);
  EXPECT_TRUE(f.Marks().empty());
}

// A chrysalis is no bar to this verb. The price equals the 10 Coins held, so having exactly enough
// is accepted and leaves 0.
TEST(RepairArmour, RepairsAChrysalisAtTheDecimalRate) {
  VerbFixture f;
  KibbixRecord& k = f.Give(1, kHeesquee, "Nib", 31);
  k.Flags = "|CHRYSALIS:3|";
  k.Barding = 1;
  k.BardingWear = {5, 50};
  f.Breeder().Coins = 10;
  f.SignThenYes();
  f.Script("msc/Fix.dat", "REPAIRARMOUR 2.5\r\n");
  f.Run("SCRIPT Fix");
  EXPECT_EQ(f.Signs().front(), "Spend 10 Coins to repair Nib's barding?");
  EXPECT_EQ(f.Hand(1).BardingWear.Damage, 0);
  EXPECT_EQ(f.Breeder().Coins, 0);
}

TEST(Castrate, PricesByRarityAndTheFreeOneAsksNothing) {
  VerbFixture f;
  // RarityClass counts from 0 and breeds from 1, hence the minus one. Class 4 gives the price of
  // 40.
  f.game.model.RarityClass[kHeesquee - 1] = 4;
  f.Give(1, kHeesquee, "Nib").BodyTable[part::kMetamorphicGland] = {0, 7};
  f.Breeder().Coins = 100;
  f.SignThenYes();
  f.Script("msc/Cut.dat", "CASTRATE\r\n");
  f.Run("SCRIPT Cut");
  EXPECT_EQ(f.Signs(), (Texts{"Spend 40 Coins to have Nib castrated?",
                              "Nib has been successfully castrated!"}));
  EXPECT_EQ(f.Breeder().Coins, 60);
  EXPECT_TRUE(f.Hand(1).Castrated);
  // The gland starts at damage 0 of capacity 7 and ends at 7: castration injures it completely,
  // which is why a transplant can undo it.
  EXPECT_EQ(f.Hand(1).BodyTable[part::kMetamorphicGland].Damage, 7);
  EXPECT_FALSE(f.Played("msc\\fanfare"));

  VerbFixture free;
  free.Give(1, kHeesquee, "Nib");
  free.Script("msc/Cut.dat", "FREECASTRATE\r\nFREECASTRATE\r\n");
  free.Run("SCRIPT Cut");
  EXPECT_TRUE(free.Lines("ASK ").empty());
  EXPECT_EQ(free.Messages(), (Texts{"This kibbix has already been castrated!"}));
}

// An injury screen that picks the given types in turn and notes each call.
struct PickingInjuryList {
  std::vector<int> picks{};
  std::vector<InjuryListRequest> calls{};
  // The stored function holds a pointer to this object, so the object must stay in place, neither
  // moved nor destroyed, for as long as the game may call it.
  void Install(Game& game) {
    game.seams.show_injury_list = [this](Game&, const InjuryListRequest& r) {
      calls.push_back(r);
      // With no picks left the screen answers -1, which the verbs take as the player leaving the
      // list.
      if (picks.empty()) return -1;
      const int pick = picks.front();
      picks.erase(picks.begin());
      return pick;
    };
  }
};

TEST(Transplant, ListsBothEyesOnceAndReplacesTheOrgan) {
  VerbFixture f;
  f.game.model.RarityClass[kHeesquee - 1] = 3;
  KibbixRecord& k = f.Give(1, kHeesquee, "Nib", 30);
  k.BodyTable[part::kEye] = {100, 100};
  k.Endurance = 50;
  f.Breeder().Coins = 100;
  // Two picks, because answering NO brings the list back and a part must be chosen again.
  PickingInjuryList screen{.picks = {part::kEye, part::kEye}};
  screen.Install(f.game);
  // NO to the first question shows the list again; YES to the second.
  f.keys = {vk::kEnter, vk::kLeft, vk::kEnter};
  // The forced roll of 10 is what the new eyes gain: damage 100 - 10 = 90.
  f.game.dice.ForceScript({ForcedRoll::Of(30, 10)});
  f.Script("msc/New.dat", "TRANSPLANT\r\nSOUND after\r\n");
  f.Run("SCRIPT New");
  // An ASSERT, since the lines below read calls[0] and must not run on an empty list.
  ASSERT_EQ(screen.calls.size(), 2u);
  EXPECT_EQ(screen.calls[0].part_list, "|11|");
  EXPECT_TRUE(screen.calls[0].barding_entry);
  EXPECT_EQ(screen.calls[0].first_part, -1);
  const std::string ask = "It will cost 60 Coins to transplant new eyes to Nib. Go ahead?";
  EXPECT_EQ(f.Signs(), (Texts{ask, ask, "Nib is successfully transplanted new eyes!"}));
  EXPECT_EQ(f.Breeder().Coins, 40);
  EXPECT_EQ(f.Hand(1).BodyTable[part::kEye].Damage, 90);
  EXPECT_EQ(f.Hand(1).Endurance, 15);
  EXPECT_EQ(f.Hand(1).Flags, "|HAD_FIRST_AID:11|");
  EXPECT_EQ(FindFreePersistPage(f.game), 1);  // every saved screen given back
  EXPECT_EQ(f.Marks(), (Marks{"after"}));
}

TEST(Transplant, AFreeGlandUndoesTheCastrationAndLeavingEndsTheFile) {
  VerbFixture f;
  KibbixRecord& k = f.Give(1, kHeesquee, "Nib");
  k.BodyTable[part::kMetamorphicGland] = {1, 1};  // capacity 1: a new one is whole
  k.Castrated = kTrue;
  // One pick is enough: once the gland is whole the second FREETRANSPLANT finds nothing to
  // replace, opens no list and ends the file.
  PickingInjuryList screen{.picks = {part::kMetamorphicGland}};
  screen.Install(f.game);
  f.SignThenYes();
  f.game.dice.ForceScript({ForcedRoll::Of(30, 1)});
  f.Script("msc/New.dat", "FREETRANSPLANT\r\nFREETRANSPLANT\r\nSOUND after\r\n");
  f.Run("SCRIPT New");
  EXPECT_EQ(f.Signs().front(), "Transplant a new metamorphic gland to Nib?");
  EXPECT_EQ(f.Hand(1).BodyTable[part::kMetamorphicGland].Damage, 0);
  EXPECT_FALSE(f.Hand(1).Castrated);
  // Cut to 30 of its 100 Endurance, Nib is told she cannot fight yet.
  EXPECT_EQ(f.Messages(),
            (Texts{"Nib is still recovering and cannot fight yet (Endurance 30 of the 50 needed). "
                   "A night's rest or a walk on the road brings Nib back.",
                   "Nib does not have need of a transplant!"}));
  EXPECT_TRUE(f.Marks().empty());

  VerbFixture back;
  back.Give(1, kHeesquee, "Nib").BodyTable[part::kMetamorphicGland] = {5, 5};
  PickingInjuryList none{};
  none.Install(back.game);
  back.Script("msc/New.dat", "FREETRANSPLANT\r\nSOUND after\r\n");
  back.Run("SCRIPT New");
  EXPECT_TRUE(back.Played("mnu\\back"));
  EXPECT_TRUE(back.Marks().empty());
}

// The legs follow the same sum as a transplant, 100 - 30 = 70, and 400 Coins exactly cover the
// price.
TEST(SetLimb, SetsTheLimbAndAShortageLetsTheFileGoOn) {
  VerbFixture f;
  KibbixRecord& k = f.Give(1, kHeesquee, "Nib", 100);
  k.BodyTable[part::kLeg] = {100, 100};
  k.Endurance = 50;
  f.Breeder().Coins = 400;
  PickingInjuryList screen{.picks = {part::kLeg}};
  screen.Install(f.game);
  f.SignThenYes();
  f.game.dice.ForceScript({ForcedRoll::Of(30, 30)});
  f.Script("msc/Set.dat", "SETLIMB\r\nSOUND after\r\n");
  f.Run("SCRIPT Set");
  EXPECT_EQ(f.Signs(),
            (Texts{"Spend 400 Coins to set Nib's legs?", "Nib's legs are successfully set!"}));
  EXPECT_EQ(f.Hand(1).BodyTable[part::kLeg].Damage, 70);
  EXPECT_EQ(f.Hand(1).Endurance, 30);
  EXPECT_EQ(f.Breeder().Coins, 0);

  // One Coin short of the 120 asked. The shortage is found only after YES, costs one Bravado (5 to
  // 4) and leaves the legs at 100, but unlike leaving the transplant list it does not end the
  // file.
  VerbFixture poor;
  poor.Give(1, kHeesquee, "Nib", 20).BodyTable[part::kLeg] = {100, 100};
  poor.Breeder().Coins = 119;
  poor.Breeder().Bravado = 5;
  PickingInjuryList again{.picks = {part::kLeg}};
  again.Install(poor.game);
  poor.SignThenYes();
  poor.Script("msc/Set.dat", "SETLIMB\r\nSOUND after\r\n");
  poor.Run("SCRIPT Set");
  EXPECT_EQ(poor.Signs(), (Texts{"Spend 120 Coins to set Nib's legs?"}));
  EXPECT_EQ(poor.Messages(), (Texts{"You do not have enough Coins!"}));
  EXPECT_EQ(poor.Breeder().Bravado, 4);
  EXPECT_EQ(poor.Hand(1).BodyTable[part::kLeg].Damage, 100);
  EXPECT_EQ(poor.Marks(), (Marks{"after"}));
}

}  // namespace
}  // namespace kv::testing
