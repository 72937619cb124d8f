/*
 * Stages single turns of a match and checks, frame by frame, what is drawn and which sounds play.
 * Each test starts from a turn record in which nothing moves or sounds, sets the few flags it is
 * about and hands it to StageAction with Rex as actor and Spot as target. The fixture keeps the
 * presented frames, and the poses are told apart by colour. The target slides in first, then the
 * actor makes its entrance, the animation plays, and a fall or a return to view follows; expected
 * frame numbers are sums of these parts.
 */
#include "match/action_staging.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "match/arena.h"
#include "match/arena_fixture.h"

namespace kv::testing {
namespace {

TurnRecord Still() {
  TurnRecord r;
  r.AttackerMotion = "NONE";
  r.TargetEffect = "NONE";
  r.AttackSounds = "none";
  r.HitSounds = "none";
  r.TargetShakes = kFalse;
  return r;
}

constexpr int kStillFrames = 9;  // NONE's ten frames, the last not presented
// The slide's offset goes from 160 to 0 by tens, both ends shown.
constexpr int kSlideFrames = 17;

struct Staging : ArenaFixture {
  Staging() {
    keep_frames = true;
    arena.Choose(1);
  }
  KibbixRecord& Actor() { return arena.Rex(); }
  KibbixRecord& Target() { return arena.Spot(); }
  void Stage(const TurnRecord& r) { StageAction(game, arena.context, r, Actor(), Target()); }
  static int Count(const Surface& s, Colour colour) { return CountOf(s, 10, 50, 329, 218, colour); }
  int FramesWith(Colour colour) const {
    int n = 0;
    for (const Surface& f : frames) n += Count(f, colour) > 0;
    return n;
  }
};

int FrontLeftEdge(const Surface& frame) {
  for (int x = 10; x < 330; ++x)
    if (frame.Pixel(x, 55) == kFrontPose) return x;
  return -1;
}

TEST(ActionStaging, TheTargetSlidesInFromTheRightEdge) {
  Staging s;
  s.Stage(Still());
  ASSERT_EQ(s.Presented(), kSlideFrames + kStillFrames);
  std::vector<int> edges;
  for (int i = 0; i < kSlideFrames; ++i) edges.push_back(FrontLeftEdge(s.frames[i]));
  std::vector<int> expected;
  for (int i = 160; i >= 0; i -= 10) expected.push_back(i + 160);
  EXPECT_EQ(edges, expected);
  // Cut at the arena's frame, never drawn past it.
  for (const Surface& f : s.frames) EXPECT_EQ(CountOf(f, 331, 50, 639, 218, kFrontPose), 0);
  // The resting place is ten left of the last slide frame's 160.
  EXPECT_EQ(FrontLeftEdge(s.frames.back()), 150);
  for (const Surface& f : s.frames) EXPECT_GT(Staging::Count(f, kBackPose), 0);
}

// TargetFalls is set on purpose: an untargeted turn must skip the fall as well as the slide. Gfx
// is checked too, since it holds a last frame that is not presented.
TEST(ActionStaging, ASelfOrAreaActionNeverShowsItsTarget) {
  Staging s;
  TurnRecord r = Still();
  r.Untargeted = kTrue;
  r.TargetFalls = kTrue;
  s.Stage(r);
  EXPECT_EQ(s.Presented(), kStillFrames);
  EXPECT_EQ(s.FramesWith(kFrontPose), 0);
  EXPECT_EQ(s.FramesWith(kPronePose), 0);
  EXPECT_EQ(Staging::Count(s.Gfx(), kFrontPose) + Staging::Count(s.Gfx(), kPronePose), 0);
}

// The entrance comes between slide and animation: 17 + 16 + 9 = 42 frames for a burrowed actor, 34
// for a flying one. A prone actor rises only if the record says so; otherwise it has no entrance
// and its back pose stays undrawn.
TEST(ActionStaging, AShelteredOrFlyingActorMakesItsEntrance) {
  struct Case {
    int flag;
    bool stands_up;
    int entry_frames;
    std::string sound;
  };
  for (const Case& c : std::vector<Case>{{kBurrowed, false, 16, "burrow"},
                                         {kWithdrawn, false, 16, "withdraw"},
                                         {kTuckedUp, false, 16, "withdraw"},
                                         {kFlying, false, 8, "attack"},
                                         {kProne, true, 16, ""},
                                         {kProne, false, 0, ""}}) {
    SCOPED_TRACE(c.flag);
    Staging s;
    SetFlag(s.Actor(), c.flag, true);
    TurnRecord r = Still();
    r.AttackerStandsUp = c.stands_up ? kTrue : kFalse;
    s.Stage(r);
    EXPECT_EQ(s.Presented(), kSlideFrames + c.entry_frames + kStillFrames);
    if (!c.sound.empty()) {
      // FramesOf gives the number of the frame presented next, counted from 1, so 18 is just after
      // the slide's 17.
      EXPECT_EQ(s.FramesOf(MoveSound(c.sound)), (std::vector<int>{18}));
    }
    // Not drawn at rest while it slides in; then drawn unless it stays down.
    for (int i = 0; i < kSlideFrames; ++i) EXPECT_EQ(Staging::Count(s.frames[i], kBackPose), 0);
    const int last = static_cast<int>(s.frames.size()) - 1;
    EXPECT_EQ(Staging::Count(s.frames[last], kBackPose) > 0, c.entry_frames > 0);
    // The record in the match is untouched.
    EXPECT_TRUE(Flag(s.Actor(), c.flag));
  }
}

TEST(ActionStaging, ARisingActorComesUpFromTheBottom) {
  Staging s;
  SetFlag(s.Actor(), kBurrowed, true);
  s.Stage(Still());
  // The top row of the back view during the entry: 170 - 10 k + 50.
  for (int k = 1; k <= 16; ++k) {
    const Surface& f = s.frames[kSlideFrames + k - 1];
    int top = -1;
    for (int y = 50; y <= 218 && top < 0; ++y)
      if (f.Pixel(60, y) == kBackPose) top = y;
    // The view rises ten rows a frame, from 210 at k = 1 to 60 at k = 16.
    EXPECT_EQ(top, 170 - 10 * k + 50) << k;
  }
}

TEST(ActionStaging, AFallingActorSinksOutAndBooms) {
  Staging s;
  TurnRecord r = Still();
  r.AttackerFalls = kTrue;
  s.Stage(r);
  // The fall adds 8 frames, 34 in all; its sound comes at 27 and the boom at 35.
  EXPECT_EQ(s.Presented(), kSlideFrames + kStillFrames + 8);
  const std::vector<int> booms = s.FramesOf(kBoomSound);
  ASSERT_EQ(booms.size(), 1u);
  EXPECT_EQ(booms[0], s.Presented() + 1);  // after the last frame of the fall
  EXPECT_EQ(s.FramesOf(MoveSound("attack")), (std::vector<int>{kSlideFrames + kStillFrames + 1}));
  EXPECT_EQ(Staging::Count(s.frames.back(), kBackPose), 0);  // sunk out of view at I = 160 + 10
}

// Both flags are set and leaving takes precedence: no fall frames are added.
TEST(ActionStaging, AnActorWhoseSideIsOutIsNotDrawnAfterTheAnimation) {
  Staging s;
  TurnRecord r = Still();
  r.AttackerLeaves = kTrue;
  r.AttackerFalls = kTrue;
  s.Stage(r);
  EXPECT_EQ(s.Presented(), kSlideFrames + kStillFrames);
  EXPECT_EQ(Staging::Count(s.Gfx(), kBackPose), 0);  // the aftermath frame, not presented
  EXPECT_GT(Staging::Count(s.Gfx(), kFrontPose), 0);
}

// The actor shows on every third of the twelve added frames; 12 is the last, so the flicker ends
// with it in view.
TEST(ActionStaging, AnInvisibleActorFlickersBackIntoView) {
  Staging s;
  SetFlag(s.Actor(), kInvisible, true);
  s.Stage(Still());
  ASSERT_EQ(s.Presented(), kSlideFrames + kStillFrames + 12);
  std::vector<int> shown;
  for (int i = 1; i <= 12; ++i)
    if (Staging::Count(s.frames[kSlideFrames + kStillFrames + i - 1], kBackPose) > 0)
      shown.push_back(i);
  EXPECT_EQ(shown, (std::vector<int>{3, 6, 9, 12}));
}

TEST(ActionStaging, TheCrowdCheersAndBoosInTheCrowdArenaOnly) {
  std::set<std::string> cheers;
  // The cosmetic dice choose the cheer. Comparing sets over thirty seeds shows that each of the
  // three is reached and that nothing else plays.
  for (int seed = 1; seed <= 30; ++seed) {
    Staging s;
    s.game.cosmetic_dice = Dice(static_cast<std::uint32_t>(seed));
    s.arena.context.arena = kCrowdArena;
    TurnRecord r = Still();
    r.CrowdCheers = kTrue;
    s.Stage(r);
    for (const std::string& sound : s.Sounds()) cheers.insert(sound);
  }
  EXPECT_EQ(cheers,
            (std::set<std::string>{"gmdat\\sfx\\msc\\cheer1.dat", "gmdat\\sfx\\msc\\cheer2.dat",
                                   "gmdat\\sfx\\msc\\cheer3.dat"}));
  Staging boo;
  boo.arena.context.arena = kCrowdArena;
  TurnRecord r = Still();
  r.CrowdBoos = 1;
  boo.Stage(r);
  EXPECT_EQ(boo.Sounds(), (std::vector<std::string>{"gmdat\\sfx\\msc\\boo1.dat"}));
  // The record still carries the boo from above, so in arena 1 a cheer and a boo are both asked
  // for and neither plays.
  Staging quiet_arena;
  r.CrowdCheers = kTrue;
  quiet_arena.Stage(r);
  EXPECT_TRUE(quiet_arena.Sounds().empty());
}

// One turn combines entrance, flames, falls and flicker against a single snapshot. A draw from the
// rules dice here would shift the match's later rolls; the cosmetic count above 0 proves that
// chance was in fact used.
TEST(ActionStaging, TheRecordsAndTheRulesDiceAreNeverTouched) {
  Staging s;
  SetFlag(s.Actor(), kFlying, true);
  SetFlag(s.Actor(), kInvisible, true);
  TurnRecord r = Still();
  r.AttackerMotion = "FLAMES";
  r.Kind = kContactMove;
  r.FlameShield = kTrue;
  r.TargetFalls = kTrue;
  r.TargetBurningGain = 5;
  r.AttackerBurningGain = 5;
  r.AttackerFalls = kTrue;
  const BreederSlots before = s.arena.slots;
  const std::uint64_t rules_draws = s.arena.dice.Draws();
  const std::uint64_t game_rules_draws = s.game.dice.Draws();
  s.Stage(r);
  EXPECT_TRUE(s.arena.slots == before);
  EXPECT_EQ(s.arena.dice.Draws(), rules_draws);
  EXPECT_EQ(s.game.dice.Draws(), game_rules_draws);
  EXPECT_GT(s.game.cosmetic_dice.Draws(), 0u);
}

}  // namespace
}  // namespace kv::testing
