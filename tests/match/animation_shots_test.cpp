// Frames from the middle of every move animation and of the staging, drawn
// with the generated data set (backdrop 1, real sprites, the built-in effect
// sheet) and saved under build/test-output/match_animation for people to
// look at; each is checked only for showing the arena.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "breeds/breed_count.h"
#include "breeds/breed_lookup.h"
#include "match/action_staging.h"
#include "match/arena_fixture.h"
#include "match/arena_scene.h"
#include "match/move_animation.h"
#include "platform/picture_file.h"
#include "ui/game_pictures.h"

namespace kv::testing {
namespace {

// Creating the folder again when it already exists does nothing, so callers need no setup step of
// their own.
std::string ShotPath(const std::string& name) {
  const std::filesystem::path folder =
      std::filesystem::path(KV_TEST_OUTPUT_DIR) / "match_animation";
  std::filesystem::create_directories(folder);
  return (folder / (name + ".png")).string();
}

// Takes the lowest breed number with a rating above 0 and falls back to breed 1, so the result can
// go straight to MakeFighter.
int FirstBreedWithSkill(std::size_t skill) {
  for (int id = 1; id <= kBreedCount; ++id)
    if (GetBreedDetails(id).SkillRating[skill] > 0) return id;
  return 1;
}

// The rows of the table fill these fields by position, so a new field belongs at the end, with a
// default, or the rows shift. The frame counts from 1.
struct Shot {
  std::string name;
  std::string motion;
  int frame;
  std::string effect = "NONE";
  bool blood = false;
  int strikes = 1;
  int landed = 1;
};

struct Shots : UiFixture {
  Shots() {
    game.data = DataFolder(KV_DATA_DIR);
    LoadBackingPicture(game, 1);
    // Gives the page a known flat colour, so that what the drawing leaves alone does not depend on
    // earlier contents.
    FillRect(game.platform.GFXPage, {0, 0, 640, 480}, Rgb(90, 60, 40), pen::kCopy);
  }
  // Saves presented frame `frame` (1 and up) of whatever runs next.
  void SaveFrame(const std::string& name, int frame) {
    // Copied into the mutable hook, which keeps counting in its own copy from one presented frame
    // to the next. With frame 5, four presents go by and the fifth is saved; a new call to
    // SaveFrame starts again at 0.
    int seen = 0;
    device.SetFrameHook([this, name, frame, seen](HeadlessBackend&) mutable {
      if (++seen == frame) SavePng(device.LastFrame(), ShotPath(name));
    });
  }
};

TEST(AnimationShots, AFrameFromTheMiddleOfEveryMotion) {
  // The first two rows play the same lunge and differ in the frame kept, 5 against 19, to show an
  // early and a late moment of it.
  const std::vector<Shot> shots = {
      {"lunge_3claw", "HOR", 5, "3CLAW", true, 2, 3},
      {"lunge_3claw_last_strike_blood", "HOR", 19, "3CLAW", true, 2, 3},
      {"lunge_web_shot", "VERT", 5, "WEB"},
      {"lunge_spit", "DIAG", 6, "Spit1"},
      {"backandforth", "BACKANDFORTH", 5},
      {"hitdirt", "HITDIRT", 6, "1CLAWREV", true},
      {"thrash", "THRASH", 9},
      {"vanish", "VANISH", 3},
      {"withdraw_left", "WITHDRAW_LEFT", 8},
      {"fall", "FALL", 4},
      {"recharge", "RECHARGE", 3},
      {"flash", "FLASH", 1},
      {"thunderbolt", "THUNDERBOLT", 3},
      {"zap", "ZAP", 3},
      {"thunderstorm", "THUNDERSTORM", 7},
      {"blast", "BLAST", 7},
      {"flames", "FLAMES", 16},
      {"stars", "STARS", 16},
      {"forcefield", "FORCEFIELD", 16},
      {"pulse", "PULSE", 5},
      {"fireball", "FIREBALL", 5},
      {"spine", "SPINE", 5},
      {"detonate_flames", "DETONATE", 2},
      {"detonate_flash", "DETONATE", 8},
  };
  // Used for the SPINE row alone, whose attacker must come from a breed rated in this skill; the
  // other rows attack with breed 1.
  const int spine_breed = FirstBreedWithSkill(51);
  // All the arenas side by side, four to a row, for a first look.
  constexpr int kColumns = 4;
  // Rounds up so that a part-filled row gets its space: 24 shots give 27 / 4 = 6 rows, and a 25th
  // would give 7.
  const int rows = (static_cast<int>(shots.size()) + kColumns - 1) / kColumns;
  Surface sheet(kColumns * 324, rows * 173, Rgb(0, 0, 0));
  int placed = 0;
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.name);
    // A new fixture per shot keeps the page and the hook of the shot before out of this picture.
    Shots f;
    KibbixRecord attacker = MakeFighter("Rex", shot.motion == "SPINE" ? spine_breed : 1);
    KibbixRecord target = MakeFighter("Spot", 2);
    TurnRecord r;
    r.AttackerMotion = shot.motion;
    r.TargetEffect = shot.effect;
    r.CausesBleeding = shot.blood ? kTrue : kFalse;
    r.Strikes = static_cast<std::int16_t>(shot.strikes);
    r.StrikesLanded = static_cast<std::int16_t>(shot.landed);
    r.StrikesTried = 1;
    r.TargetShakes = kFalse;
    // The hook has to be in place before the animation runs, because it counts frames as they are
    // presented.
    f.SaveFrame(shot.name, shot.frame);
    PlayMoveAnimation(f.game, r, attacker, target, false, 1);
    // Reads the picture back from disk, so the pixel check looks at the saved file and not at the
    // live page.
    const Surface frame = LoadPicture(ShotPath(shot.name));
    EXPECT_EQ(frame.Pixel(10, 49), kPanelBorder);  // the arena's frame
    // Fills the sheet row by row: with placed at 5 the column is 1 and the row 1, so the arena cut
    // from (8, 48) lands at (324, 173).
    Blit(sheet, {placed % kColumns * 324, placed / kColumns * 173, 324, 173}, frame, {8, 48},
         rop::kSrcCopy);
    ++placed;
  }
  SavePng(sheet, ShotPath("contact_sheet"));
}

TEST(AnimationShots, TheTargetSlidingIn) {
  Shots f;
  MatchArena arena;
  arena.Choose(1);
  arena.Spot().Breed = 2;
  TurnRecord r;
  // No attack motion is wanted here, as the picture is meant to show the staging that StageAction
  // presents.
  r.AttackerMotion = "NONE";
  f.SaveFrame("target_sliding_in", 8);
  StageAction(f.game, arena.context, r, arena.Rex(), arena.Spot());
  const Surface frame = LoadPicture(ShotPath("target_sliding_in"));
  EXPECT_EQ(frame.Pixel(10, 49), kPanelBorder);
}

}  // namespace
}  // namespace kv::testing
