#include <gtest/gtest.h>

#include "shell/front_end_fixture.h"
#include "shell/script_stand_ins.h"
#include "util/game_error.h"

namespace kv::testing {
namespace {

const std::string kSpeak = "gmdat\\sfx\\msc\\speak.dat";

TEST(SignStandIn, ShowsTheTextInTheSignPanelUntilEnterSpaceOrAClick) {
  for (const int key : {13, 32, 1}) {
    SCOPED_TRACE(key);
    FrontEndFixture f;
    f.game.platform.Input.CursorShown = true;
    f.device.Script().AddKey(2, 27);  // Escape does not end it
    if (key == 1)
      f.device.Script().AddClick(5, MouseButton::Left, 100, 100);
    else
      f.device.Script().AddKey(5, key);
    f.game.seams.run_script_command(f.game, "SIGN Start a new career in this slot?", 1, 1);
    EXPECT_EQ(f.device.FramesPresented(), 5);  // ends on the frame the key came
    EXPECT_EQ(f.SoundsOf(kSpeak), 2);
    EXPECT_EQ(f.device.LastFrame().Pixel(20, 380), Rgb(85, 0, 102));
    EXPECT_EQ(f.game.platform.Input.LastKey, 0);
    EXPECT_TRUE(f.device.PointerShown());  // as it was
  }
}

TEST(ScriptStandIn, FindsTheScriptFileAndRunsNothing) {
  FrontEndFixture f;
  EXPECT_NO_THROW(RunScriptCommandStandIn(f.game, "SCRIPT udt\\Update", 26, 22));
  try {
    RunScriptCommandStandIn(f.game, "SCRIPT twn\\Nowhere", 1, 1);
    ADD_FAILURE() << "a missing script ran";
  } catch (const GameError& error) {
    EXPECT_EQ(error.failure(), Failure::FileNotFound);
    EXPECT_NE(std::string(error.what()).find("gmdat\\esc\\twn\\Nowhere.dat"), std::string::npos);
  }
  RunScriptCommandStandIn(f.game, "GIVE COINS 10", 1, 1);  // other verbs wait for the interpreter
  EXPECT_EQ(f.device.FramesPresented(), 0);
}

// A new Game's seams are never empty: a script line is kept unrun and only
// "&NEWLINE&" is expanded. The shell's stand-ins replace those, but leave a
// seam another layer (or a test) has filled.
TEST(ScriptStandIn, InstallFillsOnlyTheSeamsANewGameStartsWith) {
  FrontEndFixture f;
  f.game.seams = GameSeams{};
  f.game.seams.run_script_command(f.game, "SIGN hello", 3, 4);
  EXPECT_EQ(f.game.world.UnrunScriptCommands,
            (std::vector<UnrunScriptCommand>{{"SIGN hello", 3, 4}}));
  EXPECT_EQ(f.game.seams.expand_text_tokens(f.game, "a&NEWLINE&&PLAYERNAME&"), "a\r&PLAYERNAME&");
  EXPECT_EQ(f.device.FramesPresented(), 0);

  std::vector<std::string> recorded;
  f.game.seams.run_script_command = [&](Game&, const std::string& line, int, int) {
    recorded.push_back(line);
  };
  InstallScriptStandIns(f.game);
  f.game.seams.run_script_command(f.game, "SIGN kept", 1, 1);
  EXPECT_EQ(recorded, std::vector<std::string>{"SIGN kept"});
  EXPECT_EQ(f.device.FramesPresented(), 0);
  // The other seam got the shell's stand-in: the breeder's placeholders go.
  EXPECT_EQ(f.game.seams.expand_text_tokens(f.game, "&HEORSHE&").find('&'), std::string::npos);
}

TEST(TextTokensStandIn, NamesTheBreederInPlay) {
  FrontEndFixture f;
  f.game.model.Careers[2].Name = "Bo Bubble";
  f.game.model.Careers[2].Portrait = 2;
  f.game.model.Careers[3].Name = "Cora";
  f.game.model.Careers[3].Portrait = 1;
  struct Case {
    int slot;
    const char* text;
    const char* shown;
  };
  for (const Case c : {
           Case{2, "Hello, &PLAYERNAME&! &PLAYERNAME&?", "Hello, Bo Bubble! Bo Bubble?"},
           Case{2, "&HEORSHE& lost &HERORHIS& net", "he lost his net"},
           Case{3, "&HEORSHE& lost &HERORHIS& net&NEWLINE&", "she lost her net\r"},
           Case{3, "&UNKNOWN& stays", "&UNKNOWN& stays"},
       }) {
    f.game.model.CurrentSlot = static_cast<std::int16_t>(c.slot);
    EXPECT_EQ(ExpandTextTokensStandIn(f.game, c.text), c.shown) << c.text;
  }
  // A name that is itself a placeholder ends all the same.
  f.game.model.Careers[2].Name = "&PLAYERNAME&";
  f.game.model.CurrentSlot = 2;
  EXPECT_EQ(ExpandTextTokensStandIn(f.game, "&PLAYERNAME&"), "&PLAYERNAME&");
}

}  // namespace
}  // namespace kv::testing
