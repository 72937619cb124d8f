/*
 * Values what two hands can field under a Prowess cap and chooses hands by it. FieldedValue is the
 * common measure: PlanCatch compares it before and after a catch, and both TakesChallenge forms
 * set it against a limit or a fellow's sum. The choices of a hand to train, drill or call the
 * stronger all come down to TrainedHand. Everything works on its arguments alone.
 */
#include "catch_plan.h"

#include <algorithm>

#include "breeds/breed_names.h"

namespace kv {

namespace {

constexpr int kSingleWorthNumerator = 2;
constexpr int kSingleWorthDenominator = 3;
constexpr int kChallengeShareNumerator = 4;
constexpr int kChallengeShareDenominator = 5;
// Hand 1 and hand 2: one of the pair is this less the other.
constexpr int kPairHands = 3;

}  // namespace

int FieldedValue(const HandProwess& hands, int cap) {
  const auto& [first, second] = hands;
  if (first && second && *first + *second <= cap) return *first + *second;
  int best = 0;
  for (const std::optional<int>& hand : hands)
    if (hand && *hand <= cap) best = std::max(best, *hand);
  // Multiplied before the division, which rounds down: a lone 10 is worth 20 / 3 = 6.
  return best * kSingleWorthNumerator / kSingleWorthDenominator;
}

CatchPlan PlanCatch(const HandProwess& hands, int wild, int cap) {
  const int now = FieldedValue(hands, cap);
  const auto with_wild_in = [&](std::size_t index) {
    HandProwess after = hands;
    after[index] = wild;
    return FieldedValue(after, cap);
  };
  for (std::size_t index = 0; index < hands.size(); ++index)
    if (!hands[index]) {
      // A free hand settles the matter, with no replacement weighed. Under cap 30 beside a 20, a
      // wild 10 lifts the value from 13 to 30 and is caught; a wild 15 does not fit beside it and
      // leaves 13.
      if (with_wild_in(index) > now)
        return {CatchPlan::Kind::kFreeHand, static_cast<int>(index) + 1};
      return {};
    }
  CatchPlan best;
  int best_value = now;
  // Each swap must beat the best so far, so a tie keeps the earlier hand. With 10 and 12 under cap
  // 30, a wild 17 fields 29 in hand 1 and 27 in hand 2: hand 1 is given up.
  for (std::size_t index = 0; index < hands.size(); ++index)
    if (const int value = with_wild_in(index); value > best_value) {
      best = {CatchPlan::Kind::kReplace, static_cast<int>(index) + 1};
      best_value = value;
    }
  return best;
}

bool TakesChallenge(const HandProwess& hands, int limit) {
  if (limit <= 0) return false;
  return FieldedValue(hands, limit) * kChallengeShareDenominator >=
         limit * kChallengeShareNumerator;
}

bool TakesChallenge(const HandProwess& hands, int limit, const std::vector<int>& fellow) {
  if (limit <= 0 || fellow.empty()) return false;
  int theirs = 0;
  for (int prowess : fellow) theirs += prowess;
  const int ours = FieldedValue(hands, limit);
  return ours > 0 && ours >= theirs;
}

int TrainedHand(const HandProwess& hands, LessonTo to) {
  const auto& [first, second] = hands;
  if (!first && !second) return 0;
  if (!second) return 1;
  if (!first) return 2;
  if (to == LessonTo::kStronger) return *second > *first ? 2 : 1;
  return *second < *first ? 2 : 1;
}

std::array<int, 2> RingLessonHands(const HandProwess& hands, int fielded) {
  if (fielded != 0) return {fielded, fielded};
  const int weaker = TrainedHand(hands, LessonTo::kWeaker);
  if (!hands[0] || !hands[1]) return {weaker, weaker};
  return {weaker, kPairHands - weaker};
}

int StrongerHand(const HandProwess& hands) {
  return TrainedHand(hands, LessonTo::kStronger);
}

int NamedHand(const HandProwess& hands, const HandBreeds& breeds, int breed) {
  HandProwess named;
  for (std::size_t i = 0; i < hands.size(); ++i)
    if (breed != 0 && hands[i] && breeds[i] != 0 &&
        LineageNumber(breeds[i]) == LineageNumber(breed))
      named[i] = hands[i];
  // Hands outside the lineage are left empty in `named`, so they cannot win the comparison.
  return StrongerHand(named[0] || named[1] ? named : hands);
}

}  // namespace kv
