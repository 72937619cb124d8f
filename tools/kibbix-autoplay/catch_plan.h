#pragma once

#include <array>
#include <optional>
#include <vector>

namespace kv {

// The Prowess of the kibbix in each hand; nullopt for an empty hand.
using HandProwess = std::array<std::optional<int>, 2>;

// What a rival match under the Prowess cap lets the hands field: both when
// both are held and their sum fits, else the strongest single kibbix that
// fits, worth two thirds of its Prowess (rounded down): one fighter against
// a pair is struck twice a round and wins far less often than a pair of the
// same sum; 0 when none fits.
int FieldedValue(const HandProwess& hands, int cap);

// What to do with a wild kibbix of Prowess `wild` under the cap: nothing,
// catch it into the free hand, or give up the hand (from 1) whose
// replacement fields the most. A catch is made only when it fields more
// than the hands do now.
struct CatchPlan {
  enum class Kind { kNone, kFreeHand, kReplace };
  Kind kind = Kind::kNone;
  int hand = 0;  // the free hand or the hand given up, from 1; 0 for none
  friend bool operator==(const CatchPlan&, const CatchPlan&) = default;
};
CatchPlan PlanCatch(const HandProwess& hands, int wild, int cap);

// Whether a fellow breeder's challenge under this Prowess limit is taken:
// the hands field at least four fifths of the limit under it. The fellow's
// kibbix stand near the limit and are raised with well-practised moves, so
// a pair far below it loses the ante and comes home hurt.
bool TakesChallenge(const HandProwess& hands, int limit);

// The same with the fellow's plates seen (each kibbix's Prowess): taken when
// what the hands field under the limit is at least the sum of the fellow's
// kibbix. A fellow's lone kibbix counts in full. (A quarter above it, as
// once asked, left the route 6 road matches in twenty careers; at even it
// won 40 of 43, its drilled hand outlasting the fellows' kibbix.)
bool TakesChallenge(const HandProwess& hands, int limit, const std::vector<int>& fellow);

// The hand (from 1) a trainer's lesson goes to: the weaker one, so that the
// pair grows together and keeps fitting under the next cap, or the stronger
// one, grown for a rung it enters alone; 0 for none. Of two alike, the first.
enum class LessonTo { kWeaker, kStronger };
int TrainedHand(const HandProwess& hands, LessonTo to = LessonTo::kWeaker);

// The hands (from 1) a won ring's two lessons go to, in turn: the pair
// fielded (`fielded` 0), the weaker first, or the lone kibbix fielded from
// that hand, which takes both; {0, 0} when no hand is held.
std::array<int, 2> RingLessonHands(const HandProwess& hands, int fielded);

// The hand (from 1) whose kibbix has the most Prowess; 0 for none.
int StrongerHand(const HandProwess& hands);

// The breed id of the kibbix in each hand; 0 for an empty hand.
using HandBreeds = std::array<int, 2>;

// The hand (from 1) a route drills for a rung by its kibbix' breed: the one
// whose kibbix is of the lineage of `breed` (a kibbix that has changed its
// form is still the one chosen), the stronger of two such; with none such
// held, or `breed` 0, the stronger hand. 0 for none.
int NamedHand(const HandProwess& hands, const HandBreeds& breeds, int breed);

}  // namespace kv
