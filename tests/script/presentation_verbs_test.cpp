/*
 * Runs single script lines against the game held by ScriptFixture and checks what they leave
 * behind: the transcript, the back buffer, the frames presented, the music setting and the buffers
 * marked as used. Signs, speech and messages must present frames while they wait for a key,
 * whereas SHOWKIB and PERSIST draw in the back buffer and present none. SHOWKIB takes a buffer for
 * the old screen; PERSIST puts that screen back and frees the buffer, so their order matters. The
 * saved pictures are not compared with anything.
 */
#include <filesystem>

#include "platform/picture_file.h"
#include "script/presentation_verbs.h"
#include "script_fixture.h"
#include "ui/screen_stack.h"

namespace kv::testing {
namespace {

// What the verb left in the back buffer, for people to look at.
void SaveBackBuffer(ScriptFixture& f, const std::string& name) {
  const std::string folder = std::string(KV_TEST_OUTPUT_DIR) + "/script_verbs";
  std::filesystem::create_directories(folder);
  SavePng(f.game.platform.GFXPage, folder + "/" + name);
}

// The colour changes with both x and y, so a screen put back a pixel off, or only in part, would
// not equal the copy taken before. Pixel (5, 5), for example, is (35, 15, 10).
void PaintPattern(Surface& screen) {
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x)
      screen.SetPixel(x, y, Rgb((x * 7) % 256, (y * 3) % 256, (x + y) % 256));
}

int BuffersInUse(const ScriptFixture& f) {
  int n = 0;
  for (const Surface& page : f.game.ui.PersistPage) n += page.tag == kInUse;
  return n;
}

TEST(SignVerbs, ShowTheirPanelsAndWaitForAKey) {
  struct Case {
    const char* line;
    const char* transcript;
    const char* shot;
  };
  // The case below keeps only the pointer from c_str(), so this string has to outlive the loop.
  const std::string long_text =
      "SIGN The notice board of the inn is crowded with papers. " +
      std::string(
          "A lamplighter has lost her lantern near the well; the smith wants a hand with his "
          "training dummy; the mayor needs a letter carried to Jasper before the week is out, and "
          "somebody has written underneath, in a much smaller hand, that the cellar is haunted.");
  for (const Case& c : {
           Case{"SIGN", "SIGN ", "sign_empty.png"},
           Case{"SIGN Welcome to the Lantern Inn, &PLAYERNAME&!",
                "SIGN Welcome to the Lantern Inn, Ada!", "sign_one_line.png"},
           Case{long_text.c_str(), nullptr, "sign_long.png"},
           Case{"SHOWITEMSIGN Net_Regular:A fine net, hardly used.",
                "ITEMSIGN Net_Regular (picture): A fine net, hardly used.", "itemsign_picture.png"},
           Case{"SHOWITEMSIGN Pebble:Just a pebble.", "ITEMSIGN Pebble: Just a pebble.",
                "itemsign_plain.png"},
           Case{"VOICE Mira;7:Mind the cellar stairs, &PLAYERNAME&.",
                "SPEECH Mira: Mind the cellar stairs, Ada.", "voice.png"},
           Case{"INFO The door is locked.", "MESSAGE The door is locked.", "info.png"},
       }) {
    SCOPED_TRACE(c.line);
    ScriptFixture f;
    const std::int64_t frames = f.device.FramesPresented();
    f.Run(c.line);
    EXPECT_GT(f.device.FramesPresented(), frames);  // shown until the key
    // A null transcript, as for the long sign, leaves only the frame count to check. Otherwise one
    // line must match in full, with &PLAYERNAME& already replaced by Ada.
    if (c.transcript != nullptr) {
      bool seen = false;
      for (const std::string& line : f.game.transcript.lines) seen |= line == c.transcript;
      EXPECT_TRUE(seen) << c.transcript;
    }
    SaveBackBuffer(f, c.shot);
  }
}

TEST(SignVerbs, MissingSeparatorsAreScriptErrors) {
  ScriptFixture f;
  for (const char* line : {"SHOWITEMSIGN Net_Regular", "VOICE Mira 7:hello", "VOICE Mira;7 hello",
                           "SHOWKIB 3", "SHOWKIB 0"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(ErrorOf([&] { f.Run(line); }).failure(), Failure::InvalidCall);
  }
}

TEST(ShowKib, PersistRestoresTheScreenPixelForPixelAndFreesTheBuffer) {
  ScriptFixture f;
  f.Breeder().Kibbix[1].Breed = 7;
  Surface& screen = f.game.platform.GFXPage;
  PaintPattern(screen);
  const std::vector<std::uint32_t> before = screen.Pixels();
  const std::int64_t frames = f.device.FramesPresented();
  f.Run("SHOWKIB 1");
  EXPECT_NE(screen.Pixels(), before);
  // Darkened away from the sprite: each pixel ANDed with (0, 0, 60).
  for (const auto& [x, y] : {std::pair{5, 5}, {600, 400}, {100, 300}}) {
    // The pixels are stored row by row, hence y * width + x. At (5, 5) the pattern's (35, 15, 10)
    // becomes (0, 0, 8), since 10 AND 60 is 8. Red is above zero at all three points, so the mask
    // must change each of them.
    const Colour was = before[static_cast<std::size_t>(y * screen.width() + x)];
    EXPECT_EQ(screen.Pixel(x, y), ApplyDrawMode(pen::kMask, was, Rgb(0, 0, 60)));
    EXPECT_NE(screen.Pixel(x, y), was);
  }
  EXPECT_EQ(BuffersInUse(f), 1);
  SaveBackBuffer(f, "showkib.png");
  f.Run("PERSIST");
  EXPECT_EQ(screen.Pixels(), before);
  EXPECT_EQ(BuffersInUse(f), 0);
  EXPECT_EQ(f.device.FramesPresented(), frames);  // neither shows anything
}

TEST(ShowKib, WithoutPersistHoldsNoMoreThanOneBuffer) {
  ScriptFixture f;
  f.Breeder().Kibbix[2].Breed = 7;
  PaintPattern(f.game.platform.GFXPage);
  // The upkeep's SHOWKIB at each chrysalis start comes without a PERSIST.
  for (int i = 0; i < 8; ++i) f.Run(i % 2 ? "SHOWKIB 2" : "SHOWBREED 12");
  // The loop starts with SHOWBREED 12 and ends with SHOWKIB 2: eight shows and no PERSIST. If each
  // kept a buffer of its own, the six would run out before the loop ended.
  EXPECT_EQ(BuffersInUse(f), 1);
  const std::vector<std::uint32_t> shown = f.game.platform.GFXPage.Pixels();
  f.Run("SHOWKIB 2");
  f.Run("PERSIST");
  EXPECT_EQ(f.game.platform.GFXPage.Pixels(), shown);  // the screen before the last SHOWKIB
  EXPECT_EQ(BuffersInUse(f), 0);
  // With the six taken by others, the verb is a script error.
  for (Surface& page : f.game.ui.PersistPage) page.tag = kInUse;
  EXPECT_EQ(ErrorOf([&] { f.Run("SHOWKIB 2"); }).failure(), Failure::OutOfRange);
}

TEST(MusicVerbs, PlayOnlyANewTrack) {
  ScriptFixture f;
  f.game.world.TownMusic = 7;
  f.Run("PLAYBGM 7");
  // SETBGM 8 changes TownMusic without playing, so the BGM 8 after it finds its track already
  // current and stays silent too. PLAYBGM 7 is then a change from 8 and plays once.
  f.Run("SETBGM 8");
  f.Run("BGM 8");
  EXPECT_TRUE(f.Lines("MUSIC ").empty());
  EXPECT_EQ(f.game.world.TownMusic, 8);
  f.Run("PLAYBGM 7");
  EXPECT_EQ(f.Lines("MUSIC "), (std::vector<std::string>{"gmdat\\thm\\7.dat"}));
  EXPECT_EQ(f.game.world.TownMusic, 7);
  f.Run("SOUND door");
  EXPECT_EQ(f.Lines("SOUND gmdat\\sfx\\msc\\door.dat").size(), 1u);
  EXPECT_EQ(ErrorOf([&] { f.Run("SOUND no_such_sound"); }).failure(), Failure::FileNotFound);
}

TEST(PresentationVerbs, PauseFlashStartSignAndRead) {
  ScriptFixture f;
  const double start = f.device.VirtualSeconds();
  // A key pressed before the pause must not survive it, so PAUSE has to clear this one.
  f.game.platform.Input.LastKey = vk::kEnter;
  f.Run("PAUSE 0.5");
  EXPECT_NEAR(f.device.VirtualSeconds() - start, 0.5, 0.06);
  EXPECT_EQ(f.game.platform.Input.LastKey, 0);

  f.Run("FLASH");
  EXPECT_EQ(f.device.LastFrame().Pixel(320, 240), Rgb(255, 255, 255));
  SaveBackBuffer(f, "flash.png");

  f.Run("STARTSIGN You smell fresh bread.");
  EXPECT_EQ(f.game.session.StartSignText, "You smell fresh bread.");

  std::string document;
  // Seventeen lines make two pages, of fifteen and two. Within a page each line end becomes a
  // single \r, and the break after the last line is dropped.
  for (int i = 1; i <= 17; ++i) document += "Line " + std::to_string(i) + "\r\n";
  f.WriteText("str/doc/Notice.dat", document);
  f.Run("READ Notice");
  const std::vector<std::string> pages = f.Lines("MESSAGE ");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1], "Line 16\rLine 17");
  EXPECT_EQ(ErrorOf([&] { f.Run("READ Missing"); }).failure(), Failure::FileNotFound);
}

}  // namespace
}  // namespace kv::testing
