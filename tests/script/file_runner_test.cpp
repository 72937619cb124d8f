/*
 * Tests how a script file is found and run line by line: nesting, skips, errors, and which verbs
 * depend on the folder the file is in. The fixture writes scripts into a data folder, runs a
 * command and records the effects as transcript lines, which the tests read back by their prefix.
 * The TALK tests put a character on the town grid as well and watch its sprite and the summed
 * prowess of its kibbix. The last one plays a whole conversation from the real data set with a
 * fixed list of keys.
 */
#include "script/file_runner.h"
#include "model/files/npc_file.h"
#include "model/rules/flag_strings.h"
#include "model/world_tables/map_grid.h"
#include "platform/virtual_keys.h"
#include "script_fixture.h"
#include "util/atomic_file.h"
#include "world/town_maps.h"

namespace kv::testing {
namespace {

// A backslash in the path decides: without one the file is taken from msc, with one the path is
// used as given below gmdat\esc.
TEST(ScriptFilePath, PutsMscBeforeAPathWithoutAFolder) {
  EXPECT_EQ(ScriptFilePath("JasperFail"), "gmdat\\esc\\msc\\JasperFail.dat");
  EXPECT_EQ(ScriptFilePath("twn\\ent\\World"), "gmdat\\esc\\twn\\ent\\World.dat");
}

TEST(FileRunner, RunsEveryLineAndHandsTheRestToTheCommandRunner) {
  for (const char* ending : {"\r\n", "\n"}) {
    SCOPED_TRACE(ending[0] == '\r' ? "CR LF" : "LF");
    ScriptFixture f;
    const std::string nl = ending;
    // Packs the edge cases into one file: spaces around a line, an empty line, a verb in small
    // letters, and a last line without an ending. "skip 1" must drop exactly "INFO skipped", which
    // leaves the marks one, two and last.
    f.Script("msc/Lines.dat", "INFO one" + nl + "   info  two  " + nl + nl + "skip 1" + nl +
                                  "INFO skipped" + nl + "REDRAW" + nl + "INFO last");
    f.Run("SCRIPT Lines", 7, 8);
    EXPECT_EQ(f.Marks(), (Marks{"one", "two", "last"}));
    // The cell 7,8 given to Run must come through the file unchanged to the command.
    EXPECT_EQ(f.Lines("REDRAW"), (std::vector<std::string>{" @7,8"}));
  }
}

TEST(FileRunner, GatesTalkAndItemVerbsAndNamesTheItem) {
  ScriptFixture f;
  // The same two lines stand in both files, so only the folder can make the difference: ITEMSIGN
  // works from an item's script, and SPEAK from neither.
  f.Script("itm/rmv/Rope.dat", "ITEMSIGN tied\r\nSPEAK hello\r\n");
  f.Script("msc/Plain.dat", "ITEMSIGN tied\r\nSPEAK hello\r\n");
  f.Run("SCRIPT itm\\rmv\\Rope");
  EXPECT_EQ(f.Lines("ITEMSIGN "), (std::vector<std::string>{"tied"}));
  EXPECT_TRUE(f.Lines("SPEECH ").empty());
  // Without this the ITEMSIGN of the first run would still be in the transcript and fail the
  // checks below.
  f.game.transcript.lines.clear();
  f.Run("SCRIPT Plain");  // both reach the command runner, which ignores them
  EXPECT_TRUE(f.Lines("ITEMSIGN ").empty());
  EXPECT_TRUE(f.Lines("SPEECH ").empty());
}

TEST(FileRunner, NestedFilesEndAlone) {
  ScriptFixture f;
  f.Script("msc/Outer.dat", "SCRIPT Inner\r\nINFO outer\r\n");
  // EXIT ends the inner file only; the outer one goes on with its next line, so "outer" is still
  // marked.
  f.Script("msc/Inner.dat", "INFO inner\r\nEXIT\r\nINFO never\r\n");
  f.Run("SCRIPT Outer");
  EXPECT_EQ(f.Marks(), (Marks{"inner", "outer"}));
}

TEST(FileRunner, ErrorsNameTheFileAndLine) {
  ScriptFixture f;
  // A script that calls itself must end in a script error, not exhaust the stack.
  f.Script("msc/Self.dat", "SCRIPT Self\r\n");
  f.Script("msc/Short.dat", "INFO a\r\nSKIP 2\r\nINFO b\r\n");
  f.Script("msc/NoComma.dat", "\r\nIF GOT_MAP 2\r\n");
  const GameError self = ErrorOf([&] { f.Run("SCRIPT Self"); });
  EXPECT_EQ(self.failure(), Failure::OutOfRange);
  EXPECT_NE(std::string(self.what()).find("gmdat\\esc\\msc\\Self.dat line 1"), std::string::npos);
  // The depth must fall back to 0 when an error unwinds the nested files, or later scripts would
  // start with part of the allowed depth used up.
  EXPECT_EQ(f.game.session.ScriptFileDepth, 0);
  const GameError past = ErrorOf([&] { f.Run("SCRIPT Short"); });
  EXPECT_EQ(past.failure(), Failure::ReadPastEnd);
  EXPECT_NE(std::string(past.what()).find("Short.dat line 2"), std::string::npos);
  EXPECT_EQ(ErrorOf([&] { f.Run("SCRIPT NoComma"); }).failure(), Failure::InvalidCall);
  EXPECT_EQ(ErrorOf([&] { f.Run("SCRIPT Missing"); }).failure(), Failure::FileNotFound);
  // A path that climbs out of the script folder is refused for its name, not reported as a missing
  // file.
  EXPECT_EQ(ErrorOf([&] { f.Run("SCRIPT ..\\sdf\\Career"); }).failure(), Failure::BadFileName);
  EXPECT_EQ(ErrorOf([&] { f.Run("TALK 51,1"); }).failure(), Failure::OutOfRange);
}

constexpr int kWalkable = 2;

// A character with id 7 on town cell (10, 12) with two kibbix.
struct TalkFixture : ScriptFixture {
  // The character needs three things that agree on id 7: the grid cell, its record file and its
  // script. The sprite layer is set by hand to the record's 3, as no map is loaded here.
  TalkFixture() {
    game.world.TownGrid.At(10, 12).Npc = 7;
    game.world.TownGrid.At(10, 12).Tile = kWalkable;
    NpcRecord npc;
    npc.Name = "Old Tam";
    npc.Sprite = 3;
    npc.Kibbix[1].Breed = 4;
    npc.Kibbix[1].Prowess = 11;
    npc.Kibbix[2].Breed = 5;
    npc.Kibbix[2].Prowess = 20;
    WriteFileAtomically(Gmdat() / "npc" / "7.dat", EncodeNpcFile(npc));
    game.world.NpcSpriteLayer[10][12] = 3;
    // The question shows frames, during which the sprite is seen.
    Script("npc/7.dat", "DECIDE 0\r\nINFO &ANTE1&\r\n");
    // Takes the fixture's own frame hook out and wraps it: the new hook notes the sprite, then
    // calls the old one, which still has to supply the answer to DECIDE. It captures this, so the
    // fixture must stay where it was built.
    auto answer = device.SetFrameHook(nullptr);
    device.SetFrameHook([this, answer](HeadlessBackend& d) {
      sprite_during = game.world.NpcSpriteLayer[10][12];
      answer(d);
    });
  }
  // Holds the sprite of the last frame shown; 0 would mean that no frame was seen.
  int sprite_during = 0;
};

TEST(Talk, TurnsThePartnerAndSumsItsLivingKibbix) {
  struct Case {
    const char* flags;
    int town_y;
    int prowess;
    int sprite_during;
  };
  // Living kibbix add up to 11 + 20 = 31. The flag DEAD_7_1, character 7 and kibbix 1, takes off
  // the 11, and both flags leave 0. The sprite turns from 3 to 4 only for the player at y 11,
  // above the character at y 12.
  for (const Case c :
       {Case{"", 11, 31, 4}, Case{"|DEAD_7_1|", 11, 20, 4}, Case{"|DEAD_7_1|DEAD_7_2|", 11, 0, 4},
        Case{"", 12, 31, 3}, Case{"", 13, 31, 3}}) {
    SCOPED_TRACE(c.flags + std::to_string(c.town_y));
    TalkFixture f;
    f.Breeder().Flags = c.flags;
    f.Breeder().TownY = static_cast<std::int16_t>(c.town_y);
    f.Run("TALK 10,12");
    EXPECT_EQ(f.game.session.NpcProwessSum, c.prowess);
    EXPECT_EQ(f.sprite_during, c.sprite_during);
    EXPECT_EQ(f.game.world.NpcSpriteLayer[10][12], 3);  // turned back at the end
    EXPECT_EQ(f.Lines("REDRAW").size(), 1u);
  }
}

TEST(Talk, ACellWithoutACharacterDoesNothing) {
  TalkFixture f;
  f.Run("TALK 11,12");
  EXPECT_TRUE(f.game.transcript.lines.empty());
}

// The data set's test town: the hedger's talk from its first line to its
// return, with a nested file, a CHOOSE, a DECIDE and a flag test.
TEST(Talk, TheHedgerOfBrindleTalksThroughTheRealInterpreter) {
  ScriptFixture f;
  LoadTownMap(f.game, "Brindle");
  f.Breeder().TownX = 25;
  f.Breeder().TownY = 21;
  // Drops what loading the town wrote, so the lists below hold the talk alone.
  f.game.transcript.lines.clear();
  // Each REDRAW shows a frame, which takes a key of its own (0: none).
  f.keys = {0, vk::kEnter, vk::kEnter, 0,         vk::kEnter,
            0, vk::kEnter, vk::kEnter, vk::kLeft, vk::kEnter};
  f.Run("TALK 25,20", 25, 21);
  EXPECT_EQ(
      f.Lines("SIGN "),
      (std::vector<std::string>{"Well met, Ada! I keep the hedges of Brindle.",
                                "First time in Brindle? Mind the tall grass.",
                                "They were planted by the first breeders of this valley.",
                                "Every spring the hedges are cut back by hand, one cell at a time.",
                                "Will you come back tomorrow?", "Good! I will be here.",
                                // No "hard bargain" line: the breeder cannot haggle.
                                "Safe travels, Ada."}));
  EXPECT_EQ(f.Lines("MENU "),
            (std::vector<std::string>{
                "CHOOSE: Ask about the hedges | Ask for a tip | Say goodbye -> 1"}));
  EXPECT_EQ(f.Lines("ASK "), (std::vector<std::string>{"YES"}));
  EXPECT_TRUE(HasFlag(f.Breeder().Flags, "MET_HEDGER"));
  EXPECT_EQ(f.game.world.NpcSpriteLayer[25][20], 5);
}

}  // namespace
}  // namespace kv::testing
