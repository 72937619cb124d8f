#pragma once

#include <string>
#include <string_view>

namespace kv {

// The markup's line break.
inline constexpr const char* kCr = "\r";

// The text without its markup tags ("{" up to the next "}"). A "{" with no
// "}" after it stays as a character.
std::string StripTags(std::string_view text);

// The number of characters of StripTags(text).
int TextLength(std::string_view text);

// A character size set by a tag is held to this many pixels either way: far
// beyond any screen, yet far from overflowing the sums of sizes the renderer
// makes (a career name or a credits line could say {WIDTH:99999999999}).
inline constexpr int kMaxTagSize = 100000;

// A size worked out from a tag, rounded halves to even and held within
// kMaxTagSize; a size that is not a number is 0.
int TagSize(double value);

}  // namespace kv
