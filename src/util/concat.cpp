/*
 * Joins pieces in order in two passes, the first adding up their sizes for the reserve.
 */
#include "util/concat.h"

namespace kv {

std::string Concat(std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  std::string text;
  text.reserve(size);
  for (std::string_view piece : pieces) text.append(piece);
  return text;
}

}  // namespace kv
