/*
 * Runs the script verbs that reward, teach, charge and improve, and checks the records, messages
 * and marks they leave. The usual test fills a kibbix or breeder record, writes a small script,
 * forces the dice where the outcome has to be known and runs the file. A closing "SOUND after"
 * serves as a probe: its mark appears only when the verbs before it let the script go on.
 * RewardFixture adds a kibbix and the reward script to VerbFixture, so its tests mostly adjust the
 * record. The last test also saves the careers and loads them into a second model.
 */
#include "model/files/careers.h"
#include "model/files/loaded_career_mending.h"
#include "model/rules/stat_limits.h"
#include "script/verb_kit.h"
#include "util/game_error.h"
#include "verb_fixture.h"
#include "verb_test_breeds.h"

namespace kv::testing {
namespace {

// kHeesquee's ratings: Strength 1, Power 0, Endurance 2, Stamina 4, Agility 2.
struct RewardFixture : VerbFixture {
  RewardFixture() {
    KibbixRecord& k = Give(1, kHeesquee, "Nib", 60);
    k.TrainingNeeded = 100;
    // NOTHING is the name of a free move slot, the kind TEACH can write into.
    for (MoveSlot& slot : k.Moves) slot.Name = "NOTHING";
    Script("msc/Reward.dat", "REWARDKIB\r\nSOUND after\r\n");
  }
};

TEST(RewardKibbix, RollsADieThatGrowsEverySixtyProwess) {
  struct Case {
    int prowess;
    int sides;
  };
  // The die has 3 sides up to Prowess 60 and 3 more for each further sixty begun, so 61, 121 and
  // 181 are the first values to roll 6, 9 and 12 sides.
  for (const Case c : {Case{60, 3}, Case{61, 6}, Case{121, 9}, Case{181, 12}}) {
    SCOPED_TRACE(c.prowess);
    RewardFixture f;
    f.Hand(1).Prowess = static_cast<std::int16_t>(c.prowess);
    f.Hand(1).Flags = "|WON_LAST_MATCH|";
    f.game.dice.ForceScript({ForcedRoll::Of(c.sides, 2)});
    f.Run("SCRIPT Reward");
    EXPECT_EQ(f.Hand(1).Training, 2);
    // The reward uses up the result flag. Taking out the last flag leaves a single bar, not an
    // empty string.
    EXPECT_EQ(f.Hand(1).Flags, "|");
    EXPECT_EQ(f.Messages(), (Texts{"Nib's TRAINING increases by 2!"}));
    EXPECT_EQ(f.Marks(), (Marks{"after"}));
  }
}

TEST(RewardKibbix, LevelsUpOutOfTheTrainingItReaches) {
  RewardFixture f;
  f.Hand(1).Prowess = 61;
  f.Hand(1).Training = 95;
  f.Hand(1).Flags = "|WON_LAST_MATCH|";
  f.game.dice.ForceScript({ForcedRoll::Of(6, 6)});
  f.Run("SCRIPT Reward");
  // 95 + 6 = 101 covers the 100 needed, so one level is bought and 1 is left over.
  EXPECT_EQ(f.Hand(1).Prowess, 62);
  EXPECT_EQ(f.Hand(1).Training, 1);  // the remainder after the level's 100
  EXPECT_EQ(f.Messages(), (Texts{"Nib's TRAINING increases by 6!", "Nib's PROWESS increases!"}));

  RewardFixture short_of;
  short_of.Hand(1).Training = 95;
  short_of.Hand(1).Flags = "|WON_LAST_MATCH|";
  // At Prowess 60 the die has three sides. Even its best roll gives 95 + 3 = 98, short of 100, so
  // no level follows.
  short_of.game.dice.ForceScript({ForcedRoll::Of(3, 3)});
  short_of.Run("SCRIPT Reward");
  EXPECT_EQ(short_of.Hand(1).Training, 98);
  EXPECT_EQ(short_of.Messages(), (Texts{"Nib's TRAINING increases by 3!"}));
}

TEST(RewardKibbix, ANewOmegaHandsItsTrainingToTheBreeder) {
  RewardFixture f;
  f.Hand(1).Prowess = 195;  // the Omega roll always succeeds from here
  f.Hand(1).Training = 150;
  f.Hand(1).Flags = "|WON_LAST_MATCH|";
  f.Breeder().Experience = 7;
  // The dice are left free here, so the Experience gained is not known beforehand. The message is
  // checked against the rise from 7 in the record instead.
  f.Run("SCRIPT Reward");
  ASSERT_TRUE(f.Hand(1).Omega);
  EXPECT_EQ(f.Hand(1).Training, 0);
  const Texts messages = f.Messages();
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[2], "Nib becomes OMEGA*!");
  EXPECT_EQ(messages[3], "You gain " + std::to_string(f.Breeder().Experience - 7) + " Experience!");
  EXPECT_GT(f.Breeder().Experience, 7);
}

TEST(RewardKibbix, ALossTakesTheWholeRollAndAnOmegaIsOnlyRewarded) {
  RewardFixture f;
  f.Hand(1).Prowess = 61;
  f.Hand(1).Training = 2;
  f.Hand(1).Flags = "|LOST_LAST_MATCH|";
  f.game.dice.ForceScript({ForcedRoll::Of(6, 5)});
  f.Run("SCRIPT Reward");
  // Training stops at 0 where 2 - 5 would go below it, yet the message still names the whole roll
  // of 5.
  EXPECT_EQ(f.Hand(1).Training, 0);
  EXPECT_EQ(f.Messages(), (Texts{"Nib's TRAINING decreases by 5!"}));
  EXPECT_EQ(f.Hand(1).Flags, "|");

  RewardFixture omega;
  omega.Hand(1).Omega = kTrue;
  omega.Hand(1).Flags = "|WON_LAST_MATCH|";
  // An Omega gets the words but no Training, and its result flag is kept rather than used up.
  omega.Run("SCRIPT Reward");
  EXPECT_EQ(omega.Messages(), (Texts{"You reward Nib."}));
  EXPECT_EQ(omega.Hand(1).Flags, "|WON_LAST_MATCH|");
}

TEST(RewardKibbix, ADamagedRecordsLevelLoopStillEnds) {
  RewardFixture f;
  f.Hand(1).Prowess = 150;
  f.Hand(1).TrainingNeeded = 0;  // every level "paid for"
  f.Hand(1).Flags = "|WON_LAST_MATCH|";
  f.Run("SCRIPT Reward");
  // The dice are free, so the result is bounded instead of named. When levels cost nothing, a
  // shortage of Training cannot stop the loop; it has to end for another reason, with Prowess no
  // higher than 196.
  EXPECT_GT(f.Hand(1).Prowess, 150);
  EXPECT_LE(f.Hand(1).Prowess, 196);
  EXPECT_EQ(f.Messages().back(),
            f.Hand(1).Omega ? "Nib becomes OMEGA*!" : "Nib's PROWESS increases!");
  EXPECT_EQ(f.Marks(), (Marks{"after"}));
}

TEST(Preenhance, AddsTheFlagQuietly) {
  RewardFixture f;
  f.Script("msc/Pre.dat", "PREENHANCE Strength\r\n");
  f.Run("SCRIPT Pre");
  // The flag carries the stat in capitals although the script wrote "Strength".
  EXPECT_EQ(f.Hand(1).Flags, "|PREENHANCED_STRENGTH|");
  EXPECT_TRUE(f.Messages().empty());
}

TEST(Teach, AFailedLessonEndsTheFile) {
  for (const bool learned : {true, false}) {
    RewardFixture f;
    std::string asked;
    // Replaces the lesson with a function that records its arguments and gives the chosen answer.
    // This isolates what TEACH does with the answer: true lets the script go on, false ends it.
    f.game.seams.learn_move = [&](Game&, const std::string& move, int hand) {
      asked = move + " " + std::to_string(hand);
      return learned;
    };
    f.Script("msc/Teach.dat", "TEACH Ram\r\nSOUND after\r\n");
    f.Run("SCRIPT Teach");
    EXPECT_EQ(asked, "Ram 1");
    EXPECT_EQ(f.Marks(), learned ? Marks{"after"} : Marks{});
  }
}

TEST(Teach, TheStandInWritesAMoveTheBodyAllowsIntoAFreeSlot) {
  RewardFixture f;
  f.Script("msc/Teach.dat", "TEACH RAM\r\nTEACH BREATHE FIRE\r\nSOUND after\r\n");
  f.Run("SCRIPT Teach");
  // RAM lands in slot 1, the first free one. BREATHE FIRE is refused: slot 2 stays free, the noway
  // sound plays and the file ends before "after".
  EXPECT_EQ(f.Hand(1).Moves[1].Name, "RAM");
  EXPECT_EQ(f.Hand(1).Moves[2].Name, "NOTHING");
  EXPECT_TRUE(f.Played("msc\\noway"));
  EXPECT_TRUE(f.Marks().empty());
}

TEST(Charge, TakesOrPaysWithTheRightWords) {
  struct Case {
    std::string line;
    int coins;
    Texts messages;
    int coins_after;
    bool goes_on = true;
  };
  // A negative amount pays the breeder. The @ silences the words of a payment but not those of a
  // refusal, and an amount of 0 says nothing even without it. One Coin is singular, and thousands
  // get a comma.
  for (const Case& c : {
           Case{"CHARGE 1", 10, {"You pay 1 Coin!"}, 9},
           Case{"CHARGE 2000", 5000, {"You pay 2,000 Coins!"}, 3000},
           Case{"CHARGE -25", 0, {"You receive 25 Coins!"}, 25},
           Case{"@CHARGE -25", 0, {}, 25},
           Case{"CHARGE 0", 7, {}, 7},
           Case{"CHARGE 2000", 100, {"You don't have 2,000 Coins!"}, 100, false},
           Case{"@CHARGE 50", 10, {"You don't have 50 Coins!"}, 10, false},
       }) {
    SCOPED_TRACE(c.line);
    VerbFixture f;
    f.Breeder().Coins = c.coins;
    f.Breeder().Bravado = 10;
    f.Script("msc/Pay.dat", c.line + "\r\nSOUND after\r\n");
    f.Run("SCRIPT Pay");
    EXPECT_EQ(f.Messages(), c.messages);
    EXPECT_EQ(f.Breeder().Coins, c.coins_after);
    EXPECT_EQ(f.Marks(), c.goes_on ? Marks{"after"} : Marks{});
    // A purse that cannot pay costs a point of Bravado, 10 to 9, besides ending the script. The
    // Coins themselves stay untouched.
    EXPECT_EQ(f.Breeder().Bravado, c.goes_on ? 10 : 9);
  }
}

TEST(Charge, AHagglingBreederIsPaidMore) {
  VerbFixture f;
  f.Breeder().Flags = "|CAN_HAGGLE|";
  f.Breeder().Bravado = 100;
  f.Breeder().Coins = 0;
  f.keys = {vk::kLeft, vk::kEnter};
  f.game.dice.Force({40});  // d = 60: a fifth more
  f.Script("msc/Pay.dat", "CHARGE -25\r\n");
  f.Run("SCRIPT Pay");
  // A fifth of 25 is 5, so the breeder receives 30. Haggling works in the breeder's favour in both
  // directions: it raises a sum received here and lowers a price paid in the next test.
  EXPECT_EQ(f.Breeder().Coins, 30);
  EXPECT_EQ(f.Messages().back(), "You receive 30 Coins!");
}

// A CHARGE next to a service that may find nothing to do (a healer's
// treatment, a trainer's lesson) is taken only when the service gives: the
// service's own words are still said, and the haggling and the purse are
// still settled on the CHARGE's line. Each "nothing" row took the price on
// the old code.
TEST(Charge, IsTakenForTheServiceNextToItOnlyWhenTheServiceGives) {
  struct Case {
    const char* what;
    const char* script;
    // A plain function pointer is enough because the set-up lambdas below capture nothing.
    void (*set_up)(VerbFixture&);
    Texts messages;
    int paid;
  };
  constexpr auto at_base = [](VerbFixture& f) { f.Hand(1).Endurance = 100; };
  constexpr auto tired = [](VerbFixture& f) { f.Hand(1).Endurance = 50; };
  constexpr auto well = [](VerbFixture&) {};
  constexpr auto poisoned = [](VerbFixture& f) { f.Hand(1).Poison = 3; };
  // Only Stamina is short, so the HEAL ENDURANCE next to the price gives nothing. The price lapses
  // with that line, and the HEAL STAMINA after it is free.
  constexpr auto out_of_breath = [](VerbFixture& f) { f.Hand(1).Stamina = 40; };
  constexpr auto omega = [](VerbFixture& f) { f.Hand(1).Omega = kTrue; };
  // With 1000 needed, the 100 gained cannot buy a level, so no PROWESS message joins the expected
  // ones.
  constexpr auto far_from_a_level = [](VerbFixture& f) { f.Hand(1).TrainingNeeded = 1000; };
  constexpr auto trained_breeder = [](VerbFixture& f) { f.Breeder().Training = 100; };
  constexpr auto new_trainer = [](VerbFixture& f) { f.Breeder().Training = 50; };
  constexpr auto agile = [](VerbFixture& f) { f.Hand(1).Agility = 90; };  // (2 + 1) x 30
  // A second kibbix makes the verb ask which one to treat. Escape leaves that choice, so there is
  // neither a treatment nor a payment.
  constexpr auto two_then_back = [](VerbFixture& f) {
    f.Give(2, kHeesquee, "Tok").Endurance = 50;
    f.keys = {vk::kEscape};
  };
  constexpr auto haggler = [](VerbFixture& f) {
    f.Hand(1).Poison = 3;
    f.Breeder().Flags = "|CAN_HAGGLE|";
    f.Breeder().Bravado = 100;
    f.keys = {vk::kLeft, vk::kEnter};  // YES to haggling
    f.game.dice.Force({40});           // 10 haggled to 8
  };
  // The price may stand before the service or after it, and the messages keep the order of the
  // lines. With the price first, "You pay" is said before the service's words, but only if the
  // service is going to give something.
  const Case cases[] = {
      {"Hesper Vane's restore, nothing to restore",
       "CHARGE 5\r\nHEAL ENDURANCE",
       at_base,
       {"Pipkin already has all her Endurance!"},
       0},
      {"Hesper Vane's restore",
       "CHARGE 5\r\nHEAL ENDURANCE",
       tired,
       {"You pay 5 Coins!", "Pipkin regains 50 Endurance!"},
       5},
      {"a cure, no poison", "CHARGE 10\r\nHEAL POISON", well, {"Pipkin is unaffected."}, 0},
      {"a cure",
       "CHARGE 10\r\nHEAL POISON",
       poisoned,
       {"You pay 10 Coins!", "Pipkin fully recovers from the poison!"},
       10},
      {"a cure, haggled over",
       "CHARGE 10\r\nHEAL POISON",
       haggler,
       {"You manage to negotiate the price to 8 Coins!", "You pay 8 Coins!",
        "Pipkin fully recovers from the poison!"},
       8},
      {"a price held for one line only",
       "CHARGE 5\r\nHEAL ENDURANCE\r\nHEAL STAMINA",
       out_of_breath,
       {"Pipkin already has all her Endurance!", "Pipkin regains 60 Stamina!"},
       0},
      {"back from the choice of two", "CHARGE 5\r\nHEAL ENDURANCE", two_then_back, {}, 0},
      {"hard training, an Omega kibbix",
       "CHARGE 50\r\nENHANCE KIBBIX TRAINING 100",
       omega,
       {"Pipkin is OMEGA* and cannot further improve her abilities!"},
       0},
      {"hard training",
       "CHARGE 50\r\nENHANCE KIBBIX TRAINING 100",
       far_from_a_level,
       {"You pay 50 Coins!", "Pipkin's TRAINING increases by 100!"},
       50},
      {"a lesson in training, the skill at its end",
       "ENHANCE PLAYER TRAINING 5\r\nCHARGE 120",
       trained_breeder,
       {},
       0},
      {"a lesson in training",
       "ENHANCE PLAYER TRAINING 5\r\nCHARGE 120",
       new_trainer,
       {"Your TRAINING SKILL increases by 5!", "You pay 120 Coins!"},
       120},
      {"a round, nothing to gain", "ENHANCE KIBBIX AGILITY\r\nCHARGE 10", agile, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VerbFixture f;
    f.Give(1, kHeesquee, "Pipkin");
    f.Breeder().Coins = 1000;
    // The set-up runs after Give because it changes the record that Give fills. With 1000 Coins in
    // the purse, no price in the table can fail for want of money.
    c.set_up(f);
    f.Script("msc/Pay.dat", std::string(c.script) + "\r\n");
    f.Run("SCRIPT Pay");
    EXPECT_EQ(f.Messages(), c.messages);
    EXPECT_EQ(f.Breeder().Coins, 1000 - c.paid);
  }
}

TEST(EnhancePlayer, AnnouncesAsItsTableSays) {
  struct Case {
    std::string line;
    Texts messages;
    // A pointer to member lets one loop set and read back whichever field the row names.
    std::int16_t ViduzirRecord::*field;
    int before;
    int after;
  };
  // The @ silences LUCK and TAMING but not KARMA or TRAINING. Skills stay within 0 and 100, and
  // the message names the real change: FISHING 95 + 10 says 5, FIRSTAID 4 - 9 says 4. A skill
  // already at 100 says nothing, while KARMA may go below zero and announces even a change of 0.
  // The stat's name is read in any case, but a lower-case "player" or an unknown stat changes
  // nothing.
  for (const Case& c : {
           Case{"@ENHANCE PLAYER LUCK -2", {}, &ViduzirRecord::Luck, 5, 3},
           Case{
               "ENHANCE PLAYER luck -2", {"Your LUCK decreases by 2!"}, &ViduzirRecord::Luck, 5, 3},
           Case{"@ENHANCE PLAYER KARMA -2",
                {"Your KARMA decreases by 2!"},
                &ViduzirRecord::Karma,
                0,
                -2},
           Case{"ENHANCE PLAYER KARMA 0",
                {"Your KARMA increases by 0!"},
                &ViduzirRecord::Karma,
                4,
                4},
           Case{"ENHANCE PLAYER FISHING 10",
                {"Your FISHING SKILL increases by 5!"},
                &ViduzirRecord::Fishing,
                95,
                100},
           Case{"ENHANCE PLAYER FISHING 10", {}, &ViduzirRecord::Fishing, 100, 100},
           Case{"@ENHANCE PLAYER TRAINING 3",
                {"Your TRAINING SKILL increases by 3!"},
                &ViduzirRecord::Training,
                1,
                4},
           Case{"@ENHANCE PLAYER TAMING 3", {}, &ViduzirRecord::Taming, 1, 4},
           Case{"ENHANCE PLAYER FIRSTAID -9",
                {"Your FIRST AID SKILL decreases by 4!"},
                &ViduzirRecord::FirstAid,
                4,
                0},
           Case{"ENHANCE player LUCK 5", {}, &ViduzirRecord::Luck, 1, 1},
           Case{"ENHANCE PLAYER WEALTH 5", {}, &ViduzirRecord::Luck, 1, 1},
       }) {
    SCOPED_TRACE(c.line);
    VerbFixture f;
    f.Breeder().*c.field = static_cast<std::int16_t>(c.before);
    f.Script("msc/E.dat", c.line + "\r\n");
    f.Run("SCRIPT E");
    EXPECT_EQ(f.Messages(), c.messages);
    EXPECT_EQ(f.Breeder().*c.field, c.after);
  }
  VerbFixture f;
  f.Script("msc/E.dat", "ENHANCE PLAYER EXPERIENCE 40\r\n");
  f.Run("SCRIPT E");
  EXPECT_EQ(f.Breeder().Experience, 40);
  EXPECT_EQ(f.Messages(), (Texts{"Your EXPERIENCE increases by 40!"}));
}

TEST(EnhancePlayer, MalformedLinesAreTheScriptsError) {
  for (const char* line : {"ENHANCE PLAYER", "ENHANCE PLAYER LUCK", "ENHANCE KIBBIX"}) {
    SCOPED_TRACE(line);
    VerbFixture f;
    // With a kibbix in the hand, the bare ENHANCE KIBBIX line cannot fail merely for want of one.
    f.Give(1, kHeesquee, "Nib");
    f.Script("msc/E.dat", std::string(line) + "\r\n");
    EXPECT_EQ(ErrorOf([&] { f.Run("SCRIPT E"); }).failure(), Failure::InvalidCall);
  }
  // A sum past the field is no malformed line: it stops at the field's end.
  VerbFixture f;
  // 32767 is the most a signed 16-bit field holds, so adding 1 without a stop would not fit.
  f.Breeder().Karma = 32767;
  f.Script("msc/E.dat", "ENHANCE PLAYER KARMA 1\r\n");
  f.Run("SCRIPT E");
  EXPECT_EQ(f.Breeder().Karma, 32767);
}

TEST(EnhanceKibbix, RollsAgainstTheBreedsRatings) {
  VerbFixture f;
  KibbixRecord& k = f.Give(1, kHeesquee, "Nib");
  k.Agility = 50;
  k.Training = 200;
  // The rolls are used in script order. STRENGTH takes the one-sided die. ENDURANCE takes the next
  // six, 2 + 1 + 2 + 2 + 1 + 2 = 10, and AGILITY the last 2. POWER has a rating of 0 and takes
  // none, so a roll spent on it would shift the later sums.
  f.game.dice.ForceScript({ForcedRoll::Of(1, 1), ForcedRoll::Of(2, 2), ForcedRoll::Of(2, 1),
                           ForcedRoll::Of(2, 2), ForcedRoll::Of(2, 2), ForcedRoll::Of(2, 1),
                           ForcedRoll::Of(2, 2), ForcedRoll::Of(2, 2)});
  f.Script("msc/E.dat",
           "ENHANCE KIBBIX STRENGTH\r\nENHANCE KIBBIX POWER\r\nENHANCE KIBBIX ENDURANCE\r\n"
           "ENHANCE KIBBIX AGILITY\r\nENHANCE KIBBIX TRAINING -500\r\nENHANCE KIBBIX WINGS\r\n"
           "SOUND after\r\n");
  f.Run("SCRIPT E");
  // POWER gains nothing and the unknown WINGS is passed over, both without a word and without
  // ending the script. TRAINING -500 takes only the 200 there are, and the message says so.
  EXPECT_EQ(f.Messages(),
            (Texts{"Nib's STRENGTH increases by 1!", "Nib's ENDURANCE increases by 10!",
                   "Nib's AGILITY increases by 2!", "Nib's TRAINING decreases by 200!"}));
  EXPECT_EQ(f.Hand(1).Strength, 1);
  EXPECT_EQ(f.Hand(1).EnduranceBase, 110);
  // The current Endurance rises together with its base.
  EXPECT_EQ(f.Hand(1).Endurance, 110);
  EXPECT_EQ(f.Hand(1).Agility, 52);
  EXPECT_EQ(f.Hand(1).Training, 0);
  EXPECT_EQ(f.Marks(), (Marks{"after"}));
}

TEST(EnhanceKibbix, AgilityStopsAtItsRatingsCeiling) {
  VerbFixture f;
  f.Give(1, kHeesquee, "Nib").Agility = 90;  // (2 + 1) x 30
  f.game.dice.ForceScript({ForcedRoll::Of(2, 2)});
  f.Script("msc/E.dat", "ENHANCE KIBBIX AGILITY\r\n");
  f.Run("SCRIPT E");
  // The roll of 2 is lost at the breed's ceiling, and nothing is said. This differs from the
  // general limit tested further down, which has a message of its own.
  EXPECT_EQ(f.Hand(1).Agility, 90);
  EXPECT_TRUE(f.Messages().empty());
}

TEST(EnhanceKibbix, TrainingLevelsUpAndProwessListsTheRises) {
  VerbFixture f;
  KibbixRecord& k = f.Give(1, kHeesquee, "Nib", 20);
  k.Training = 90;
  k.TrainingNeeded = 100;
  f.Script("msc/E.dat", "ENHANCE KIBBIX TRAINING 15\r\nENHANCE KIBBIX PROWESS\r\n");
  f.Run("SCRIPT E");
  // 90 + 15 = 105 pays for the level from 20 to 21 and leaves 5. The PROWESS line then gives the
  // second level, to 22.
  EXPECT_EQ(f.Hand(1).Prowess, 22);
  const Texts messages = f.Messages();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0], "Nib's TRAINING increases by 15!");
  EXPECT_EQ(messages[1], "Nib's PROWESS increases!");
  // Only the start is compared, since the rises listed after it come from dice that are not forced
  // here.
  EXPECT_EQ(messages[2].rfind("{BOLD:TRUE}Nib's PROWESS increases! {BOLD:FALSE}", 0), 0u);
  EXPECT_EQ(f.Hand(1).Training, 5);  // PROWESS does not spend Training
}

