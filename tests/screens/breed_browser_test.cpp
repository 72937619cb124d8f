// The breed browser: its orders and grouping (against a literal
// transcription of the bubble and grouping passes), its row texts, and its
// keys.

#include "screens/breed_browser.h"

#include <gtest/gtest.h>

#include <random>

#include "breeds/breed_lookup.h"
#include "breeds/breed_names.h"
#include "platform/virtual_keys.h"
#include "screens/screens_fixture.h"
#include "ui/screen_stack.h"
#include "ui/widget_sound.h"
#include "util/concat.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {
namespace {

using testing::ScreensFixture;

// The passes as the list describes them, slow and plain.
std::vector<BrowserRow> Literal(const std::string& known, const BrowserOrder& order) {
  std::vector<BrowserRow> rows;
  int i = 0;
  std::size_t at = 0;
  // The walk goes from bar to bar: in "|6|1|" the bar at 0 gives id 6, the bar at 2 gives id 1,
  // and the closing bar, with nothing after it, ends the loop. A lone "|" therefore gives no rows.
  while ((at = known.find('|', at)) != std::string::npos && at + 1 < known.size()) {
    const std::size_t next = known.find('|', at + 1);
    const int id = std::stoi(known.substr(at + 1, next - at - 1));
    // The number is the place in the known list before any sorting. The passes below leave it
    // where it is, so the numbers still read 1, 2, 3 down the sorted list.
    rows.push_back({UpperCase(GetBreedDetails(id).Name), id, NumberText(++i)});
    at = next;
  }
  // The bars on both sides keep id 1 from matching inside "|11|". The result serves twice: as the
  // key for sorting in known order and, when it is npos, as the sign that a breed is not known.
  auto place = [&](int id) { return known.find(Concat({"|", NumberText(id), "|"})); };
  // The comparisons are strict, so equal rows are never swapped. With a "not greater" test two
  // equal rows would change places for ever and the passes would not end.
  auto out_of_order = [&](const BrowserRow& later, const BrowserRow& earlier) {
    if (order.by_name)
      return order.descending ? later.name > earlier.name : later.name < earlier.name;
    return order.descending ? place(later.id) > place(earlier.id)
                            : place(later.id) < place(earlier.id);
  };
  for (bool swapped = true; swapped;) {
    swapped = false;
    // Each pass runs from the last row up, carrying a row that belongs higher past its neighbours.
    // The passes end with the first one that swaps nothing.
    for (std::size_t j = rows.size(); j-- > 1;) {
      if (!out_of_order(rows[j], rows[j - 1])) continue;
      // Name and id travel together while the number stays with the position.
      std::swap(rows[j].name, rows[j - 1].name);
      std::swap(rows[j].id, rows[j - 1].id);
      swapped = true;
    }
  }
  if (!order.grouped) return rows;
  for (bool moved = true; moved;) {
    moved = false;
    // The pass stops at the first move and starts again from the top, because a move shifts the
    // rows between and the indexes found before it no longer hold.
    for (std::size_t r = 0; r < rows.size() && !moved; ++r) {
      const int id = rows[r].id;
      if (BreedStage(id) <= 1) continue;
      int base = 0;
      // The nearest earlier id wins: 6 goes behind 5 when 5 is known and behind 4 when only 4 is.
      // With neither known, the row stays put and keeps its number.
      if (place(id - 1) != std::string::npos)
        base = id - 1;
      else if (place(id - 2) != std::string::npos)
        base = id - 2;
      if (base == 0) continue;
      // An empty number marks a row that follows another. It is cleared even when the row already
      // stands in the right place, since the renumbering at the end skips rows by this mark.
      rows[r].number.clear();
      // The search needs no bound: base was found in the known list, and each id of that list has
      // a row.
      std::size_t b = 0;
      while (rows[b].id != base) ++b;
      // A row already right behind its base must not count as moved, or the outer loop would never
      // end.
      if (r == b + 1) continue;
      std::size_t k = r;
      // A row below its base climbs to b + 1. A row above it sinks to b, because the base moves up
      // one as the row passes. Thus 6 1 5 4 becomes 1 5 6 4, then 1 6 4 5, then 1 4 5 6.
      if (k > b) {
        while (k > b + 1) std::swap(rows[k], rows[k - 1]), --k;
      } else {
        while (k < b) std::swap(rows[k], rows[k + 1]), ++k;
      }
      moved = true;
    }
  }
  // Only rows that kept a number are counted, so the numbers run without gaps over the heads of
  // the groups.
  int n = 0;
  for (BrowserRow& row : rows)
    if (!row.number.empty()) row.number = NumberText(++n);
  return rows;
}

std::string Known(std::initializer_list<int> ids) {
  std::string known = "|";
  for (const int id : ids) known += NumberText(id) + "|";
  return known;
}

bool Same(const std::vector<BrowserRow>& a, const std::vector<BrowserRow>& b) {
  // The size check comes first so that b[i] stays in range. Names are left out of the comparison.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].id != b[i].id || a[i].number != b[i].number) return false;
  return true;
}

TEST(BrowserRows, EveryOrderMatchesTheLiteralPassesOnRandomSets) {
  // The fixed seed repeats the same sets on each run, so a failure can be reproduced from its
  // printed list.
  std::mt19937 random(42);
  for (int trial = 0; trial < 40; ++trial) {
    std::vector<int> ids(261);
    for (int i = 0; i < 261; ++i) ids[static_cast<std::size_t>(i)] = i + 1;
    std::shuffle(ids.begin(), ids.end(), random);
    // The first five trials draw from 1 to 261 breeds, the rest from 1 to 40. The added 1 keeps a
    // set from being empty.
    ids.resize(static_cast<std::size_t>(1 + random() % (trial < 5 ? 261 : 40)));
    std::string known = "|";
    for (const int id : ids) known += NumberText(id) + "|";
    for (const bool by_name : {false, true})
      for (const bool descending : {false, true})
        for (const bool grouped : {false, true}) {
          const BrowserOrder order{by_name, descending, grouped};
          EXPECT_TRUE(Same(BuildBrowserRows(known, order), Literal(known, order)))
              << known << " " << by_name << descending << grouped;
        }
  }
}

TEST(BrowserRows, GroupingCases) {
  auto ids = [](const std::vector<BrowserRow>& rows) {
    std::vector<std::pair<int, std::string>> v;
    for (const BrowserRow& r : rows) v.emplace_back(r.id, r.number);
    return v;
  };
  using V = std::vector<std::pair<int, std::string>>;
  const BrowserOrder grouped{.grouped = true};
  EXPECT_EQ(ids(BuildBrowserRows(Known({6, 1, 5, 4}), grouped)),
            (V{{1, "1"}, {4, "2"}, {5, ""}, {6, ""}}));
  EXPECT_EQ(ids(BuildBrowserRows(Known({6, 4}), grouped)), (V{{4, "1"}, {6, ""}}));
  // Breed 5 without 4 follows 3, the lineage before, when 3 is known (and
  // 3, without 2, follows 1).
  ASSERT_EQ(BreedStage(5), 2);
  ASSERT_EQ(BreedStage(3), 3);
  EXPECT_EQ(ids(BuildBrowserRows(Known({5, 1, 3}), grouped)), (V{{1, "1"}, {3, ""}, {5, ""}}));
  // Ungrouped the numbers are the row positions.
  EXPECT_EQ(ids(BuildBrowserRows(Known({6, 1, 5}), {.descending = true})),
            (V{{5, "1"}, {1, "2"}, {6, "3"}}));
}

TEST(BrowserRows, RowTextsEndFlushAtTheRight) {
  // The sum behind the widths: 2 digits, 25 dots and the 7 letters of the name make 34. Without a
  // number, 27 spaces stand in for digits and dots, so the name ends in the same column.
  const BrowserRow numbered{"BEASTIE", 4, "12"};
  EXPECT_EQ(BrowserRowText(numbered, false), "12.........................Beastie");
  EXPECT_EQ(BrowserRowText(numbered, false).size(), 34u);
  EXPECT_EQ(BrowserRowText(numbered, true).size(), 32u);
  EXPECT_EQ(BrowserRowText({"BEASTIE", 4, ""}, false), std::string(27, ' ') + "Beastie");
}

TEST(ShowBreedBrowser, SortsGroupsAndOpensAPage) {
  ScreensFixture f;
  std::vector<int> pages;
  // The seam notes the breed instead of opening its page, so the script's keys all go to the
  // browser.
  f.game.seams.show_breed_page = [&](Game&, int breed) { pages.push_back(breed); };
  f.Breeder().KnownBreeds = Known({6, 1, 5, 4, 10, 11, 12, 20, 30, 40, 50});
  f.Key(2, vk::kTab);    // by name
  f.Key(4, vk::kQuote);  // grouped
  f.Key(6, vk::kEnd);
  f.Key(8, vk::kHome);
  f.Key(9, vk::kEnter);  // the first row's page
  f.Key(11, vk::kMinus);
  f.Key(13, vk::kF1 + 4);
  int frame = 0;
  f.device.SetFrameHook([&](HeadlessBackend&) {
    ++frame;
    if (frame == 3) f.SaveFrame("breed_browser_by_name");
    if (frame == 7) f.SaveFrame("breed_browser_grouped");
  });
  ShowBreedBrowser(f.game, false);
  ASSERT_EQ(pages.size(), 1u);
  // The expected row is built with by_name and grouped set, so it holds only if Tab and the quote
  // key took effect before Enter.
  EXPECT_EQ(pages[0], BuildBrowserRows(f.Breeder().KnownBreeds, {true, false, true})[0].id);
  EXPECT_EQ(f.CountSounds("gmdat\\sfx\\msc\\page.dat"), 3);
  EXPECT_EQ(FindFreePersistPage(f.game), 1);
}

// Twenty breeds known in id order: the wheel and the thumb move the view,
// never the selection; the pointer then picks a row of the view; wheel
// movement made while a breed page was open is dropped.
TEST(ShowBreedBrowser, TheWheelAndTheThumbMoveTheViewAndThePointerPicksFromIt) {
  ScreensFixture f;
  std::vector<int> pages;
  f.game.seams.show_breed_page = [&](Game& g, int breed) {
    pages.push_back(breed);
    g.platform.Input.MouseWheel = -360;
  };
  std::string known = "|";
  for (int id = 1; id <= 20; ++id) known += NumberText(id) + "|";
  f.Breeder().KnownBreeds = known;
  // A drag needs the button down over several frames, so its press and its release are scripted
  // apart, with the pointer's move between them.
  auto hold = [&](int n, bool down) {
    f.Script().Add(f.Frames() + n,
                   {.kind = down ? InputEvent::Kind::KeyHold : InputEvent::Kind::KeyRelease,
                    .key = vk::kLeftButton});
  };
  f.Wheel(2, -360);      // three notches down: the view starts at row 4
  f.Key(4, vk::kEnter);  // still row 1
  f.Move(6, 200, 120);   // the view's first row: row 4
  f.Key(8, vk::kEnter);
  // The thumb (rows 4 to 12 of 20) pressed and dragged to the bottom.
  f.Move(10, 491, 200);
  hold(11, true);
  f.PressAt(11, 491, 200);
  f.Move(13, 491, 430);
  hold(15, false);
  f.Move(17, 200, 360);  // the view's ninth row: row 20
  f.Click(19, 200, 360);
  f.Key(21, vk::kEscape);
  int frame = 0;
  f.device.SetFrameHook([&](HeadlessBackend&) {
    if (++frame == 16) f.SaveFrame("breed_browser_dragged");
  });
  ShowBreedBrowser(f.game, false);
  // Breed 1 shows that the wheel left the selection alone. Breed 20 is the ninth row of a view
  // that starts at row 12, the lowest start for twenty rows shown nine at a time.
  EXPECT_EQ(pages, (std::vector<int>{1, 4, 20}));
}

TEST(ShowBreedBrowser, NoKnownBreedRefusesEnter) {
  ScreensFixture f;
  // A single bar is the list with nothing in it. Enter then only sounds its refusal, and the
  // screen stays open until Escape.
  f.Breeder().KnownBreeds = "|";
  f.Key(2, vk::kEnter);
  f.Key(3, vk::kEscape);
  ShowBreedBrowser(f.game, false);
  EXPECT_EQ(f.CountSounds(ui_sound::kNoWay), 1);
  EXPECT_EQ(f.CountSounds(ui_sound::kBack), 1);
}

}  // namespace
}  // namespace kv
