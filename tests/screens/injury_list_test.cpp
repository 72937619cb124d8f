// The injuries grid: which cells it holds and in what order, how the
// highlight moves over a ragged last row, how the player leaves it, and what
// each cell shows.

#include "screens/injury_list.h"
#include "breeds/part_types.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/rules/body_part_words.h"
#include "platform/virtual_keys.h"
#include "screens/injury_grid.h"
#include "screens/screens_fixture.h"
#include "ui/screen_stack.h"
#include "ui/widget_sound.h"

namespace kv {
namespace {

using testing::ScreensFixture;

constexpr int kF3 = vk::kF1 + 2;

// The grid of the kibbix in slot 1, hand 1, as the healing verbs ask for it.
struct Ask : InjuryListRequest {
  Ask() {
    slot = 1;
    hand = 1;
  }
  Ask& First(int part) {
    first_part = part;
    return *this;
  }
  Ask& F3(bool allowed) {
    allow_f3 = allowed;
    return *this;
  }
  Ask& OnlyShown() {
    interactive = false;
    return *this;
  }
  Ask& WithBarding() {
    barding_entry = true;
    return *this;
  }
  Ask& NoFigures() {
    figures = false;
    return *this;
  }
};

KibbixRecord Hurt(std::initializer_list<int> types, int damage = 5) {
  KibbixRecord k = testing::PreparedKibbix(7, "Biter", 10);
  for (const int t : types) k.BodyTable[t].Damage = static_cast<std::int16_t>(damage);
  return k;
}

TEST(InjuryGrid, ListsTheDamagedBardingFirstThenTheDamagedPartsInOrder) {
  KibbixRecord k = Hurt({12, 3});
  k.Barding = 2;
  k.BardingWear = {.Damage = 4, .Capacity = 30};
  EXPECT_EQ(BuildInjuryGrid(k, AllowedParts("", true)).entries, (std::vector<int>{0, 3, 12}));
  EXPECT_EQ(BuildInjuryGrid(k, AllowedParts("", false)).entries, (std::vector<int>{3, 12}));
  EXPECT_EQ(BuildInjuryGrid(k, "|12|0|").entries, (std::vector<int>{0, 12}));
  // Worn but whole, or damaged but no longer worn: no barding cell.
  KibbixRecord whole = k;
  whole.BardingWear.Damage = 0;
  EXPECT_EQ(BuildInjuryGrid(whole, AllowedParts("", true)).entries, (std::vector<int>{3, 12}));
  KibbixRecord taken_off = k;
  taken_off.Barding = 0;
  EXPECT_EQ(BuildInjuryGrid(taken_off, AllowedParts("", true)).entries, (std::vector<int>{3, 12}));
  // Only the barding is damaged: it is the one cell.
  KibbixRecord only = Hurt({});
  only.Barding = 1;
  only.BardingWear = {.Damage = 1, .Capacity = 10};
  EXPECT_EQ(BuildInjuryGrid(only, AllowedParts("", true)).entries, (std::vector<int>{0}));
  EXPECT_EQ(AllowedParts("", true).substr(0, 7), "|0|1|2|");
  EXPECT_EQ(AllowedParts("", false).substr(0, 5), "|1|2|");
}

TEST(InjuryGrid, HasAtMostSevenRowsFilledRowByRow) {
  struct Case {
    int cells, columns;
  };
  for (const Case c :
       {Case{1, 1}, Case{7, 1}, Case{8, 2}, Case{9, 2}, Case{15, 3}, Case{22, 4}, Case{61, 9}}) {
    KibbixRecord k = Hurt({});
    for (int t = 1; t <= 60 && t <= c.cells; ++t) k.BodyTable[t].Damage = 1;
    if (c.cells == 61) {
      k.Barding = 1;
      k.BardingWear = {.Damage = 1, .Capacity = 10};
    }
    const InjuryGrid grid = BuildInjuryGrid(k, AllowedParts("", true));
    EXPECT_EQ(grid.count(), c.cells);
    EXPECT_EQ(grid.columns, c.columns) << c.cells << " cells";
  }
}

// Positions in a grid of 9 cells in 2 columns: rows 1-2, 3-4, 5-6, 7-8, 9.
TEST(InjuryGrid, TheHighlightMovesOverARaggedLastRow) {
  InjuryGrid nine;
  for (int t = 1; t <= 9; ++t) nine.entries.push_back(t);
  nine.columns = 2;
  InjuryGrid eight = nine;
  eight.entries.pop_back();
  struct Move {
    const InjuryGrid* grid;
    int from;
    GridStep step;
    int to;
  };
  const Move moves[] = {
      {&nine, 9, GridStep::kRight, 8},  // the last cell: the next column of the row above
      {&nine, 8, GridStep::kDown, 9},   // second column of row 4: to the last cell
      {&nine, 7, GridStep::kDown, 9},   {&nine, 9, GridStep::kDown, 9},
      {&nine, 2, GridStep::kUp, 2},     {&nine, 9, GridStep::kUp, 7},
      {&nine, 3, GridStep::kLeft, 3},   {&nine, 4, GridStep::kLeft, 3},
      {&nine, 4, GridStep::kRight, 4},  {&nine, 3, GridStep::kRight, 4},
      {&eight, 7, GridStep::kDown, 7},  {&eight, 8, GridStep::kDown, 8},
      {&eight, 8, GridStep::kRight, 8}, {&eight, 6, GridStep::kDown, 8},
  };
  for (const Move& m : moves)
    EXPECT_EQ(StepInGrid(*m.grid, m.from, m.step), m.to)
        << m.grid->count() << " cells from " << m.from << " step " << static_cast<int>(m.step);
}

TEST(InjuryGrid, TheFirstAidCrossMarksAPartThatNeedsTreatmentAndHadNone) {
  // Capacity 14: the threshold is 8 (14 / 100 x 50 is a little above 7).
  struct Case {
    int capacity, damage;
    bool cross;
  };
  for (const Case c : {Case{14, 8, false}, Case{14, 9, true}, Case{14, 13, true},
                       Case{10, 5, false}, Case{10, 6, true}, Case{4, 3, true}, Case{4, 2, false},
                       Case{3, 2, false}, Case{2, 1, false}}) {
    KibbixRecord k = Hurt({});
    k.BodyTable[part::kLeg] = {.Damage = static_cast<std::int16_t>(c.damage),
                               .Capacity = static_cast<std::int16_t>(c.capacity)};
    EXPECT_EQ(NeedsFirstAid(k, 3), c.cross) << c.damage << "/" << c.capacity;
  }
  KibbixRecord treated = Hurt({});
  treated.BodyTable[part::kLeg] = {.Damage = 13, .Capacity = 14};
  treated.Flags = "|had_first_aid:3|";
  EXPECT_FALSE(NeedsFirstAid(treated, 3));
  EXPECT_FALSE(NeedsFirstAid(treated, 0)) << "the barding never has a cross";
}

TEST(ShowInjuryList, KeysMoveTheHighlightAndEnterPicksIt) {
  ScreensFixture f;
  f.Kibbix() = Hurt({1, 2, 3, 4, 5, 6, 7, 8});  // 8 cells: 2 columns, 4 rows
  f.Key(2, vk::kRight);
  f.Key(3, vk::kDown);
  f.Key(4, vk::Letter('S'));
  f.Key(6, vk::kEnter);
  const int picked = ShowInjuryList(f.game, Ask());
  EXPECT_EQ(picked, 6);
  EXPECT_EQ(f.CountSounds(ui_sound::kSpeak), 1 + 3) << "opening, then each move";
  EXPECT_EQ(f.CountSounds(ui_sound::kMove), 1) << "leaving";
  EXPECT_EQ(FindFreePersistPage(f.game), 1) << "the buffer is given back";
  EXPECT_FALSE(f.game.platform.Input.HotRegions[1].Enabled);
}

TEST(ShowInjuryList, EscapeAndAllowedF3LeaveWithNothingEvenAfterMoving) {
  struct Case {
    int key;
    bool allow_f3;
    int result;
  };
  for (const Case c :
       {Case{vk::kEscape, false, -1}, Case{kF3, true, -1}, Case{vk::Digit(3), true, -1},
        Case{kF3, false, 3}, Case{vk::kSpace, false, 3}}) {
    ScreensFixture f;
    f.Kibbix() = Hurt({1, 2, 3});
    f.Key(2, vk::kDown);
    f.Key(3, vk::kDown);
    f.Key(5, c.key);
    if (!c.allow_f3) f.Key(7, vk::kSpace);
    EXPECT_EQ(ShowInjuryList(f.game, Ask().F3(c.allow_f3)), c.result) << "key " << c.key;
  }
}

TEST(ShowInjuryList, APickNoLongerDamagedStartsOnTheFirstCell) {
  ScreensFixture f;
  f.Kibbix() = Hurt({4, 9});
  f.Key(2, vk::kEnter);
  EXPECT_EQ(ShowInjuryList(f.game, Ask().First(5)), 4);
  f.Key(2, vk::kEnter);
  EXPECT_EQ(ShowInjuryList(f.game, Ask().First(9)), 9);
  // Nothing to pick: nothing is picked.
  f.Kibbix() = Hurt({});
  f.Key(2, vk::kEnter);
  EXPECT_EQ(ShowInjuryList(f.game, Ask().First(9)), -1);
}

TEST(ShowInjuryList, TheTranscriptNotesTheCellsAndThePick) {
  ScreensFixture f;
  f.game.transcript.on = true;
  KibbixRecord k = Hurt({1});
  k.Barding = 1;
  k.BardingWear = {.Damage = 3, .Capacity = 12};
  f.Kibbix() = k;
  f.Key(2, vk::kEnter);
  ShowInjuryList(f.game, Ask().WithBarding());
  const std::vector<std::string>& lines = f.game.transcript.lines;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "INJURIES 1 1: Barding 3/12 | Body 5/40 -> 0"),
            lines.end());
}

