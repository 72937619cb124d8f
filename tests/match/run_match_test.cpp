#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/computer_plays_both_sides.h"
#include "match/match_fixture.h"
#include "match/report_pages.h"
#include "match/run_match.h"
#include "model/rules/flag_strings.h"

namespace kv::testing {
namespace {

TurnRecord Prepare() {
  TurnRecord r = Turn("PREPARE");
  r.Untargeted = kTrue;
  return r;
}

// The winner is a breeder's slot number; the report is filled by RunMatch during the match.
struct Played {
  int winner = 0;
  MatchReport report;
};

// ComputerPlaysBothSides also answers for a breeder marked as human, so these matches run without
// input. Clearing ComputerControlled therefore changes how the match treats the breeder, not who
// makes the choices. The match changes m in place, and callers read the records from it
// afterwards.
Played Play(MatchArena& m, MatchView& view, ActionResolver& resolver, bool quiet = true) {
  ComputerPlaysBothSides player;
  Played p;
  p.winner = RunMatch(m.slots, m.dice, {.arena = 1, .zone = 1, .quiet = quiet, .report = &p.report},
                      MatchServices{.view = view, .player = player, .resolver = resolver});
  return p;
}

TEST(RunMatch, TwoFightersThatOnlyPrepareEndAtTheBoundTheHighestSlotWinning) {
  MatchArena m;
  ScriptedResolver resolver;
  resolver.make = [](const ActionRequest&) { return Prepare(); };
  NullMatchView view;
  const Played p = Play(m, view, resolver);
  // Nobody is hurt, so both breeders still stand at the bound and slot 2 beats slot 1.
  EXPECT_EQ(p.winner, 2);
  EXPECT_TRUE(p.report.guard_ended);
  EXPECT_EQ(p.report.turns, kUnattendedTurnBound);
  EXPECT_EQ(m.Ann().Defeats, 1);
  EXPECT_EQ(m.Bob().Victories, 0);  // a computer winner gains nothing
  EXPECT_EQ(m.Ann().InMatch, kFalse);
  EXPECT_EQ(m.Rex().InMatch, kFalse);
  EXPECT_TRUE(HasFlag(m.Rex().Flags, "LOST_LAST_MATCH"));
  EXPECT_TRUE(HasFlag(m.Spot().Flags, "WON_LAST_MATCH"));
}

TEST(RunMatch, AHumanWhoseFightersAllDisobeyIsEndedAtTheBoundToo) {
  MatchArena m;
  m.Ann().ComputerControlled = kFalse;
  m.Spot().Moves[1] = Slot("SCRATCH", 60);  // so Bob's fighter aims at Rex
  ScriptedResolver resolver;
  // Every action of Bob's leaves Rex disobedient; nobody is hurt.
  resolver.make = [](const ActionRequest& a) {
    TurnRecord r = Turn("BITE");
    // Only Bob's actions set the flag, and its target must be Rex, which is why Spot was given a
    // move to aim at him. With Rex disobedient Ann has no fighter free to obey her, so the turns
    // count towards the bound.
    if (a.attacker_breeder == 2) r.TargetDisobedient = kTrue;
    return r;
  };
  RecordingMatchView view;
  const Played p = Play(m, view, resolver, false);
  EXPECT_TRUE(p.report.guard_ended);
  EXPECT_EQ(p.winner, 2);
  EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "Cheer"), 2);  // first turn, end
}

// Ann plays by hand and only ever prepares; Rex bites.
Played PlayAHumanWhoOnlyPrepares(MatchArena& m, RecordingMatchView& view) {
  m.Ann().ComputerControlled = kFalse;
  m.Rex().Moves[1] = Slot("BITE", 50);
  ScriptedResolver resolver;
  resolver.make = [](const ActionRequest&) { return Prepare(); };
  return Play(m, view, resolver, false);
}

TEST(RunMatch, BesideAFreeHumanFighterNoTurnCountsAndTheStandInRetreatsAtTheBound) {
  MatchArena m;
  RecordingMatchView view;
  const Played p = PlayAHumanWhoOnlyPrepares(m, view);
  EXPECT_FALSE(p.report.guard_ended);
  EXPECT_EQ(p.winner, 2);
  // From 50, the surrender takes 6 and the defeat 1 + 1 = 2, leaving 42.
  EXPECT_EQ(m.Ann().Bravado, 50 - 6 - 2);  // the surrender, then 1 + R (R = 1)
  EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), "SurrenderNotice 1"), view.calls.end());
  // With Ann gone only Bob stands, so there is no rest of the match to ask about.
  EXPECT_EQ(std::find(view.calls.begin(), view.calls.end(), "AskWatchRest 1"), view.calls.end());
}

