/*
 * Checks that a kibbix's conditions come out in one fixed order, whether asked for as a sentence,
 * as icon numbers or as pictures on the page. The table test shapes Rex in a fresh arena and reads
 * the sentence forwards, backwards and as icons. The poison test first searches the breed data for
 * a suitable breed, then compares a viewer who knows it with one who does not. The last test takes
 * the icon numbers as given and compares the drawn pixels with cells composed by hand from the
 * icon sheet.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "breeds/breed_count.h"
#include "match/combat_state.h"
#include "match/match_fixture.h"
#include "model/rules/skill_impairment.h"
#include "ui/ui_fixture.h"

namespace kv::testing {
namespace {

// Here words and reversed are the same list read from either end, with the joining "and" placed
// anew before the last word. The icons are listed in rising order, and may be fewer than the
// words, since some conditions have no icon.
struct StateCase {
  const char* name;
  std::function<void(MatchArena&)> shape;
  std::string words;
  std::string reversed;
  std::vector<int> icons;
};

void SetFlagOf(KibbixRecord& k, int flag) {
  SetFlag(k, flag, true);
}

TEST(CombatState, WordsAndIconsFollowTheListInOrder) {
  const std::vector<StateCase> cases = {
      {"nothing", [](MatchArena&) {}, "healthy", "healthy", {}},
      {"a damaged part",
       [](MatchArena& a) { a.Rex().BodyTable[2].Damage = 1; },
       "injured",
       "injured",
       {}},
      {"the second confusion flag gives the word but no icon",
       [](MatchArena& a) { SetFlagOf(a.Rex(), kComputerConfused); },
       "confused",
       "confused",
       {}},
      {"the first confusion flag gives both",
       [](MatchArena& a) { SetFlagOf(a.Rex(), kConfused); },
       "confused",
       "confused",
       {7}},
      {"prone and ensnared",
       [](MatchArena& a) {
         SetFlagOf(a.Rex(), kProne);
         SetFlagOf(a.Rex(), kEnsnared);
       },
       "prone and ensnared",
       "ensnared and prone",
       {10, 11}},
      {"three words",
       [](MatchArena& a) {
         // The counters hold 3 and 2, but the sentence names the condition and not the amount.
         a.Rex().Bleeding = 3;
         a.Rex().Burning = 2;
         SetFlagOf(a.Rex(), kStunned);
       },
       "bleeding, burning and stunned",
       "stunned, burning and bleeding",
       {3, 4, 5}},
      {"held by another fighter",
       [](MatchArena& a) { a.Spot().GripTarget = 1; },
       "pinned",
       "pinned",
       {12}},
      {"a poison counter shows whoever knows the breed",
       [](MatchArena& a) { a.Rex().ConditionCounters[kPoisonous] = 5; },
       "poisonous",
       "poisonous",
       {20}},
      {"coated, venomized and every shield",
       [](MatchArena& a) {
         // The order in which conditions are set must not matter: the force field is set before
         // the electric charge here, yet its icon 25 comes after 22. Two of the six come from the
         // flag text and four from counters.
         a.Rex().Flags = "|SLOBBERY|VENOMIZED|";
         a.Rex().ConditionCounters[kFlameShielded] = 1;
         a.Rex().ConditionCounters[kStarShielded] = 1;
         a.Rex().ConditionCounters[kForceFielded] = 1;
         a.Rex().ConditionCounters[kElectricallyCharged] = 1;
       },
       "slippery, flame-shielded, star-shielded, venomous, electrically charged and "
       "force-fielded",
       "force-fielded, electrically charged, venomous, star-shielded, flame-shielded and "
       "slippery",
       {17, 18, 19, 21, 22, 25}},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    MatchArena a;
    c.shape(a);
    // The first false says the viewer does not know the breed; the last argument picks the reading
    // direction. CombatStateIcons has no direction, because DrawCombatStateIcons takes it instead.
    EXPECT_EQ(DescribeCombatState(a.slots, 1, 1, false, false), c.words);
    EXPECT_EQ(DescribeCombatState(a.slots, 1, 1, false, true), c.reversed);
    EXPECT_EQ(CombatStateIcons(a.slots, 1, 1, false), c.icons);
  }
}

// The first breed whose parts carry poison, with nothing else to show.
int PoisonousBreed() {
  for (int breed = 1; breed <= kBreedCount; ++breed) {
    MatchArena a;
    a.Rex() = MakeFighter("Rex", breed);
    // Asks for exactly this one entry, so a breed that shows a second condition of its own is
    // passed over and the sentence in the test below can be a single word.
    if (CombatStateWords(a.slots, 1, 1, true) == std::vector<int>{20}) return breed;
  }
  // No breed has number 0, so the caller can tell a failed search from a find.
  return 0;
}

TEST(CombatState, ABreedsOwnPoisonShowsOnlyWhenTheBreedIsKnown) {
  const int breed = PoisonousBreed();
  ASSERT_GT(breed, 0);
  MatchArena a;
  a.Rex() = MakeFighter("Rex", breed);
  EXPECT_EQ(DescribeCombatState(a.slots, 1, 1, true, false), "poisonous");
  EXPECT_EQ(CombatStateIcons(a.slots, 1, 1, true), std::vector<int>{20});
  // Leaves open which sentence stands in its place; the icon list, by contrast, must be empty.
  EXPECT_NE(DescribeCombatState(a.slots, 1, 1, false, false), "poisonous");
  EXPECT_TRUE(CombatStateIcons(a.slots, 1, 1, false).empty());
}

// Six icons land 12 pixels apart, rightward or leftward from x, each its
// sheet cell over the background, and nothing between them changes.
TEST(CombatState, SixIconsAreDrawnTwelvePixelsApartInEitherDirection) {
  for (const bool right_to_left : {false, true}) {
    SCOPED_TRACE(right_to_left ? "right to left" : "left to right");
    UiFixture f;
    MatchArena a;
    a.Rex().Bleeding = 1;
    a.Rex().Burning = 1;
    SetFlagOf(a.Rex(), kStunned);
    SetFlagOf(a.Rex(), kAsleep);
    SetFlagOf(a.Rex(), kProne);
    SetFlagOf(a.Rex(), kEnsnared);
    const std::vector<int> icons = CombatStateIcons(a.slots, 1, 1, false);
    // An assertion and not an expectation: with another count the positions worked out below would
    // not be the ones the test is about.
    ASSERT_EQ(icons.size(), 6u);
    const Colour background = Rgb(40, 90, 160);
    Surface& gfx = f.game.platform.GFXPage;
    FillRect(gfx, {0, 0, gfx.width(), gfx.height()}, background, pen::kCopy);
    const int x = 300;
    const int y = 100;
    DrawCombatStateIcons(f.game, a.slots, 1, 1, x, y, false, right_to_left);
    for (std::size_t k = 0; k < icons.size(); ++k) {
      // The third icon, k = 2, starts at 324 going right and at 276 going left. Here x is the left
      // edge of the first icon in both directions.
      const int at = x + static_cast<int>(k) * (right_to_left ? -12 : 12);
      Surface expected(10, 10, background);
      // Icon numbers start at 1 and cells stand 11 pixels apart, so icon 3 starts at 22 although
      // 10 pixels are copied.
      const int cell = (icons[k] - 1) * 11;
      // The sheet's upper row is ORed in first and the row 11 pixels below is ANDed after it. A
      // pixel that is black above and white below keeps the background. The order counts: a pixel
      // white above and black below ends black this way and would end white the other way round.
      Blit(expected, {0, 0, 10, 10}, f.game.pictures.StateIconPics, {cell, 0}, rop::kSrcPaint);
      Blit(expected, {0, 0, 10, 10}, f.game.pictures.StateIconPics, {cell, 11}, rop::kSrcAnd);
      for (int dy = 0; dy < 10; ++dy)
        for (int dx = 0; dx < 10; ++dx)
          ASSERT_EQ(gfx.Pixel(at + dx, y + dy), expected.Pixel(dx, dy)) << "icon " << k;
      // The two columns between this icon and the next are untouched.
      const int gap = right_to_left ? at - 2 : at + 10;
      // For the first icon this covers columns 310 and 311 going right, or 298 and 299 going left,
      // over the icon's ten rows.
      EXPECT_EQ(CountNot(gfx, gap, y, gap + 1, y + 9, background), 0);
    }
  }
}

}  // namespace
}  // namespace kv::testing
