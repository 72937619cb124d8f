/*
 * Draws one move effect at a time onto a page of plain ground colour and reads the pixels back, so
 * that a pixel of another colour is taken as the work of the effect. Effects with a fixed place
 * are compared with exact pixels or with cells cut from the sheet. Scattered ones are drawn many
 * times and held to the borders they may not cross. Marks stay on the page until Clear, so a test
 * that measures a single draw has to clear first or use a new Overlay.
 */
#include "match/move_effects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "breeds/breed_count.h"
#include "breeds/breed_lookup.h"
#include "match/arena_fixture.h"

namespace kv::testing {
namespace {

// Must differ from the colours the effects draw, or a drawn pixel would count as untouched. Each
// channel has a single bit set, which the test of the recharge sparks uses to see that the
// ground's bits survive.
constexpr Colour kGround = Rgb(16, 32, 64);
constexpr Colour kClawRed = Rgb(239, 0, 0);

struct Overlay : UiFixture {
  Overlay() { Clear(); }
  void Clear() { FillRect(game.platform.GFXPage, {0, 0, 640, 480}, kGround, pen::kCopy); }
  Surface& Gfx() { return game.platform.GFXPage; }
  void Draw(const std::string& name, int frame, int variant) {
    DrawMoveEffect(game, name, frame, variant);
  }
  // The corners given to the counting helpers are inclusive, hence 639 and 479 for a page of 640
  // by 480.
  int Changed() { return CountNot(Gfx(), 0, 0, 639, 479, kGround); }
};

TEST(MoveEffects, NamesOutsideTheListAndOtherVariantsDrawNothing) {
  Overlay o;
  // The cases fail for different reasons: a name that has no overlay, a variant or frame at which
  // a known effect draws nothing, a claw count that is missing or 0, and an unknown ending. The
  // page is not cleared between them, so the first name reported is the one to look at.
  for (const auto& [name, frame, variant] :
       std::vector<std::tuple<std::string, int, int>>{{"DODGE", 3, 2},
                                                      {"NONE", 3, 2},
                                                      {"SPIT", 3, 2},
                                                      {"WEB", 2, 0},
                                                      {"CLAW", 4, 2},
                                                      {"0CLAW", 4, 2},
                                                      {"3CLAWX", 4, 2},
                                                      {"BLOOD", 11, 0}}) {
    o.Draw(name, frame, variant);
    EXPECT_EQ(o.Changed(), 0) << name;
  }
}

TEST(MoveEffects, ClawsAreCentredOnX255AndGrowAtFrameFour) {
  Overlay o;
  o.Draw("1claw", 4, 2);  // any case
  EXPECT_EQ(o.Gfx().Pixel(255, 85), kClawRed);
  EXPECT_EQ(o.Gfx().Pixel(256, 85), kClawRed);  // each line twice
  EXPECT_EQ(o.Gfx().Pixel(235, 185), kClawRed);
  o.Clear();
  o.Draw("1CLAW", 3, 2);
  EXPECT_EQ(o.Gfx().Pixel(245, 135), kClawRed);
  EXPECT_EQ(CountOf(o.Gfx(), 0, 136, 639, 479, kClawRed), 0);  // 50 pixels tall
  o.Clear();
  o.Draw("1CLAW", 0, 2);
  EXPECT_EQ(o.Changed(), 2);  // a dot, twice
  o.Clear();
  o.Draw("9CLAW", 4, 2);
  // Nine claws stand 8 pixels apart with the middle one on 255, so they reach 4 * 8 = 32 pixels to
  // each side, from 223 to 287. The next places, 215 and 295, must stay empty.
  for (int x = 223; x <= 287; x += 8) EXPECT_EQ(o.Gfx().Pixel(x, 85), kClawRed) << x;
  EXPECT_EQ(o.Gfx().Pixel(215, 85), kGround);
  EXPECT_EQ(o.Gfx().Pixel(295, 85), kGround);
  struct Case {
    std::string name;
    Point from, to;
  };
  // The plain claw runs from the upper right to the lower left. REV keeps its two ends, while LEFT
  // leans the line the other way.
  for (const Case& c : std::vector<Case>{{"1CLAWLEFT", {215, 85}, {235, 185}},
                                         {"1CLAWREV", {235, 185}, {255, 85}},
                                         {"1CLAWREVLEFT", {255, 185}, {235, 85}}}) {
    o.Clear();
    o.Draw(c.name, 5, 2);
    EXPECT_EQ(o.Gfx().Pixel(c.from.x, c.from.y), kClawRed) << c.name;
    EXPECT_EQ(o.Gfx().Pixel(c.to.x, c.to.y), kClawRed) << c.name;
  }
}

// The cell of the move-effect sheet as a masked draw leaves it over the ground.
Surface MaskedCell(const Surface& sheet, Rect cell, Point mask) {
  // The order of the two blits matters. The AND with the mask first clears the shape out of the
  // ground, then the OR puts the picture into the gap; the other way round, the mask would wipe
  // out the picture as well.
  Surface s(cell.width, cell.height, kGround);
  Blit(s, {0, 0, cell.width, cell.height}, sheet, mask, rop::kSrcAnd);
  Blit(s, {0, 0, cell.width, cell.height}, sheet, {cell.x, cell.y}, rop::kSrcPaint);
  return s;
}

void ExpectCellAt(const Surface& gfx, const Surface& cell, Point at) {
  // Differing pixels are counted first, so that a misplaced cell gives one failure with a number
  // and not one for every pixel.
  int differ = 0;
  for (int y = 0; y < cell.height(); ++y)
    for (int x = 0; x < cell.width(); ++x)
      differ += gfx.Pixel(at.x + x, at.y + y) != cell.Pixel(x, y);
  EXPECT_EQ(differ, 0);
}

TEST(MoveEffects, BloodSpitWebAndShotsComeFromTheirCells) {
  Overlay o;
  const Surface& sheet = o.game.pictures.MoveGFX;
  for (int frame = 1; frame <= 10; ++frame) {
    SCOPED_TRACE(frame);
    // Each cell serves two frames: frames 1 and 2 use cell 0, frames 3 and 4 cell 1, up to 9 and
    // 10 with cell 4. The position still moves down one pixel every frame.
    const int cell = (frame + 1) / 2 - 1;
    o.Clear();
    o.Draw("BLOOD", frame, 0);
    ExpectCellAt(o.Gfx(), MaskedCell(sheet, {0, 23 * cell, 48, 22}, {49, 23 * cell}),
                 {211, 140 + frame});
    o.Clear();
    o.Draw("SPIT", frame, 1);
    ExpectCellAt(o.Gfx(), MaskedCell(sheet, {98, 23 * cell, 48, 22}, {49, 23 * cell}),
                 {211, 140 + frame});
  }
  o.Clear();
  o.Draw("WEB", 3, 0);
  EXPECT_GT(o.Changed(), 0);
  EXPECT_EQ(CountNot(o.Gfx(), 0, 0, 149, 479, kGround), 0);  // over the target's cell alone
  o.Clear();
  // A shot's corner is at x = 20 * frame + 80 and y = 180 - 5 * frame, so frame 3 gives 140, 165
  // and frame 2 gives 120, 170.
  o.Draw("FIREBALL", 3, 0);
  ExpectCellAt(o.Gfx(), MaskedCell(sheet, {62, 115, 11, 9}, {62, 125}), {140, 165});
  o.Clear();
  // Spine colours lie 12 pixels apart on the sheet, with the mask in the first column: colour 7
  // starts at 7 * 12 = 84.
  o.Draw("SPINE", 2, 7);
  ExpectCellAt(o.Gfx(), MaskedCell(sheet, {84, 139, 11, 9}, {0, 139}), {120, 170});
  o.Clear();
  o.Draw("PULSE", 2, 3);
  ExpectCellAt(o.Gfx(), MaskedCell(sheet, {20, 115, 9, 11}, {40, 115}), {120, 170});
}

TEST(MoveEffects, ShotsRingOnTheirFirstAndLastFrames) {
  Overlay o;
  const Colour white = Rgb(255, 255, 255);
  for (const std::string name : {"PULSE", "FIREBALL", "SPINE"}) {
    for (int frame = 1; frame <= 8; ++frame) {
      o.Clear();
      o.Draw(name, frame, 1);
      // The centre of the shot, 4 right and 5 down from its corner. On frame 8 that is 244, 145,
      // so the two checks read rows 139 and 138 for rings of radius 6 and 7.
      const Point at{20 * frame + 80 + 4, 180 - 5 * frame + 5};
      const bool ring6 = name != "SPINE" && (frame == 1 || frame == 8);
      const bool ring7 = name != "SPINE" && frame == 8;
      EXPECT_EQ(o.Gfx().Pixel(at.x, at.y - 6) == white, ring6) << name << frame;
      EXPECT_EQ(o.Gfx().Pixel(at.x, at.y - 7) == white, ring7) << name << frame;
    }
  }
}

// Colour 0 would draw the sheet's mask cell; it is drawn as colour 1.
TEST(MoveEffects, ASpineOfColourZeroIsDrawnAsColourOne) {
  Overlay zero, one;
  zero.Draw("SPINE", 4, 0);
  one.Draw("SPINE", 4, 1);
  EXPECT_TRUE(SamePixels(zero.Gfx(), one.Gfx()));
  // Two untouched pages would also be equal, so this makes sure that something was drawn.
  EXPECT_GT(one.Changed(), 0);
}

// Every breed that can shoot spines draws one of the sheet's eleven colours.
TEST(MoveEffects, EverySpineShooterCarriesASpineColourOfTheSheet) {
  constexpr std::size_t kSpineSkill = 51;
  // Gathered over the whole loop, so that one failure names every breed outside the range.
  std::vector<std::string> outside;
  for (int id = 1; id <= kBreedCount; ++id) {
    const BreedDetails breed = GetBreedDetails(id);
    if (breed.SkillRating[kSpineSkill] > 0 && (breed.SpineShots < 1 || breed.SpineShots > 11))
      outside.push_back(breed.Name + " " + std::to_string(breed.SpineShots));
  }
  EXPECT_TRUE(outside.empty()) << ::testing::PrintToString(outside);
}

TEST(MoveEffects, ParticlesAroundTheTargetAreCutAtTheirEdge) {
  Overlay o;
  // The particles are scattered, so a single draw could miss the edge by luck. Many draws piled on
  // one page make a crossing likely to show.
  for (int i = 0; i < 200; ++i) {
    o.Draw("FLAMES", 0, 2);
    o.Draw("FORCEFIELD", 0, 2);
  }
  EXPECT_EQ(CountNot(o.Gfx(), 330, 0, 639, 479, kGround), 0);
  // Some particles must come close to the edge; otherwise the check above would pass without the
  // cut being put to the test.
  EXPECT_GT(CountNot(o.Gfx(), 300, 0, 329, 479, kGround), 0);
  o.Clear();
  for (int i = 0; i < 200; ++i) o.Draw("STARS", 0, 2);
  EXPECT_EQ(CountNot(o.Gfx(), 329, 0, 639, 479, kGround), 0);  // a star 9 wide from x < 320
  o.Clear();
  for (int i = 0; i < 50; ++i) o.Draw("FLAMES", 0, 1);
  EXPECT_EQ(CountNot(o.Gfx(), 170, 0, 639, 479, kGround), 0);  // the attacker's quarter
  EXPECT_EQ(CountNot(o.Gfx(), 0, 220, 639, 479, kGround), 0);
}

TEST(MoveEffects, BoltsLevelOffByTheirFrame) {
  const Colour blue = Rgb(192, 192, 255);
  for (const auto& [frame, level] : std::vector<std::pair<int, int>>{{5, 150}, {9, 190}}) {
    Overlay o;
    o.Draw("THUNDERBOLT", frame, 0);
    // Near the bolt's far end every blue pixel lies within a few steps of its level.
    const int blue_far = CountOf(o.Gfx(), 200, 0, 260, 479, blue);
    EXPECT_GT(blue_far, 0);
    // Equal counts mean that no blue pixel of these columns lies outside the band around the
    // level, and the check before it rules out zero equalling zero. The level sinks 10 pixels a
    // frame, from 150 on frame 5 to 190 on frame 9.
    EXPECT_EQ(blue_far, CountOf(o.Gfx(), 200, level - 12, 260, level + 12, blue)) << frame;
  }
  Overlay zap;
  zap.Draw("ZAP", 5, 0);
  EXPECT_EQ(CountOf(zap.Gfx(), 0, 0, 639, 479, blue), 0);
  EXPECT_GT(CountOf(zap.Gfx(), 80, 100, 260, 200, Rgb(255, 255, 255)), 0);
}

TEST(MoveEffects, FlashesFillTheArena) {
  Overlay o;
  // For this effect the frame argument is the brightness: 230 fills the arena with the grey 230,
  // 230, 230.
  o.Draw("SCREENFLASH", 230, 0);
  EXPECT_EQ(CountOf(o.Gfx(), 10, 50, 329, 218, Rgb(230, 230, 230)), 320 * 169);
  // The same count over the whole page shows that nothing outside the arena was touched.
  EXPECT_EQ(o.Changed(), 320 * 169);
  o.Clear();
  o.Draw("FLASH", 0, 0);
  EXPECT_EQ(CountOf(o.Gfx(), 10, 50, 329, 218, Rgb(255, 255, 255)), 320 * 169);
}

TEST(MoveEffects, RechargeSparksMergeWithWhatIsThere) {
  Overlay o;
  for (int i = 0; i < 20; ++i) o.Draw("RECHARGE", 0, 0);
  int sparks = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const Colour c = o.Gfx().Pixel(x, y);
      if (c == kGround) continue;
      ++sparks;
      EXPECT_EQ(c & kGround, kGround);  // ORed over the ground, never replacing it
    }
  // The loop checks only changed pixels, so an empty page would pass without this.
  EXPECT_GT(sparks, 0);
}

}  // namespace
}  // namespace kv::testing
