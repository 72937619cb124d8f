// The breed page: the lineage totals of its ratings, its scrolling and the
// keys that leave it.

#include "screens/breed_page.h"

#include <gtest/gtest.h>

#include "breeds/breed_lookup.h"
#include "breeds/breed_names.h"
#include "platform/virtual_keys.h"
#include "screens/own_data_folder.h"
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

// Page Down held on descriptions of 6, 7 and 20 lines in a data folder of
// the test's own. The page measures the file's lines, each ended by a CR,
// with "{WIDTH:9}" after the last: a line of its own, so a file of 5 short
// lines makes a description of 6. The scroll position, read from the height
// of the region above the thumb (RoundEven of the pixels a position times
// the position), rises by 4 a frame to the largest, which a 20-line
// description reaches in four frames (4, 8, 12, 14); 6 lines have no scroll
// bar at all.
TEST(ShowBreedPage, HeldPageDownStepsFourAFrameToTheLastPosition) {
  struct Case {
    int file_lines;
    std::vector<int> heights;  // of region 1 in the frames after the first
  };
  // 20 lines: the thumb Int(175 / 455 x 169) = 65, 104 / 14 pixels a
  // position; 7 lines: the thumb 151, 18 pixels a position.
  for (const Case& c : {Case{5, {}}, Case{6, {18}}, Case{19, {30, 59, 89, 104}}}) {
    ScreensFixture f;
    testing::OwnDataFolder folder;
    std::string text;
    for (int i = 1; i <= c.file_lines; ++i) text += "Line " + std::to_string(i) + "\r\n";
    folder.Write("str/kib/7.dat", text);
    f.game.data = folder.Data();
    std::vector<int> heights;
    bool bar_seen = false;
    f.device.SetFrameHook([&](HeadlessBackend&) {
      const InputState& in = f.game.platform.Input;
      bar_seen = bar_seen || in.HotRegions[2].Enabled;
      if (in.HotRegions[1].Enabled) heights.push_back(in.HotRegions[1].H);
    });
    f.Script().Add(f.Frames() + 1, {.kind = InputEvent::Kind::KeyHold, .key = vk::kPageDown});
    f.Script().Add(f.Frames() + 8, {.kind = InputEvent::Kind::KeyRelease, .key = vk::kPageDown});
    f.Key(9, vk::kEscape);
    ShowBreedPage(f.game, 7);
    EXPECT_EQ(bar_seen, c.file_lines > 5) << c.file_lines;
    if (c.heights.empty()) {
      EXPECT_TRUE(heights.empty()) << c.file_lines;
      continue;
    }
    ASSERT_GE(heights.size(), c.heights.size()) << c.file_lines;
    EXPECT_EQ(std::vector<int>(heights.begin(), heights.begin() + std::ssize(c.heights)), c.heights)
        << c.file_lines;
    for (std::size_t i = c.heights.size(); i < heights.size(); ++i)
      EXPECT_EQ(heights[i], c.heights.back()) << c.file_lines << ": the last position holds";
  }
}

}  // namespace
}  // namespace kv
