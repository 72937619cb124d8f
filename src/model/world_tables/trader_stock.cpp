/*
 * Fills a breeder's trader stock from a goods file and moves items through the pool of floating
 * goods. StockTrader draws the goods and may swap one for a unit of the pool; FloatItem adds a
 * unit to such a list, and IsFloatable looks a name up in the floatable list, reading the file on
 * each call.
 */
#include "model/world_tables/trader_stock.h"

#include <vector>

#include "util/bar_list.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

namespace {

// The item names of a goods list: each line that is not blank, trimmed,
// without its first and last character (the delimiters).
std::vector<std::string> GoodsOf(const std::vector<std::string>& lines) {
  std::vector<std::string> goods;
  for (const std::string& line : lines) {
    const std::string trimmed = TrimBlanks(line);
    if (trimmed.size() <= 2) continue;  // blank, or delimiters round nothing
    goods.push_back(trimmed.substr(1, trimmed.size() - 2));
  }
  return goods;
}

}  // namespace

std::string TraderListPath(std::string_view trader) {
  return "gmdat\\str\\trd\\" + std::string(trader) + ".dat";
}

void StockTrader(const DataFolder& data, ViduzirRecord& breeder, std::string_view trader,
                 Dice& dice) {
  const std::vector<std::string> goods =
      GoodsOf(ReadTextLines(data.Resolve(TraderListPath(trader))));
  breeder.TraderStock.assign(1, '|');
  breeder.PendingFloat.clear();
  if (goods.empty()) return;

  const int count = dice.RollDice(4, 1) + 2;
  for (int i = 0; i < count; ++i) {
    // The roll counts from 1, hence k - 1 below; the list is known not to be empty here.
    const auto k = static_cast<std::size_t>(dice.RollDice(static_cast<int>(goods.size()), 1));
    breeder.TraderStock += UpperCase(goods[k - 1]) + "|";
  }

  std::vector<std::string> pool = BarListEntries(breeder.FloatingItems);
  // An empty pool ends the call before the die is rolled, so it uses up no roll.
  if (pool.empty() || dice.RollDice(3, 1) != 3) return;
  const auto from = static_cast<std::size_t>(dice.RollDice(static_cast<int>(pool.size()), 1) - 1);
  const std::string item = UpperCase(pool[from]);
  pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(from));
  // The pool is written back before the test for an empty unit, so such a unit leaves the list
  // even though nothing is sold.
  breeder.FloatingItems = BarListText(pool);
  if (item.empty()) return;  // an empty unit is tidied away, not sold
  breeder.PendingFloat = item;

  std::vector<std::string> stock = BarListEntries(breeder.TraderStock);
  // Overwrites one of the goods just drawn, so the stock keeps its size.
  stock[static_cast<std::size_t>(dice.RollDice(static_cast<int>(stock.size()), 1) - 1)] = item;
  breeder.TraderStock = BarListText(stock);
}

bool IsFloatable(const DataFolder& data, std::string_view item) {
  const std::string wanted = UpperCase(item);
  for (const std::string& good : GoodsOf(ReadTextLines(data.Resolve(kFloatableListPath)))) {
    if (UpperCase(good) == wanted) return true;
  }
  return false;
}

void FloatItem(std::string& floating_items, std::string_view item) {
  // The bars must be in place first, or the new item would run into the text before it.
  MakeBarListSound(floating_items);
  floating_items += UpperCase(item) + "|";
}

}  // namespace kv
