// The bracket screen: where the current match sits, the prompts, the pulse,
// the MATCH DETAILS text, and frames of a whole tourney saved for looking.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "breeds/breed_names.h"
#include "games/tourney_bracket.h"
#include "platform/picture_file.h"
#include "tourney_fixture.h"
#include "ui/draw_kit.h"

namespace kv::testing {
namespace {

TEST(TourneyBracket, TheCurrentBoxSitsInTheMiddleAndThePromptsMakeRoom) {
  struct Case {
    int round;
    int match;
    int box_x;  // the box's left edge before the scroll
    int prompt_x;
  };
  const Case cases[] = {{1, 1, 30, 10},   {1, 2, 180, 10},  {1, 3, 330, 10}, {1, 4, 480, 420},
                        {1, 5, 630, 420}, {1, 6, 780, 420}, {2, 1, 105, 10}, {2, 2, 405, 10},
                        {2, 3, 705, 420}, {3, 1, 405, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.round) + "-" + std::to_string(c.match));
    // The box's left edge on the screen. Match 1-1 needs a negative scroll, 30 - 260 = -230, while
    // 1-4 needs 480 - 260 = 220.
    const int x = c.box_x - BracketScrollFor(c.round, c.match);
    EXPECT_GE(x, 260);
    // With a box 120 pixels wide, the two bounds leave 260 as the only allowed value: 260 pixels
    // free on either side of a 640-pixel screen.
    EXPECT_LE(x + 120, 380);
    EXPECT_EQ(BracketPromptX(c.round, c.match), c.prompt_x);
  }
}

// From every match's centred view the arrows bring each box of every round
// wholly onto the 640-pixel screen, and stop at the bracket's ends.
TEST(TourneyBracket, TheArrowsBringEveryBoxOnScreen) {
  struct Box {
    int left;  // before the scroll
    const char* name;
  };
  std::vector<Box> boxes;
  for (int m = 1; m <= 6; ++m) boxes.push_back({30 + 150 * (m - 1), "a first-round box"});
  for (int k = 1; k <= 3; ++k) boxes.push_back({105 + 300 * (k - 1), "a second-round box"});
  boxes.push_back({405, "the final"});
  const std::pair<int, int> matches[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5},
                                         {1, 6}, {2, 1}, {2, 2}, {2, 3}, {3, 1}};
  for (const auto& [round, match] : matches) {
    SCOPED_TRACE(std::to_string(round) + "-" + std::to_string(match));
    TourneyState state;
    state.CurrentRound = round;
    state.CurrentMatch = match;
    BracketView view;
    // Gathers every scroll reached, starting with the centred view. A box needs to be whole in
    // just one of them, not in all at once.
    std::set<int> scrolls = {BracketScrollWithPan(round, match, view.Pan)};
    // Left to the end, then right across the whole bracket; the last run starts where the previous
    // one stopped and must end as well.
    for (const int direction : {-1, 1, 1}) {
      int steps = 0;
      while (PanBracket(view, state, direction)) {
        scrolls.insert(BracketScrollWithPan(round, match, view.Pan));
        // Bounds the loop, so that a pan which never reports its end fails the test rather than
        // hanging it.
        ASSERT_LT(++steps, 10) << "the look stops at the bracket's end";
      }
    }
    for (const Box& b : boxes) {
      const bool seen = std::any_of(scrolls.begin(), scrolls.end(), [&](int scroll) {
        // Whole on screen means a left edge from 0 to 520. From 1-1's centre, scroll -230, the box
        // at 330 lands on 560 and ends at 680, so it takes a pan to show it.
        return b.left - scroll >= 0 && b.left - scroll + 120 <= 640;
      });
      EXPECT_TRUE(seen) << b.name << " at " << b.left;
    }
  }
  // The next match starts centred: from round 1-2's centre nothing lies
  // further left, though the look at 1-1 had gone right.
  TourneyState state;
  state.CurrentRound = 1;
  state.CurrentMatch = 1;
  BracketView view;
  ASSERT_TRUE(PanBracket(view, state, 1));
  // Only the state changes here; nothing tells the view, so PanBracket itself has to notice the
  // new match and drop the old Pan. At 1-2's centre the scroll is 180 - 260 = -80, which already
  // shows the first box at 110.
  state.CurrentMatch = 2;
  EXPECT_FALSE(PanBracket(view, state, -1));
  EXPECT_EQ(view.Pan, 0);
}

