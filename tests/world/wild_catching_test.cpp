/*
 * Plays whole meetings with a wild kibbix under forced dice, scripted answers and menu keys, then
 * compares the script lines and the breeder's record with what the outcome should leave. Meeting
 * supplies the rolls up to the throw, and a test appends the d100 rolls of its attempt followed by
 * two d3 skill dice. Rolls, answers and keys have to be listed in the order the encounter uses
 * them. The cases cover the net, taming, treats, the kib-nip pouch and what happens when both
 * hands are full.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/encounter_fixture.h"

namespace kv::testing {
namespace {

// A d100 check comes true on a low roll, so 1 makes the event happen and 100 prevents it, whether
// the event helps the breeder (the catch) or harms him (the net tearing).
constexpr int kSure = 1;
constexpr int kNever = 100;

// Meets an unspotted, harmless wild kibbix in zone 1 and says YES to the offer.
std::vector<ForcedRoll> Meeting(std::vector<ForcedRoll> attempt) {
  // These come before the throw, so the attempt's rolls go behind them. An empty attempt suits a
  // meeting that ends before a net is thrown.
  std::vector<ForcedRoll> rolls = {D(30, 1), D(2, 2), D(3, 2), D(120, 120), D(2, 1)};
  rolls.insert(rolls.end(), attempt.begin(), attempt.end());
  return rolls;
}

// In attempt, the first roll decides the catch, the second whether the net tears, the fourth the
// taming and the fifth the taming after a treat. A case lists only as many as its path reaches.
struct OutcomeCase {
  const char* what;
  std::vector<int> attempt;  // the 1d100 rolls
  bool treat;
  // Answers to the treat question only; the loop puts the yes to the catch in front of them.
  std::vector<bool> treat_answers;
  int bravado_change;
  bool kept;
  // The expected script lines without the closing REDRAW, which the loop adds.
  std::vector<std::string> lines;
};

TEST(WildCatching, OutcomesWithTheirBravadoSkillsAndLines) {
  // Opens the messages that follow a successful catch; the message for a miss does not name the
  // net.
  const std::string tool = "Using your Kibbix Net, you ";
  const OutcomeCase cases[] = {
      {"the catch fails",
       {kNever},
       false,
       {},
       -1,
       false,
       {"SIGN You fail to catch the UNKNOWN KIBBIX. @3,4"}},
      {"the net is torn",
       {kSure, kSure},
       false,
       {},
       -3,
       false,
       {"SIGN " + tool +
            "manage to catch the UNKNOWN KIBBIX, but it tears your net and escapes! @3,4",
        "REMOVEITEM NET_REGULAR @3,4"}},
      {"tamed at once",
       {kSure, kNever, kNever, kSure},
       false,
       {},
       2,
       true,
       {"SIGN " + tool + "successfully catch and tame the UNKNOWN KIBBIX! @3,4"}},
      {"not tamed, no treat",
       {kSure, kNever, kNever, kNever},
       false,
       {},
       0,
       false,
       {"SIGN " + tool + "catch the UNKNOWN KIBBIX, but fail to tame it! @3,4"}},
      {"a treat declined",
       {kSure, kNever, kNever, kNever},
       true,
       {false},
       0,
       false,
       {"SIGN " + tool + "catch the UNKNOWN KIBBIX, but fail to tame it! @3,4",
        "SIGN Offer the kibbix a treat and attempt to regain its trust? @3,4"}},
      {"tamed with a treat",
       {kSure, kNever, kNever, kNever, kSure},
       true,
       {true},
       1,
       true,
       {"SIGN " + tool + "catch the UNKNOWN KIBBIX, but fail to tame it! @3,4",
        "SIGN Offer the kibbix a treat and attempt to regain its trust? @3,4",
        "REMOVEITEM KibbixTreat @3,4", "SIGN You successfully tame the UNKNOWN KIBBIX! @3,4"}},
      {"not tamed with a treat",
       {kSure, kNever, kNever, kNever, kNever},
       true,
       {true},
       -1,
       false,
       {"SIGN " + tool + "catch the UNKNOWN KIBBIX, but fail to tame it! @3,4",
        "SIGN Offer the kibbix a treat and attempt to regain its trust? @3,4",
        "REMOVEITEM KibbixTreat @3,4", "SIGN You fail to tame the UNKNOWN KIBBIX. @3,4"}},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.what);
    EncounterFixture f;
    // Without a treat in the inventory the question is not asked, so those cases expect no such
    // line.
    if (c.treat) f.Breeder().InventoryList = "|NET_REGULAR|KIBBIXTREAT|";
    f.answers = {true};
    f.answers.insert(f.answers.end(), c.treat_answers.begin(), c.treat_answers.end());
    std::vector<ForcedRoll> attempt;
    for (int roll : c.attempt) attempt.push_back(D(100, roll));
    attempt.push_back(D(3, 3));  // both skill dice come up
    attempt.push_back(D(3, 3));
    f.Run(Meeting(attempt));
    std::vector<std::string> lines = c.lines;
    // The redraw comes last whatever the outcome.
    lines.push_back("REDRAW @3,4");
    EXPECT_EQ(f.lines, lines);
    // The breeder starts at 50, so a torn net leaves 47 and taming at once 52.
    EXPECT_EQ(f.Breeder().Bravado, 50 + c.bravado_change);
    EXPECT_EQ(f.Breeder().Kibbix[1].Breed, c.kept ? 1 : 0);
    // A second roll is listed only once the first has caught the kibbix. A torn net therefore
    // counts as caught: Catching goes from 40 to 41 although the kibbix escapes.
    const bool caught = c.attempt.size() > 1;
    EXPECT_EQ(f.Breeder().Catching, caught ? 41 : 40);
    EXPECT_EQ(f.Breeder().Taming, c.kept ? 41 : 40);
    EXPECT_TRUE(f.game.platform.Input.CursorShown);
  }
}

TEST(WildCatching, SkillsAtOneHundredStayWithoutAMessage) {
  EncounterFixture f;
  f.Breeder().Catching = 100;
  f.Breeder().Taming = 100;
  f.answers = {true};
  // These are the rolls of the "tamed at once" case, where both skills rise from 40 to 41; at 100
  // the same dice must change nothing.
  f.Run(Meeting({D(100, kSure), D(100, kNever), D(100, kNever), D(100, kSure), D(3, 3), D(3, 3)}));
  EXPECT_EQ(f.Breeder().Catching, 100);
  EXPECT_EQ(f.Breeder().Taming, 100);
  EXPECT_EQ(f.SoundsOf("gmdat\\sfx\\msc\\fanfare.dat"), 1);  // the taming's own
}

struct PouchCase {
  const char* what;
  const char* inventory;
  std::vector<int> attempt;
  std::vector<std::string> pouch_lines;
};

// The uses left are part of the item's name, so wear is a removal and an addition: POUCHOFKIBNIP4
// goes and PouchOfKibnip3 comes. From 1 the pouch is discarded and nothing is added.
TEST(WildCatching, ThePouchWearsOnTamingAndFailureOnly) {
  const PouchCase cases[] = {
      {"a fresh pouch",
       "|NET_REGULAR|POUCHOFKIBNIP4|",
       {kNever},
       {"REMOVEITEM POUCHOFKIBNIP4 @3,4", "ADDITEM PouchOfKibnip3 @3,4"}},
      // Mended: the pouch held is the one removed, so it wears out.
      {"a pouch named without a count",
       "|NET_REGULAR|POUCHOFKIBNIP|",
       {kNever},
       {"REMOVEITEM POUCHOFKIBNIP @3,4", "ADDITEM PouchOfKibnip3 @3,4"}},
      {"the last use",
       "|NET_REGULAR|POUCHOFKIBNIP1|",
       {kSure, kNever, kNever, kSure},
       {"REMOVEITEM POUCHOFKIBNIP1 @3,4",
        "SIGN The pouch of kib-nip you have been using has lost its efficacy, so you discard "
        "it. @3,4"}},
      {"untamed without a treat",
       "|NET_REGULAR|POUCHOFKIBNIP2|",
       {kSure, kNever, kNever, kNever},
       {}},
  };
  for (const PouchCase& c : cases) {
    SCOPED_TRACE(c.what);
    EncounterFixture f;
    f.Breeder().InventoryList = c.inventory;
    f.answers = {true};
    std::vector<ForcedRoll> attempt;
    for (int roll : c.attempt) attempt.push_back(D(100, roll));
    attempt.push_back(D(3, 1));
    attempt.push_back(D(3, 1));
    f.Run(Meeting(attempt));
    // Has to be fatal: with fewer lines the iterator arithmetic below would start before the
    // beginning of the vector.
    ASSERT_GE(f.lines.size(), c.pouch_lines.size() + 1);
    // Takes the lines just before the closing REDRAW. With two pouch lines out of four, that is
    // the second and third.
    const std::vector<std::string> tail(f.lines.end() - 1 - static_cast<long>(c.pouch_lines.size()),
                                        f.lines.end() - 1);
    EXPECT_EQ(tail, c.pouch_lines);
    // Only a catch produces the message that names the net and pouch together, so a miss is left
    // out here.
    if (c.attempt.size() > 1) {
      EXPECT_EQ(f.lines.front().rfind("SIGN Using your Kibbix Net and pouch of kib-nip, you ", 0),
                0u);
    }
  }
}

// Both hands held (Pip and Moss), yes to the catch and to letting one go,
// and Pip chosen on SELECT KIBBIX.
struct FullHandsLettingPipGo : EncounterFixture {
  // The first yes accepts the catch and the second agrees to let one go. Enter then takes the
  // menu's first entry, which is Pip in hand 1.
  FullHandsLettingPipGo() {
    GiveHand(1, 2, 8, "Pip");
    GiveHand(2, 3, 9, "Moss");
    answers = {true, true};
    menu_keys = {vk::kEnter};
  }
};

// Once Pip is gone, Moss moves from hand 2 to hand 1, which leaves hand 2 free for the new kibbix
// of breed 1.
TEST(WildCatching, FullHandsAbandonHandOneAndTheNewKibbixTakesHandTwo) {
  FullHandsLettingPipGo f;
  f.Run(Meeting({D(100, kSure), D(100, kNever), D(100, kNever), D(100, kSure), D(3, 1), D(3, 1)}));
  EXPECT_EQ(f.Breeder().Kibbix[1].Name, "Moss");
  EXPECT_EQ(f.Breeder().Kibbix[2].Breed, 1);
}

// Letting a kibbix go comes before the throw and stands whatever the net
// does: the question and the message after it say so before the net flies.
TEST(WildCatching, FullHandsSayTheKibbixLetGoIsGoneWhateverTheNetDoes) {
  FullHandsLettingPipGo f;
  f.Run(Meeting({D(100, kNever), D(3, 1), D(3, 1)}));  // the net misses
  EXPECT_EQ(f.Breeder().Kibbix[1].Name, "Moss");
  std::vector<std::string> panels;
  for (const std::string& line : f.game.transcript.lines)
    if (line.rfind("PANEL ", 0) == 0) panels.push_back(line);
  // Fatal, because the checks below index panels 1 and 2.
  ASSERT_GE(panels.size(), 3u);
  EXPECT_NE(panels[1].find("go to the wild, whatever the net does, and attempt to catch this"),
            std::string::npos)
      << panels[1];
  EXPECT_NE(panels[2].find("Pip is gone for good, whatever the net does."), std::string::npos)
      << panels[2];
}

TEST(WildCatching, AbandonedStaysAbandonedWhenTheNetMenuIsLeft) {
  EncounterFixture f;
  // Two nets, so that the breeder is asked which one to throw and the menu can be left.
  f.Breeder().InventoryList = "|NET_REGULAR|NET_FIRE|";
  f.GiveHand(1, 2, 8, "Pip");
  f.GiveHand(2, 3, 9, "Moss");
  f.answers = {true, true};
  f.menu_keys = {vk::kDown, vk::kEnter, vk::kEscape};  // abandon Moss, then leave the net menu
  // No attempt rolls are given, as leaving the net menu means that nothing is thrown.
  f.Run(Meeting({}));
  EXPECT_EQ(f.Breeder().Kibbix[1].Name, "Pip");
  EXPECT_EQ(f.Breeder().Kibbix[2].Breed, 0);
  // The menu's texts are still there after it closes, so the entry for the second net can be read
  // now.
  EXPECT_EQ(f.game.ui.Menu.MenuText[2], "Fireproof Net");
  // A harmless kibbix without a fire skill: no fire line, for any net.
  EXPECT_EQ(f.game.ui.Menu.MenuHelp[2].find("fire"), std::string::npos);
  EXPECT_NE(f.game.ui.Menu.MenuHelp[2].find("Chance to catch: "), std::string::npos);
}

TEST(WildCatching, NoNetAndANetOfNoListedKind) {
  {
    SCOPED_TRACE("no net");
    EncounterFixture f;
    f.Breeder().InventoryList = "|ROPE|";
    // Comparing the whole record shows that without a net neither skills, Bravado, hands nor
    // inventory change.
    const ViduzirRecord before = f.Breeder();
    f.Run(Meeting({}));
    EXPECT_EQ(f.Breeder(), before);
    EXPECT_TRUE(f.lines.empty());
  }
  {
    SCOPED_TRACE("a net of no listed kind tears and removes nothing");
    EncounterFixture f;
    f.Breeder().InventoryList = "|NET_SILK|";
    f.answers = {true};
    f.Run(Meeting({D(100, kSure), D(100, kSure), D(3, 1), D(3, 1)}));
    ASSERT_GE(f.lines.size(), 2u);
    EXPECT_EQ(f.lines[1], "REMOVEITEM NET_ @3,4");
  }
}

}  // namespace
}  // namespace kv::testing