TEST(EnhanceKibbix, RefusesAChrysalisAndAnOmega) {
  // Both states refuse before any stat changes, each with its own words, and both end the script.
  for (const bool omega : {false, true}) {
    VerbFixture f;
    KibbixRecord& k = f.Give(1, kHeesquee, "Nib");
    if (omega)
      k.Omega = kTrue;
    else
      k.Flags = "|CHRYSALIS:3|";
    f.Script("msc/E.dat", "ENHANCE KIBBIX STRENGTH\r\nSOUND after\r\n");
    f.Run("SCRIPT E");
    EXPECT_EQ(f.Messages(), (Texts{omega ? "Nib is OMEGA* and cannot further improve her abilities!"
                                         : "Nib is a chrysalis!"}));
    EXPECT_TRUE(f.Marks().empty());
  }
}

// A rolled stat at the limit the careers' mend reads takes no more: the
// refusal ends the script, so a barn round is not paid for and an elixir not
// spent on nothing. A gain that would pass the limit stops at it.
TEST(EnhanceKibbix, AStatStopsAtItsLimitAndIsRefusedThere) {
  struct Case {
    const char* word;
    std::int16_t KibbixRecord::*field;
    int most;
  };
  const Case cases[] = {
      {"STRENGTH", &KibbixRecord::Strength, kMostStat},
      {"POWER", &KibbixRecord::Power, kMostStat},
      {"PSYCHE", &KibbixRecord::Psyche, kMostStat},
      {"ENDURANCE", &KibbixRecord::EnduranceBase, kMostEnduranceBase},
      {"STAMINA", &KibbixRecord::StaminaBase, kMostStaminaBase},
      {"AGILITY", &KibbixRecord::Agility, kMostAgility},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    VerbFixture f;
    // Each stat starts exactly at its limit. POWER is refused with words here although its rating
    // is 0, which alone would pass in silence, so the limit counts before the rating does.
    f.Give(1, kHeesquee, "Nib").*c.field = static_cast<std::int16_t>(c.most);
    f.Script("msc/E.dat", std::string("ENHANCE KIBBIX ") + c.word + "\r\nSOUND after\r\n");
    f.Run("SCRIPT E");
    EXPECT_EQ(f.Messages(), (Texts{"Nib's " + std::string(c.word) + " can rise no further!"}));
    EXPECT_TRUE(f.Marks().empty());
    EXPECT_EQ(f.Hand(1).*c.field, c.most);
  }

  VerbFixture f;
  KibbixRecord& k = f.Give(1, kHeesquee, "Nib");
  // Six rolls of 2 would add 12, but only 3 are left below the limit. The current Endurance rises
  // by the same 3, from 50 to 53, and is not filled up. As something was gained, the script goes
  // on.
  k.EnduranceBase = kMostEnduranceBase - 3;
  k.Endurance = 50;
  f.game.dice.ForceScript(std::vector<ForcedRoll>(6, ForcedRoll::Of(2, 2)));
  f.Script("msc/E.dat", "ENHANCE KIBBIX ENDURANCE\r\nSOUND after\r\n");
  f.Run("SCRIPT E");
  EXPECT_EQ(f.Messages(), (Texts{"Nib's ENDURANCE increases by 3!"}));
  EXPECT_EQ(f.Hand(1).EnduranceBase, kMostEnduranceBase);
  EXPECT_EQ(f.Hand(1).Endurance, 53);
  EXPECT_EQ(f.Marks(), (Marks{"after"}));
}