TEST(TourneyBracket, ThePulseRunsACycleOf62Frames) {
  BracketView view;
  std::vector<int> seen;
  // In steps of 5 the pulse takes 31 frames from 255 down to 100 and 31 back up, 62 in all. The
  // value 255 is seen once, so the top is not held for a second frame.
  for (int frame = 0; frame < 62; ++frame) {
    StepPulse(view);
    seen.push_back(view.HighlightPulse);
  }
  EXPECT_EQ(seen.front(), 250);
  EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 100);
  EXPECT_EQ(seen.back(), 255) << "back at the top after 62 frames";
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 255), 1);
  StepPulse(view);
  EXPECT_EQ(view.HighlightPulse, 250);
}

TEST(TourneyBracket, TheLineupNamesTheBreedsAsThePlayerKnowsThem) {
  TourneyFixture f;  // the player knows breeds 4, 5 and 9
  TourneyState s;
  // The seats hold entrant numbers from index 1 on. Entrant 1 is the player, whom the text leaves
  // out, and -1 is an empty seat.
  s.Round1Seats[1] = {0, 2, 1, 3};
  ViduzirRecord& bea = s.TourneyEntrants[2];
  bea.Name = "Bea";
  // Breeds 7 and 8 are both unknown to the player. They read alike but differ, so the second gets
  // "an" and not "another".
  bea.Kibbix[1] = PreparedKibbix(7, "x", 12);
  bea.Kibbix[2] = PreparedKibbix(8, "y", 9);
  ViduzirRecord& cal = s.TourneyEntrants[3];
  cal.Name = "Cal";
  cal.Kibbix[1] = PreparedKibbix(4, "x", 20);
  cal.Kibbix[2] = PreparedKibbix(4, "y", 21);
  // Taken from the game's own naming, so the expected text does not depend on how breed 4 is
  // called.
  const std::string beastie = DisplayBreedName(4, false, false, &f.Breeder());
  EXPECT_EQ(MatchLineupText(f.game, s),
            "{BOLD:TRUE}Bea{BOLD:FALSE} is fielding an {BOLD:TRUE}UNKNOWN KIBBIX{BOLD:FALSE} with "
            "a prowess rating of {BOLD:TRUE}12{BOLD:FALSE}, and an {BOLD:TRUE}UNKNOWN "
            "KIBBIX{BOLD:FALSE} with a prowess rating of {BOLD:TRUE}9{BOLD:FALSE}.\r\r"
            "{BOLD:TRUE}Cal{BOLD:FALSE} is fielding a {BOLD:TRUE}" +
                beastie +
                "{BOLD:FALSE} with a prowess rating of {BOLD:TRUE}20{BOLD:FALSE}, and another "
                "{BOLD:TRUE}" +
                beastie + "{BOLD:FALSE} with a prowess rating of {BOLD:TRUE}21{BOLD:FALSE}.");
  cal.Kibbix[2].Omega = kTrue;
  // Bea's line has ", and an", so this piece of text can only come from Cal's.
  EXPECT_NE(MatchLineupText(f.game, s).find(", and a {BOLD:TRUE}"), std::string::npos)
      << "an Omega of the same breed is not another";
  cal.Kibbix[2] = {};
  s.Round1Seats[1] = {0, 1, 3, -1};
  EXPECT_EQ(MatchLineupText(f.game, s),
            "{BOLD:TRUE}Cal{BOLD:FALSE} is fielding a {BOLD:TRUE}" + beastie +
                "{BOLD:FALSE} with a prowess rating of {BOLD:TRUE}20{BOLD:FALSE}.");
  s.Round1Seats[1] = {0, 1, -1, -1};
  EXPECT_EQ(MatchLineupText(f.game, s), "");
}

