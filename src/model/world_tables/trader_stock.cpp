#include "model/world_tables/trader_stock.h"

#include <vector>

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

// The text between the n-th and the (n + 1)-th bar, as offsets of its
// first character and its length; the list must hold n + 1 bars.
std::pair<std::size_t, std::size_t> ItemSpan(const std::string& list, int n) {
  const std::size_t start = static_cast<std::size_t>(FindNth(list, "|", n));  // 1-based bar
  const std::size_t end = static_cast<std::size_t>(FindNth(list, "|", n + 1));
  return {start, end - start - 1};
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
    const auto k = static_cast<std::size_t>(dice.RollDice(static_cast<int>(goods.size()), 1));
    breeder.TraderStock += UpperCase(goods[k - 1]) + "|";
  }

  std::string& pool = breeder.FloatingItems;
  const int pool_bars = CountOccurrences(pool, "|");
  if (pool_bars < 2 || dice.RollDice(3, 1) != 3) return;
  const auto [from, length] = ItemSpan(pool, dice.RollDice(pool_bars - 1, 1));
  const std::string item = UpperCase(pool.substr(from, length));
  pool.erase(from, length + 1);  // the unit and the bar that closed it
  if (item.empty()) return;      // an empty unit is tidied away, not sold
  breeder.PendingFloat = item;

  std::string& stock = breeder.TraderStock;
  const auto [at, replaced] = ItemSpan(stock, dice.RollDice(CountOccurrences(stock, "|") - 1, 1));
  stock.replace(at, replaced, item);
}

bool IsFloatable(const DataFolder& data, std::string_view item) {
  const std::string wanted = UpperCase(item);
  for (const std::string& good : GoodsOf(ReadTextLines(data.Resolve(kFloatableListPath)))) {
    if (UpperCase(good) == wanted) return true;
  }
  return false;
}

void FloatItem(std::string& floating_items, std::string_view item) {
  if (floating_items.empty() || floating_items.front() != '|')
    floating_items.insert(floating_items.begin(), '|');
  if (floating_items.back() != '|') floating_items += '|';
  floating_items += UpperCase(item) + "|";
}

}  // namespace kv
