// A menu that opens straight after words (a character's, a question's, the
// menu before it) takes no key a hurried player pressed for them: only once
// it has been on screen for its first frames.

#include <filesystem>
#include <functional>
#include <string>

#include "match_fixture.h"
#include "ui/unseen_menu_input.h"
#include "util/atomic_file.h"

namespace kv::testing {
namespace {

// Enter on every frame (Left first at a question, for YES), on into the
// first `hurried` frames of the menu it hurries through (the `menu`-th to
// open), there as a click on the first entry when `click`; every other menu
// it waits to see, then leaves by its last entry (Up wraps round to it).
struct HurriedPlayer {
  int menu = 1;
  int hurried = 0;
  bool click = false;
};

struct HurriedFixture : MatchFixture {
  explicit HurriedFixture(const HurriedPlayer& player) {
    LetKeysHurry();
    device.SetFrameHook(
        [this, player, shown = 0, nth = 0, answer = 0, asked = false](HeadlessBackend&) mutable {
          InputState& in = game.platform.Input;
          if (ListMenuEntries(in) > 0) {
            // A menu shows its first frame with all of its unseen ones to come.
            if (game.ui.MenuFramesUnseen == kUnseenMenuFrames) {
              ++nth;
              shown = 0;
              answer = 0;
            }
            ++shown;
            if (nth == player.menu && shown <= player.hurried) {
              if (player.click)
                in.HotRegions[1].Clicked = true;
              else
                in.LastKey = vk::kEnter;
            } else if (shown > kUnseenMenuFrames && answer < 2) {
              in.LastKey = answer++ == 0 ? vk::kUp : vk::kEnter;
            }
            return;
          }
          const bool question = kv::YesNoShowing(in);
          in.LastKey = question && !asked ? vk::kLeft : vk::kEnter;
          asked = question;
        });
  }
  void TalkAs(const std::string& file) {
    const auto bytes = ReadWholeFile(std::filesystem::path(KV_DATA_DIR) / "esc" / "npc" / file);
    Talk(std::string(bytes.begin(), bytes.end()));
  }
  // The answer the menu with the title gave, "" when none showed.
  std::string Answered(const std::string& title) const {
    for (const std::string& line : Lines("MENU " + title + ":"))
      return line.substr(line.rfind("-> ") + 3);
    return "";
  }
};

struct Opening {
  const char* name;
  HurriedPlayer player;
  std::function<void(HurriedFixture&)> play;
  // Whether the hurried key answered the menu (its first entry).
  std::function<bool(HurriedFixture&)> hurried_answer_taken;
};

void PitBet(HurriedFixture& f) {
  f.Script("msc/Pit.dat", "BETMATCH GENERAL,3,30,1,0,0,0,0,0,,4\r\n");
  f.Run("SCRIPT Pit");
}

const Opening kOpenings[] = {
    {"a talk's answers: Saffie Tallow's ship",
     {},
     [](HurriedFixture& f) {
       f.Breeder().Coins = 1100;
       f.TalkAs("351.dat");
     },
     [](HurriedFixture& f) { return f.Breeder().Coins == 700; }},
    {"a talk's answers clicked: Fen Oddny's cider",
     {.click = true},
     [](HurriedFixture& f) {
       f.Breeder().Coins = 100;
       f.TalkAs("302.dat");
     },
     [](HurriedFixture& f) { return f.Breeder().Coins == 97; }},
    {"the fielding menu after YES to a challenge",
     {},
     [](HurriedFixture& f) { f.Talk("SPEAK A match, then?\r\nFIGHT 0,1,0\r\n"); },
     [](HurriedFixture& f) { return f.matches == 1; }},
    {"the fielding menu after the marshal's words",
     {},
     [](HurriedFixture& f) {
       f.game.seams.run_tourney = [&f](Game&, const TourneyRequest&) {
         ++f.matches;
         return false;
       };
       f.Talk("SPEAK The Bronze tourney takes kibbix up to Prowess 20.\r\nTOURNEY 20,3,1\r\n");
     },
     [](HurriedFixture& f) { return f.matches == 1; }},
    {"BETMATCH's breeders after YES",
     {},
     PitBet,
     [](HurriedFixture& f) { return f.Answered("PLACE BET") == "1"; }},
    {"BETMATCH's amounts after the breeder",
     {.menu = 2},
     PitBet,
     [](HurriedFixture& f) { return f.Answered("BET AMOUNT") == "1"; }},
};

// Enter or a click in each of the menu's first kUnseenMenuFrames frames
// answers nothing, and the menu then takes the player's own answer; one
// frame more and the hurried key answers it.
TEST(HurriedMenus, AMenuAfterWordsTakesAKeyOnlyOnceSeen) {
  for (const Opening& opening : kOpenings) {
    for (const int hurried : {kUnseenMenuFrames, kUnseenMenuFrames + 1}) {
      SCOPED_TRACE(std::string(opening.name) + ", hurried frames " + std::to_string(hurried));
      HurriedPlayer player = opening.player;
      player.hurried = hurried;
      HurriedFixture f(player);
      f.Hand(2, 5, 10, "Tok");
      opening.play(f);
      EXPECT_EQ(opening.hurried_answer_taken(f), hurried > kUnseenMenuFrames);
    }
  }
}

}  // namespace
}  // namespace kv::testing
