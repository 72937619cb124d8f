/*
 * Picks from and edits lists kept as plain text; the comma functions rely on the ", " that ends
 * each entry.
 */
#include "util/list_text.h"

#include <vector>

#include "util/bar_list.h"
#include "util/dice.h"
#include "util/text_edit.h"

namespace kv {

std::string PickFromList(Dice& dice, std::string_view bar_list, int odds) {
  const std::vector<std::string> list = BarListEntries(bar_list);
  const int entries = static_cast<int>(list.size());
  if (entries < 1) return {};

  int k = 1;
  if (entries == 1) {
    k = 1;
  } else if (odds == 1) {
    k = dice.RollDice(entries, 1);
  } else {
    // Walk forward while the die keeps showing its top face.
    k = 2;
    // k runs two ahead of the entry a failed roll settles on. Three entries with odds 2 have
    // chances 1/2, 1/4 and 1/4, as the last takes all that remains.
    while (true) {
      if (k > entries) {
        k -= 1;
        break;
      }
      k += 1;
      if (dice.RollDice(odds, 1) != odds) {
        k -= 2;
        break;
      }
    }
  }
  return list[static_cast<std::size_t>(k - 1)];
}

void AddToList(std::string& comma_list, std::string_view item) {
  // The leading ", " lets the first entry match too, and only whole entries match: "claw" is not
  // found in "claws, ".
  const std::string haystack = UpperCase(", " + comma_list);
  const std::string needle = UpperCase(", " + std::string(item) + ", ");
  if (haystack.find(needle) != std::string::npos) return;
  comma_list += item;
  comma_list += ", ";
}

void JoinWithAnd(std::string& comma_list) {
  // The closing ", " must go first, or it would become the " and ".
  if (comma_list.size() >= 2 && comma_list.ends_with(", ")) {
    comma_list.resize(comma_list.size() - 2);
  }
  const std::size_t last = comma_list.rfind(", ");
  if (last != std::string::npos) comma_list.replace(last, 2, " and ");
}

}  // namespace kv