TEST(ShowInjuryList, OnlyShowingItTakesNoPointerNorMovement) {
  ScreensFixture f;
  f.Kibbix() = Hurt({2, 5});
  f.Key(2, vk::kRight);
  f.Key(3, vk::kEnter);
  EXPECT_EQ(ShowInjuryList(f.game, Ask().OnlyShown()), 2);
  EXPECT_EQ(f.CountSounds(ui_sound::kSpeak), 1);
}

TEST(ShowInjuryList, ThePointerSelectsAndAClickPicks) {
  ScreensFixture f;
  f.Kibbix() = Hurt({1, 2, 3, 4, 5, 6, 7, 8, 9});  // 2 columns, cells 292 wide
  // The second cell of the third row: x 27 + 293, y 63 + 2 x 52.
  f.Move(2, 27 + 293 + 50, 63 + 104 + 20);
  f.Click(4, 27 + 293 + 50, 63 + 104 + 20);
  EXPECT_EQ(ShowInjuryList(f.game, Ask()), 6);
}

// Cells past the 53rd have no region: the keys still reach them.
TEST(ShowInjuryList, CellsBeyondTheRegionsAreReachedByKeys) {
  ScreensFixture f;
  KibbixRecord k = Hurt({});
  for (int t = 1; t <= 60; ++t) k.BodyTable[t].Damage = 1;
  f.Kibbix() = k;
  for (int i = 0; i < 7; ++i) f.Key(2 + i, vk::kDown);
  f.Key(10, vk::kEnter);
  // 60 cells in 9 columns: down six rows from the first to position 55.
  EXPECT_EQ(ShowInjuryList(f.game, Ask()), 55);
}

