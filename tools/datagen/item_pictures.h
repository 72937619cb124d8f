#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

namespace kv::datagen {

// The items that have a picture under pxl\itm\Default: those a new career
// holds and the elixirs of its traders' floating stock.
std::vector<std::string> ItemPictureNames();

// An item picture, 100 x 201: the item on white in rows 0 to 99, row 100
// unused, and its mask in rows 101 to 200, white over the item and black
// elsewhere. Throws for an item without a picture.
Surface DrawItemPicture(std::string_view name);

}  // namespace kv::datagen
