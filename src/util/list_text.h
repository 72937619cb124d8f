#pragma once

#include <string>
#include <string_view>

namespace kv {

class Dice;

// A bar list, its entries as BarListEntries reads them. Returns one entry:
// with odds 1 any entry alike; with odds m of 2 or more each entry is m times
// less likely than the one before it. An empty list gives "".
std::string PickFromList(Dice& dice, std::string_view bar_list, int odds = 1);

// A comma list is "claws, teeth, ": every entry followed by ", ". Appends the
// item unless present already (letter case ignored).
void AddToList(std::string& comma_list, std::string_view item);

// Turns a comma list into running English: "claws, teeth, horns, " becomes
// "claws, teeth and horns".
void JoinWithAnd(std::string& comma_list);

}  // namespace kv
