#include "platform/sdl/sdl_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>

#include "platform/display_mode.h"
#include "platform/frame_pacing.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_key_map.h"
#include "platform/virtual_keys.h"

namespace kv {
namespace {

TEST(SdlKeyMapTest, KeysGetTheirClassicCodes) {
  constexpr std::int32_t kScancodeKey = 1 << 30;  // keys without a character
  struct Case {
    std::int32_t keycode;
    int vk;
  };
  const Case cases[] = {
      {'\r', 13},
      {27, 27},
      {' ', 32},
      {'\b', 8},
      {'\t', 9},
      {'a', 65},
      {'z', 90},
      {'0', 48},
      {'9', 57},
      {';', 186},
      {'=', 187},
      {',', 188},
      {'-', 189},
      {'.', 190},
      {'/', 191},
      {'`', 192},
      {'[', 219},
      {'\\', 220},
      {']', 221},
      {'\'', 222},
      {127, 46},                 // Delete
      {kScancodeKey | 58, 112},  // F1
      {kScancodeKey | 69, 123},  // F12
      {kScancodeKey | 82, 38},   // Up
      {kScancodeKey | 79, 39},   // Right
      {kScancodeKey | 75, 33},   // Page Up
      {kScancodeKey | 74, 36},   // Home
      {kScancodeKey | 73, 45},   // Insert
      {kScancodeKey | 225, 16},  // left Shift
      {kScancodeKey | 224, 17},  // left Ctrl
      {kScancodeKey | 230, 18},  // right Alt
      {kScancodeKey | 98, 96},   // keypad 0
      {kScancodeKey | 97, 105},  // keypad 9
      {kScancodeKey | 87, 107},  // keypad +
      {kScancodeKey | 88, 13},   // keypad Enter
      {kScancodeKey | 57, 20},   // Caps Lock
      {kScancodeKey | 300, 0},   // unknown
  };
  for (const Case& c : cases) EXPECT_EQ(VirtualKeyFromSdlKeycode(c.keycode), c.vk) << c.keycode;
}

// The real window device under SDL's dummy video driver, driven by an input
// script file the way a run of the game without a display is.
TEST(SdlBackendTest, InputScriptDrivesTheWindowDeviceWithoutADisplay) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  const auto script = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "platform" / "quit.script";
  std::filesystem::create_directories(script.parent_path());
  std::ofstream(script) << "after frame 2: char 'k'\n"
                           "after frame 3: key 27\n"
                           "after frame 5: quit\n";
  SdlBackendOptions options;
  options.input_script_path = script.string();
  Platform p(MakeSdlBackend(options));
  InitDirectX(p);
  SetDisplayMode(p, 640, 480);
  InitTimer(p);
  EXPECT_EQ(p.DisplayWidth, 640);

  int frames = 0;
  int escape_frame = 0;
  StartFrame(p);
  try {
    for (; frames < 100; ++frames) {
      EndFrame(p, 0.005f);
      if (p.Input.LastKey == vk::kEscape && escape_frame == 0) escape_frame = frames + 1;
    }
  } catch (const QuitRequested&) {
  }
  EXPECT_EQ(frames, 4) << "the quit arrives in the wait after frame 5";
  EXPECT_EQ(escape_frame, 3);
  EXPECT_EQ(p.Input.LastKeyChar, 'k');
  EXPECT_EQ(p.Input.TypedAhead, std::deque<std::int32_t>{27}) << "the Escape character waits";
  ShutdownDirectX(p);
}

}  // namespace
}  // namespace kv
