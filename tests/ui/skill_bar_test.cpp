/*
 * Checks the skill bar's text and colours and the row of talent icons beside a move, mostly by
 * reading pixels back from a white page. Each drawing test builds a record with a rated move in
 * slot 1, sets flags or talents on it and draws it with a fresh fixture. A chrysalis flag brings
 * the effective level down to 0, which separates what follows the trained value from what follows
 * the effective one. Expected icon pixels come from the loaded sheet itself, where each silhouette
 * lies 11 rows below its picture.
 */
#include "ui/skill_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "breeds/breed_lookup.h"
#include "model/moves/talent_effectiveness.h"
#include "records/kibbix_record.h"
#include "ui/game.h"
#include "ui/talent_icons.h"
#include "ui/ui_fixture.h"

namespace kv::testing {
namespace {

struct BarTextCase {
  int skill, effective, bonus;
  std::string text;
};

TEST(SkillBarText, FiguresAndBonus) {
  // The spacer stands on both sides of the figure, and the plain spaces in front are as many as
  // the bonus has characters, four for "-5%!" and five for "+12%!", so the figure stays centred.
  const std::string half = "{WIDTH:5} {WIDTH:10}";
  const std::vector<BarTextCase> cases = {
      {80, 80, 0, "80%"},
      {80, 60, 0, "{BOLD:TRUE}60%{BOLD:FALSE}/80%"},
      {80, 0, 0, "{BOLD:TRUE}0%{BOLD:FALSE}/80%"},
      {80, 80, -5, "    " + half + "80%" + half + "{BOLD:TRUE}-5%!"},
      {80, 60, 12, "     " + half + "{BOLD:TRUE}60%{BOLD:FALSE}/80%" + half + "{BOLD:TRUE}+12%!"},
  };
  for (const BarTextCase& t : cases)
    EXPECT_EQ(SkillBarText(t.skill, t.effective, t.bonus), t.text) << t.text;
}

// A healthy kibbix of breed 1 whose first move is one its breed is rated in.
KibbixRecord Kibbix(int skill, bool locked = false) {
  KibbixRecord k;
  k.Breed = 1;
  // The name comes from the breed's own list, so the tests do not depend on a particular move
  // being rated.
  k.Moves[1].Name = GetBreedDetails(1).NaturalMoves[1];
  k.Moves[1].Skill = static_cast<std::int16_t>(skill);
  k.Moves[1].Locked = locked ? kTrue : kFalse;
  return k;
}

// Counts the exact matches across the whole row, whether or not they touch, so stray pixels
// outside the bar would raise the number.
int ColourRun(const Surface& s, int y, Colour colour) {
  int n = 0;
  for (int x = 0; x < s.width(); ++x) n += s.Pixel(x, y) == colour;
  return n;
}

TEST(SkillBar, TheEffectiveBarCoversTheTrainedOneUpToItsValue) {
  struct Case {
    const char* what;
    KibbixRecord kibbix;
    // The base colour is expected for the trained value and the top colour for the effective value
    // drawn over it.
    Colour base, top;
  };
  KibbixRecord chrysalis = Kibbix(80);
  chrysalis.Flags = "|CHRYSALIS:3|";
  const std::vector<Case> cases = {
      {"healthy", Kibbix(80), Rgb(141, 141, 0), Rgb(234, 234, 0)},
      {"locked", Kibbix(80, true), Rgb(204, 119, 0), Rgb(255, 170, 0)},
      {"chrysalis", chrysalis, Rgb(141, 141, 0), Rgb(234, 234, 0)},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    UiFixture f;
    // The widths below hold only if a healthy kibbix keeps its full 80, so a change in the breed
    // data stops the test here with a clear message.
    ASSERT_EQ(MoveEffectiveness(Kibbix(80), 1), 80) << "breed 1's first move is not rated";
    f.game.platform.GFXPage.Reset(640, 480, 0xFFFFFF);
    DrawSkillBar(f.game, t.kibbix, 1, {.x = 100, .y = 100, .width = 200, .height = 20});
    const Surface& gfx = f.game.platform.GFXPage;
    // Row 118 lies below the text and the tint stripes: the plain bar colour.
    const bool injured = std::string(t.what) == "chrysalis";
    // 80% of the 200 pixels is 160, and one more column makes 161. Equal values hide the base
    // entirely; at effective 0 the base shows over the same length.
    EXPECT_EQ(ColourRun(gfx, 118, t.top), injured ? 0 : 161);
    EXPECT_EQ(ColourRun(gfx, 118, t.base), injured ? 161 : 0);
  }
}

struct IconFixture : UiFixture {
  IconFixture() { game.platform.GFXPage.Reset(640, 480, 0xFFFFFF); }
  // Pixels of the 10 x 10 icon at (x, y) that are the training red.
  int RedRows(int x, int y) {
    int rows = 0;
    for (int r = 0; r < 10; ++r)
      rows += game.platform.GFXPage.Pixel(x + 4, y + r) == Rgb(240, 0, 0);
    return rows;
  }
  const Surface& Icons() const { return game.pictures.TalentIconPics; }
};

TEST(TalentIcons, AFinishedTalentShowsWholeEvenWhenItsLevelIsLowered) {
  IconFixture f;
  KibbixRecord k = Kibbix(100);
  k.Flags = "|CHRYSALIS:1|";  // effective levels 0
  k.Moves[1].Talents = "|TARGETTING:100|";
  DrawTalentIcons(f.game, k, 1, 200, 100, TalentRow::kRightward);
  const Surface& gfx = f.game.platform.GFXPage;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) {
      // Black in the silhouette marks the icon's shape; elsewhere the page must keep its white.
      const bool shape = f.Icons().Pixel(c, 11 + r) == 0;
      ASSERT_EQ(gfx.Pixel(200 + c, 100 + r), shape ? f.Icons().Pixel(c, r) : 0xFFFFFF);
    }
  // Equal counts for the whole page and for the icon's square mean that nothing was drawn outside
  // it.
  EXPECT_EQ(CountNot(gfx, 0, 0, 639, 479, 0xFFFFFF), CountNot(gfx, 200, 100, 209, 109, 0xFFFFFF));
}

TEST(TalentIcons, ATalentInTrainingFillsOneRowPerTenLevels) {
  // RESOLVE keeps its level whatever the injuries; the red rises from the
  // bottom row of the silhouette.
  const std::vector<std::pair<int, int>> cases = {{0, 0}, {9, 0}, {10, 1}, {55, 5}, {99, 9}};
  // Levels are divided by ten and rounded down: 55 fills five rows, and 99 still leaves the top
  // row unfilled.
  for (const auto& [level, rows] : cases) {
    SCOPED_TRACE(level);
    IconFixture f;
    KibbixRecord k = Kibbix(100);
    k.Moves[1].Talents = "|RESOLVE:" + std::to_string(level) + "|";
    DrawTalentIcons(f.game, k, 1, 200, 100, TalentRow::kRightward);
    // Pictures are 11 pixels apart on the sheet, which puts the sixth at x 55.
    const int k_x = 11 * (6 - 1);  // RESOLVE is talent 6
    const Surface& gfx = f.game.platform.GFXPage;
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c) {
        const bool shape = f.Icons().Pixel(k_x + c, 11 + r) == 0;
        // For level 55, rows 5 to 9 of the shape are red and rows 0 to 4 stay black. With no
        // filled rows the test r >= 10 fails throughout, leaving the bare silhouette.
        const Colour expected = !shape ? 0xFFFFFF : r >= 10 - rows ? Rgb(240, 0, 0) : 0;
        ASSERT_EQ(gfx.Pixel(200 + c, 100 + r), expected) << c << "," << r;
      }
  }
  // Another talent's level is scaled by the move's effectiveness: a
  // kibbix in its chrysalis shows the silhouette only.
  IconFixture f;
  KibbixRecord k = Kibbix(100);
  k.Flags = "|CHRYSALIS:1|";
  k.Moves[1].Talents = "|SPEED:90|";
  DrawTalentIcons(f.game, k, 1, 200, 100, TalentRow::kRightward);
  // Level 90 would fill nine rows if it were not scaled down to 0.
  EXPECT_EQ(CountOf(f.game.platform.GFXPage, 200, 100, 209, 109, Rgb(240, 0, 0)), 0);
}

