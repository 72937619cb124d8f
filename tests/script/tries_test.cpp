#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "util/atomic_file.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadWholeText(const fs::path& file) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(file);
  return std::string(bytes.begin(), bytes.end());
}

// Runs a committed try as its one command would, on this build, into a
// folder of test output; returns that folder.
fs::path RunTry(const std::string& name) {
  const fs::path out = fs::path(KV_TEST_OUTPUT_DIR) / "tries" / name;
  const fs::path log = out.string() + ".log";
  fs::create_directories(out.parent_path());
  const std::string command = "sh " + (fs::path(KV_TRIES_DIR) / (name + ".sh")).string() + " " +
                              KV_BUILD_DIR + " " + out.string() + " > " + log.string() + " 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << command << "\n"
      << (fs::exists(log) ? ReadWholeText(log) : "");
  return out;
}

struct Expected {
  const char* file;
  const char* text;
};

void ExpectTexts(const fs::path& out, const std::vector<Expected>& expected) {
  for (const Expected& e : expected) {
    const fs::path file = out / e.file;
    ASSERT_TRUE(fs::exists(file)) << file;
    const std::string text = ReadWholeText(file);
    EXPECT_NE(text.find(e.text), std::string::npos) << e.file << ": " << e.text << "\n" << text;
  }
}

// The window closed while the first sale's "You bought" shows: the career
// is saved as it was before the sale, and continued, the opening still
// finishes (the sale, the match, the map, out onto the world map).
TEST(Tries, AWindowClosedDuringTheFirstSaleStillLetsTheOpeningFinish) {
  const fs::path out = RunTry("close_in_sale");
  const std::string closed = ReadWholeText(out / "career_after_close.txt");
  EXPECT_NE(closed.find("  Coins: 100\n"), std::string::npos) << closed;
  EXPECT_EQ(closed.find("BOUGHT_FIRST_KIBBIX"), std::string::npos) << closed;
  EXPECT_EQ(closed.find("Pipkin"), std::string::npos) << closed;
  EXPECT_TRUE(fs::exists(out / "close" / "bought.png"));
  EXPECT_TRUE(fs::exists(out / "continue" / "world.png"));
  ExpectTexts(out, {
                       {"career_after_continue.txt", "Name: \"Pipkin\""},
                       {"career_after_continue.txt", "BOUGHT_FIRST_KIBBIX|BEAT_206|GOT_MAP_1|"},
                       {"career_after_continue.txt", "MapName: \"World\""},
                   });
}

// The lines of a careers file, as kibbix-inspect prints it, that a match
// changes: the breeder's and the kibbix' match marks, coins, the record,
// the flags, the Endurance and each body part's damage.
std::string MatchedLines(const std::string& printed) {
  std::string out;
  std::size_t at = 0;
  while (at < printed.size()) {
    const std::size_t end = printed.find('\n', at);
    const std::string line = printed.substr(at, end - at);
    for (const char* field :
         {"InMatch:", "Coins:", "Victories:", "Defeats:", "Flags:", "Endurance:", "Damage"})
      if (line.find(field) != std::string::npos) {
        out += line + "\n";
        break;
      }
    at = end == std::string::npos ? printed.size() : end + 1;
  }
  return out;
}

// The window closed mid-match and on the victory screen of a fellow
// breeder's match on the world map: the careers file holds what the
// autosave on leaving Jasper committed, before the match, and the career
// goes on from there.
TEST(Tries, AWindowClosedDuringAMatchOnTheWorldMapLeavesTheCareerAsCommitted) {
  const fs::path out = RunTry("close_in_match");
  // Closed on the world map, walking to the match: saved as the map loop
  // has the career, which the match must leave as it was.
  const std::string before = ReadWholeText(out / "career_after_on_world.txt");
  EXPECT_EQ(before.find("InMatch: -1"), std::string::npos);
  for (const char* close : {"mid_match", "victory"}) {
    SCOPED_TRACE(close);
    const std::string after = ReadWholeText(out / ("career_after_" + std::string(close) + ".txt"));
    EXPECT_EQ(MatchedLines(after), MatchedLines(before));
    EXPECT_NE(after.find("MapName: \"World\""), std::string::npos) << after;
    const fs::path run = out / close;
    EXPECT_TRUE(
        fs::exists(run / (std::string(close) == "victory" ? "victory.png" : "command_menu.png")));
    const fs::path continued = out / ("continue_" + std::string(close));
    EXPECT_TRUE(fs::exists(continued / "world.png"));
    EXPECT_EQ(
        MatchedLines(ReadWholeText(out / ("career_after_continue_" + std::string(close) + ".txt"))),
        MatchedLines(before));
  }
}

