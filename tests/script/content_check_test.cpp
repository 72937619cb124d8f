/*
 * Runs the content checker over the real data set and over small data folders built in a temporary
 * place, then compares its findings with exact texts. Most tests mix valid and faulty lines in one
 * script, so a rule that is too strict fails them just as a missing one does. Findings carry a
 * level: errors are compared as a whole ordered list, while notes are looked for separately. One
 * test also runs the command line tool and ties its exit status to the same checks made in
 * process.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "content_findings.h"
#include "model/files/map_files.h"
#include "script/content_check.h"
#include "script/content_rules.h"
#include "shell/character_creation.h"
#include "util/atomic_file.h"
#include "util/temp_folder.h"

namespace kv::testing {
namespace {

using Level = ContentFinding::Level;

TEST(ContentCheck, TheDataSetHasNoErrors) {
  // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
  // findings themselves.
  EXPECT_EQ(Errors(CheckScriptContent(DataFolder(KV_DATA_DIR))), std::vector<std::string>{});
}

TEST(ContentCheck, ReportsEachRule) {
  TempFolder temp;
  auto write = [&](const std::string& path, const std::string& text) {
    temp.Write("gmdat/" + path, text);
  };
  write("esc/msc/Good.dat", "IF GOT,1\r\nINFO x\r\nSCRIPT twn\\ent\\World\r\n");
  write("esc/twn/ent/World.dat", "CHOOSE a;b:0;1\r\nSKIP 1\r\nEXIT\r\n");
  write("esc/msc/Bad.dat",
        "IF GOT 2\r\nSKIP 9\r\nCHOOSE a;b\r\nSCRIPT Nowhere\r\nSPEAK hi\r\nITEMSIGN x\r\nWIBBLE\r\n"
        "CHOOSE " +
            std::string(20, ';') + ":0\r\nDECIDE 0/4\r\n");
  // These two files call each other, yet the loop is reported once, from the first file, with its
  // paths in lower case.
  write("esc/msc/Ping.dat", "SCRIPT Pong\r\n");
  write("esc/msc/Pong.dat", "SCRIPT Ping\r\n");
  write("esc/npc/3.dat", "SPEAK hello\r\n");
  TownCells town;
  town.At(1, 1).Text = "TALK 2,2";
  // Character 4 stands at (4, 5), not (4, 4), so this TALK finds nobody. The TALK above it names
  // character 3's cell and passes, although that character's own data file is missing.
  town.At(1, 2).Text = "TALK 4,4";
  town.At(2, 2).Npc = 3;
  town.At(4, 5).Npc = 4;
  town.At(1, 3).Text = "TRIGGER IF GOT,1";
  // A cell may start a script file with SCRIPT, while IF in the cell above is refused because it
  // needs a file's following lines to act on.
  town.At(1, 4).Text = "TRIGGER SCRIPT Good";
  temp.Write("gmdat/map/Test.dat", "");
  // The encoded map replaces the empty file just written, so the checker reads real cells.
  WriteFileAtomically(temp.path() / "gmdat/map/Test.dat", EncodeTownMap(town, 1, "Test"));

  const std::vector<ContentFinding> findings =
      CheckScriptContent(DataFolder(temp.path() / "gmdat"));
  const std::vector<std::string> expected = {
      "gmdat\\esc\\msc\\Bad.dat line 1: IF without \",\" in \"GOT 2\"",
      "gmdat\\esc\\msc\\Bad.dat line 2: SKIP skips 9 lines, past the end of its file",
      "gmdat\\esc\\msc\\Bad.dat line 3: CHOOSE without \":\" between its options and counts",
      "gmdat\\esc\\msc\\Bad.dat line 4: SCRIPT Nowhere: no file gmdat\\esc\\msc\\Nowhere.dat",
      "gmdat\\esc\\msc\\Bad.dat line 5: SPEAK acts only in a talk file",
      "gmdat\\esc\\msc\\Bad.dat line 6: ITEMSIGN acts only in an item's script",
      "gmdat\\esc\\msc\\Bad.dat line 8: CHOOSE with 21 options, more than 20",
      "gmdat\\esc\\msc\\Bad.dat line 9: DECIDE skips 4 lines, past the end of its file",
      "gmdat\\map\\Test.dat cell (1, 2): TALK 4,4 names a cell without a character",
      "gmdat\\map\\Test.dat cell (2, 2): character 3 has no gmdat\\npc\\3.dat",
      "gmdat\\map\\Test.dat cell (1, 3): IF acts only in script files, not in a cell text",
      "gmdat\\map\\Test.dat cell (4, 5): character 4 has no gmdat\\npc\\4.dat",
      "gmdat\\map\\Test.dat cell (4, 5): character 4 has no gmdat\\esc\\npc\\4.dat",
      "gmdat\\esc\\msc\\ping.dat: SCRIPT chain leads back to its own file: "
      "gmdat\\esc\\msc\\ping.dat -> gmdat\\esc\\msc\\pong.dat -> gmdat\\esc\\msc\\ping.dat",
  };
  EXPECT_EQ(Errors(findings), expected);
  EXPECT_TRUE(std::any_of(findings.begin(), findings.end(), [](const ContentFinding& f) {
    return f.level == Level::Note && f.what == "unknown verb WIBBLE does nothing";
  }));
}

TEST(ContentCheck, KnowsTheFilesAndCellsTheVerbsName) {
  TempFolder temp;
  // The first eight lines are valid and the other ten are faulty. SETBGM 0 and TOWN World pass
  // without a matching file, and the blank before the comma in STEPS does not keep Inn from being
  // found. Cell 50,50 is the last one inside the map, so 51 and 0 mark the two sides of the range.
  temp.Write("gmdat/esc/msc/Verbs.dat",
             "READ Notice\r\nSOUND door\r\nPLAYBGM 7\r\nSETBGM 0\r\nTOWN World\r\n"
             "STEPS Inn , 3,4\r\nCHANGE 50,50:3\r\nBULKCHANGE 5,5,1,1:3\r\n"
             "READ Missing\r\nSOUND hum\r\nBGM 9\r\nTOWN Nowhere\r\nUPDATE 51,2:3\r\n"
             "BULKUPDATEEFFECT 1,0,2,1:SIGN x\r\nUPDATENPC 3,3:8\r\nVOICE Mira:hi\r\n"
             "ADDITEMS Rope\r\nBOOST BRAVADO\r\n");
  temp.Write("gmdat/str/doc/Notice.dat", "x\r\n");
  temp.Write("gmdat/sfx/msc/door.dat", "");
  temp.Write("gmdat/thm/7.dat", "");
  temp.Write("gmdat/map/Inn.dat", "");
  WriteFileAtomically(temp.path() / "gmdat/map/Inn.dat", EncodeTownMap(TownCells{}, 1, "Inn"));
  const std::string at = "gmdat\\esc\\msc\\Verbs.dat line ";
  EXPECT_EQ(Errors(CheckScriptContent(DataFolder(temp.path() / "gmdat"))),
            (std::vector<std::string>{
                at + "9: READ Missing: no file gmdat\\str\\doc\\Missing.dat",
                at + "10: SOUND hum: no file gmdat\\sfx\\msc\\hum.dat",
                at + "11: BGM 9: no file gmdat\\thm\\9.dat",
                at + "12: TOWN Nowhere: no file gmdat\\map\\Nowhere.dat",
                at + "13: UPDATE 51,2:3: cell (51, 2) lies outside 1..50",
                at + "14: BULKUPDATEEFFECT 1,0,2,1:SIGN x: cell (1, 0) lies outside 1..50",
                at + "15: character 8 has no gmdat\\npc\\8.dat",
                at + "15: character 8 has no gmdat\\esc\\npc\\8.dat",
                at + "16: VOICE without \";\" between the speaker and the sprite in \"Mira:hi\"",
                at + "17: ADDITEMS without \",\" in \"Rope\"",
                at + "18: BOOST without \" \" in \"BRAVADO\"",
            }));
}

TEST(ContentCheck, KnowsTheShapesOfTheCareTradeAndRewardVerbs) {
  TempFolder temp;
  temp.Write("gmdat/str/trd/General.dat", "|NET_REGULAR|\r\n");
  // HEAL and IDENTIFY take their word in any case, but the target of ENHANCE must be in capitals,
  // so "player" is reported. Breed 4 has barding type 1 and breed 5 does not, which separates the
  // first two lines. Character 9's missing data file goes unreported, because no map cell places
  // that character.
  temp.Write("gmdat/esc/npc/9.dat",
             "ARMOUR 4,1,40\r\nARMOUR 5,1,40\r\nARMOUR 4\r\nHEAL injuries\r\nHEAL LIMBS\r\n"
             "ENHANCE PLAYER LUCK 2\r\nENHANCE PLAYER LUCK\r\nENHANCE KIBBIX WINGS\r\n"
             "ENHANCE player LUCK 1\r\n@ENHANCE KIBBIX\r\nSELL 2,100\r\nSELL 3,100\r\n"
             "BUYITEMS NET_REGULAR,net,nets\r\nBUY ANY,0,0,-1\r\nTRADE General\r\n"
             "BARTER Nowhere\r\nIDENTIFY new\r\nIDENTIFY\r\nIDENTIFY 2\r\n");
  const std::string at = "gmdat\\esc\\npc\\9.dat line ";
  const std::vector<std::string> expected = {
      at + "2: ARMOUR for barding type 1 that breed 5 does not have",
      at + "3: ARMOUR needs breed,type,rate in \"4\"",
      at + "5: HEAL of the unknown kind \"LIMBS\" does nothing",
      at + "7: ENHANCE PLAYER LUCK without its number",
      at + "8: ENHANCE KIBBIX WINGS does nothing",
      at + "9: ENHANCE with target \"player\" does nothing",
      at + "10: @ENHANCE without a blank after its target word",
      at + "12: SELL of kibbix 3 (1 or 2)",
      at + "13: BUYITEMS needs four fields in \"NET_REGULAR,net,nets\"",
      at + "16: BARTER: no trader list gmdat\\str\\trd\\Nowhere.dat",
      at + "19: IDENTIFY 2: only NEW (the kibbix just handed over) or nothing",
  };
  EXPECT_EQ(Errors(CheckScriptContent(DataFolder(temp.path() / "gmdat"))), expected);
}

TEST(ContentCheck, TheToolPrintsTheFindingsAndFailsOnAnError) {
  const std::string tool = KV_KIBBIX_INSPECT;
  // On the data set it fails exactly when the checks find an error.
  const ViduzirRecord career = NewCareerRecord("Check", 1);
  const DataFolder data(KV_DATA_DIR);
  const bool faults = !Errors(CheckScriptContent(data)).empty() ||
                      !Errors(CheckContentRules(data, {.items_from_start = career.InventoryList +
                                                                           career.FloatingItems}))
                           .empty();
  const int status =
      std::system((tool + " content-check --data " + KV_DATA_DIR + " > /dev/null").c_str());
  // The test holds whether or not the data set has errors; what it requires is that the tool and
  // the in-process checks agree.
  EXPECT_EQ(status != 0, faults);
  TempFolder temp;
  // A skip of 3 in a one-line file is a certain error, so here the tool must fail whatever state
  // the real data is in.
  temp.Write("gmdat/esc/msc/Bad.dat", "SKIP 3\r\n");
  EXPECT_NE(
      std::system(
          (tool + " content-check --data " + temp.path().string() + "/gmdat > /dev/null").c_str()),
      0);
  // An unknown option must also give a failing status, even though no content was checked.
  EXPECT_NE(std::system((tool + " content-check --wrong 2> /dev/null").c_str()), 0);
}

TEST(ContentCheck, TheMatchVerbsNameCharactersAndMoveListsThatExist) {
  TempFolder temp;
  temp.Write("gmdat/npc/5.dat", "");
  temp.Write("gmdat/str/rml/Claws.dat", "");
  temp.Write("gmdat/esc/msc/Pit.dat",
             "RANDOMMATCH claws,3,30,1,0,0,0,0,0,,2\r\nBETMATCH general,3,30,1,0,0,0,0,0,,2\r\n"
             "RANDOMMATCH Spikes,3,30,1,9,0,0,0,0,,2\r\nWATCH 5,0,0,8;1\r\n");
  // Character 5 has its data file, so only 6 and 7 are reported. FIGHT stands on the last line,
  // where even a skip of 2 has nothing left to pass over.
  temp.Write("gmdat/esc/npc/5.dat", "MATCH 0,1,0:5;6;0\r\nSHITHEAD 5,0,7:0\r\nFIGHT 0,1,2\r\n");
  EXPECT_EQ(Errors(CheckScriptContent(DataFolder(temp.path() / "gmdat"))),
            (std::vector<std::string>{
                "gmdat\\esc\\msc\\Pit.dat line 3: RANDOMMATCH names the move list SPIKES, "
                "which has no gmdat\\str\\rml\\SPIKES.dat",
                "gmdat\\esc\\msc\\Pit.dat line 3: RANDOMMATCH skips 9 lines, past the end of "
                "its file",
                "gmdat\\esc\\msc\\Pit.dat line 4: WATCH names character 8, which has no "
                "gmdat\\npc\\8.dat",
                "gmdat\\esc\\npc\\5.dat line 1: MATCH names character 6, which has no "
                "gmdat\\npc\\6.dat",
                "gmdat\\esc\\npc\\5.dat line 2: SHITHEAD names character 7, which has no "
                "gmdat\\npc\\7.dat",
                "gmdat\\esc\\npc\\5.dat line 3: FIGHT skips 2 lines, past the end of its "
                "file"}));
}

}  // namespace
}  // namespace kv::testing
