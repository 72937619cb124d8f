// After PrepareRun every seam holds the real routine of its layer, none the
// stand-in a game starts with: one row per seam, each proving by what it
// does that the real one answered.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "combat/combat_fixture.h"
#include "games/card_screen.h"
#include "games/dash_screen.h"
#include "games/tourney_screen.h"
#include "model/files/kennel.h"
#include "model/rules/flag_strings.h"
#include "platform/virtual_keys.h"
#include "screens/breed_browser.h"
#include "screens/breed_page.h"
#include "screens/breeder_profile.h"
#include "screens/injuries_view.h"
#include "screens/injury_list.h"
#include "screens/kibbix_status.h"
#include "screens/learn_move.h"
#include "screens/skill_details.h"
#include "shell/front_end_fixture.h"
#include "shell/run_preparation.h"

namespace kv::testing {
namespace {

// One seam's name for the failure message, and a check that gets a fixture of its own on which
// PrepareRun has already run.
struct SeamRow {
  const char* seam;
  std::function<void(FrontEndFixture&)> check;
};

// A quiet match between two computer breeders: the real one fights it by
// the rules and leaves each kibbix its won or lost flag.
void RealMatch(FrontEndFixture& f) {
  // Both breeders are played by the computer and each gets one fighter with a move, so the match
  // can be fought to its end without input.
  for (int slot : {1, 5}) {
    ViduzirRecord& breeder = f.game.model.Careers[slot];
    breeder.Name = slot == 1 ? "Ann" : "Bob";
    breeder.InMatch = kTrue;
    breeder.ComputerControlled = kTrue;
    breeder.Kibbix[1] = MakeFighter(slot == 1 ? "Rex" : "Spot");
    breeder.Kibbix[1].Moves[1] = Slot("BITE", 60);
  }
  const int winner = f.game.seams.run_match(f.game, {.arena = 2, .zone = 1, .quiet = true});
  // The winner is given as a breeder slot. Either one will do, as the test is about who answered
  // the call and not about the outcome.
  EXPECT_TRUE(winner == 1 || winner == 5) << winner;
  const std::vector<std::string>& lines = f.game.transcript.lines;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("SERVICE run_match"), std::string::npos);
    EXPECT_EQ(line.find("MATCH DECIDED"), std::string::npos);
  }
  for (int slot : {1, 5}) {
    const KibbixRecord& k = f.game.model.Careers[slot].Kibbix[1];
    EXPECT_TRUE(HasFlag(k.Flags, "WON_LAST_MATCH") || HasFlag(k.Flags, "LOST_LAST_MATCH"));
  }
}

// The real inventory shows frames and closes on Escape; the stand-in only
// notes the service.
void RealInventory(FrontEndFixture& f) {
  f.game.model.CurrentSlot = 1;
  f.game.model.Careers[1].InventoryList = "|ROD|ROD|";
  const std::int64_t before = f.device.FramesPresented();
  // The key is scripted before the call because show_inventory returns only once it is closed. It
  // is due two frames on, at frame 12 if 10 were presented, which leaves room for the screen to
  // show first.
  f.device.Script().AddKey(before + 2, vk::kEscape);
  f.game.seams.show_inventory(f.game);
  EXPECT_GT(f.device.FramesPresented(), before);
  for (const std::string& line : f.game.transcript.lines)
    EXPECT_EQ(line.find("SERVICE show_inventory"), std::string::npos);
}

// The possession screens: each real one names itself in ScreenName while it
// shows (the stand-ins only note the service or show a message), and
// Escape leaves it.
SeamRow ShownAs(const char* seam, const char* screen, std::function<void(Game&)> open) {
  // screen and open are captured by value: the row is run long after this function has returned,
  // when references to its parameters would dangle.
  return {seam, [screen, open](FrontEndFixture& f) {
            Game& g = f.game;
            g.model.CurrentSlot = 1;
            ViduzirRecord& b = g.model.Careers[1];
            // One item in each list and one kibbix in the kennel, so that whichever screen the row
            // opens has something to work with.
            b.InventoryList = "|ROD|";
            b.TraderStock = "|ROD|";
            b.ChestList = "|ROD|";
            KibbixRecord k;
            k.Breed = 4;
            k.Name = "Kept";
            for (MoveSlot& m : k.Moves) m.Name = "NOTHING";
            AddToKennel(g.data, k, {.owner = 1});
            std::vector<std::string> names;
            // Notes the screen name at each frame, as the name may have changed again by the time
            // open returns. The hook refers to the local names, so it has to be taken off before
            // this function ends.
            f.device.SetFrameHook([&](HeadlessBackend&) { names.push_back(g.ui.ScreenName); });
            f.device.Script().AddKey(f.device.FramesPresented() + 3, vk::kEscape);
            open(g);
            f.device.SetFrameHook(nullptr);
            // One frame under the expected name is enough; other names before or after it do no
            // harm.
            EXPECT_NE(std::find(names.begin(), names.end(), screen), names.end());
            for (const std::string& line : g.transcript.lines) {
              EXPECT_EQ(line.rfind("SERVICE ", 0), std::string::npos) << line;
              EXPECT_EQ(line.rfind("SCREEN ", 0), std::string::npos) << line;
            }
          }};
}

