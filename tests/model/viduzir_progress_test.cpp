/*
 * Checks what changes for a breeder as the kibbix and the breeder progress: barding that no longer
 * fits, chances of a training bonus, moves and talents that become teachable, and the portrait.
 * The functions work on a ViduzirRecord and pass news on through its Flags string, where a flag
 * such as HAD_PROWESS_INCREASE is set earlier and used up here. They return the notices to show, a
 * sound first and then its text. CheckPostMatchGains runs the bonus before the teachable gains.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/rules/flag_strings.h"
#include "model/rules/viduzir_progress.h"
#include "util/dice.h"
#include "util/lost_bars.h"

namespace kv {
namespace {

// Hands 1 and 2 each hold a living kibbix, since a Breed other than 0 marks a hand as filled. The
// town position reappears in the sign about outgrown barding.
ViduzirRecord Breeder() {
  ViduzirRecord breeder;
  breeder.Name = "Ada";
  breeder.TownX = 12;
  breeder.TownY = 30;
  breeder.Training = 40;
  for (std::size_t hand = 1; hand <= 2; ++hand) {
    KibbixRecord& kibbix = breeder.Kibbix[hand];
    kibbix.Name = hand == 1 ? "Pip" : "Moss";
    kibbix.Breed = 4;
  }
  return breeder;
}

TEST(CheckBardingFitTest, RuinedOrOutgrownBardingIsTakenOff) {
  struct Case {
    const char* why;
    int prowess;
    BodyPart wear;
    const char* flags;
    bool removed;
    PlayerNotice notice;
  };
  const PlayerNotice ruined = MessageNotice("You remove and discard Pip's ruined barding.");
  const PlayerNotice outgrown = SignNotice(
      "Pip has outgrown her barding, and you are forced to remove and discard it.", 12, 30);
  // BARDING_AGE holds the prowess at which the barding was fitted. It is outgrown from ten levels
  // above: 22 - 12 = 10 loses it, 21 - 12 = 9 keeps it. Without the flag there is nothing to
  // compare, so even prowess 90 is fine. Wear of 40 out of 40 is ruined, 39 is not.
  const Case cases[] = {
      {"ruined at any level", 3, {40, 40}, "|BARDING_AGE:3|", true, ruined},
      {"ten levels above its fitting", 22, {0, 40}, "|BARDING_AGE:12|", true, outgrown},
      {"nine levels above", 21, {0, 40}, "|BARDING_AGE:12|", false, {}},
      {"born with it", 90, {0, 40}, "|", false, {}},
      {"worn, not ruined", 13, {39, 40}, "|BARDING_AGE:12|", false, {}},
  };
  for (const Case& c : cases) {
    ViduzirRecord breeder = Breeder();
    KibbixRecord& pip = breeder.Kibbix[1];
    pip.Barding = 2;
    pip.Prowess = static_cast<std::int16_t>(c.prowess);
    pip.BardingWear = c.wear;
    pip.Flags = c.flags;
    const PlayerNotices notices = CheckBardingFit(breeder);
    EXPECT_EQ(pip.Barding, c.removed ? 0 : 2) << c.why;
    EXPECT_EQ(pip.Flags, c.flags) << c.why;  // the fitting level stays behind
    if (c.removed) {
      EXPECT_EQ(notices, (PlayerNotices{SoundNotice(kNowaySound), c.notice})) << c.why;
    } else {
      EXPECT_TRUE(notices.empty()) << c.why;
    }
  }
}

TEST(CheckBardingFitTest, LooksAtBothHandsButNotAtAnEmptyOne) {
  ViduzirRecord breeder = Breeder();
  for (KibbixRecord& kibbix : breeder.Kibbix) {
    kibbix.Barding = 1;
    kibbix.BardingWear = {9, 9};
  }
  // Every record wears ruined barding, but a hand with Breed 0 is skipped, so its barding stays
  // and just one pair of notices comes back.
  breeder.Kibbix[1].Breed = 0;
  const PlayerNotices notices = CheckBardingFit(breeder);
  EXPECT_EQ(breeder.Kibbix[1].Barding, 1);
  EXPECT_EQ(breeder.Kibbix[2].Barding, 0);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1].text, "You remove and discard Moss's ruined barding.");
}

TEST(CheckTrainingBonusTest, OneProwessIncreaseGivesOneChance) {
  ViduzirRecord breeder = Breeder();
  breeder.Flags = "|HAD_PROWESS_INCREASE|";
  Dice dice;
  // A roll of 3 wins the bonus and the 2 further down does not. The win raises Training from 40 to
  // 41 and starts the count of bonuses at 1.
  dice.Force({3});
  EXPECT_EQ(CheckTrainingBonus(breeder, true, dice),
            (PlayerNotices{SoundNotice(kFanfareSound),
                           MessageNotice("Your TRAINING SKILL increases by 1!")}));
  EXPECT_EQ(breeder.Training, 41);
  EXPECT_EQ(breeder.Flags, "|HAD_TRAINING_BONUS:1|");
  EXPECT_TRUE(CheckTrainingBonus(breeder, true, dice).empty());  // the flag is spent
  EXPECT_EQ(dice.ForcedLeft(), 0u);

  breeder.Flags = "|HAD_PROWESS_INCREASE|";
  dice.Force({2});
  EXPECT_TRUE(CheckTrainingBonus(breeder, false, dice).empty());
  // The chance is used up by a losing roll too, and no count is started.
  EXPECT_EQ(breeder.Flags, "|");
}

TEST(CheckTrainingBonusTest, TwelveBonusesAtMostAndTrainingStopsAtOneHundred) {
  ViduzirRecord breeder = Breeder();
  // Twelve bonuses are already counted, so even the winning roll gives nothing. The prowess flag
  // is still removed, and the count stays at 12.
  breeder.Flags = "|HAD_TRAINING_BONUS:12|HAD_PROWESS_INCREASE|";
  Dice dice;
  dice.Force({3});
  EXPECT_TRUE(CheckTrainingBonus(breeder, true, dice).empty());
  EXPECT_EQ(breeder.Training, 40);
  EXPECT_EQ(breeder.Flags, "|HAD_TRAINING_BONUS:12|");

  // At 100 the skill cannot rise, yet the bonus is still announced and counted, from 4 to 5.
  breeder.Training = 100;
  breeder.Flags = "|HAD_TRAINING_BONUS:4|HAD_PROWESS_INCREASE|";
  dice.Force({3});
  const PlayerNotices notices = CheckTrainingBonus(breeder, false, dice);
  ASSERT_EQ(notices.size(), 2u);
  // The second argument chooses the wording: true addresses the breeder as you, false uses the
  // name.
  EXPECT_EQ(notices[1].text, "Ada's TRAINING SKILL increases by 1!");
  EXPECT_EQ(breeder.Training, 100);
  EXPECT_EQ(FlagValue(breeder.Flags, "Had_Training_Bonus"), "5");
}

TEST(CheckTeachableGainsTest, CompletedMovesAndTalentsAreAnnouncedTogether) {
  ViduzirRecord breeder = Breeder();
  // The talent stands between two moves, yet the message and the new flags list the moves first
  // and talents after. Each COMPLETED flag is replaced by an AVAILABLE one, so a second call finds
  // nothing to announce.
  breeder.Flags = "|MOVE_COMPLETED:KICK|TALENT_COMPLETED:SPEED|MOVE_COMPLETED:BITE|";
  const PlayerNotices notices = CheckTeachableGains(breeder, true);
  EXPECT_EQ(notices, (PlayerNotices{SoundNotice(kFanfareSound),
                                    MessageNotice("You gain the ability to teach {FONT:4}KICK"
                                                  "{FONT:1}, {FONT:4}BITE{FONT:1} and "
                                                  "{FONT:4}SPEED{FONT:1}!")}));
  EXPECT_EQ(breeder.Flags, "|MOVE_AVAILABLE:KICK|MOVE_AVAILABLE:BITE|TALENT_AVAILABLE:SPEED|");
  EXPECT_TRUE(CheckTeachableGains(breeder, true).empty());

  breeder.Flags = "|MOVE_COMPLETED:KICK|";
  EXPECT_EQ(CheckTeachableGains(breeder, false)[1].text,
            "Ada gains the ability to teach {FONT:4}KICK{FONT:1}!");
}

// A completed flag without its closing bar could not be removed whole, so
// the announcement loop never ended. Flags that lost either bar announce the
// move once and keep it once.
TEST(CheckTeachableGainsTest, AFlagWithoutItsClosingBarStillEnds) {
  for (const std::string& flags : testing::LostBarShapes("|MOVE_COMPLETED:KICK|")) {
    SCOPED_TRACE(flags);
    ViduzirRecord breeder = Breeder();
    breeder.Flags = flags;
    const PlayerNotices notices = CheckTeachableGains(breeder, true);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1].text, "You gain the ability to teach {FONT:4}KICK{FONT:1}!");
    // Whichever bar was missing, the result is one entry with both bars in place.
    EXPECT_EQ(breeder.Flags, "|MOVE_AVAILABLE:KICK|");
  }
}

TEST(CheckPostMatchGainsTest, BonusFirstThenTheTeachableGains) {
  ViduzirRecord breeder = Breeder();
  breeder.Flags = "|HAD_PROWESS_INCREASE|TALENT_COMPLETED:FORCE|";
  Dice dice;
  dice.Force({3});
  const PlayerNotices notices = CheckPostMatchGains(breeder, true, dice);
  // Each gain brings a sound and a text, so the texts stand at 1 and 3, with the training bonus
  // ahead of the teachable talent.
  ASSERT_EQ(notices.size(), 4u);
  EXPECT_EQ(notices[1].text, "Your TRAINING SKILL increases by 1!");
  EXPECT_EQ(notices[3].text, "You gain the ability to teach {FONT:4}FORCE{FONT:1}!");
}

TEST(UpdateViduzirPortraitTest, TierFollowsHalfTheAchievements) {
  // Two moves and one talent exist in all, which is exactly what the flags for the fourth
  // achievement list.
  const TeachableTotals totals{2, 1};
  // Reaches the first so many of four achievements, each on top of the ones before: renown, seven
  // skills at 100, all 261 breeds known, and everything teachable available.
  const auto achieve = [](ViduzirRecord& breeder, int points) {
    if (points >= 1) breeder.Renown = 180;
    if (points >= 2) {
      for (std::int16_t* skill :
           {&breeder.Tracking, &breeder.Catching, &breeder.Training, &breeder.Taming,
            &breeder.Seafaring, &breeder.FirstAid, &breeder.Fishing}) {
        *skill = 100;
      }
    }
    if (points >= 3) {
      breeder.KnownBreeds = "|";
      for (int id = 1; id <= 261; ++id) breeder.KnownBreeds += std::to_string(id) + "|";
    }
    if (points >= 4) {
      breeder.Flags = "|MOVE_AVAILABLE:KICK|MOVE_AVAILABLE:BITE|TALENT_AVAILABLE:SPEED|";
    }
  };
  struct Case {
    int portrait, points, expected;
  };
  // Portraits come in pairs, and two achievements move up one pair while keeping the place within
  // it: 2 becomes 4 with two and 6 with four. With three, half rounds down to one step, so 1
  // becomes 3. A portrait already higher is not lowered, as 5 with one achievement shows.
  for (const Case& c :
       {Case{2, 0, 2}, Case{2, 2, 4}, Case{2, 4, 6}, Case{1, 3, 3}, Case{5, 1, 5}, Case{6, 0, 6}}) {
    ViduzirRecord breeder;
    breeder.Portrait = static_cast<std::int16_t>(c.portrait);
    achieve(breeder, c.points);
    UpdateViduzirPortrait(breeder, totals);
    EXPECT_EQ(breeder.Portrait, c.expected) << c.portrait << " with " << c.points;
  }
  ViduzirRecord almost;
  almost.Portrait = 2;
  achieve(almost, 4);
  almost.Flags = "|MOVE_AVAILABLE:KICK|TALENT_AVAILABLE:SPEED|";  // one move short
  UpdateViduzirPortrait(almost, totals);
  // Three achievements remain, which is one step, so the portrait is 4 and not 6.
  EXPECT_EQ(almost.Portrait, 4);
  ViduzirRecord uncounted;  // totals not counted yet grant nothing
  uncounted.Portrait = 2;
  // Renown gives one achievement. If empty totals counted as a second, the portrait would move up
  // to 4.
  uncounted.Renown = 200;
  UpdateViduzirPortrait(uncounted, {});
  EXPECT_EQ(uncounted.Portrait, 2);
}

}  // namespace
}  // namespace kv
