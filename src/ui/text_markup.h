#pragma once

#include <string>
#include <string_view>

namespace kv {

// The text without its markup tags ("{" up to the next "}"). A "{" with no
// "}" after it stays as a character.
std::string StripTags(std::string_view text);

// The number of characters of StripTags(text).
int TextLength(std::string_view text);

}  // namespace kv