TEST(ShowInjuryList, FramesOfTheGrid) {
  ScreensFixture f;
  KibbixRecord k = Hurt({1, 2, 3, 6, 10, 19, 22});
  k.BodyTable[part::kLeg] = {.Damage = 30, .Capacity = 40};   // needs first aid
  k.BodyTable[part::kHead] = {.Damage = 40, .Capacity = 40};  // wrecked
  k.Barding = 1;
  k.BardingWear = {.Damage = 3, .Capacity = 12};
  f.Kibbix() = k;
  f.Key(3, vk::kEnter);
  ShowInjuryList(f.game, Ask().WithBarding());
  f.SaveFrame("injuries_8_cells");
  // Cells are 293 wide in two columns: type 3 (fourth cell) has the cross,
  // type 1 (second cell) above it has none.
  const Surface& frame = f.device.LastFrame();
  const Colour cross = frame.Pixel(321 + 16, 115 + 34);
  EXPECT_GE(cross & 0xFF, 200u);
  EXPECT_EQ(cross & 0xFFFF00, 0u) << "pure red";
  EXPECT_NE(frame.Pixel(321 + 16, 63 + 34) & 0xFFFF00, 0u) << "no cross on a light injury";
  KibbixRecord many = Hurt({});
  for (int t = 1; t <= 40; ++t) many.BodyTable[t].Damage = 3;
  many.Castrated = kTrue;
  many.BodyTable[part::kMetamorphicGland].Damage = many.BodyTable[part::kMetamorphicGland].Capacity;
  f.Kibbix() = many;
  f.Key(3, vk::kEnter);
  ShowInjuryList(f.game, Ask().NoFigures());
  f.SaveFrame("injuries_short_names");
}

}  // namespace
}  // namespace kv