TEST(RunPreparation, NoSeamHoldsAStandIn) {
  const SeamRow rows[] = {
      {"run_match", RealMatch},
      {"show_inventory", RealInventory},
      ShownAs("show_buy_goods", "buy goods", [](Game& g) { g.seams.show_buy_goods(g, 0); }),
      ShownAs("show_sell_goods", "sell goods", [](Game& g) { g.seams.show_sell_goods(g, 0); }),
      ShownAs("show_store_items", "store items", [](Game& g) { g.seams.show_store_items(g, 0); }),
      ShownAs("show_retrieve_items", "retrieve items",
              [](Game& g) { g.seams.show_retrieve_items(g, 0); }),
      ShownAs("show_kennel_club", "kennel club", [](Game& g) { g.seams.show_kennel_club(g, 0); }),
      ShownAs("show_document", "document",
              [](Game& g) { g.seams.show_document(g, "MayorsLetter", 0); }),
      ShownAs("show_tasks", "tasks", [](Game& g) { g.seams.show_tasks(g, false); }),
      ShownAs("show_glossary", "glossary",
              [](Game& g) { g.seams.show_glossary(g, "WorldControls", "Game Controls", false); }),
  };
  // Each row gets a new fixture, so the keys, the transcript and the model of one screen cannot
  // make another row pass or fail. The trace adds the seam's name to failures inside the shared
  // checks.
  for (const SeamRow& row : rows) {
    SCOPED_TRACE(row.seam);
    FrontEndFixture f;
    f.WriteCareers(std::vector<std::string>{"Ann"});
    f.game.transcript.on = true;
    PrepareRun(f.game);
    row.check(f);
  }
}

template <typename Signature, typename Routine>
bool Holds(const std::function<Signature>& seam, Routine* routine) {
  // target gives null when the seam is empty or holds something of another type, such as a lambda.
  // Routines of the same signature share a type, so the pointers are compared as well. A lambda
  // that merely calls the right routine therefore counts as not holding it.
  Routine* const* held = seam.template target<Routine*>();
  return held != nullptr && *held == routine;
}

// Compares what the seams hold without opening a screen, so these rows need no scripted keys or
// prepared breeder.
TEST(RunPreparation, EveryScreenSeamHoldsItsScreen) {
  FrontEndFixture f;
  PrepareRun(f.game);
  const GameSeams& s = f.game.seams;
  struct Row {
    const char* seam;
    bool real;
  };
  const Row rows[] = {
      {"show_injury_list", Holds(s.show_injury_list, &ShowInjuryList)},
      {"show_injuries", Holds(s.show_injuries, &ShowInjuries)},
      {"show_skill_details", Holds(s.show_skill_details, &ShowSkillDetails)},
      {"show_kibbix_status", Holds(s.show_kibbix_status, &ShowKibbixStatus)},
      {"show_viduzir_profile", Holds(s.show_viduzir_profile, &ShowViduzirProfile)},
      {"learn_move", Holds(s.learn_move, &LearnMove)},
      {"learn_talent", Holds(s.learn_talent, &LearnTalent)},
      {"show_breed_page", Holds(s.show_breed_page, &ShowBreedPage)},
      {"show_breed_browser", Holds(s.show_breed_browser, &ShowBreedBrowser)},
      {"play_shithead", Holds(s.play_shithead, &PlayShithead)},
      {"show_house_rules", Holds(s.show_house_rules, &ShowHouseRules)},
      {"run_tourney", Holds(s.run_tourney, &RunTourney)},
      {"play_vavudod_dash", Holds(s.play_vavudod_dash, &PlayVavudodDash)},
  };
  // The answers were worked out when the table was built, and EXPECT_TRUE goes on after a failure,
  // so one run names every seam that is wrong.
  for (const Row& row : rows) EXPECT_TRUE(row.real) << row.seam;
}

}  // namespace
}  // namespace kv::testing
