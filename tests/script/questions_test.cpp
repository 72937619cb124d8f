#include <deque>
#include <string>

#include "model/rules/flag_strings.h"
#include "platform/virtual_keys.h"
#include "verb_fixture.h"

namespace kv::testing {
namespace {

// A question is shown with its answers: the sign or speech that puts it does
// not wait for a key, so "Left, Enter" answers YES as the player sees it.
// A sign that asks nothing still waits for its key.
TEST(Questions, LeftThenEnterAnswersYesAsTheQuestionShows) {
  struct Case {
    const char* name;
    bool talk;
    const char* script;
    const char* flags;  // the breeder's flags before
    std::deque<int> keys;
  };
  const Case cases[] = {
      {"a sign before DECIDE",
       false,
       "SIGN A soft bed under the eaves. Sleep here?\r\nDECIDE 0/1\r\nFLAG SAID_YES\r\n",
       "",
       {vk::kLeft, vk::kEnter}},
      {"a telling sign waits, the asking one does not",
       false,
       "SIGN The ice creaks.\r\nSIGN Walk out onto it?\r\nDECIDE 0/1\r\nFLAG SAID_YES\r\n",
       "",
       {vk::kEnter, vk::kLeft, vk::kEnter}},
      {"a speech before DECIDE",
       true,
       "SPEAK Would you care to watch?\r\nDECIDE 0/1\r\nFLAG SAID_YES\r\n",
       "",
       {vk::kNone, vk::kLeft, vk::kEnter}},
      {"a question a verb asks: haggling",
       false,
       "CHARGE 30\r\nFLAG SAID_YES\r\n",
       "|CAN_HAGGLE|",
       {vk::kLeft, vk::kEnter}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TalkVerbFixture f;
    f.Breeder().Coins = 100;
    f.Breeder().Flags = c.flags;
    f.keys = c.keys;
    if (c.talk) {
      f.Talk(c.script);
    } else {
      f.Script("msc/Asks.dat", c.script);
      f.Run("SCRIPT Asks");
    }
    const Texts asked = f.Lines("ASK ");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), "YES");
    EXPECT_TRUE(HasFlag(f.Breeder().Flags, "SAID_YES")) << f.Breeder().Flags;
  }
}

}  // namespace
}  // namespace kv::testing
