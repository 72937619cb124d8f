#pragma once

#include <string>
#include <string_view>

namespace kv {

// An item list ("|" + item + "|" + item + "|" ...) holds one entry per unit,
// names in upper case, the same name any number of times. The inventory
// keeps its newest unit first; the floating goods and the chest keep theirs
// last. It is a bar list (util/bar_list.h), read as every bar list is: a
// list that lost an outer bar holds the same units. Every change leaves the
// list in its sound form.

// Gives the list the bars of its sound form; "" becomes "|".
void NormaliseItemList(std::string& list);
// Puts one unit of the upper-cased item in front (the inventory's order).
void PutItemInFront(std::string& list, std::string_view item);
// Puts one unit of the upper-cased item at the end (floats and the chest).
void AppendItem(std::string& list, std::string_view item);
// Whether the list holds a unit of the item as given (letter case counts).
bool HoldsItem(std::string_view list, std::string_view item);
// Takes the last unit of the item as given (the oldest of the inventory);
// false when the list holds none.
bool TakeLastItem(std::string& list, std::string_view item);
// How many units of the item as given the list holds.
int CountItem(std::string_view list, std::string_view item);

}  // namespace kv