TEST(TalentIcons, RowsRunRightOrLeftAndNothingForNoTalents) {
  KibbixRecord k = Kibbix(100);
  k.Moves[1].Talents = "|TARGETTING:100|REPETITION:100|ACCURACY:100|FELICITY:100|SEVERITY:100|";
  {
    IconFixture f;
    DrawTalentIcons(f.game, k, 1, 630, 100, TalentRow::kLeftward);
    const Surface& gfx = f.game.platform.GFXPage;
    // A leftward row ends before x: from 630 the first icon starts at 618 and the fifth at 618 -
    // 48 = 570.
    EXPECT_GT(CountNot(gfx, 570, 100, 579, 109, 0xFFFFFF), 0);
    EXPECT_GT(CountNot(gfx, 618, 100, 627, 109, 0xFFFFFF), 0);
    EXPECT_EQ(CountNot(gfx, 0, 0, 639, 479, 0xFFFFFF), CountNot(gfx, 570, 100, 627, 109, 0xFFFFFF));
  }
  {
    IconFixture f;
    DrawTalentIcons(f.game, k, 1, 10, 100, TalentRow::kRightward);
    const Surface& gfx = f.game.platform.GFXPage;
    // The first icon at x, the fifth at x + 48; the same sheet pictures.
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(gfx.Pixel(10 + 12 * i + 5, 105), f.Icons().Pixel(11 * i + 5, 11 + 5) == 0
                                                     ? f.Icons().Pixel(11 * i + 5, 5)
                                                     : 0xFFFFFF);
    EXPECT_EQ(CountNot(gfx, 0, 0, 639, 479, 0xFFFFFF), CountNot(gfx, 10, 100, 67, 109, 0xFFFFFF));
  }
  // An empty list and a lone separator both mean no talents, so the page must stay white.
  for (const char* none : {"", "|"}) {
    IconFixture f;
    k.Moves[2].Talents = none;
    DrawTalentIcons(f.game, k, 2, 10, 100, TalentRow::kRightward);
    EXPECT_EQ(CountNot(f.game.platform.GFXPage, 0, 0, 639, 479, 0xFFFFFF), 0);
  }
}

}  // namespace
}  // namespace kv::testing