// A whole tourney from the bracket, with frames saved: the loading bar,
// each round, MATCH DETAILS, a free pass and "(Uncontested)".
TEST(TourneyBracket, AWholeTourneyIsDrawn) {
  TourneyFixture f;
  LoadGraphic(f.game.platform.Screens, f.game.data, "gmdat\\pxl\\scr\\Game.dat");
  int others = 0;
  f.hurt = [&](const TourneyFixture::Fought& fight, int winner) {
    if (fight.slots.front() == 1) return;
    // The increment comes first, so the second comparison sees the new count. The winners of the
    // second and third matches without the player can no longer move, which leaves later matches
    // with a side unable to fight.
    if (++others == 2 || others == 3) Cripple(BreederInSlot(f.game.model, winner));
  };
  // The lineup, closed; three looks to the right along round one.
  f.keys = {vk::kSpace, vk::kEnter, vk::kRight, vk::kRight, vk::kRight};
  std::set<std::string> saved;
  // Keeps only the first frame for each name, since the conditions below can hold for many frames;
  // the set also gives the count checked at the end.
  auto save = [&](const std::string& name) {
    if (!saved.insert(name).second) return;
    std::filesystem::create_directories(KV_TEST_OUTPUT_DIR);
    SavePng(f.game.platform.GFXPage, std::string(KV_TEST_OUTPUT_DIR) + "/" + name + ".png");
  };
  // Takes the fixture's hook out so that the new one can wrap it. That hook presses the keys, so
  // it must still run on each frame.
  HeadlessBackend::FrameHook hook = f.device.SetFrameHook(nullptr);
  f.device.SetFrameHook([&](HeadlessBackend& d) {
    const auto& lines = f.game.transcript.lines;
    const std::string last = lines.empty() ? "" : lines.back();
    // The pixel in column 300 of row 285, on a page 640 pixels wide.
    const Colour in_bar = f.game.platform.GFXPage.Pixels()[285 * 640 + 300];
    if (in_bar != 0 && in_bar != Rgb(252, 240, 180) && f.fought.empty()) save("tourney_loading");
    if (last == "SOUND gmdat\\sfx\\msc\\speak.dat") save("tourney_match_details");
    if (last.rfind("MESSAGE Round 2 is cancelled", 0) == 0) save("tourney_cancelled");
    if (last == "MUSIC gmdat\\thm\\60.dat" && f.fought.empty()) save("tourney_round_one");
    const bool bracket = f.game.platform.GFXPage.Pixels()[0] != 0;
    // Six fights means that round one is over. Frames whose latest transcript line is a message
    // are passed over, to catch the bracket itself.
    if (f.fought.size() == 6 && bracket && last.rfind("MESSAGE", 0) != 0) save("tourney_round_two");
    if (f.fought.size() == 7 && bracket && last.rfind("MESSAGE", 0) != 0) save("tourney_final");
    if (last == "MESSAGE You win the match!") save("tourney_won_match");
    const std::string move = "SOUND gmdat\\sfx\\mnu\\move.dat";
    if (last == move && f.fought.empty() && std::count(lines.begin(), lines.end(), move) == 4)
      save("tourney_round_one_looked_right");
    // Runs after the saving, so each picture is taken before the next key is set.
    hook(d);
  });
  EXPECT_TRUE(f.Play(60));
  // One for each name above, so every one of those moments must have come up during the tourney.
  EXPECT_EQ(saved.size(), 8u);
}

}  // namespace
}  // namespace kv::testing