TEST(Tries, ANewCareerMeetsTheHedgerOfBrindle) {
  const fs::path out = RunTry("brindle_talk");
  for (const char* shot :
       {"new_career_sign.png", "new_career_question.png", "intro_edward.png", "talk/0001.png"})
    EXPECT_TRUE(fs::exists(out / shot)) << shot;
  ExpectTexts(out, {
                       {"place.txt", "+ TownY: 21"},
                       {"talk.txt", "SIGN Well met, Thistlewaite! I keep the hedges of Brindle."},
                       {"talk.txt",
                        "MENU CHOOSE: Ask about the hedges | Ask for a tip | Say "
                        "goodbye -> 1"},
                       {"talk.txt", "LINE gmdat\\esc\\msc\\BrindleLore.dat:2 EXIT"},
                       {"talk.txt", "ASK YES"},
                       {"talk.txt", "SIGN Safe travels, Thistlewaite."},
                       {"talk.txt", "flag added: MET_HEDGER"},
                   });
}

TEST(Tries, TheLanternInnsCellsInTurn) {
  const fs::path out = RunTry("lantern_inn");
  EXPECT_TRUE(fs::exists(out / "new_career_sign.png"));
  ExpectTexts(out,
              {
                  {"2.txt", "town cell (32, 23): tile "},  // the door opens
                  {"3.txt", "+ MapName: \"INNBACKROOM\""},
                  {"4.txt", "NewTaskNotice raised"},
                  {"4.txt", "flag added: LOST_LANTERN"},
                  {"5.txt", "town cell (24, 24): tile "},  // the hatch
                  {"6.txt", "+ MapName: \"INN\""},
                  {"7.txt", "town cell (30, 23): tile "},  // the lever
                  {"9.txt", "SEAM run_script_command READ InnNotice"},
                  {"11.txt", "SIGN Bram wipes a mug."},
                  {"13.txt", "SPEECH Innkeeper Bram: Welcome to the Lantern Inn, Thistlewaite!"},
                  {"14.txt", "ITEMSIGN Net_Regular (picture): "},
              });
  for (const char* frame : {"2/0001.png", "5/0002.png", "7/0001.png", "9/0001.png"})
    EXPECT_TRUE(fs::exists(out / frame)) << frame;
}

TEST(Tries, TheCreatureAndBreederScreensInTheRealGame) {
  const fs::path out = RunTry("creature_screens");
  for (const char* shot :
       {"world/status.png", "world/options.png", "world/practised.png", "world/rename.png",
        "world/status_breed_page.png", "world/profile.png", "world/browser.png",
        "world/profile_by_key.png", "world/browser_by_key.png", "rollo/teach_ram_chooser.png",
        "rollo/ram_learned.png", "orla/select_kibbix.png", "orla/identify_page.png",
        "orla/browser_two_breeds.png", "orla/browser_page.png", "orla/status_page.png"})
    EXPECT_TRUE(fs::exists(out / shot)) << shot;
  // The new name, POUNCE's point of practice (Training 5 after the match),
  // RAM from Rollo for 20 of the 27 Coins, the hatchling's breed from Orla.
  ExpectTexts(out, {{"career.txt", "    Name: \"Pippa\""},
                    {"career.txt", "Move 1: \"POUNCE\", Skill 41, Training 6,"},
                    {"career.txt", "Move 3: \"RAM\", Skill "},
                    {"career.txt", "  Coins: 7\n"},
                    {"career.txt", "KnownBreeds: \"|4|127|\""},
                    {"steps.txt", "MESSAGE The egg hatches a tiny UNKNOWN KIBBIX!"}});
}

TEST(Tries, TheRealGameShowsAnItemSign) {
  const fs::path out = RunTry("item_sign");
  for (const char* shot : {"kennel_club.png", "item_sign.png", "main_menu.png"})
    EXPECT_TRUE(fs::exists(out / shot)) << shot;
  ExpectTexts(
      out, {{"career.txt", "|KIBBIXTREAT|KIBBIXTREAT|"}, {"career.txt", "LOST_PROPERTY_TREATS"}});
}

