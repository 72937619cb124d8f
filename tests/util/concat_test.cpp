/*
 * Checks that Concat joins its pieces in order, with empty pieces adding nothing and no pieces
 * giving an empty text.
 */
#include "util/concat.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Concat, JoinsPiecesInOrder) {
  // Named strings, because the cases hold only views into them.
  const std::string number = std::to_string(42);
  const std::string long_piece(100, 'x');
  const struct {
    std::initializer_list<std::string_view> pieces;
    std::string expected;
  } cases[] = {
      {{}, ""},
      {{"", "", ""}, ""},
      {{"|", number, "|"}, "|42|"},
      {{"a", "", "b"}, "ab"},
      {{long_piece, "!", long_piece}, long_piece + "!" + long_piece},
  };
  for (const auto& c : cases) EXPECT_EQ(Concat(c.pieces), c.expected);
}

}  // namespace
}  // namespace kv
