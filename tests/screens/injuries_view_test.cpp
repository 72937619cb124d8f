// The injuries view's signs (severity, effects, treatment) and its loop over
// the grid.

#include "screens/injuries_view.h"
#include "breeds/part_types.h"

#include <gtest/gtest.h>

#include "model/rules/body_part_words.h"
#include "model/rules/kibbix_breed.h"
#include "platform/virtual_keys.h"
#include "screens/screens_fixture.h"
#include "ui/screen_stack.h"

namespace kv {
namespace {

using testing::ScreensFixture;

// Gives the prepared kibbix one part with the damage and capacity wanted. The casts are needed
// because braces refuse to narrow an int to 16 bits.
KibbixRecord WithPart(int type, int damage, int capacity) {
  KibbixRecord k = testing::PreparedKibbix(7, "Biter", 10);
  k.BodyTable[type] = {.Damage = static_cast<std::int16_t>(damage),
                       .Capacity = static_cast<std::int16_t>(capacity)};
  return k;
}

TEST(InjurySigns, SeverityWordsChangeAtThirtyAndSixtyPercent) {
  struct Case {
    int capacity, damage;
    const char* word;
  };
  // A damage equal to the limit still takes the milder word: 3 of 10 is damaged, 4 of 10 badly
  // damaged. Limits that fall on a half agree with rounding to the even number: 30% of 5 is 1.5
  // and gives 2, while 30% of 15 is 4.5 and gives 4.
  for (const Case c :
       {Case{10, 3, "damaged"}, Case{10, 4, "badly damaged"}, Case{10, 6, "badly damaged"},
        Case{10, 7, "severely damaged"}, Case{5, 2, "damaged"}, Case{5, 3, "badly damaged"},
        Case{5, 4, "severely damaged"}, Case{15, 4, "damaged"}, Case{15, 5, "badly damaged"},
        Case{15, 9, "badly damaged"}, Case{15, 10, "severely damaged"}}) {
    EXPECT_EQ(InjurySeverity(WithPart(3, c.damage, c.capacity), 3), c.word)
        << c.damage << "/" << c.capacity;
  }
  // Damage that reaches the capacity leaves the percentage words behind and takes the part's own
  // word.
  EXPECT_EQ(InjurySeverity(WithPart(3, 10, 10), 3), std::string(InjuryWord(3, false)));
  KibbixRecord barded = WithPart(3, 0, 10);
  barded.Barding = 1;
  barded.BardingWear = {.Damage = 12, .Capacity = 12};
  // Part 0 stands for the barding, whose state is read from BardingWear and not from the body
  // table.
  EXPECT_EQ(InjurySeverity(barded, 0), "crippled");
}

TEST(InjurySigns, TreatmentAsTheDamageAndTheFirstAidSay) {
  struct Case {
    int capacity, damage;
    bool needs;
  };
  // Treatment is needed above half the capacity, rounded up, but no longer once the part is wholly
  // lost. For a capacity of 3 the half is 1.5, so the limit is 2 and 2 of 3 still heals by itself.
  // For 14 the limit is 8, not 7, and 14 of 14 needs nothing.
  for (const Case c :
       {Case{14, 8, false}, Case{14, 9, true}, Case{14, 13, true}, Case{14, 14, false},
        Case{10, 5, false}, Case{10, 6, true}, Case{10, 9, true}, Case{1, 1, false},
        Case{2, 1, false}, Case{3, 2, false}, Case{4, 3, true}, Case{4, 2, false}}) {
    const std::string text = InjuryTreatment(WithPart(3, c.damage, c.capacity), 3);
    EXPECT_EQ(text == "This injury requires medical treatment before it can begin to heal.",
              c.needs)
        << c.damage << "/" << c.capacity << ": " << text;
  }
  KibbixRecord treated = WithPart(3, 13, 14);
  // 13 of 14 would call for treatment, as the table above shows. The flag carrying this part's
  // number changes the answer.
  treated.Flags = "|HAD_FIRST_AID:3|";
  EXPECT_EQ(InjuryTreatment(treated, 3),
            "This injury has received medical treatment, and must now be left to heal naturally.");
  EXPECT_EQ(InjuryTreatment(WithPart(3, 2, 14), 3),
            "This injury has not received medical treatment, but will heal naturally over time.");
}

TEST(InjurySigns, EffectsNameTheFacultiesInTheirOrder) {
  KibbixRecord k = WithPart(33, 5, 40);
  const BreedDetails breed = GetKibbixBreedDetails(k);
  const std::string brain = InjuryEffects(k, breed, 33);
  // Searching backwards from position 0 can match only at the start, so this asks whether the text
  // begins with the words.
  EXPECT_EQ(brain.rfind("This injury affects Biter's ", 0), 0u) << brain;
  EXPECT_NE(brain.find("mobility, stability, agility, skills"), std::string::npos) << brain;
  EXPECT_NE(brain.find(" and mental stability."), std::string::npos) << brain;
  // The castrated kibbix's removed gland.
  KibbixRecord castrated = WithPart(19, 40, 40);
  castrated.Castrated = kTrue;
  // Even at 40 of 40 the gland has no effects at all here, which is a different sentence from the
  // "no serious negative effects" below.
  EXPECT_EQ(InjuryEffects(castrated, breed, 19), "This injury has no negative effects.");
  // A part no chain, flesh or breath uses.
  for (int t = 1; t <= 50; ++t) {
    // Takes the first type whose text holds the phrase and checks its whole sentence, so the test
    // is not tied to a type number that the breed data could change.
    const std::string text = InjuryEffects(k, breed, t);
    if (text.find("no serious negative") != std::string::npos) {
      EXPECT_EQ(text, "This injury has no serious negative effects.");
      return;
    }
  }
}

TEST(InjurySigns, TheSignHasTwoOrThreeParagraphsAndTheBardingOneSentence) {
  // 9 of 14 lies above both limits, 60% for the severe word and 8 for treatment, so the sign has
  // its opening, effects and treatment paragraphs.
  KibbixRecord k = WithPart(3, 9, 14);
  const BreedDetails breed = GetKibbixBreedDetails(k);
  const std::string name(BodyPartName(3, breed.SinglePart[3], false));
  // The verb follows the breed's own singular or plural for the part, as the name does.
  const std::string verb = breed.SinglePart[3] ? " is " : " are ";
  const std::string with = InjurySign(k, breed, 3, true);
  EXPECT_EQ(with.rfind("Biter's " + name + verb + "severely damaged.\r\r", 0), 0u) << with;
  EXPECT_NE(with.find("\r\rThis injury requires medical treatment"), std::string::npos);
  const std::string without = InjurySign(k, breed, 3, false);
  EXPECT_EQ(without.substr(without.size() - 2), "\r\r") << "ends after the effects";
  EXPECT_EQ(without.find("treatment"), std::string::npos);
  k.Barding = 1;
  k.BardingWear = {.Damage = 2, .Capacity = 10};
  // The barding gets no effects and no treatment paragraph, even though treatment is asked for.
  EXPECT_EQ(InjurySign(k, breed, 0, true), "Biter's barding is damaged, and in need of repair.");
}

TEST(ShowInjuries, EachPickShowsItsSignAndTheGridComesBackOnIt) {
  ScreensFixture f;
  f.Kibbix() = WithPart(3, 9, 14);
  // Must follow the line above, which replaces the whole record. 1 of 40 is under 30%, so the
  // second sign has the plain word.
  f.Kibbix().BodyTable[part::kTooth] = {.Damage = 1, .Capacity = 40};
  f.Key(2, vk::kEnter);  // type 3, the first cell
  f.Key(5, vk::kDown);   // from the pick, kept highlighted: to type 5
  f.Key(6, vk::kEnter);
  f.Key(9, vk::kEscape);
  EXPECT_EQ(ShowInjuries(f.game, {.slot = 1, .hand = 1, .part_list = "", .details = true}), 0);
  // One sign for each of the two picks; Escape adds none.
  ASSERT_EQ(f.commands.size(), 2u);
  EXPECT_EQ(f.commands[0].rfind("SIGN Biter's ", 0), 0u);
  EXPECT_NE(f.commands[0].find("severely damaged."), std::string::npos);
  EXPECT_NE(f.commands[0].find(" @12,34"), std::string::npos) << "the breeder's town cell";
  EXPECT_NE(f.commands[1].find(" damaged."), std::string::npos);
  EXPECT_EQ(FindFreePersistPage(f.game), 1) << "both buffers are given back";
}

TEST(ShowInjuries, PutsTheScreenBackOnlyWhenAsked) {
  for (const bool restore : {false, true}) {
    ScreensFixture f;
    f.Kibbix() = WithPart(3, 9, 14);
    Surface& gfx = f.game.platform.GFXPage;
    // Paints the page in one plain colour beforehand, so that a single pixel in the middle tells
    // whether the old screen came back.
    FillRect(gfx, {0, 0, 640, 480}, Rgb(10, 20, 30), pen::kCopy);
    f.Key(2, vk::kEscape);
    ShowInjuries(f.game, {.slot = 1, .hand = 1, .part_list = "", .restore = restore});
    EXPECT_EQ(gfx.Pixel(320, 240) == Rgb(10, 20, 30), restore);
  }
}

}  // namespace
}  // namespace kv
