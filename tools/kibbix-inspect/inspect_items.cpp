// kibbix-inspect items [<Career.dat> --slot <n> [--chest | --stock]]
//                      [--data <folder>]: with a careers file, the groups of
// the breeder's inventory (or chest, or trader stock) as the item screens
// build them, in their order, with count, text, plural and value; without
// one, every item of the text tables. Each item also shows whether it is
// kept, perishable or floatable and whether it has a picture, and an item
// missing a text line is flagged instead of ending the run as the game does.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "inspect_commands.h"
#include "model/files/careers_file.h"
#include "model/world_tables/trader_stock.h"
#include "screens/item_list_model.h"
#include "screens/item_texts.h"
#include "ui/graphics_paths.h"
#include "util/atomic_file.h"
#include "util/data_path.h"
#include "util/game_error.h"
#include "util/text_file.h"

namespace kv::inspect {

namespace {

enum class ItemSource { kTables, kInventory, kChest, kStock };

struct ItemsArguments {
  std::string careers;
  int slot = 0;
  ItemSource source = ItemSource::kTables;
  std::string data = "gmdat";
};

int Parse(std::span<char* const> args, ItemsArguments& out) {
  std::size_t i = 0;
  if (!args.empty() && std::string(args[0]).rfind("--", 0) != 0) {
    out.careers = args[0];
    out.source = ItemSource::kInventory;
    i = 1;
  }
  for (; i < args.size(); ++i) {
    const std::string word = args[i];
    if (word == "--chest" || word == "--stock") {
      if (out.careers.empty()) return Usage("items: " + word + " needs a careers file");
      out.source = word == "--chest" ? ItemSource::kChest : ItemSource::kStock;
      continue;
    }
    if (i + 1 >= args.size()) return Usage("items: " + word + " needs a value");
    const std::string value = args[++i];
    if (word == "--data") {
      out.data = value;
    } else if (word != "--slot" || !ParseInt(value, out.slot)) {
      return Usage("items: wrong argument " + word + " " + value);
    }
  }
  if (!out.careers.empty() && (out.slot < 1 || out.slot > kCareerSlotCount))
    return Usage("items: --slot takes 1 to " + std::to_string(kCareerSlotCount));
  return 0;
}

std::string PlainQuoted(const std::string& text) {
  return "\"" + text + "\"";
}

// The text, plural, value and list marks of one item, and what it lacks.
std::string Describe(const DataFolder& data, const ItemEntry& e) {
  std::string text =
      (e.Text.empty() ? std::string("NO LINE IN Inventory.dat") : PlainQuoted(e.Text)) + " / " +
      (e.Plural.empty() ? std::string("NO LINE IN Multi.dat") : PlainQuoted(e.Plural));
  text += ", value " + LookupItemValue(data, e.Name);
  if (IsListedItem(data, kKeptItemsFile, e.Name)) text += ", kept";
  if (IsListedItem(data, kPerishableItemsFile, e.Name)) text += ", perishable";
  if (IsFloatable(data, e.Name)) text += ", floatable";
  if (!data.Exists(GraphicsPaths{}.ItemFolder + e.Name + ".dat")) text += ", NO PICTURE";
  return text;
}

// The names keyed in Inventory.dat, in the file's order, as one "|"-list.
std::string KeyedNames(const DataFolder& data) {
  std::string list = "|";
  for (const std::string& line : ReadTextLines(data.Resolve(kItemTextFile))) {
    const std::size_t open = line.find('[');
    const std::size_t close = line.find(']');
    if (open == std::string::npos || close == std::string::npos || close < open + 2) continue;
    list += line.substr(open + 1, close - open - 1) + "|";
  }
  return list;
}

std::string SourceList(const ViduzirRecord& breeder, ItemSource source) {
  switch (source) {
    case ItemSource::kChest:
      return breeder.ChestList;
    case ItemSource::kStock:
      return breeder.TraderStock;
    default:
      return breeder.InventoryList;
  }
}

const char* SourceWord(ItemSource source) {
  switch (source) {
    case ItemSource::kChest:
      return "chest";
    case ItemSource::kStock:
      return "trader stock";
    case ItemSource::kTables:
      return "text tables";
    default:
      return "inventory";
  }
}

int PrintItems(const ItemsArguments& a) {
  const DataFolder data(a.data);
  std::string list;
  std::string heading;
  if (a.source == ItemSource::kTables) {
    list = KeyedNames(data);
    heading = std::string("items of ") + kItemTextFile;
  } else {
    const CareerRecords careers = DecodeCareersFile(ReadWholeFile(a.careers));
    const ViduzirRecord& breeder = careers[a.slot];
    list = SourceList(breeder, a.source);
    heading = std::string(SourceWord(a.source)) + " of slot " + std::to_string(a.slot) + " (" +
              PlainQuoted(breeder.Name) + "): " + PlainQuoted(list);
  }
  // The inventory keeps its names as written; the chest and the stock are
  // upper-cased first, as their screens group them.
  const bool upper = a.source == ItemSource::kChest || a.source == ItemSource::kStock;
  const ItemEntries entries =
      GroupItemList(data, list, {.upper_case = upper, .with_value = true, .texts_required = false});
  std::printf("%s\n%zu groups, %d units\n", heading.c_str(), entries.size(),
              std::max(CountItemUnits(list), 0));
  int n = 0;
  for (const ItemEntry& e : entries) {
    std::printf("%3d %s x%s: %s\n", ++n, e.Name.c_str(), e.Count.c_str(),
                Describe(data, e).c_str());
  }
  return 0;
}

}  // namespace

int InspectItems(std::span<char* const> args) {
  ItemsArguments a;
  if (const int problem = Parse(args, a); problem != 0) return problem;
  try {
    return PrintItems(a);
  } catch (const GameError& e) {
    std::fprintf(stderr, "kibbix-inspect items: %s\n", e.what());
    return 1;
  }
}

}  // namespace kv::inspect
