#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/virtual_keys.h"
#include "ui/screen_stack.h"
#include "ui/text_layout.h"
#include "ui/text_widgets.h"
#include "ui/widget_sound.h"
#include "ui_fixture.h"

namespace kv {
namespace {

using testing::UiFixture;

int CountWriteSounds(const UiFixture& f) {
  int n = 0;
  for (const std::string& s : f.game.ui.SoundsPlayed) n += s.find("\\write") != std::string::npos;
  return n;
}

TEST(SpeechBoxTest, TypesTwoCharactersAFrame) {
  UiFixture f;
  f.Key(10, vk::kEnter);  // long after the 9 characters are out
  const auto before = f.Frames();
  ShowSpeechBox(f.game, "123456789", 2, 358, 635, 119);
  EXPECT_EQ(f.Frames() - before, 10);
  // 2, 4, 6, 8, 9 characters: a babble in each of the first five frames only.
  EXPECT_EQ(f.CountSounds(ui_sound::kSpeak), 5);
  EXPECT_EQ(f.Sounds().back(), ui_sound::kMove);
  EXPECT_EQ(f.game.platform.Input.LastKey, vk::kNone);
}

TEST(SpeechBoxTest, FirstEnterCompletesSecondCloses) {
  struct Case {
    const char* name;
    std::vector<int> keys;  // one a frame
    int frames;
  };
  const Case cases[] = {
      {"enter", {vk::kEnter, vk::kEnter}, 2},
      {"space and a click", {vk::kSpace, vk::kLeftClick}, 2},
      {"escape is ignored", {vk::kEscape, vk::kEnter, vk::kEnter}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture f;
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      if (c.keys[i] == 1)
        f.Click(static_cast<int>(i) + 1, 300, 300);
      else
        f.Key(static_cast<int>(i) + 1, c.keys[i]);
    }
    const auto before = f.Frames();
    ShowSpeechBox(f.game, "A rather long thing to say, typed slowly.", 2, 358, 635, 119);
    EXPECT_EQ(f.Frames() - before, c.frames);
    // One babble while typing, one when completed.
    EXPECT_EQ(f.CountSounds(ui_sound::kSpeak), c.frames);
  }
}

TEST(SpeechBoxTest, AWaitingEnterCompletesInsteadOfClosing) {
  UiFixture f;
  f.game.platform.Input.LastKey = vk::kEnter;
  f.Key(3, vk::kEnter);
  const auto before = f.Frames();
  ShowSpeechBox(f.game, "More than two characters", 2, 358, 635, 119);
  EXPECT_EQ(f.Frames() - before, 3);
}

TEST(SpeechBoxTest, ATagIsNeverShownHalfTyped) {
  // The first frame shows two characters: of "{BOLD:TRUE}Hi" that is only
  // the tag, so nothing is lit; of "xxHi" the two letters.
  for (const char* text : {"{BOLD:TRUE}Hi", "xxHi"}) {
    SCOPED_TRACE(text);
    HeadlessOptions one_frame;
    one_frame.max_frames = 1;
    UiFixture f(one_frame);
    EXPECT_THROW(ShowSpeechBox(f.game, text, 2, 358, 635, 119), HeadlessBudgetExceeded);
    const int lit = testing::CountOf(f.device.LastFrame(), 9, 368, 60, 377, testing::kWhite);
    EXPECT_EQ(lit > 0, text[0] == 'x');
  }
}

// A portrait sheet of two rows: portrait 1 is a red square on white, and its
// mask four cells to the right is white where the portrait is opaque and
// black where the box shows through.
Surface FixturePortraits() {
  Surface sheet(808, 202, testing::kWhite);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      const bool inside = x >= 20 && x < 80 && y >= 20 && y < 80;
      sheet.SetPixel(x, y, inside ? Rgb(200, 30, 30) : testing::kWhite);
      sheet.SetPixel(404 + x, y, inside ? testing::kWhite : 0);
    }
  return sheet;
}

TEST(SpeechBoxTest, DrawsPortraitAndNameTag) {
  UiFixture f;
  f.game.ui.NPCPortraits = FixturePortraits();
  Surface& page = f.game.platform.GFXPage;
  page.Reset(640, 480, 0);
  f.Key(1, vk::kEnter);
  f.Key(2, vk::kEnter);
  const int x = 2, y = 358;
  ShowSpeechBox(f.game, "Hello there.", x, y, 635, 119, {.speaker = " Bob ", .portrait = 1});
  // The portrait shows through its mask; the box shows around it.
  EXPECT_EQ(page.Pixel(x + 10 + 50, y + 10 + 50), Rgb(200, 30, 30));
  EXPECT_EQ(page.Pixel(x + 10 + 5, y + 10 + 5), Rgb(0, 51, 153));
  // The tag is as wide as the name as passed, spaces included: (5 + 5) x 10.
  EXPECT_EQ(page.Pixel(x + 4 + 100, y - 30 + 3), Rgb(170, 0, 0));
  EXPECT_EQ(page.Pixel(x + 4 + 102, y - 30 + 3), testing::kWhite);
}

TEST(SpeechBoxTest, APortraitMovesTheTextRightAndWrapsItEarlier) {
  UiFixture f;
  f.game.ui.NPCPortraits = FixturePortraits();
  Surface& page = f.game.platform.GFXPage;
  auto first_ink_column = [&](int portrait) {
    page.Reset(640, 480, 0);
    f.Key(1, vk::kEnter);
    f.Key(2, vk::kEnter);
    ShowSpeechBox(f.game, "Hello", 2, 300, 300, 100, {.portrait = portrait});
    // Inside the box, on the first line's rows: the first lit pixel.
    for (int x = 3; x < 300; ++x)
      if (testing::CountOf(page, x, 310, x, 319, testing::kWhite) > 0) return x;
    return -1;
  };
  EXPECT_EQ(first_ink_column(1) - first_ink_column(0), 110);
}

struct EntryCase {
  const char* name;
  TextEntryOptions options;
  int width;
  std::string typed;  // one character a frame, then Enter
  std::string result;
};

TEST(InputTextBoxTest, FiltersWhatIsTyped) {
  const EntryCase cases[] = {
      {"maximum 0 and width 240 take 21", {}, 240, std::string(25, 'a'), std::string(21, 'a')},
      {"a given maximum", {.max_length = 12}, 240, "abcdefghijklmnop", "abcdefghijkl"},
      {"letters refused", {.refuse_letters = true}, 240, "a1 b2\"&'", "12"},
      {"digits refused", {.allow_digits = false}, 240, "a1b2", "ab"},
      {"name characters", {}, 240, "O'Neil \"Jr\" & Co", "O'Neil \"Jr\" & Co"},
      {"punctuation refused", {}, 240, "a-b.c!d@{}|~", "abcd"},
      {"punctuation allowed", {.allow_punctuation = true}, 240, "a-b.c!d@{}", "a-b.c!d"},
      {"trimmed at both ends", {}, 240, "  ab  ", "ab"},
      {"backspace removes", {}, 240, "abc\b\bd", "ad"},
      {"initial text trimmed and kept", {.initial_text = "  Rex "}, 240, "y", "Rexy"},
      {"a place holder replaced by the first character",
       {.max_length = 14, .initial_text = "UNNAMED", .initial_holds_place = true},
       240,
       "Bluebell",
       "Bluebell"},
      {"a place holder cleared by backspace",
       {.initial_text = "UNNAMED", .initial_holds_place = true},
       240,
       "\bAl",
       "Al"},
      {"a place holder left by a refused character",
       {.initial_text = "UNNAMED", .initial_holds_place = true, .allow_digits = false},
       240,
       "1Bo",
       "Bo"},
      {"a place holder returned when nothing is typed",
       {.initial_text = "UNNAMED", .initial_holds_place = true},
       240,
       "",
       "UNNAMED"},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture f;
    f.Type(1, c.typed);
    f.Char(static_cast<int>(c.typed.size()) + 1, vk::kEnter);
    EXPECT_EQ(InputTextBox(f.game, "Name?", 200, 190, c.width, c.options), c.result);
    EXPECT_EQ(f.game.platform.Input.LastKey, vk::kNone);
    EXPECT_EQ(f.game.platform.Input.LastKeyChar, 0);
  }
}

TEST(InputTextBoxTest, BriskTypingLosesNothing) {
  UiFixture f;
  // Twelve characters 5 ms apart, several of them between two frames, then
  // Enter as briskly.
  const std::string typed = "Bo Bubblewix";
  for (char c : typed) f.Script().AddChar(f.Frames() + 1, c, 5);
  f.Script().AddChar(f.Frames() + 1, vk::kEnter, 5);
  EXPECT_EQ(InputTextBox(f.game, "Name?", 200, 190, 240, {}), typed);
  EXPECT_EQ(CountWriteSounds(f), 12);
}

TEST(InputTextBoxTest, SoundsOnlyForWhatChanges) {
  UiFixture f;
  f.Type(1, "\bab1\b");  // backspace on empty: silent; a, b: sound; 1 refused; backspace
  f.Char(6, vk::kEnter);
  EXPECT_EQ(InputTextBox(f.game, "Name?", 200, 190, 240, {.allow_digits = false}), "a");
  EXPECT_EQ(CountWriteSounds(f), 3);
}

TEST(InputTextBoxTest, EnterOnEmptyWaitsUnlessAllowed) {
  UiFixture f;
  f.Char(1, vk::kEnter);
  EXPECT_EQ(InputTextBox(f.game, "Name?", 200, 190, 240, {.allow_empty = true}), "");
  f.Char(1, vk::kEnter);
  f.Char(2, vk::kEnter);
  f.Char(3, 'x');
  f.Char(4, vk::kEnter);
  const auto before = f.Frames();
  EXPECT_EQ(InputTextBox(f.game, "Name?", 200, 190, 240), "x");
  EXPECT_EQ(f.Frames() - before, 4);
}

TEST(InputTextBoxTest, EscapeCancelsWhateverWasTyped) {
  for (int how = 0; how < 3; ++how) {
    SCOPED_TRACE(how);
    UiFixture f;
    f.Type(1, "abc");
    if (how == 0) f.Key(4, vk::kEscape);                 // the key: its character comes along
    if (how == 1) f.Char(4, 27);                         // the character alone
    if (how == 2) f.Click(4, 5, 5, MouseButton::Right);  // a right click
    EXPECT_EQ(InputTextBox(f.game, "Name?", 200, 190, 240), std::string(1, '\x1b'));
    EXPECT_EQ(f.Sounds().back(), ui_sound::kBack);
    EXPECT_EQ(f.game.platform.Input.LastKey, vk::kNone);
  }
}

// The ink of one band of rows across the panel, as a string of columns.
std::string InkRow(const Surface& s, int y, Colour ground) {
  std::string out;
  for (int x = 200; x <= 440; ++x) out += testing::CountNot(s, x, y, x, y + 9, ground) ? '#' : '.';
  return out;
}

TEST(InputTextBoxTest, GroupsDigitsOfANumberEntry) {
  UiFixture f;
  Surface& page = f.game.platform.GFXPage;
  f.Type(1, "12345");
  f.Char(6, vk::kEnter);
  const TextEntryOptions digits{
      .title = "INVEST", .max_length = 9, .refuse_letters = true, .group_digits = true};
  EXPECT_EQ(InputTextBox(f.game, "How many Coins?", 200, 190, 240, digits), "12345");
  // One prompt line: 15 + 35 + 30 high; the entry sits 19 above the bottom.
  const int row = 190 + 80 - 19;
  const Colour ground = Rgb(240, 240, 208);
  Surface expected(640, 480, ground);
  DrawTextCentred(f.game, ")12,345(", row, 200, 440,
                  {.glyph_op = rop::kSrcAnd, .target = &expected});
  EXPECT_EQ(InkRow(page, row, ground), InkRow(expected, row, ground));
  EXPECT_NE(InkRow(expected, row, ground).find('#'), std::string::npos);
}

TEST(InputTextBoxTest, PutsTheScreenBackWhenAsked) {
  for (bool restore : {false, true}) {
    UiFixture f;
    Surface& page = f.game.platform.GFXPage;
    page.Reset(640, 480, 0x405060);
    const Surface before = page;
    f.Type(1, "a");
    f.Char(2, vk::kEnter);
    InputTextBox(f.game, "Name?", 200, 190, 240, {.restore_screen = restore});
    EXPECT_EQ(testing::SamePixels(page, before), restore);
    EXPECT_EQ(FindFreePersistPage(f.game), 1);
  }
}

}  // namespace
}  // namespace kv
