/*
 * Plays scripted talks, bank and kennel visits and a bet on a MatchFixture, and saves pictures of
 * the panels and menus that come up. A ShotTaker puts its own frame hook in front of the
 * fixture's, so a frame is looked at before it is answered. File names and keys are queued first,
 * then the command runs, and the names saved are checked last.
 */
#include <filesystem>

#include "match_fixture.h"
#include "platform/picture_file.h"

namespace kv::testing {
namespace {

// Saves a frame of each question panel and each list menu as it first
// shows, in the order given, and of the number entry when its digits are in.
struct ShotTaker {
  // The hook keeps a pointer to this object, so a ShotTaker must stay where it was built and
  // outlive the run it watches.
  explicit ShotTaker(MatchFixture& fixture) : f(fixture) {
    std::filesystem::create_directories(KV_TEST_OUTPUT_DIR);
    // The hook that was in place is kept and called last in each frame, so a panel is saved before
    // an answer can close it.
    auto answer = f.device.SetFrameHook(nullptr);
    f.device.SetFrameHook([this, answer](HeadlessBackend& d) {
      const bool question = f.YesNoShowing();
      int entries_shown = 0;
      while (entries_shown < 20 && f.Region(entries_shown + 1).Enabled &&
             f.Region(entries_shown + 1).H == 14)
        ++entries_shown;
      if (question && !in_question) Take(questions);
      // One menu follows another without a frame between them.
      if (entries_shown > 0 && entries_shown != menu_entries) Take(menus);
      in_question = question;
      menu_entries = entries_shown;
      // One character goes in at a time, after the queued keys are used up and the previous
      // character has been taken. With "1234" and '\r' queued, the shot falls when only '\r' is
      // left: all four digits are in and the entry is still open.
      if (!typed.empty() && f.keys.empty() && f.game.platform.Input.LastKeyChar == 0) {
        if (typed.size() == 1) Take(entries);
        f.game.platform.Input.LastKeyChar = typed.front();
        typed.pop_front();
      }
      answer(d);
    });
  }
  void Take(std::deque<std::string>& names) {
    if (names.empty()) return;
    SavePng(f.device.LastFrame(), std::string(KV_TEST_OUTPUT_DIR) + "/" + names.front());
    saved.push_back(names.front());
    names.pop_front();
  }
  MatchFixture& f;
  std::deque<std::string> questions, menus, entries;
  std::deque<int> typed;
  bool in_question = false;
  int menu_entries = 0;
  std::vector<std::string> saved;
};

TEST(MatchFrames, PanelsMenusAndTheBankEntryAsShown) {
  {
    MatchFixture f;
    f.Character(7, "Old Tam", {{9, 25}});
    ShotTaker shots(f);
    shots.questions = {"match_panel_one.png"};
    f.Talk("FIGHT 10,1,0\r\n");
    MatchFixture g;
    ShotTaker two(g);
    two.questions = {"match_panel_two.png"};
    g.Talk("FIGHT -3,1,0\r\n");
    EXPECT_EQ(shots.saved.size() + two.saved.size(), 2u);
  }
  {
    MatchFixture f;
    f.Character(8, "Bess", {{9, 15}});
    f.Character(9, "Cal", {{4, 10}, {4, 12}});
    f.Character(10, "Dot", {{5, 22}, {9, 18}});
    ShotTaker shots(f);
    shots.questions = {"match_panel_four.png"};
    f.Talk("MATCH 20,1,0:8;9;10\r\n");
    ASSERT_EQ(f.Lines("MATCH DETAILS ").size(), 1u);
    // A search from position 0 backwards matches only at the start, so this pins the line count
    // and not the text after it.
    EXPECT_EQ(f.Lines("MATCH DETAILS ")[0].rfind("17 lines: ", 0), 0u)
        << f.Lines("MATCH DETAILS ")[0];
    EXPECT_EQ(shots.saved.size(), 1u);
  }
  {
    MatchFixture f;
    f.Breeder().Flags = "|BANK_BALANCE:2000|";
    f.Breeder().Coins = 12345;
    ShotTaker shots(f);
    shots.menus = {"bank_menu.png"};
    shots.entries = {"bank_entry.png"};
    shots.typed = {'1', '2', '3', '4', '\r'};
    f.keys = {vk::kEnter};
    f.Run("BANK");
    EXPECT_EQ(shots.saved, (std::vector<std::string>{"bank_menu.png", "bank_entry.png"}));
    EXPECT_EQ(f.Lines("MESSAGE "), (Lines{"You invest 1,234 Coins!"}));
  }
  {
    MatchFixture f;
    ShotTaker shots(f);
    shots.menus = {"kennel_menu.png"};
    // With Pip in hand and nothing deposited, the menu is Deposit, then Exit: Down and Enter leave
    // without a deposit.
    f.keys = {vk::kDown, vk::kEnter};
    f.Run("KENNELS");
    EXPECT_EQ(shots.saved.size(), 1u);
  }
  {
    MatchFixture f;
    ShotTaker shots(f);
    shots.menus = {"bet_place.png", "bet_amount.png"};
    f.game.dice.Force({3});
    f.keys = {0, vk::kLeft, vk::kEnter, vk::kEnter, vk::kEscape, vk::kEscape};
    f.Script("msc/Pit.dat", "BETMATCH GENERAL,3,30,1,0,0,0,0,0,,4\r\n");
    f.Run("SCRIPT Pit");
    EXPECT_EQ(shots.saved, (std::vector<std::string>{"bet_place.png", "bet_amount.png"}));
  }
}

}  // namespace
}  // namespace kv::testing
