// What the table shows of the stack and the deck, read from the drawn frame:
// two tables whose drawings agree in a region show the same there.

#include "games/card_drawing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "card_screen_fixture.h"
#include "games/card_rules.h"

namespace kv::testing {
namespace {

struct Region {
  int left, top, right, bottom;  // right and bottom excluded
};

// The caption's band under the stack, clear of the seats' names.
constexpr Region kCaption{200, 212, 440, 236};
// The deck's cards and its "DECK (xn)" label in the top left corner.
constexpr Region kDeck{0, 0, 80, 130};

struct TableDrawing : CardScreenFixture {
  TableDrawing() {
    CardTable& t = game.card_table;
    ResetHouseRules(t);
    for (int s : {1, 2}) {
      t.ShitheadSeats[s].InGame = true;
      t.ShitheadSeats[s].Name = s == 1 ? "Ada" : "Old Tam";
      t.ShitheadSeats[s].LabelX = s == 1 ? 293 : 560;
      t.ShitheadSeats[s].LabelY = s == 1 ? 330 : 400;
    }
    t.CurrentSeat = 2;
  }
  std::vector<std::uint32_t> Draw(const std::vector<int>& stack, int deck_cards) {
    CardTable& t = game.card_table;
    ClearStack(t);
    for (std::size_t i = 0; i < stack.size(); ++i)
      t.ShitheadStack[static_cast<int>(i) + 1] = {.Rank = stack[i], .Suit = 1, .X = 295, .Y = 135};
    for (auto& card : t.ShitheadDeck) card = {};
    for (int i = 1; i <= deck_cards; ++i)
      t.ShitheadDeck[i] = {.Rank = 3, .Suit = i % 4 + 1, .X = 4, .Y = 4};
    DrawCardTable(game);
    return game.platform.GFXPage.Pixels();
  }
};

bool SameIn(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, Region r) {
  constexpr int kWidth = 640;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      const auto at = static_cast<std::size_t>(y * kWidth + x);
      if (a[at] != b[at]) return false;
    }
  return true;
}

TEST(CardTableDrawing, AnEmptyStackOrOneOfSevensAloneReadsClearTable) {
  TableDrawing f;
  const auto empty = f.Draw({}, 0);
  EXPECT_TRUE(SameIn(empty, f.Draw({7, 7}, 0), kCaption)) << "sevens alone leave nothing to beat";
  EXPECT_FALSE(SameIn(empty, f.Draw({13}, 0), kCaption)) << "a king is a value to beat";
  EXPECT_FALSE(SameIn(f.Draw({13}, 0), f.Draw({13, 7}, 0), kCaption))
      << "the caption counts the cards of the stack";
}

TEST(CardTableDrawing, TheDeckHidesUnderNoDrawUnlessTheGamblingRuleTurnsItsCards) {
  struct Case {
    const char* what;
    bool no_draw;
    bool gambling;
    bool shown;
  };
  const Case cases[] = {
      {"the defaults", false, false, true},
      {"No Draw", true, false, false},
      {"No Draw with The Gambling Rule", true, true, true},
      {"The Gambling Rule", false, true, true},
  };
  for (const Case& c : cases) {
    TableDrawing f;
    f.game.card_table.NoDraw = c.no_draw;
    f.game.card_table.GamblingRule = c.gambling;
    const auto without = f.Draw({}, 0);
    EXPECT_EQ(!SameIn(without, f.Draw({}, 5), kDeck), c.shown) << c.what;
  }
}

}  // namespace
}  // namespace kv::testing
