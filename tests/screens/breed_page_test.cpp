// The breed page: the lineage totals of its ratings, its scrolling and the
// keys that leave it.

#include "screens/breed_page.h"

#include <gtest/gtest.h>

#include "breeds/breed_lookup.h"
#include "breeds/breed_names.h"
#include "platform/virtual_keys.h"
#include "screens/screens_fixture.h"
#include "ui/widget_sound.h"

namespace kv {
namespace {

using testing::ScreensFixture;

int FirstOfStage(int stage) {
  for (int id = 1; id <= 261; ++id)
    if (BreedStage(id) == stage) return id;
  return 0;
}

TEST(BreedPage, AThirdInstarAddsItsLineageToFourRatings) {
  ScreensFixture f;
  const int id = FirstOfStage(3);
  ASSERT_GT(id, 0);
  const BreedPageRatings r = BreedRatings(f.game, id);
  const BreedDetails own = GetBreedDetails(id);
  int strength = 0;
  int endurance = 0;
  for (int i = id - 2; i <= id; ++i) {
    strength += GetBreedDetails(i).StrengthRating;
    endurance += GetBreedDetails(i).EnduranceRating;
  }
  EXPECT_EQ(r.stage, 3);
  EXPECT_EQ(r.strength, strength);
  EXPECT_EQ(r.endurance, endurance);
  EXPECT_EQ(r.agility, own.AgilityRating);
  EXPECT_EQ(r.stamina, own.StaminaRating);
  const BreedPageRatings first = BreedRatings(f.game, FirstOfStage(1));
  EXPECT_EQ(first.strength, GetBreedDetails(FirstOfStage(1)).StrengthRating);
}

TEST(ShowBreedPage, HeldKeysScrollAStepAFrameAndItsKeysLeave) {
  for (const int key : {vk::kEnter, vk::kSpace, vk::kEscape, vk::kF1 + 4, vk::Digit(5)}) {
    ScreensFixture f;
    const int id = FirstOfStage(3);
    f.Key(2, vk::Digit(8));  // not a leaving key
    f.Script().Add(f.Frames() + 3, {.kind = InputEvent::Kind::KeyHold, .key = vk::kPageDown});
    f.Script().Add(f.Frames() + 5, {.kind = InputEvent::Kind::KeyRelease, .key = vk::kPageDown});
    f.Key(7, key);
    int frame = 0;
    f.device.SetFrameHook([&](HeadlessBackend&) {
      ++frame;
      if (key == vk::kEnter && frame == 1) f.SaveFrame("breed_page_instar3");
      if (key == vk::kEnter && frame == 6) f.SaveFrame("breed_page_scrolled");
    });
    ShowBreedPage(f.game, id);
    EXPECT_EQ(frame, 7) << key;
    EXPECT_EQ(f.CountSounds(ui_sound::kMove), 2);
    EXPECT_EQ(f.game.platform.Input.LastKey, vk::kNone);
  }
}

}  // namespace
}  // namespace kv
