#pragma once

#include <string>
#include <string_view>

#include "records/viduzir_record.h"
#include "util/data_path.h"
#include "util/dice.h"

namespace kv {

// A trader's goods list, "gmdat\str\trd\<trader>.dat": one good per line,
// its item name between a leading and a trailing delimiter ("|NET_REGULAR|").
// The floatable goods, "gmdat\str\floatable.dat", have the same lines.
std::string TraderListPath(std::string_view trader);
inline constexpr std::string_view kFloatableListPath = "gmdat\\str\\floatable.dat";

// Draws the stock of the trader the breeder visits: TraderStock becomes "|"
// and 3 to 6 goods drawn from the list (the same good may come twice), each
// upper-cased and closed by "|", and PendingFloat is emptied. Then, one time
// in three, one unit of the breeder's FloatingItems is taken out of that
// pool, kept in PendingFloat, and put in place of a random good of the
// stock. A list without goods gives an empty stock ("|") and takes nothing
// from the pool. A missing list throws GameError(FileNotFound) naming it.
void StockTrader(const DataFolder& data, ViduzirRecord& breeder, std::string_view trader,
                 Dice& dice);

// Whether the floatable goods list names the item (letter case ignored).
bool IsFloatable(const DataFolder& data, std::string_view item);

// Puts one unit of the item, upper-cased, at the end of a floating goods
// list, giving the list its bars first when it lacks them.
void FloatItem(std::string& floating_items, std::string_view item);

}  // namespace kv