// A lost match tells the human so between the end of play and the map: the
// defeat's result screen, with the Bravado the whole match cost; a match of
// computers alone has none.
TEST(RunMatch, AHumanBeatenSeesTheDefeatBeforeTheMapReturns) {
  MatchArena m;
  RecordingMatchView view;
  PlayAHumanWhoOnlyPrepares(m, view);
  const auto end = std::find(view.calls.begin(), view.calls.end(), "EndOfPlay 2");
  ASSERT_NE(end, view.calls.end());
  // The three entries after EndOfPlay are read next, so they must exist first.
  ASSERT_LT(end + 3, view.calls.end());
  EXPECT_EQ(*(end + 1), "DefeatScreen 1 by 2 B-8");  // the surrender's 6 and 1 + R
  EXPECT_EQ(*(end + 2), "FadeOut");
  EXPECT_EQ(*(end + 3), "Redraw");

  MatchArena computers;
  RecordingMatchView watched;
  ScriptedResolver resolver;
  resolver.make = [](const ActionRequest&) { return Prepare(); };
  Play(computers, watched, resolver, false);
  // Finding "Defeat" at position 0 is a prefix test, so it catches a defeat screen for any breeder
  // and any Bravado.
  EXPECT_EQ(std::count_if(watched.calls.begin(), watched.calls.end(),
                          [](const std::string& call) { return call.rfind("Defeat", 0) == 0; }),
            0);
}

// Two BEASTIEs that bite and claw, played by the engine from one seed.
MatchArena Biters() {
  MatchArena m;
  for (KibbixRecord* k : {&m.Rex(), &m.Spot()}) {
    k->Moves[1] = Slot("CLUB", 60);
    k->Moves[2] = Slot("SCRATCH", 60);
  }
  return m;
}

// Both arenas start alike, so equal slots and turn counts at the end show that watching changes
// neither the dice nor the records. A view call that drew from the match's dice would make the two
// fights drift apart.
TEST(RunMatch, AComputerOnlyMatchChangesTheRecordsAlikeQuietOrWatched) {
  MatchArena quiet = Biters();
  MatchArena watched = Biters();
  EngineResolver engine;
  NullMatchView null_view;
  RecordingMatchView recording;
  const Played a = Play(quiet, null_view, engine, true);
  const Played b = Play(watched, recording, engine, false);
  EXPECT_EQ(a.winner, b.winner);
  EXPECT_EQ(quiet.slots, watched.slots);
  EXPECT_EQ(a.report.turns, b.report.turns);
  // The fight must be decided before the bound; otherwise the comparison would cover only a
  // stalemate.
  EXPECT_FALSE(a.report.guard_ended);
  ASSERT_GE(recording.calls.size(), 3u);
  EXPECT_EQ(recording.calls[0], "ArenaOpening 1");
  EXPECT_EQ(recording.calls.back(), "Redraw");
}

TEST(RunMatch, SpaceOnThePleaseWaitScreenShowsTheRestOfAQuietMatch) {
  MatchArena m = Biters();
  EngineResolver engine;
  // This view breaks in at the first PleaseWait. The match starts quiet, so WatchingStarted must
  // follow that screen directly, no second one may appear, and FadeOut shows that the end was
  // played to the view.
  RecordingMatchView view(false, 1);
  Play(m, view, engine, true);
  const auto watching = std::find(view.calls.begin(), view.calls.end(), "WatchingStarted");
  ASSERT_NE(watching, view.calls.end());
  EXPECT_EQ(*(watching - 1), "PleaseWait 1");
  EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "PleaseWait 2"), 0);
  EXPECT_NE(std::find(watching, view.calls.end(), "FadeOut"), view.calls.end());
}

TEST(RunMatch, ASurrenderAmongSeveralStandingBreedersAsksWhetherToWatchOn) {
  MatchArena m;
  // A third breeder is needed so that two are still standing after Ann leaves.
  m.slots[3].InMatch = kTrue;
  m.slots[3].Name = "Cy";
  m.slots[3].ComputerControlled = kTrue;
  m.Fighter(3, 1) = MakeFighter("Moss");
  ScriptedResolver resolver;
  resolver.make = [](const ActionRequest&) { return Prepare(); };
  // Ann gives up at once: a crippled fighter without a partner retreats.
  class GivesUp final : public PlayerActionSource {
   public:
    PlayerChoice ChoosePlayerAction(MatchContext&, int b, int h, int) override {
      // The fighter itself is given as the target, and no part is aimed at.
      return {kMatchRetreat, b, h, 0, false};
    }
  } gives_up;
  m.Ann().ComputerControlled = kFalse;
  RecordingMatchView view(true);
  const int winner =
      RunMatch(m.slots, m.dice, {.arena = 1, .zone = 1},
               MatchServices{.view = view, .player = gives_up, .resolver = resolver});
  const auto notice = std::find(view.calls.begin(), view.calls.end(), "SurrenderNotice 1");
  ASSERT_NE(notice, view.calls.end());
  // The order is fixed: the crowd's boo, the notice, then the question.
  EXPECT_EQ(*(notice - 1), "Boo");
  EXPECT_EQ(*(notice + 1), "AskWatchRest 1");
  EXPECT_EQ(winner, 3);  // watched on to the bound, the highest standing slot
}

