/*
 * Plays single turn records through PlayMoveAnimation on a headless screen and checks how long
 * each motion lasts, on which frames its sounds fall and when the two fighters' records change. A
 * typical case builds a record with Motion, sets the fields it is about and plays it on a fresh
 * fixture, so no sound, burn or flag carries over from another case. Frames are numbered from 1.
 * The later tests keep the presented frames and read the fighters' poses from their pixels.
 */
#include "match/move_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/arena_fixture.h"
#include "match/arena_scene.h"
#include "match/match_context.h"
#include "model/moves/talent_effectiveness.h"
#include "testing/match_maker.h"

namespace kv::testing {
namespace {

// The attack, hit and miss sounds get different names, so that a test can tell from the sound
// played which list it came from. The strike counts keep the defaults of TurnRecord.
TurnRecord Motion(const std::string& motion, const std::string& effect = "NONE") {
  TurnRecord r;
  r.AttackerMotion = motion;
  r.TargetEffect = effect;
  r.AttackSounds = "attack";
  r.HitSounds = "hit1";
  r.EffectSounds = "none";
  r.MissSounds = "miss";
  r.TargetShakes = kFalse;
  return r;
}

// The animation changes both fighters in place and the tests read them back, so a second Play on
// the same fixture would start from the first one's burns and falls.
struct Animation : ArenaFixture {
  KibbixRecord attacker = MakeFighter("Rex");
  KibbixRecord target = MakeFighter("Spot");
  void Play(const TurnRecord& r, int action = 1) {
    PlayMoveAnimation(game, r, attacker, target, false, action);
  }
};

// Frames per motion family, counted up to and including the frame that
// ends the animation, which is drawn but never presented.
TEST(MoveAnimation, EachMotionFamilyRunsItsFrames) {
  struct Case {
    std::string motion;
    int frames;
    std::string effect = "NONE";
    int strikes = 1;
    int landed = 1;
    int tried = 1;
  };
  // A lunge lasts 2 frames plus its strikes. With several strikes a move, each strike but the last
  // takes 6 frames and the last 10: 2 + 6 + 6 + 10 = 24. With one strike a move each takes 10, so
  // two landed give 2 + 10 + 10 = 22. A single shot takes 15 frames and each further one adds 9:
  // three fireballs take 15 + 9 + 9 = 33.
  const std::vector<Case> cases = {
      {"HOR", 12},
      {"vert", 12},
      {"DUCK", 12},
      {"DIAG", 12},
      {"BACKANDFORTH", 16},
      {"HOR", 24, "3CLAW", 2, 3},  // strikes of 6, 6 and 10 frames
      {"HOR", 12, "3CLAW", 2, 0},  // landed 0 times still lasts one strike
      {"HOR", 22, "2CLAW", 1, 2},  // one strike a move: every strike 10 frames
      {"HITDIRT", 14},
      {"THRASH", 21},
      {"VANISH", 19},
      {"WITHDRAW_LEFT", 27},
      {"fast_withdraw_left", 19},
      {"WITHDRAW_DOWN", 27},
      {"FALL", 19},
      {"RECHARGE", 6},
      {"FLASH", 6},
      {"THUNDERBOLT", 6},
      {"ZAP", 6},
      {"THUNDERSTORM", 14},
      {"BLAST", 14},
      {"FLAMES", 32},
      {"STARS", 32},
      {"FORCEFIELD", 32},
      {"PULSE", 15},
      {"FIREBALL", 33, "NONE", 1, 1, 3},
      {"SPINE", 15, "NONE", 1, 0, 0},  // no shot tried still shows one
      {"DETONATE", 15},
      {"NONE", 10},
      {"WIGGLE", 10},  // a motion the engine never writes plays as NONE
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.motion + " " + c.effect);
    Animation a;
    TurnRecord r = Motion(c.motion, c.effect);
    r.Strikes = static_cast<std::int16_t>(c.strikes);
    r.StrikesLanded = static_cast<std::int16_t>(c.landed);
    r.StrikesTried = static_cast<std::int16_t>(c.tried);
    a.Play(r);
    EXPECT_EQ(a.Presented(), c.frames - 1);
  }
}

TEST(MoveAnimation, SoundsComeOnTheirFrames) {
  {
    SCOPED_TRACE("a lunge strikes at the end of its second frame");
    Animation a;
    TurnRecord r = Motion("HOR");
    r.EffectSounds = "splut";
    a.Play(r);
    EXPECT_EQ(a.FramesOf(MoveSound("attack")), (std::vector<int>{1}));
    EXPECT_EQ(a.FramesOf(MoveSound("hit1")), (std::vector<int>{2}));
    EXPECT_EQ(a.FramesOf(MoveSound("splut")), (std::vector<int>{2}));
    EXPECT_TRUE(a.FramesOf(MoveSound("miss")).empty());
  }
  {
    SCOPED_TRACE("each further claw strike replays the hit sounds alone");
    Animation a;
    TurnRecord r = Motion("HOR", "3CLAW");
    r.HitSounds = "scratch";
    r.EffectSounds = "splut";
    r.Strikes = 2;
    r.StrikesLanded = 3;
    a.Play(r);
    // The first strike lands on frame 2 and the others follow 6 frames apart: 2, 8, 14. The effect
    // sound stays with the first.
    EXPECT_EQ(a.FramesOf(MoveSound("scratch")), (std::vector<int>{2, 8, 14}));
    EXPECT_EQ(a.FramesOf(MoveSound("splut")), (std::vector<int>{2}));
  }
  {
    SCOPED_TRACE("a storm replays its attack sounds every frame, a bolt on the first");
    Animation storm, bolt;
    storm.Play(Motion("THUNDERSTORM"));
    bolt.Play(Motion("THUNDERBOLT"));
    // One play opens the move and 14 more follow, one on each frame of the storm. The bolt repeats
    // its sounds just once, still on frame 1, which is why that frame is listed twice.
    EXPECT_EQ(storm.FramesOf(MoveSound("attack")).size(), 1u + 14u);
    EXPECT_EQ(bolt.FramesOf(MoveSound("attack")), (std::vector<int>{1, 1}));
    EXPECT_EQ(bolt.FramesOf(MoveSound("hit1")), (std::vector<int>{2}));
  }
  {
    SCOPED_TRACE("three shots, one landing: hit, then two misses, fall on the first");
    Animation a;
    TurnRecord r = Motion("PULSE");
    r.StrikesTried = 3;
    r.StrikesLanded = 1;
    r.TargetFalls = kTrue;
    r.TargetBurningGain = 4;
    a.Play(r);
    // Frame 1 is listed twice, for the opening of the move and for the first shot. Shots are 9
    // frames apart, starting on 1, 10 and 19 and arriving on 9, 18 and 27. The landed ones come
    // first, so with 1 of 3 the first hits and the others miss.
    EXPECT_EQ(a.FramesOf(MoveSound("attack")), (std::vector<int>{1, 1, 10, 19}));
    EXPECT_EQ(a.FramesOf(MoveSound("hit1")), (std::vector<int>{9}));
    EXPECT_EQ(a.FramesOf(MoveSound("miss")), (std::vector<int>{18, 27}));
    EXPECT_EQ(a.FramesOf(kBoomSound), (std::vector<int>{9}));
    // The burn is added once, for the shot that hit, and not for the two misses.
    EXPECT_EQ(a.target.Burning, 4);
  }
  {
    SCOPED_TRACE("a failed move misses with every shot");
    Animation a;
    TurnRecord r = Motion("FIREBALL");
    r.StrikesTried = 2;
    r.StrikesLanded = 2;
    // A failed move overrides StrikesLanded: both shots are set to land, yet both miss.
    r.MoveFailed = kTrue;
    a.Play(r);
    EXPECT_TRUE(a.FramesOf(MoveSound("hit1")).empty());
    EXPECT_EQ(a.FramesOf(MoveSound("miss")), (std::vector<int>{9, 18}));
  }
  {
    SCOPED_TRACE("\"none\" in any case plays nothing");
    Animation a;
    TurnRecord r = Motion("NONE");
    r.AttackSounds = "bite|NoNe";
    a.Play(r);
    EXPECT_EQ(a.Sounds(), (std::vector<std::string>{MoveSound("bite")}));
  }
}

TEST(MoveAnimation, PlayMoveSoundsPlaysEveryEntryButNoneAndEmpty) {
  ArenaFixture f;
  // The list has an empty entry in the middle and one after its last bar; neither may lead to a
  // sound.
  PlayMoveSounds(f.game, "hit2|NONE||gnash3|");
  PlayMoveSounds(f.game, "none");
  PlayMoveSounds(f.game, "");
  EXPECT_EQ(f.Sounds(), (std::vector<std::string>{MoveSound("hit2"), MoveSound("gnash3")}));
}

TEST(MoveAnimation, TheCopiesChangeWhenThingsHappen) {
  {
    SCOPED_TRACE("a lunge: the target falls, is ensnared and burns once");
    Animation a;
    // Set beforehand, so that the test can see the fall clear it.
    SetFlag(a.target, kWithdrawn, true);
    TurnRecord r = Motion("HOR");
    r.TargetFalls = kTrue;
    r.Ensnares = kTrue;
    r.TargetBurningGain = 3;
    r.AttackerBurningGain = 2;
    a.Play(r);
    EXPECT_TRUE(Flag(a.target, kProne));
    EXPECT_FALSE(Flag(a.target, kWithdrawn));
    EXPECT_TRUE(Flag(a.target, kEnsnared));
    EXPECT_EQ(a.target.Burning, 3);
    EXPECT_EQ(a.attacker.Burning, 2);
    EXPECT_EQ(a.FramesOf(kBoomSound), (std::vector<int>{2}));
  }
  {
    SCOPED_TRACE("a target already down: no boom and no change");
    Animation a;
    SetFlag(a.target, kProne, true);
    // The fall in the case above took a flag away. This one has to survive, which shows that a
    // fall does nothing to a target already prone.
    SetFlag(a.target, kTuckedUp, true);
    TurnRecord r = Motion("HOR");
    r.TargetFalls = kTrue;
    a.Play(r);
    EXPECT_TRUE(Flag(a.target, kTuckedUp));
    EXPECT_TRUE(a.FramesOf(kBoomSound).empty());
  }
  {
    SCOPED_TRACE("the in-place motions burn on every frame");
    for (const auto& [motion, frames] :
         std::vector<std::pair<std::string, int>>{{"RECHARGE", 6}, {"THUNDERSTORM", 14}}) {
      Animation a;
      TurnRecord r = Motion(motion);
      r.TargetBurningGain = 2;
      r.AttackerBurningGain = 1;
      a.Play(r);
      // The gain is added once a frame, and the last frame counts although it is not presented: a
      // gain of 2 over 14 frames makes 28.
      EXPECT_EQ(a.target.Burning, 2 * frames) << motion;
      EXPECT_EQ(a.attacker.Burning, frames) << motion;
    }
  }
  {
    SCOPED_TRACE("FALL fells the attacker at its impact");
    Animation a;
    TurnRecord r = Motion("FALL");
    r.AttackerFalls = kTrue;
    a.Play(r);
    EXPECT_TRUE(Flag(a.attacker, kProne));
    EXPECT_EQ(a.FramesOf(kBoomSound), (std::vector<int>{9}));
  }
}

TEST(MoveAnimation, AShieldIsRaisedOnTheLastFrameOnly) {
  for (const auto& [motion, counter] : std::vector<std::pair<std::string, int>>{
           {"FLAMES", kFlameShielded}, {"STARS", kStarShielded}, {"FORCEFIELD", kForceFielded}}) {
    SCOPED_TRACE(motion);
    Animation a;
    // The strength of a shield comes from the move in the slot that the action names, so slot 2
    // needs a real move and Play is given action 2.
    a.attacker.Moves[2] = Slot(BreedMoves(GetBreedDetails(kBeastie)).at(1), 80);
    TurnRecord r = Motion(motion);
    r.FlameShield = counter == kFlameShielded ? kTrue : kFalse;
    r.StarShield = counter == kStarShielded ? kTrue : kFalse;
    r.Forcefield = counter == kForceFielded ? kTrue : kFalse;
    std::vector<int> seen;
    // The hook notes the counter at each presented frame, so the test sees when it changed and not
    // just its final value.
    a.device.SetFrameHook([&](HeadlessBackend&) {
      seen.push_back(a.attacker.ConditionCounters[static_cast<std::size_t>(counter)]);
    });
    a.Play(r, 2);
    // Shield motions draw 32 frames and present 31. The counter is 0 in each presented one, so it
    // is raised on the last, unpresented frame.
    EXPECT_EQ(seen, std::vector<int>(31, 0));
    EXPECT_EQ(a.attacker.ConditionCounters[static_cast<std::size_t>(counter)],
              MoveEffectiveness(a.attacker, 2));
    // With a strength of 0 the checks above would pass even if no shield were raised.
    EXPECT_GT(MoveEffectiveness(a.attacker, 2), 0);
  }
}

// The first column of the front pose on a row above the attacker.
int TargetLeftEdge(const Surface& frame) {
  for (int x = 10; x < 330; ++x)
    if (frame.Pixel(x, 55) == kFrontPose) return x;
  // A frame without the pose gives -1, which then shows up as a wrong edge in the comparison.
  return -1;
}

// A breed of mirrored strikes adds "LEFT" to every overlay; only the claws
// turn by it.
TEST(MoveAnimation, ADodgingTargetSidestepsAfterTheImpact) {
  for (const std::string effect : {"DODGE", "dodgeLEFT"}) {
    SCOPED_TRACE(effect);
    Animation a;
    a.keep_frames = true;
    a.Play(Motion("HOR", effect));
    std::vector<int> edges;
    for (const Surface& frame : a.frames) edges.push_back(TargetLeftEdge(frame));
    // One entry for each presented frame. The target still stands at 150 on frame 2, when the
    // strike lands, then moves 5 pixels a frame out to 160 and back.
    EXPECT_EQ(edges, (std::vector<int>{150, 150, 155, 160, 155, 150, 150, 150, 150, 150, 150}));
  }
}

TEST(MoveAnimation, HiddenFightersAreNotDrawnButKeepTheirTiming) {
  const auto count = [](const Surface& s, Colour colour) {
    return CountOf(s, 10, 50, 329, 218, colour);
  };
  for (const int flag : {kBurrowed, kProne, kInvisible, kWithdrawn, kTuckedUp}) {
    SCOPED_TRACE(flag);
    Animation a;
    a.keep_frames = true;
    SetFlag(a.attacker, flag, true);
    a.Play(Motion("HOR"));
    // The same figures as for a visible attacker: 12 frames, of which 11 are presented, and the
    // hit on frame 2.
    EXPECT_EQ(a.Presented(), 11);
    EXPECT_EQ(a.FramesOf(MoveSound("hit1")), (std::vector<int>{2}));
    for (const Surface& frame : a.frames) EXPECT_EQ(count(frame, kBackPose), 0);
  }
  Animation untargeted;
  untargeted.keep_frames = true;
  TurnRecord r = Motion("NONE");
  r.Untargeted = kTrue;
  untargeted.Play(r);
  for (const Surface& frame : untargeted.frames) {
    EXPECT_EQ(count(frame, kFrontPose), 0);
    // The attacker must be visible in the same frames, so that a blank arena cannot pass for a
    // hidden target.
    EXPECT_GT(count(frame, kBackPose), 0);
  }
}

}  // namespace
}  // namespace kv::testing
