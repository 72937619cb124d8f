#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kv {

// "gmdat\str\death.dat": one line "[" breed name "]" text for every breed
// that can kill a breeder (and its Omega name, with "*").
inline constexpr std::string_view kDeathTextsPath = "gmdat\\str\\death.dat";

// The text of the first line that holds "[" name "]": what follows the
// line's first "]", trimmed of blanks; none when no line holds it.
std::optional<std::string> FindDeathText(std::string_view file_text, std::string_view breed_name);

}  // namespace kv
