/*
 * Tests the checks that decide whether a kibbix may use a move, prepare, or strike a chosen
 * target. CommandChecks, PrepareChecks and TargetChecks each return an optional text, empty when
 * the choice stands. Several reasons can hold at once, so many cases pile up conditions and expect
 * the one text that must win. The Legality helper sets Rex against Spot; its Command puts a move
 * in slot 1 and checks it, while its Target writes the move record into the context that
 * TargetChecks reads.
 */
#include "match/command_legality.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "breeds/breed_lookup.h"
#include "breeds/skill_of_move.h"
#include "combat/body_tests.h"
#include "match/match_fixture.h"
#include "model/rules/skill_impairment.h"

namespace kv::testing {
namespace {

constexpr int kFirstBreed = 1;
constexpr int kLastBreed = 261;

// Turns flags on and leaves the others as they were, so repeated calls on one kibbix add up.
void Set(KibbixRecord& kibbix, const std::vector<ConditionFlag>& flags) {
  for (ConditionFlag flag : flags) kibbix.ConditionFlags[flag] = kTrue;
}

// The first breed the predicate holds for, so a test needs no breed number.
template <typename Pred>
int FirstBreed(Pred pred) {
  // Tries breeds in rising order, the last included, and returns 0 when none fits; callers assert
  // a result above 0 before building a fighter from it. The predicate gets the number as well as
  // the details, for tests that must build a kibbix to decide.
  for (int id = kFirstBreed; id <= kLastBreed; ++id) {
    if (pred(GetBreedDetails(id), id)) return id;
  }
  return 0;
}

// Rex (1/1) commands; Spot (2/1) is the other fighter. The acting breed's
// ratings are all 3, so only the row a case is about can refuse.
struct Legality : MatchArena {
  Legality() {
    for (auto& rating : context.actor_breed.SkillRating) rating = 3;
    Rex().Moves[1] = Slot("BITE", 100);
  }
  // A hold is recorded on the holder, so Rex is held by writing his code into Spot's GripTarget
  // and nothing on Rex himself changes.
  void HoldRex() { Spot().GripTarget = static_cast<std::int16_t>(CombatantCode(1, 1)); }
  // A hold takes three settings: whom Rex grips, which slot he grips with, and the move in that
  // slot, which tells a physical hold from another kind. Slot 2 is used so that slot 1 stays free
  // for the move being judged.
  void RexHoldsSpot(const std::string& hold) {
    Rex().GripTarget = static_cast<std::int16_t>(CombatantCode(2, 1));
    Rex().GripSlot = 2;
    Rex().Moves[2] = Slot(hold, 100);
  }
  // Overwrites slot 1 with full proficiency, so a test about proficiency must fill the slot itself
  // and call CommandChecks directly.
  Refusal Command(const std::string& move) {
    Rex().Moves[1] = Slot(move, 100);
    return CommandChecks(context, 1, 1, 1);
  }
  // Places the record straight into the context, which lets a test use a move with altered
  // properties that no slot could name. CommandChecks is not run first, and slot 1 keeps whatever
  // it held.
  Refusal Target(const MoveRecord& move, FighterRef target = {2, 1}) {
    context.command_move = move;
    return TargetChecks(context, 1, 1, 1, target.breeder, target.hand);
  }
};

// Turns the empty result into a visible word, so that both outcomes compare as strings and a
// failure prints readably.
std::string Text(const Refusal& refusal) {
  return refusal.value_or("(stands)");
}

// The conditions in flags go into the ConditionFlags array, while record_flags replaces the
// kibbix's Flags text; held means that Spot grips Rex.
struct CommandCase {
  const char* move;
  std::vector<ConditionFlag> flags;
  const char* record_flags;
  bool held;
  const char* expected;  // after the name; nullptr when the command stands
};

TEST(CommandChecks, TheFirstHoldingRowRefusesWithTheActorsName) {
  // The order shows where reasons overlap: a sleeping, ensnared and held Rex is told he is asleep,
  // and an ensnared and held one that he is pinned. Some rows depend on the move as well: being
  // prone stops BITE but not CONFUSE, BURROW or RECOVER, and being sated stops SWALLOW WHOLE but
  // not BITE. The sated flag is found in either letter case and next to other flags.
  const std::vector<CommandCase> cases = {
      {"BITE", {kAsleep, kEnsnared}, "", true, " is asleep! Recover first!"},
      {"FLY HIGH", {kFlying}, "", false, " is already flying!"},
      {"BITE", {kFlying}, "", false, nullptr},
      {"BURROW", {kBurrowed}, "", false, " is already burrowed!"},
      {"WITHDRAW", {kWithdrawn}, "", false, " is already withdrawn!"},
      {"SWALLOW WHOLE",
       {},
       "|FOO||sated|",
       false,
       " is too full from her last meal to swallow another opponent!"},
      {"BITE", {}, "|SATED|", false, nullptr},
      // A list that lost its bars holds the same flag.
      {"SWALLOW WHOLE",
       {},
       "SATED",
       false,
       " is too full from her last meal to swallow another opponent!"},
      {"TUCK UP", {kTuckedUp}, "", false, " is already tucked up!"},
      {"BITE", {kProne}, "", false, " cannot perform this move while prone!"},
      {"GROUND POUND", {kProne}, "", false, " cannot perform this move while prone!"},
      {"FLY HIGH", {kProne}, "", false, " cannot perform this move while prone!"},
      {"CONFUSE", {kProne}, "", false, nullptr},
      {"BURROW", {kProne}, "", false, nullptr},
      {"RECOVER", {kProne}, "", false, nullptr},
      {"BITE", {kEnsnared}, "", true, " cannot perform this move while still pinned by Spot!"},
      {"BITE", {kEnsnared}, "", false, " cannot perform this move while ensnared!"},
      {"BITE", {kBlind, kConfused, kStunned, kHiding}, "", false, nullptr},
  };
  for (const CommandCase& c : cases) {
    Legality l;
    Set(l.Rex(), c.flags);
    l.Rex().Flags = c.record_flags;
    if (c.held) l.HoldRex();
    const std::string expected = c.expected ? std::string("Rex") + c.expected : "(stands)";
    EXPECT_EQ(Text(l.Command(c.move)), expected) << c.move << " " << c.record_flags;
    // The move is loaded into the context even when the command is refused, as in the first row,
    // where Rex is asleep.
    EXPECT_EQ(l.context.command_move.MoveName, c.move);
  }
}

TEST(CommandChecks, AnUnratedSkillComesBeforeAProficiencyOfNothing) {
  Legality l;
  // Both reasons hold at first, a rating of 0 and a proficiency of 0, and the rating's text must
  // win. Ratings are indexed by skill number, which SkillOfMove finds from the move's name.
  l.context.actor_breed.SkillRating[SkillOfMove("BITE")] = 0;
  l.Rex().Moves[1] = Slot("BITE", 0);
  EXPECT_EQ(Text(CommandChecks(l.context, 1, 1, 1)),
            "Rex is currently incapable of performing this move!");
  // With the rating restored, the proficiency of 0 is the reason left.
  l.context.actor_breed.SkillRating[SkillOfMove("BITE")] = 3;
  EXPECT_EQ(Text(CommandChecks(l.context, 1, 1, 1)),
            "Rex cannot perform this move with her current injuries!");
}

TEST(CommandChecks, AnEmptySlotIsJudgedAsTheMoveNothing) {
  Legality l;
  l.Rex().Moves[1] = Slot(kNoMove, 0);
  // Which text refuses is left open; what matters is that the command does not stand and that the
  // empty move replaces whatever the context held.
  EXPECT_TRUE(CommandChecks(l.context, 1, 1, 1).has_value());
  EXPECT_EQ(l.context.command_move.MoveName, kNoMove);
}

// The two booleans are opposite directions of a hold: holds_spot makes Rex the holder, held makes
// him the one gripped.
struct PrepareCase {
  std::vector<ConditionFlag> flags;
  bool holds_spot;
  bool held;
  const char* expected;
};

TEST(PrepareChecks, HoldingComesBeforeBeingHeldAndSleepDoesNotStopIt) {
  // Read from the second row down, the cases give the order: burrowed, withdrawn, tucked up,
  // holding, held, ensnared. The row with both holds and burrowing gets the burrowed text, and the
  // next such row, without burrowing, gets the text about pinning Spot.
  const std::vector<PrepareCase> cases = {
      {{kAsleep, kProne, kFlying}, false, false, nullptr},
      {{kBurrowed, kWithdrawn}, true, true, "A burrowed kibbix cannot prepare!"},
      {{kWithdrawn}, false, false, "A withdrawn kibbix cannot prepare!"},
      {{kTuckedUp}, false, false, "A tucked up kibbix cannot prepare!"},
      {{kEnsnared}, true, true, "Rex is too busy pinning Spot to prepare!"},
      {{kEnsnared}, false, true, "Rex is currently pinned by Spot, and cannot prepare!"},
      {{kEnsnared}, false, false, "Rex is ensnared, and cannot prepare!"},
  };
  for (const PrepareCase& c : cases) {
    Legality l;
    Set(l.Rex(), c.flags);
    if (c.holds_spot) l.RexHoldsSpot("GRIP");
    if (c.held) l.HoldRex();
    // Takes the slots and not the context, since preparing involves no chosen move.
    EXPECT_EQ(Text(PrepareChecks(l.slots, 1, 1)), c.expected ? c.expected : "(stands)");
  }
}

// A bite that also carries the one property a case is about.
MoveRecord BiteWith(Truth MoveRecord::*property) {
  // Works on a copy of the BITE record, so the properties of a plain bite still apply; a null
  // property gives that plain bite.
  MoveRecord move = GetMoveDefinition("BITE");
  if (property) move.*property = kTrue;
  return move;
}

// A null property stands for the plain bite and a null expected text for a target that may be
// struck.
struct TargetCase {
  Truth MoveRecord::*property;
  std::vector<ConditionFlag> target_flags;
  const char* expected;
};

TEST(TargetChecks, TheFirstHoldingRowOfTheTargetRefuses) {
  // NotAgainstProne also refuses withdrawn and tucked up targets, the latter with the withdrawn
  // text, and being prone is named first when both hold. NeedsDownedTarget accepts a tucked up
  // target as well as a prone one. A flyer is out of reach for a plain bite, but LongReach lifts
  // that, and a move that needs a burrowed target can reach one.
  const std::vector<TargetCase> cases = {
      {nullptr, {}, nullptr},
      {&MoveRecord::NeedsUnconsciousTarget,
       {},
       "This move can only be used against an unconscious target!"},
      {&MoveRecord::NeedsUnconsciousTarget, {kAsleep}, nullptr},
      {&MoveRecord::NeedsDownedTarget,
       {},
       "This move cannot be used against this kibbix while it is upright!"},
      {&MoveRecord::NeedsDownedTarget, {kProne}, nullptr},
      {&MoveRecord::NeedsDownedTarget, {kTuckedUp}, nullptr},
      {&MoveRecord::NeedsBurrowedTarget,
       {},
       "This move can only be used against a burrowed target!"},
      {&MoveRecord::NeedsBurrowedTarget, {kBurrowed}, nullptr},
      {&MoveRecord::NotAgainstProne,
       {kProne, kWithdrawn},
       "This move cannot be used against a prone target!"},
      {&MoveRecord::NotAgainstProne,
       {kWithdrawn},
       "This move cannot be used against a withdrawn target!"},
      {&MoveRecord::NotAgainstProne,
       {kTuckedUp},
       "This move cannot be used against a withdrawn target!"},
      {&MoveRecord::NotAgainstFlyer,
       {kFlying},
       "This move cannot be used against an airborne target!"},
      {&MoveRecord::NotAgainstAirborne,
       {kFlying},
       "This move cannot be used against an airborne target!"},
      {&MoveRecord::LongReach, {kFlying}, nullptr},
      {nullptr, {kFlying}, "Spot is out of reach!"},
      {nullptr, {kBurrowed}, "Spot is out of reach!"},
      {nullptr, {kBlind, kConfused, kStunned, kHiding, kUnconscious}, nullptr},
  };
  for (const TargetCase& c : cases) {
    Legality l;
    Set(l.Spot(), c.target_flags);
    EXPECT_EQ(Text(l.Target(BiteWith(c.property))), c.expected ? c.expected : "(stands)");
  }
}

TEST(TargetChecks, AMindMoveNeedsAWakingTargetAndSwallowingAnUnconsciousSmallOne) {
  Legality l;
  for (ConditionFlag out : {kUnconscious, kAsleep}) {
    // A new arena for each of the two conditions, so that the second is tested without the first
    // still set.
    Legality sleeper;
    Set(sleeper.Spot(), {out});
    EXPECT_EQ(Text(sleeper.Target(GetMoveDefinition("CONFUSE"))),
              "This move cannot be used against an unconscious target!");
  }
  // The slot is made to name the same move as the record passed to Target, because TargetChecks is
  // given both.
  l.Rex().Moves[1] = Slot("SWALLOW WHOLE", 100);
  const MoveRecord swallow = GetMoveDefinition("SWALLOW WHOLE");
  EXPECT_EQ(Text(l.Target(swallow)), "This move can only be used against an unconscious target!");
  // Knocking Spot out removes the first reason and brings the size rule to light.
  Set(l.Spot(), {kUnconscious});
  EXPECT_EQ(Text(l.Target(swallow)), "Spot is too big for Rex to swallow!");
  // Size is judged by endurance here. Three times Spot's is enough for swallowing; the exact limit
  // is not pinned down.
  l.Rex().EnduranceBase = static_cast<std::int16_t>(3 * l.Spot().EnduranceBase);
  EXPECT_EQ(Text(l.Target(swallow)), "(stands)");
}

TEST(TargetChecks, ATooHeavyTargetCannotBeHefted) {
  Legality l;
  const MoveRecord heft = BiteWith(&MoveRecord::Hefts);
  // Far above what a made fighter has, yet still within a signed 16-bit number, whose top is
  // 32767.
  l.Spot().EnduranceBase = 30000;
  EXPECT_EQ(Text(l.Target(heft)), "Spot is too big for Rex to heft with her current ability!");
}

TEST(TargetChecks, ALowSlungKibbixCountsAsDownOnlyOnTheGround) {
  const int low = FirstBreed([](const BreedDetails& b, int) { return b.LowSlung; });
  ASSERT_GT(low, 0);
  Legality l;
  l.Spot() = MakeFighter("Spot", low);
  // Spot has no downed condition set, so it is the breed's low build that satisfies the move.
  const MoveRecord stomp = BiteWith(&MoveRecord::NeedsDownedTarget);
  EXPECT_EQ(Text(l.Target(stomp)), "(stands)");
  Set(l.Spot(), {kFlying});
  l.Rex().ConditionFlags[kFlying] = kTrue;  // so that the flyer stays in reach
  EXPECT_EQ(Text(l.Target(stomp)),
            "This move cannot be used against this kibbix while it is upright!");
}

TEST(TargetChecks, AKibbixThatCanFlyIsAirborneOnlyForGroundedTargetMoves) {
  // Needs a built fighter, because CanFlyNow judges a kibbix and not its breed details.
  const int flyer =
      FirstBreed([](const BreedDetails&, int id) { return CanFlyNow(MakeFighter("Spot", id)); });
  ASSERT_GT(flyer, 0);
  Legality l;
  l.Spot() = MakeFighter("Spot", flyer);
  // Spot can fly but has no flying flag set. NotAgainstFlyer refuses on the ability alone, while
  // NotAgainstAirborne looks at whether the target is in the air now and lets the bite stand.
  EXPECT_EQ(Text(l.Target(BiteWith(&MoveRecord::NotAgainstFlyer))),
            "This move cannot be used against an airborne target!");
  EXPECT_EQ(Text(l.Target(BiteWith(&MoveRecord::NotAgainstAirborne))), "(stands)");
}

TEST(TargetChecks, ChoosingItselfIsRefusedUnlessALaterStageSpeaks) {
  Legality l;
  EXPECT_EQ(Text(l.Target(BiteWith(nullptr), {1, 1})), "Kibbix cannot attack themselves!");
  // The rules about holds and required parts run later and replace an earlier refusal, so the text
  // about attacking oneself gives way to theirs.
  EXPECT_EQ(Text(l.Target(BiteWith(&MoveRecord::NeedsPinnedTarget), {1, 1})),
            "This move can only be used on an kibbix your kibbix is currently pinning!");
  MoveRecord eye_poke = BiteWith(&MoveRecord::AimIsFixed);
  eye_poke.AimedPart = 32;  // eye stalk, which a BEASTIE lacks
  EXPECT_EQ(Text(l.Target(eye_poke, {1, 1})),
            "This move can only target an kibbix with an eye stalk!");
}

TEST(TargetChecks, AHeldVictimMoveNeedsAPhysicalHoldOnThatTarget) {
  const MoveRecord finisher = BiteWith(&MoveRecord::NeedsPinnedTarget);
  Legality l;
  l.Spot().ConditionFlags[kFlying] = kTrue;  // stage two replaces the reach text
  // Rex holds nobody yet, so the missing hold is what gets reported, even though Spot is also out
  // of reach.
  EXPECT_EQ(Text(l.Target(finisher)),
            "This move can only be used on an kibbix your kibbix is currently pinning!");
  // A hold by this move satisfies the demand for a hold but not the demand that it be physical,
  // which has a text of its own.
  l.RexHoldsSpot("FORCE CAGE");
  EXPECT_EQ(Text(l.Target(finisher)),
            "This move can only be used on an kibbix your kibbix is physically pinning!");
  l.RexHoldsSpot("GRIP");
  // With a physical hold the second stage has no objection, so the reach refusal from the first
  // stage is no longer replaced and shows again.
  EXPECT_EQ(Text(l.Target(finisher)), "Spot is out of reach!");
  l.Spot().ConditionFlags[kFlying] = kFalse;
  EXPECT_EQ(Text(l.Target(finisher)), "(stands)");
}

TEST(TargetChecks, ARequiredPartMustBeThereAndReachable) {
  Legality l;
  MoveRecord aimed = BiteWith(&MoveRecord::AimIsFixed);
  // Spot's breed lacks this part, and the refusal names the missing part.
  aimed.AimedPart = 14;
  EXPECT_EQ(Text(l.Target(aimed)), "This move can only target an kibbix with a shell!");
  aimed.AimedPart = 6;
  EXPECT_EQ(Text(l.Target(aimed)), "(stands)");
  aimed.AimedPart = 33;  // the brain, under the head with no outer hit points
  EXPECT_EQ(Text(l.Target(aimed)), "Spot's brain is out of reach!");
  // The aimed part is still 33 but no longer binding, so neither its presence nor its reach is
  // asked about.
  aimed.AimIsFixed = kFalse;
  EXPECT_EQ(Text(l.Target(aimed)), "(stands)");
}

TEST(TargetChecks, AHeadlessBreedIsStruckOnTheBodyForAHeadMove) {
  // Looks for a breed without part 6 whose part 1 has outer hit points, since the blow needs
  // somewhere reachable to land instead.
  const int headless =
      FirstBreed([](const BreedDetails& b, int) { return !b.Has[6] && b.OuterHP[1] > 0; });
  ASSERT_GT(headless, 0);
  Legality l;
  l.Spot() = MakeFighter("Spot", headless);
  MoveRecord head_butt = BiteWith(&MoveRecord::AimIsFixed);
  head_butt.AimedPart = 6;
  // Unlike the missing shell above, a missing head does not refuse the move.
  EXPECT_EQ(Text(l.Target(head_butt)), "(stands)");
}

}  // namespace
}  // namespace kv::testing
