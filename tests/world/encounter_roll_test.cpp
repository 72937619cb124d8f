/*
 * Pins the order in which an encounter throws its dice and what each throw decides: a d30 for the
 * kind, smaller dice for the candidate or the special line, a d120 for spotting it, then the
 * backdrop. Each test scripts the rolls through the fixture's strict Run, so a list also proves
 * that no other die is thrown. Outcomes are read from the breeder's record, the recorded script
 * lines and the tracks started. A change that adds, drops or reorders a roll has to change these
 * lists too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "world/encounter_fixture.h"

namespace kv::testing {
namespace {

constexpr char kNineTrack[] = "gmdat\\thm\\9.dat";

struct NothingCase {
  const char* what;
  const char* map;
  int zone;
  bool on_world;
  int roll;
};

TEST(EncounterRoll, NothingMetReturnsWithTheRecordAndPointerAsFound) {
  // 19 and 29 are the ends of the fellow breeder band and 30 is the special encounter. Each case
  // scripts the d30 alone, so a dead end must return without another roll.
  const NothingCase cases[] = {
      {"a fellow breeder off the world map", "Jasper", 1, true, 19},
      {"a fellow breeder where none live", "WORLD", 9, true, 29},
      {"a special encounter off the world", "WORLD", 1, false, 30},
      {"a special encounter in a zone without a file", "WORLD", 3, true, 30},
  };
  for (const NothingCase& c : cases) {
    SCOPED_TRACE(c.what);
    EncounterFixture f;
    f.Breeder().MapName = c.map;
    const ViduzirRecord before = f.Breeder();
    f.Run({D(30, c.roll)}, {.zone = c.zone, .on_world = c.on_world});
    EXPECT_FALSE(f.game.session.EncounterSpotted);
    EXPECT_TRUE(f.game.platform.Input.CursorShown);
    EXPECT_EQ(f.Breeder(), before);
    EXPECT_TRUE(f.lines.empty());
    ASSERT_FALSE(f.game.transcript.lines.empty());
    EXPECT_EQ(f.game.transcript.lines.front(),
              "RUNENCOUNTER " + std::to_string(c.zone) + " 0 0 " + (c.on_world ? "1" : "0"));
  }
}

TEST(EncounterRoll, ForcedRollsAgainAndEndsWhenTheZoneYieldsNothing) {
  EncounterFixture f;
  f.wild_breed = 0;  // the generator gave up: nothing the breeder can meet lives here
  const ViduzirRecord before = f.Breeder();
  // Off the world the 30 and the 22 yield nothing and, being forced, roll again. The 4 picks a
  // wild kibbix, whose source returns an empty record, and that ends the loop without a fourth
  // d30.
  f.Run({D(30, 30), D(30, 22), D(30, 4)},
        {.zone = 63, .backdrop = 5, .forced = true, .on_world = false});
  EXPECT_EQ(f.Breeder(), before);
  EXPECT_FALSE(f.game.session.EncounterSpotted);
  EXPECT_EQ(f.game.transcript.lines.front(), "RUNENCOUNTER 63 5 1 0");
}

struct KindCase {
  const char* what;
  int breed;
  int zone;
  bool pendant;
  int pendant_roll;
  bool ambush;
};

TEST(EncounterRoll, AmbushCandidatesOutsideTheFourZones) {
  const KindCase cases[] = {
      {"a dangerous kibbix ambushes", 6, 1, false, 2, true},
      {"the pendant draws one in", 1, 1, true, 1, true},
      {"the pendant's die decides", 1, 1, true, 2, false},
      {"the die without the pendant", 1, 1, false, 1, false},
      {"never in zone 63", 6, 63, false, 2, false},
      {"never in zone 9", 6, 9, false, 2, false},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.what);
    EncounterFixture f;
    f.wild_breed = c.breed;
    if (c.pendant) f.Breeder().Flags = "|WEARING_KIBNIPPENDANT|";
    // The d3 is thrown with or without the pendant, so it stays in every script; the 120 leaves
    // the kibbix unspotted.
    std::vector<ForcedRoll> rolls = {D(30, 1), D(2, 1), D(3, c.pendant_roll), D(120, 120)};
    if (c.zone != 63) rolls.push_back(D(2, 1));  // the zone's backdrop
    if (c.ambush) {
      rolls.push_back(D(6, 4));  // the ambush music
      rolls.push_back(D(3, 2));  // the horse stays
      rolls.push_back(D(3, 2));  // not hurt by luck: injured
    }
    f.Run(rolls, {.zone = c.zone});
    const std::vector<std::string> tracks = f.TracksStarted();
    // The d6 picks the ambush track: a 4 starts 34.dat.
    EXPECT_EQ(std::count(tracks.begin(), tracks.end(), "gmdat\\thm\\34.dat"), c.ambush ? 1 : 0);
    EXPECT_EQ(std::count(tracks.begin(), tracks.end(), kNineTrack), c.ambush ? 0 : 1);
    EXPECT_EQ(f.Sent("FLAG Injured @250,250"), c.ambush);
  }
}

TEST(EncounterSpotting, DecliningChangesNothing) {
  EncounterFixture f;
  f.Breeder().Tracking = 100;
  const ViduzirRecord before = f.Breeder();
  f.Run({D(30, 1), D(2, 1), D(3, 2), D(120, 1)});  // Enter answers NO
  // The question goes to the town cell (3, 4), not the world cell, and a NO ends the encounter
  // before the backdrop roll.
  EXPECT_EQ(f.lines,
            (std::vector<std::string>{"SIGN Do you want to encounter a wild {BOLD:TRUE}UNKNOWN "
                                      "KIBBIX{BOLD:FALSE}? @3,4"}));
  EXPECT_EQ(f.Breeder(), before);
  EXPECT_FALSE(f.game.session.EncounterSpotted);
  EXPECT_TRUE(f.game.platform.Input.CursorShown);
}

TEST(EncounterSpotting, AnAcceptedAmbushIsAPlainWildKibbixAndAGivenBackdropStays) {
  EncounterFixture f;
  f.Breeder().Tracking = 100;
  f.wild_breed = 6;  // dangerous
  // The one YES accepts the spotted kibbix; a later question finds the queue empty and gets NO, so
  // the script holds no catch rolls.
  f.answers = {true};
  // No backdrop roll: the caller named one.
  f.Run({D(30, 1), D(2, 1), D(3, 2), D(120, 1)}, {.zone = 1, .backdrop = 22});
  EXPECT_TRUE(f.game.session.EncounterSpotted);
  const std::vector<std::string> tracks = f.TracksStarted();
  EXPECT_NE(std::find(tracks.begin(), tracks.end(), kNineTrack), tracks.end());
}

struct SpecialFixture : EncounterFixture {
  SpecialFixture() {
    // Blank lines do not count, so these five lines make three entries and the pick is a d3. The
    // text after the bracket is the name shown, trimmed of its spaces.
    WriteText("str/spx/1.dat",
              "[=SIGN A pedlar waves at you.]  a travelling pedlar \n"
              "\n"
              "   \n"
              "[+!SIGN Something watches you.] something in the grass\n"
              "[-SIGN The bridge troll nods.] the bridge troll\n");
  }
};

TEST(SpecialEncounters, AnUnspottedOneRunsItsLineOnTheWorldCellWithTheStartSign) {
  SpecialFixture f;
  f.Run({D(30, 30), D(3, 1), D(120, 120), D(2, 1)});
  ASSERT_EQ(f.lines, (std::vector<std::string>{"SIGN A pedlar waves at you. @250,250"}));
  // StartSignText is set while the line runs and emptied afterwards, so the recorder has to copy
  // it during the call.
  EXPECT_EQ(f.sign_texts_seen.front(), "You encounter a travelling pedlar!");
  EXPECT_EQ(f.game.session.StartSignText, "");
  EXPECT_FALSE(f.game.session.EncounterSpotted);
}

TEST(SpecialEncounters, ConditionsAndTheUnspottableMark) {
  {
    SCOPED_TRACE("'+' barred while its '-' flag is set, the '!' part of the name");
    SpecialFixture f;
    // The flag is the bracketed text in capitals with the opposite sign, '!' included. A barred
    // entry ends the run at the pick, with no d120.
    f.Breeder().Flags = "|[-!SIGN SOMETHING WATCHES YOU.]|";
    f.Run({D(30, 30), D(3, 2)});
    EXPECT_TRUE(f.lines.empty());
  }
  {
    SCOPED_TRACE("'!' is never spotted");
    SpecialFixture f;
    f.Breeder().Tracking = 100;
    // A 1 against Tracking 100 would spot an ordinary entry. The d120 is still thrown here, but no
    // question is asked.
    f.Run({D(30, 30), D(3, 2), D(120, 1), D(2, 2)});
    EXPECT_EQ(f.lines, (std::vector<std::string>{"SIGN Something watches you. @250,250"}));
  }
  {
    SCOPED_TRACE("'-' needs its '+' flag");
    SpecialFixture f;
    f.Run({D(30, 30), D(3, 3)});
    EXPECT_TRUE(f.lines.empty());
    f.Breeder().Flags = "|[+SIGN THE BRIDGE TROLL NODS.]|";
    f.Breeder().Tracking = 100;
    f.Run({D(30, 30), D(3, 3), D(120, 1)});  // spotted: Enter declines
    EXPECT_EQ(f.lines,
              (std::vector<std::string>{"SIGN Do you want to encounter the bridge troll? @3,4"}));
  }
}

}  // namespace
}  // namespace kv::testing