// Barn rounds (ten Coins each, as many as the player pays for) on a Prowess
// 160 kibbix of the highest Endurance rating: six hundred of them reach the
// limit, and the value they wrote comes back whole from a save and a load,
// with nothing to tell.
TEST(EnhanceKibbix, SixHundredBarnRoundsKeepTheirEnduranceAcrossASaveAndALoad) {
  constexpr int kBeastard = 3;  // Endurance rating 5
  VerbFixture f;
  f.Give(1, kBeastard, "Nib", 160);
  // 6000 Coins pay for exactly 600 rounds at 10 each, so any left at the end show that some rounds
  // were not charged. A refused ENHANCE ends the script before its CHARGE is reached.
  f.Breeder().Coins = 6000;
  f.Script("msc/Round.dat", "ENHANCE KIBBIX ENDURANCE\r\nCHARGE 10\r\n");
  for (int round = 0; round < 600; ++round) f.Run("SCRIPT Round");
  // A copy of the record, kept to compare with what comes back from the files.
  const KibbixRecord drilled = f.Hand(1);
  EXPECT_EQ(drilled.EnduranceBase, kMostEnduranceBase);
  EXPECT_EQ(f.Messages().back(), "Nib's ENDURANCE can rise no further!");
  EXPECT_GT(f.Breeder().Coins, 0);  // the refused rounds were not paid for

  SaveCareers(f.game.model, f.game.data);
  // Loading into a fresh model makes sure the values compared below come from the saved careers
  // and not from the running game.
  ModelState loaded;
  LoadCareers(loaded, f.game.data);
  // An empty notice means the load found no value over its limit to mend. The limit ENHANCE stops
  // at and the one the load accepts therefore have to agree.
  EXPECT_EQ(MendedValuesNotice(loaded, f.game.data, 1), "");
  EXPECT_EQ(loaded.Careers[1].Kibbix[1].EnduranceBase, drilled.EnduranceBase);
  EXPECT_EQ(loaded.Careers[1].Kibbix[1].Endurance, drilled.Endurance);
}

}  // namespace
}  // namespace kv::testing
