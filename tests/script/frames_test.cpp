/*
 * Plays a script and then a haggle on the headless game and saves a picture of each prompt. A hook
 * looks at the frames as they are shown; a file name set beforehand arms one picture, and saving
 * it empties the name.
 */
#include <filesystem>

#include "platform/picture_file.h"
#include "script/haggle.h"
#include "script_fixture.h"

namespace kv::testing {
namespace {

// Saves the first frame on which the question, or a list menu, shows.
struct FrameSaver {
  explicit FrameSaver(ScriptFixture& fixture) : f(fixture) {
    std::filesystem::create_directories(KV_TEST_OUTPUT_DIR);
    // Taking the hook already set lets the new one call it last, once the frame has been checked
    // for a prompt.
    auto answer = f.device.SetFrameHook(nullptr);
    f.device.SetFrameHook([this, answer](HeadlessBackend& d) {
      if (this->f.YesNoShowing()) Save(question);
      if (this->f.Region(1).Enabled && this->f.Region(1).H == 14) Save(menu);
      answer(d);
    });
  }
  void Save(std::string& name) {
    if (name.empty()) return;
    SavePng(f.device.LastFrame(), std::string(KV_TEST_OUTPUT_DIR) + "/" + name);
    saved.push_back(name);
    name.clear();
  }
  ScriptFixture& f;
  std::string question;
  std::string menu;
  std::vector<std::string> saved;
};

TEST(ScriptFrames, ChooseDecideAndHagglingAsShown) {
  ScriptFixture f;
  FrameSaver saver(f);
  saver.question = "script_decide.png";
  saver.menu = "script_choose.png";
  f.Script("msc/Look.dat",
           "SIGN Will you help &PLAYERNAME& find the lost net?\r\nDECIDE 0/0\r\n"
           "CHOOSE The river;The hills;The old mill:0;0;0\r\n");
  f.Run("SCRIPT Look");
  f.Breeder().Flags = "|CAN_HAGGLE|";
  // The DECIDE picture emptied this name, so the haggle's question needs a new one.
  saver.question = "script_haggle.png";
  HaggleOverPrice(f.game, 120);
  EXPECT_EQ(saver.saved, (std::vector<std::string>{"script_decide.png", "script_choose.png",
                                                   "script_haggle.png"}));
}

}  // namespace
}  // namespace kv::testing
