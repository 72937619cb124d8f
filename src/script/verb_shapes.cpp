/*
 * Holds a constant table that says, for each listed spelling, how its argument text splits into
 * fields, which separator it must contain and which fields carry skip counts. VerbShapes gives out
 * the whole table and FindVerbShape one row of it. The table is never changed, so the span and the
 * pointers stay valid while the program runs.
 */
#include "script/verb_shapes.h"

#include <array>

namespace kv {

namespace {

// CHOOSE ("options:counts") is checked on its own.
constexpr std::array<VerbShape, 48> kShapes = {{
    {"SKIP", "", "", {1, 0}},
    {"DECIDE", "/", "", {1, 2}},
    {"IF", ",", ",", {2, 0}},
    {"IFNOT", ",", ",", {2, 0}},
    {"IFHAS", ",", ",", {2, 0}},
    {"IFNOTHAS", ",", ",", {2, 0}},
    {"IFHASITEMS", ",", "", {3, 4}},
    {"IFHASKIB", ",", "", {2, 3}},
    {"IFHASHORSE", ",", "", {1, 2}},
    {"IFHASSHIP", ",", "", {1, 2}},
    {"IFONSHIP", ",", "", {1, 2}},
    {"IFSPOTTEDENCOUNTER", ",", "", {1, 2}},
    {"IFMALE", ",", "", {1, 2}},
    {"IFFEMALE", ",", "", {1, 2}},
    {"IFENVIRONMENT", ",", "", {2, 3}},
    {"IFMAP", ",", "", {2, 3}},
    {"CHANCE", ",", "", {2, 3}},
    {"BRAVADO", "/", "", {1, 2}},
    {"TRACKING", "/", "", {1, 2}},
    {"TAMING", "/", "", {1, 2}},
    {"SEAFARING", "/", "", {1, 2}},
    {"FIRSTAID", "/", "", {1, 2}},
    {"FISHING", "/", "", {1, 2}},
    {"CATCHING", "/", "", {1, 2}},
    {"RENOWN", ",", "", {2, 3}},
    {"LUCK", "/", "", {1, 2}},
    {"IFHASID", ",", "", {2, 3}},
    {"IFHASCASH", ",", "", {2, 3}},
    {"@IFHASCASH", ",", "", {2, 3}},
    {"EXIT", "", "", {0, 0}},
    {"FAIL", "", "", {0, 0}},
    {"SCRIPT", "", "", {0, 0}, true},
    {"TALK", ",", "", {0, 0}},
    // The match verbs: the skip after the last comma of MATCH leads the
    // field that the ids follow, and SHITHEAD's after its colon is not a
    // field of its own.
    {"FIGHT", ",", "", {3, 0}},
    {"!FIGHT", ",", "", {3, 0}},
    {"FIGHT1", ",", "", {3, 0}},
    {"FIGHT2", ",", "", {3, 0}},
    {"MATCH", ",", ":", {3, 0}},
    {"TOURNEY", ",", "", {3, 0}},
    {"RANDOMMATCH", ",", "", {5, 0}},
    {"BETMATCH", ",", "", {5, 0}},
    {"SHITHEAD", ",", ":", {0, 0}},
    {"ADDITEMS", ",", ",", {0, 0}},
    {"REMOVEITEMS", ",", ",", {0, 0}},
    {"REPLACEALL", ",", ",", {0, 0}},
    {"BOOST", " ", " ", {0, 0}},
    {"SHOWITEMSIGN", "", ":", {0, 0}},
    {"VOICE", "", ":", {0, 0}},
}};

}  // namespace

// In a row, skips count fields from 1: IFHASITEMS with {3, 4} has skip counts in its third and
// fourth comma fields, IF with {2, 0} only in its second. The array size must equal the number of
// rows, since spare rows would be blank and match an empty spelling.
std::span<const VerbShape> VerbShapes() {
  return kShapes;
}

// Spellings compare exactly, including case and signs, so "@IFHASCASH" and "IFHASCASH" are
// separate rows. A verb without a row, such as CHOOSE, gives nullptr, which the caller must test
// for.
const VerbShape* FindVerbShape(std::string_view verb) {
  for (const VerbShape& shape : kShapes)
    if (shape.spelling == verb) return &shape;
  return nullptr;
}

}  // namespace kv
