#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kv {

// One text made of several pieces, sized once: Concat({"|", NumberText(id), "|"}).
// Preferred to `"|" + NumberText(id)`, which inserts the literal in front of
// the temporary: GCC 12 at -O3 reads that insert as an overlapping copy (its
// false -Wrestrict) and a Release build stops.
std::string Concat(std::initializer_list<std::string_view> pieces);

}  // namespace kv