TEST(Tries, TheRealGameShowsTheInventory) {
  const fs::path out = RunTry("inventory");
  for (const char* shot :
       {"club/inventory_icons.png", "club/inventory_moved.png", "club/item_menu.png",
        "club/map_document.png", "club/discard_message.png", "club/closed.png",
        "world/world_inventory.png", "world/profile_inventory.png"})
    EXPECT_TRUE(fs::exists(out / shot)) << shot;
  ExpectTexts(out, {{"career.txt", "InventoryList: \"|KIBBIXTREAT|WORLDMAP1|CAMPINGEQUIPMENT|\""},
                    {"career.txt", "NET_REGULAR|\""},
                    {"items.txt", "1 KIBBIXTREAT x1"}});
}

// Enter pressed on every frame of a fellow breeder's match, from its first
// frame to the last of the clock before the player's first turn: the
// command menu that follows waits for a key of its own.
TEST(Tries, EnterPressedThroughAMatchsPagesAndClockLeavesTheCommandMenuWaiting) {
  const fs::path out = RunTry("hurried_match");
  EXPECT_TRUE(fs::exists(out / "run" / "command_menu_waiting.png"));
  ExpectTexts(out, {{"menu_waited.txt", "the command menu waited: kibbix-viduzir: frame 1273 "}});
}

// A new breeder loses to Kip Thackett with one kibbix, knocked out, and
// asks him again at once: the game says the kibbix is unconscious in place
// of the fielding menu, and no second match is fought.
TEST(Tries, AKibbixKnockedOutByKipIsNotFieldedWhenHeIsAskedAgainAtOnce) {
  const fs::path out = RunTry("kip_rematch_at_once");
  for (const char* shot : {"run/result.png", "run/rest_up.png", "run/unconscious.png"})
    EXPECT_TRUE(fs::exists(out / shot)) << shot;
  ExpectTexts(out, {{"summary.txt", "matches fought: 1"},
                    {"summary.txt", "  Defeats: 1"},
                    {"summary.txt", "    Name: \"Pipkin\""}});
}

// The autoplayer stops a new career at a gate; a player takes it up from
// the careers file the game saved and finds it where the autoplayer quit.
TEST(Tries, AGateTheAutoplayerStopsAtLeavesACareerAPlayerTakesUp) {
  const fs::path out = RunTry("autoplay_stop");
  for (const char* shot :
       {"run-1/gate_FIRST_VICTORY.png", "run-1/gate_FIRST_MAP.png", "curve.png", "resumed.png"})
    EXPECT_TRUE(fs::exists(out / shot)) << shot;
  ExpectTexts(out, {{"autoplay.txt", "seed 1 (policy seed "},
                    {"autoplay.txt", "): stopped\n  chapter FIRST_MAP"},
                    {"career.txt", "|BOUGHT_FIRST_KIBBIX|BEAT_206|"},
                    {"career.txt", "|GOT_MAP_1|"},
                    {"career_after.txt", "|BOUGHT_FIRST_KIBBIX|BEAT_206|"},
                    {"career_after.txt", "|GOT_MAP_1|"},
                    {"career_after.txt", "MapName: \"JASPERCURIOS\""}});
}

// The champion's finale on Sallowen and Hesk Vallow's pen from a career
// made ready for them: both talk and show their menus, the champion's match
// details name her kibbix, and the epilogue crowns the player.
TEST(Tries, TheFinaleAndTheEpilogueFromACareerMadeReady) {
  const fs::path out = RunTry("arc_finale");
  for (const char* shot : {"hesk/look.png", "celandine/look.png", "epilogue/0001.png"})
    EXPECT_TRUE(fs::exists(out / shot)) << shot;
  ExpectTexts(out,
              {{"career.txt", "|BEAT_442|ARC_FINALE|"},
               {"epilogue.txt",
                "SPEECH Marshal Merrin Foy: Breeders of Viduzir! I give you "
                "Marigold of Jasper: a Star of Viduzir!"},
               {"epilogue.txt", "SIGN The tourneys, the wilds and the roads are still open."}});
}

// A career made ready at MAP_5 is taken up by the main menu's Career and
// the route followed from there: north over the world map into Hoarby.
TEST(Tries, ADevelopmentStartTakesAPreparedCareerOnToHoarby) {
  const fs::path out = RunTry("development_start");
  EXPECT_TRUE(fs::exists(out / "run-1" / "gate_HOARBY.png"));
  ExpectTexts(out, {{"autoplay.txt", "): stopped\n  chapter HOARBY"},
                    {"career.txt", "MapName: \"HOARBY\""},
                    {"career.txt", "|GOT_MAP_5|"}});
}

}  // namespace
}  // namespace kv::testing
