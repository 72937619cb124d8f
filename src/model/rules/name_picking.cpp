#include "model/rules/name_picking.h"

#include <set>
#include <vector>

#include "util/number_text.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

namespace {

// After this many draws of names in use, the draw takes an unused name
// directly: a list nearly all borne would otherwise be drawn for a long
// time, and a list all borne for ever.
constexpr int kDrawsBeforeFallback = 64;

std::string NameKey(std::string_view name) {
  return UpperCase(TrimBlanks(name));
}

std::set<std::string> NamesInUse(const BreederSlots& breeders) {
  std::set<std::string> used;
  for (const ViduzirRecord& breeder : breeders) {
    used.insert(NameKey(breeder.Name));
    for (const KibbixRecord& kibbix : breeder.Kibbix) used.insert(NameKey(kibbix.Name));
  }
  return used;
}

}  // namespace

std::string NameListPath(std::string_view list) {
  return "gmdat\\str\\nme\\" + std::string(list) + ".dat";
}

std::string PickUnusedName(const DataFolder& data, const BreederSlots& breeders,
                           std::string_view list, Dice& dice) {
  const std::vector<std::string> lines = ReadTextLines(data.Resolve(NameListPath(list)));
  std::vector<std::string> names;  // the lines that hold a name
  for (const std::string& line : lines) {
    if (!NameKey(line).empty()) names.push_back(line);
  }
  if (names.empty()) return "";
  const std::set<std::string> used = NamesInUse(breeders);
  const auto free = [&used](const std::string& name) {
    const std::string key = NameKey(name);
    return !key.empty() && used.count(key) == 0;
  };

  const int count = static_cast<int>(names.size());
  for (int draw = 0; draw < kDrawsBeforeFallback; ++draw) {
    const std::string& line = lines[static_cast<std::size_t>(dice.RollDice(count, 1) - 1)];
    if (free(line)) return line;
  }

  std::vector<std::string> unused;
  for (const std::string& name : names) {
    if (free(name)) unused.push_back(name);
  }
  if (!unused.empty()) {
    return unused[static_cast<std::size_t>(dice.RollDice(static_cast<int>(unused.size()), 1) - 1)];
  }
  const std::string base = TrimBlanks(names[static_cast<std::size_t>(dice.RollDice(count, 1) - 1)]);
  for (int n = 2;; ++n) {
    std::string name = base + " " + NumberText(n);
    if (free(name)) return name;
  }
}

}  // namespace kv