// Who chooses a fighter's action: the menu only for an obedient, conscious
// fighter of a human breeder, whose choice goes on as it was made; a
// disobedient fighter acts by the computer's rules whoever plays it, shown
// first and never aimed; an unconscious one of the human recovers at itself.
TEST(ChooseTurn, TheMenuOnlyForTheHumansObedientConsciousFighter) {
  // Counts how often it is asked and returns values that are easy to recognise: the test fills
  // only slot 1, so action 2 and part 6 point to the menu.
  class Menu final : public PlayerActionSource {
   public:
    int asked = 0;
    PlayerChoice ChoosePlayerAction(MatchContext&, int, int, int) override {
      ++asked;
      return {.Action = 2, .TargetViduzir = 2, .TargetKibbix = 1, .AimedPart = 6};
    }
  };
  struct Case {
    // At most one of menu and computer is true. When both are false the fighter is expected to
    // recover. The row with both conditions shows that disobedience goes before unconsciousness:
    // the computer chooses, and no recovery is forced.
    const char* name;
    bool human;
    std::vector<ConditionFlag> flags;
    bool menu;
    bool computer;  // else an unconscious fighter's RECOVER
  };
  const Case cases[] = {
      {"the human's fighter", true, {}, true, false},
      {"the human's fighter, blind and stunned", true, {kBlind, kStunned}, true, false},
      {"the human's disobedient fighter", true, {kComputerConfused}, false, true},
      {"the human's disobedient, unconscious fighter",
       true,
       {kComputerConfused, kUnconscious},
       false,
       true},
      {"the human's unconscious fighter", true, {kUnconscious}, false, false},
      {"the computer's fighter", false, {}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MatchArena m;
    m.Rex().Moves[1] = Slot("SCRATCH", 60);
    m.Ann().ComputerControlled = c.human ? kFalse : kTrue;
    for (ConditionFlag flag : c.flags) m.Rex().ConditionFlags[flag] = kTrue;
    m.context.last_actor = {1, 1};
    ScriptedResolver resolver;
    RecordingMatchView view;
    Menu menu;
    const TurnChoice choice =
        ChooseTurn(m.context, MatchServices{.view = view, .player = menu, .resolver = resolver});
    EXPECT_EQ(menu.asked, c.menu ? 1 : 0);
    const bool shown_first = std::find(view.calls.begin(), view.calls.end(),
                                       "BeforeComputerChoice 1/1") != view.calls.end();
    EXPECT_EQ(shown_first, c.computer);
    EXPECT_EQ(choice.actor, (FighterRef{1, 1}));
    if (c.menu) {
      EXPECT_EQ(choice.action, 2);
      EXPECT_EQ(choice.target, (FighterRef{2, 1}));
      EXPECT_EQ(choice.aimed_part, 6);
    } else if (c.computer) {
      // The computer is free in its action and target, so only the missing aim is checked.
      EXPECT_EQ(choice.aimed_part, 0);
    } else {
      EXPECT_EQ(choice.action, kMatchRecover);
      EXPECT_EQ(choice.target, (FighterRef{1, 1}));
      EXPECT_EQ(choice.aimed_part, 0);
    }
  }
}

// A single &NEWLINE& stays inside its page. The double one at the end of the first text would
// leave an empty last page, which is dropped, and an empty text gives no pages at all.
TEST(SplitReportPages, CutsAtTheDoubleNewLineAndDropsEmptyPieces) {
  EXPECT_EQ(SplitReportPages("Rex bites!&NEWLINE&&NEWLINE&Spot yelps.&NEWLINE&&NEWLINE&"),
            (std::vector<std::string>{"Rex bites!", "Spot yelps."}));
  EXPECT_EQ(SplitReportPages("One&NEWLINE&line&NEWLINE&&NEWLINE&two"),
            (std::vector<std::string>{"One&NEWLINE&line", "two"}));
  EXPECT_TRUE(SplitReportPages("").empty());
}

}  // namespace
}  // namespace kv::testing
