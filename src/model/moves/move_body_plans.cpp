/*
 * Turns a skill number into the phrase for the kibbix able to learn its moves. The table is
 * positional: the phrase of skill n stands at index n - 1, and the numbers at the line ends are
 * only comments, so inserting or removing an entry in the middle renames the skills after it.
 * DescribeMove sets the phrase straight after "can be learned by", so an entry has to read on from
 * there, in lower case and without a full stop. Some entries differ only in singular and plural,
 * such as 46 and 47 or 53 and 54.
 */
#include "model/moves/move_body_plans.h"

#include <array>
#include <string_view>

namespace kv {
namespace {

// Skills 30 and 35 share their phrase.
constexpr std::array<std::string_view, 58> kPhrases = {
    "bipedal kibbix",                                                   // 1
    "kibbix with claws",                                                // 2
    "quadrupedal kibbix",                                               // 3
    "horned kibbix",                                                    // 4
    "kibbix with a head",                                               // 5
    "kibbix with pyropsionic abilities",                                // 6
    "kibbix with electropsionic abilities",                             // 7
    "telepathic kibbix",                                                // 8
    "psionic kibbix",                                                   // 9
    "flying kibbix",                                                    // 10
    "kibbix with teeth",                                                // 11
    "beaked kibbix",                                                    // 12
    "kibbix with tentacles",                                            // 13
    "tailed kibbix",                                                    // 14
    "kibbix with a hard club-like appendage",                           // 15
    "some clawed kibbix",                                               // 16
    "kibbix with arms",                                                 // 17
    "kibbix with a shell or carapace",                                  // 18
    "poisonous and venomous kibbix",                                    // 19
    "spherical kibbix",                                                 // 20
    "kibbix with fingers",                                              // 21
    "kibbix with hooves",                                               // 22
    "kibbix with a pincer, chela, mandible or other opposable claw",    // 23
    "kibbix with spinnerets",                                           // 24
    "kibbix with large scythe-like claws",                              // 25
    "all kibbix",                                                       // 26
    "kibbix capable of spitting or squirting liquids",                  // 27
    "burrowing kibbix",                                                 // 28
    "kibbix capable of producing defensive excretions",                 // 29
    "specific kibbix",                                                  // 30
    "monopedal kibbix",                                                 // 31
    "kibbix with fins or flippers",                                     // 32
    "kibbix with a barbed stinger",                                     // 33
    "kibbix with a trunk",                                              // 34
    "specific kibbix",                                                  // 35
    "tripedal kibbix",                                                  // 36
    "kibbix with a tongue",                                             // 37
    "kibbix with toes",                                                 // 38
    "camouflaged kibbix",                                               // 39
    "fire-breathing kibbix",                                            // 40
    "winged kibbix",                                                    // 41
    "serpentine kibbix",                                                // 42
    "kibbix with more than four legs",                                  // 43
    "kibbix with a large scythe-like claw",                             // 44
    "kibbix with hard club-like appendages",                            // 45
    "kibbix with hands",                                                // 46
    "kibbix with a hand",                                               // 47
    "tusked kibbix",                                                    // 48
    "kibbix with a long prehensile tongue",                             // 49
    "kibbix with a large tongue",                                       // 50
    "kibbix with projectile spines",                                    // 51
    "kibbix with pincers, chelae, mandibles or other opposable claws",  // 52
    "kibbix with a large opposable claw",                               // 53
    "kibbix with large opposable claws",                                // 54
    "kibbix with a prehensile tail",                                    // 55
    "kibbix with talons",                                               // 56
    "kibbix with bioelectric capabilities",                             // 57
    "kibbix with an opposable shell",                                   // 58
};

}  // namespace

// The skill counts from 1: 1 gives "bipedal kibbix" and 58 gives "kibbix with an opposable shell".
// The phrase does not identify the skill, since 30 and 35 both give "specific kibbix"; compare the
// numbers where the skill itself matters.
std::string BodyPlanCategoryName(int skill) {
  // The test must come before the subtraction below: a skill of 0 would become -1 and, as an
  // unsigned index, a huge one outside the array. The upper bound is taken from the table, so it
  // follows a change of the declared size. With fewer phrases than that size the remaining entries
  // would be empty views, and their skills would pass this test yet give an empty text.
  if (skill < 1 || skill > static_cast<int>(kPhrases.size())) return {};
  // Skill 16 reads index 15, "some clawed kibbix". The views point at string literals, which live
  // as long as the program; the result is a copy that the caller may change.
  return std::string(kPhrases[static_cast<std::size_t>(skill - 1)]);
}

}  // namespace kv
