// Frames of the front end's text at the sizes the menus and the intro draw
// it, saved under the build folder's test-output to be looked at: "(EMPTY)",
// "Updates (On)" and the intro's "(ENTER)" must read as they are written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/picture_file.h"
#include "platform/virtual_keys.h"
#include "shell/front_end_fixture.h"
#include "shell/intro_story.h"
#include "shell/main_menu.h"

namespace kv::testing {
namespace {

void Save(const Surface& frame, const std::string& name) {
  const std::filesystem::path out = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "shell" / name;
  std::filesystem::create_directories(out.parent_path());
  SavePng(frame, out.string());
}

TEST(FrontEndScreens, TheCareerSlotsAndTheExtrasAreSavedToLookAt) {
  for (const bool extras : {false, true}) {
    SCOPED_TRACE(extras);
    FrontEndFixture f;
    f.WriteCareers({"", "Cora"});
    f.Load();
    Player player(f.device);
    player.When(
        "the main menu", [&] { return f.MainMenuShowing(); },
        [&] {
          if (extras) {
            player.Keys({vk::kDown, vk::kEnter});
          } else {
            player.Keys({vk::kEnter});
          }
        });
    const std::string first_entry = extras ? "Credits" : "(EMPTY)";
    const int entries = extras ? 4 : 5;
    int frames_shown = 0;
    player.When(
        "the menu settled",
        [&] { return f.TitleMenuShowing(first_entry, entries) && ++frames_shown == 30; },
        [&] {
          Save(f.device.LastFrame(), extras ? "extras_menu.png" : "career_slots.png");
          QuitNow(f);
        });
    EXPECT_THROW(ShowMainMenu(f.game, f.front), QuitRequested);
    ASSERT_TRUE(player.Finished()) << player.Waiting();
    if (extras) {
      EXPECT_EQ(f.game.ui.Menu.MenuText[3], "Updates (On)");
    }
  }
}

TEST(FrontEndScreens, TheIntroPromptIsSavedToLookAt) {
  FrontEndFixture f;
  f.WriteText("str/Ed.dat", "[1]\nThe story begins here.\n[14]\n");
  f.Load();
  // The prompt blinks under the narration once all of it is shown.
  auto prompt_ink = [&] {
    int ink = 0;
    for (int y = 340; y <= 352; ++y)
      for (int x = 250; x <= 390; ++x) {
        const Colour c = f.device.LastFrame().Pixel(x, y);
        ink += (c & 0xFF) > 100 && ((c >> 8) & 0xFF) < 40;  // the font's dark red
      }
    return ink;
  };
  Player player(f.device);
  player.When(
      "the prompt", [&] { return prompt_ink() > 20; },
      [&] {
        Save(f.device.LastFrame(), "intro_prompt.png");
        player.ClickUntil("the end", [] { return false; });
      });
  PlayIntroStory(f.game, f.front);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(KV_TEST_OUTPUT_DIR) / "shell" /
                                      "intro_prompt.png"));
}

}  // namespace
}  // namespace kv::testing
