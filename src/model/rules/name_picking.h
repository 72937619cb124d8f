#pragma once

#include <string>
#include <string_view>

#include "model/model_state.h"
#include "util/data_path.h"
#include "util/dice.h"

namespace kv {

// "gmdat\str\nme\<list>.dat": one name per line. The lists in use are
// "Masculine", "Feminine", "Kibbix" and "Ship".
std::string NameListPath(std::string_view list);

// A name from the list, as the file spells it, that no breeder of the eight
// slots and none of their kibbix bears (compared trimmed and without regard
// to case). The draw goes by line position over as many lines as the list
// has names, as the game always drew. When the draws keep hitting names in
// use, any unused name of the list is taken; when every name is in use, a
// name of the list with the lowest number from 2 up behind it that no one
// bears ("Pip 2"). An empty list gives "". A missing list throws
// GameError(FileNotFound) naming it.
std::string PickUnusedName(const DataFolder& data, const BreederSlots& breeders,
                           std::string_view list, Dice& dice);

}  // namespace kv
