// The skill details panel: its texts, its figures, its keys and its scroll
// bar, and the screen it leaves behind.

#include "screens/skill_details.h"

#include <gtest/gtest.h>

#include "model/moves/move_description.h"
#include "model/rules/body_part_words.h"
#include "model/rules/levelling.h"
#include "platform/virtual_keys.h"
#include "screens/screens_fixture.h"
#include "screens/text_tables.h"
#include "ui/screen_stack.h"
#include "ui/widget_sound.h"
#include "util/game_error.h"
#include "util/temp_folder.h"

namespace kv {
namespace {

using testing::ScreensFixture;

// The virtual key codes of the function keys are consecutive, so F6 lies five after F1.
constexpr int kF6 = vk::kF1 + 5;

// A LUPI (bites with its tooth and body, rated 5) holding BITE in slot 2.
KibbixRecord Biter(int skill, const std::string& talents) {
  KibbixRecord k = testing::PreparedKibbix(7, "Biter", 10);
  // The training of 12 is the progress figure the tests below look for, both on the move's own
  // line and on that of a talent still in training.
  k.Moves[2] = {.Name = "BITE",
                .Skill = static_cast<std::int16_t>(skill),
                .Training = 12,
                .Talents = talents};
  return k;
}

// Looks a body part type up by its noun, so that the tests need not fix its number. It returns 0
// when none of the types 1 to 50 matches, which callers must check before indexing with it.
int TypeNamed(const char* noun) {
  for (int t = 1; t <= 50; ++t)
    if (BodyPartName(t, true) == noun) return t;
  return 0;
}

TEST(SkillDetailsPanel, FiguresFollowTheLineCounts) {
  struct Case {
    int detail, heading, height, top, max_offset, track;
    float per_line;
    int thumb;
  };
  // At most ten detail lines show at once. Twenty lines therefore scroll by up to 10, each takes
  // 192 / 20 = 9.6 pixels of the bar, and the thumb is ten of those, 96. Eleven lines give 174.5,
  // rounded to 175. In each case top plus height is 477, so a shorter panel starts lower and its
  // bottom edge stays put.
  for (const Case c :
       {Case{20, 1, 308, 169, 10, 198, 9.6f, 96}, Case{10, 1, 308, 169, 0, 198, 19.2f, 192},
        Case{11, 1, 308, 169, 1, 198, 192.0f / 11, 175},
        Case{3, 2, 188, 289, 0, 58, 52.0f / 3, 52}}) {
    const SkillDetailsPanel p = MeasureSkillDetailsPanel(c.detail, c.heading);
    EXPECT_EQ(p.height, c.height) << c.detail;
    EXPECT_EQ(p.top, c.top) << c.detail;
    EXPECT_EQ(p.max_offset, c.max_offset) << c.detail;
    EXPECT_EQ(p.track, c.track) << c.detail;
    EXPECT_FLOAT_EQ(p.per_line, c.per_line) << c.detail;
    EXPECT_EQ(p.thumb, c.thumb) << c.detail;
  }
  // The bar of 20 lines: regions from T = 169 + 57 + 20 = 246.
  ScrollBar bar = SkillDetailsScrollBar(MeasureSkillDetailsPanel(20, 1));
  InputState in;
  bar.SetRegions(in);
  // At offset 0 there is nothing above the thumb, so region 1 is off. The thumb's region starts at
  // the top of the bar, and region 3 follows it without a gap: 246 + 101 = 347.
  EXPECT_FALSE(in.HotRegions[1].Enabled);
  EXPECT_EQ(in.HotRegions[2].Y, 246);
  EXPECT_EQ(in.HotRegions[2].H, 101);
  EXPECT_EQ(in.HotRegions[3].Y, 347);
}

TEST(SkillDetailsTexts, SpeedAccuracyProficiencyAndTalentsInTheirOrder) {
  ScreensFixture f;
  const SkillDetailsTexts t = BuildSkillDetailsTexts(f.game.data, Biter(60, "|ACCURACY:40|"), 2);
  EXPECT_EQ(t.heading,
            "{BOLD:TRUE}Your kibbix " + MovePhrase(f.game.data, "BITE") + ".{BOLD:FALSE}");
  const std::string& d = t.detail;
  // Searching backwards from position 0 can match only at the start, so this checks that the
  // description opens the text.
  EXPECT_EQ(d.rfind(MoveDescription("BITE") + "\r\rAttack Speed:", 0), 0u) << d;
  EXPECT_NE(d.find("Attack Speed:{WIDTH:5} {WIDTH:10}{FONT:1}3{FONT:4}"), std::string::npos) << d;
  EXPECT_NE(d.find("\rAccuracy:{WIDTH:5} {WIDTH:10}{FONT:1}3.4{FONT:4}"), std::string::npos) << d;
  // An uninjured kibbix shows a single skill figure, without a second one after a slash. The
  // training goal comes from the levelling rule itself, so the test follows changes to that rule.
  EXPECT_NE(d.find("\r\rCurrent Skill: {FONT:1}60%{FONT:4}\rTraining: {FONT:1}12{FONT:4}/{FONT:1}" +
                   std::to_string(MoveXpNeeded(60, 1)) + "{FONT:4}"),
            std::string::npos)
      << d;
  EXPECT_EQ(d.find("reduced due to injury"), std::string::npos);
  // The talent's effective level follows the move's: 40 % of 60 % is 24 %.
  EXPECT_NE(
      d.find("{BOLD:TRUE}Accuracy{BOLD:FALSE} ({FONT:1}24%{FONT:4}/{FONT:1}40%{FONT:4}): " +
             TalentSummary(f.game.data, "ACCURACY") + " (training: {FONT:1}12{FONT:4}/{FONT:1}" +
             std::to_string(MoveXpNeeded(40, 2)) + "{FONT:4})"),
      std::string::npos)
      << d;
}

TEST(SkillDetailsTexts, ACompletedTalentShowsItsSummaryAndTheLastOneItsTraining) {
  ScreensFixture f;
  const std::string d =
      BuildSkillDetailsTexts(f.game.data, Biter(100, "|SPEED:100|ACCURACY:40|"), 2).detail;
  // A talent at 100 shows neither a level nor training, just its summary closed by a full stop.
  EXPECT_NE(
      d.find("\r\r{BOLD:TRUE}Speed{BOLD:FALSE}: " + TalentSummary(f.game.data, "SPEED") + ".\r\r"),
      std::string::npos)
      << d;
  // The move is at 100, so the effective level equals the talent's own 40 and is printed once
  // instead of as a pair. The second argument of MoveXpNeeded is 3 here and 2 for the lone talent
  // above: it grows with the talent's place in the list.
  EXPECT_NE(
      d.find("{BOLD:TRUE}Accuracy{BOLD:FALSE} ({FONT:1}40%{FONT:4}): " +
             TalentSummary(f.game.data, "ACCURACY") + " (training: {FONT:1}12{FONT:4}/{FONT:1}" +
             std::to_string(MoveXpNeeded(40, 3)) + "{FONT:4})"),
      std::string::npos)
      << d;
  // The brace in the search text keeps "Attack Speed:" from being taken for the talent's heading.
  EXPECT_LT(d.find("Speed{BOLD"), d.find("Accuracy{BOLD"));
  EXPECT_NE(d.find("{FONT:1}4{FONT:4}"), std::string::npos) << "speed 3 with SPEED at 100";
}

TEST(SkillDetailsTexts, TwentyFivePercentOfSpeedShowsAsDecimals) {
  ScreensFixture f;
  const std::string d = BuildSkillDetailsTexts(f.game.data, Biter(100, "|SPEED:25|"), 2).detail;
  // The talent adds its share of one point to the base speed of 3: 25 percent gives 3.25, where
  // 100 percent gives 4.
  EXPECT_NE(d.find("{FONT:1}3.25{FONT:4}"), std::string::npos) << d;
  // The search is case-sensitive: it rules out the move's own "Training:" line, while the
  // unfinished talent may still show its lower-case "training:".
  EXPECT_EQ(d.find("Training:"), std::string::npos) << "a slot at 100 % trains no more";
}

TEST(SkillDetailsTexts, AnInjuryLowersTheSkillAndSaysSoUnlessInTheChrysalis) {
  ScreensFixture f;
  KibbixRecord k = Biter(80, "");
  const int tooth = TypeNamed("tooth");
  // Without this stop, a missing noun would put the damage into entry 0 and the test would injure
  // the wrong part.
  ASSERT_GT(tooth, 0);
  k.BodyTable[tooth].Damage = 30;
  const std::string hurt = BuildSkillDetailsTexts(f.game.data, k, 2).detail;
  // The search starts at the percent sign, so the lowered figure itself is left open and only the
  // full 80 after the slash is fixed.
  EXPECT_NE(hurt.find("%{FONT:4}/{FONT:1}80%{FONT:4} (effectiveness with this skill is currently "
                      "reduced due to injury)"),
            std::string::npos)
      << hurt;
  // In the chrysalis the pair of figures stays and only the remark about the injury goes.
  k.Flags = "|CHRYSALIS:1|";
  const std::string chrysalis = BuildSkillDetailsTexts(f.game.data, k, 2).detail;
  EXPECT_NE(chrysalis.find("/{FONT:1}80%{FONT:4}"), std::string::npos) << chrysalis;
  EXPECT_EQ(chrysalis.find("due to injury"), std::string::npos);
}

TEST(SkillDetailsTexts, AMissingLineIsAnErrorNamingFileAndEntry) {
  testing::TempFolder temp;
  // Only BITE has a line, so asking for CLAW must fail. The entry for SPEED exists but lacks the
  // bar that a talent's line needs, which is an error too.
  temp.Write("gmdat/str/Moves.dat", "[BITE] bites\n");
  temp.Write("gmdat/str/Talents.dat", "[SPEED] no bar here\n");
  const DataFolder data(temp.path() / "gmdat");
  try {
    MovePhrase(data, "CLAW");
    FAIL();
  } catch (const GameError& e) {
    EXPECT_NE(std::string(e.what()).find("Moves.dat"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("CLAW"), std::string::npos);
  }
  EXPECT_THROW(TalentSummary(data, "SPEED"), GameError);
  // A line that is present still reads normally from the same folder, without its line end.
  EXPECT_EQ(MovePhrase(data, "BITE"), "bites");
}

TEST(ShowSkillDetails, F1ClosesItOnlyInAMatch) {
  for (const bool match : {false, true}) {
    ScreensFixture f;
    f.Kibbix() = Biter(60, "");
    f.Key(2, vk::kF1);
    f.Key(5, vk::kEscape);
    const std::int64_t start = f.Frames();
    ShowSkillDetails(f.game, {.slot = 1, .hand = 1, .move_slot = 2, .match_mode = match});
    // F1 arrives at frame 2 and Escape at frame 5, so the number of frames used tells which key
    // closed the panel: 2 in a match, 5 where F1 is ignored.
    EXPECT_EQ(f.Frames() - start, match ? 2 : 5) << (match ? "match" : "status screen");
    EXPECT_EQ(f.CountSounds(ui_sound::kSpeak), 1) << "speak on closing";
    // The closing key must be used up, or the screen underneath would react to it as well.
    EXPECT_EQ(f.game.platform.Input.LastKey, vk::kNone);
    EXPECT_EQ(FindFreePersistPage(f.game), 1);
  }
}

TEST(ShowSkillDetails, ScrollsALongTextAndComesBackFromTheGlossaryWhereItWas) {
  ScreensFixture f;
  // Five finished talents and one in training make the text longer than the ten lines that fit, so
  // there is something to scroll.
  f.Kibbix() = Biter(60, "|SPEED:100|ACCURACY:100|SEVERITY:100|FORCE:100|CARNAGE:100|FURY:40|");
  std::vector<std::string> glossary;
  f.game.seams.show_glossary = [&](Game&, const std::string& page, const std::string& title, bool) {
    glossary.push_back(page + "/" + title);
  };
  Surface& gfx = f.game.platform.GFXPage;
  FillRect(gfx, {0, 0, 640, 480}, Rgb(0, 80, 0), pen::kCopy);
  std::vector<int> thumb_tops;
  f.device.SetFrameHook(
      [&](HeadlessBackend&) { thumb_tops.push_back(f.game.platform.Input.HotRegions[2].Y); });
  f.Key(2, vk::kDown);
  f.Key(3, vk::Letter('S'));
  f.Key(5, kF6);
  f.Key(7, vk::kUp);
  f.Key(9, vk::kEnter);
  ShowSkillDetails(f.game, {.slot = 1, .hand = 1, .move_slot = 2});
  f.SaveFrame("skill_details_scrolled");
  // The hook writes to a local vector that is destroyed before the fixture, so it is taken off
  // once the screen has closed.
  f.device.SetFrameHook(nullptr);
  EXPECT_EQ(glossary, (std::vector<std::string>{"Move/Skill Details"}));
  // The thumb's places in turn: down two lines, kept over the glossary, up one.
  std::vector<int> places;
  // Many frames show the thumb at the same height; only changes are kept, which leaves one entry
  // for each move.
  for (const int y : thumb_tops)
    if (places.empty() || places.back() != y) places.push_back(y);
  // The four places are the start, one line down, two lines down and one line back up. A scroll
  // lost over the glossary would add a further place.
  ASSERT_EQ(places.size(), 4u);
  EXPECT_LT(places[0], places[1]);
  EXPECT_LT(places[1], places[2]);
  EXPECT_EQ(places[3], places[1]);
  // Not restored: the panel's last frame stays for the caller.
  EXPECT_NE(gfx.Pixel(320, 470), Rgb(0, 80, 0));
}

TEST(ShowSkillDetails, AShortTextShowsWithoutScrollingAndTheScreenComesBackWhenAsked) {
  ScreensFixture f;
  // At 100 with no talents there are no training lines, which keeps the text short.
  f.Kibbix() = Biter(100, "");
  Surface& gfx = f.game.platform.GFXPage;
  FillRect(gfx, {0, 0, 640, 480}, Rgb(0, 80, 0), pen::kCopy);
  // The glossary opened over it paints the whole screen.
  f.game.seams.show_glossary = [](Game& g, const std::string&, const std::string&, bool) {
    FillRect(g.platform.GFXPage, {0, 0, 640, 480}, Rgb(255, 0, 255), pen::kCopy);
  };
  f.Key(2, kF6);
  f.Key(4, vk::kSpace);
  ShowSkillDetails(f.game, {.slot = 1, .hand = 1, .move_slot = 2, .restore = true});
  f.SaveFrame("skill_details_short");
  // The glossary painted everything magenta, so green here means that the panel puts back the
  // background it found before it draws itself again.
  EXPECT_EQ(f.device.LastFrame().Pixel(320, 20), Rgb(0, 80, 0)) << "drawn over what it found";
  // Row 470 lies inside the panel, whose bottom is at 477. It is green again only because restore
  // was asked for; the test above finds it still covered.
  EXPECT_EQ(gfx.Pixel(320, 470), Rgb(0, 80, 0));
  // Even a panel with ten detail lines under a one-line heading starts at row 169, so row 120 must
  // still show the background.
  EXPECT_EQ(f.device.LastFrame().Pixel(20, 120), Rgb(0, 80, 0)) << "the panel stands low";
}

}  // namespace
}  // namespace kv
