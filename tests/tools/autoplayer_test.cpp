// The autoplayer's policy on small fixtures: the game's own widgets shown
// on the headless device, the policy answering them by keys.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "autoplay_report.h"
#include "autoplay_run.h"
#include "autoplay_test_run.h"
#include "autoplayer.h"
#include "breeder_reading.h"
#include "model/rules/fielding_fitness.h"
#include "model/rules/first_aid.h"
#include "model/rules/hands.h"
#include "model/world_tables/tile_tables.h"
#include "platform/frame_pacing.h"
#include "platform/virtual_keys.h"
#include "screens/buy_goods.h"
#include "screens/status_options.h"
#include "script/common_steps.h"
#include "script/parting_texts.h"
#include "shell/front_end_fixture.h"
#include "step_runner.h"
#include "ui/dialogs.h"
#include "ui/kibbix_choosers.h"
#include "ui/menus.h"
#include "ui/screen_name.h"
#include "ui/screen_names.h"
#include "ui/text_widgets.h"
#include "world/encounter_screen.h"
#include "world/encounter_texts.h"

namespace kv::testing {
namespace {

struct PolicyFixture : FrontEndFixture {
  explicit PolicyFixture(const std::string& plan_text, AutoplayOptions options = {})
      : plan(ParseRoutePlan(plan_text, "plan.txt")), player(game, device, plan, options) {
    auto& text = game.ui.Menu.MenuText;
    text[1] = "Alpha";
    text[2] = "Bravo";
    text[3] = "Charlie";
  }
  // Frames presented with no widget on show.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) PresentFrame(game.platform);
  }
  // Runs the call until it returns or the policy halts it; the halt's words.
  template <typename Call>
  std::string Halted(Call call) {
    try {
      call();
    } catch (const AutoplayHalt& halt) {
      return halt.why;
    }
    return "";
  }

  RoutePlan plan;
  Autoplayer player;
};

TEST(Autoplayer, AnswersTheMenuOrQuestionItsStepNames) {
  const struct {
    const char* plan;
    bool menu;
    int expected;
  } cases[] = {
      {"choose Bravo\nquit\n", true, 2},
      {"choose charlie\nquit\n", true, 3},  // letter case aside
      {"answer yes\nquit\n", false, kYes},
      {"answer no\nquit\n", false, kNo},
  };
  for (const auto& c : cases) {
    PolicyFixture f(c.plan);
    const int answer = c.menu ? ShowListMenu(f.game, 3, 1) : AskYesNo(f.game);
    EXPECT_EQ(answer, c.expected) << c.plan;
    EXPECT_EQ(f.player.StepIndex(), 1) << c.plan;
  }
}

TEST(Autoplayer, AMenuOrQuestionItsStepDoesNotNameIsLeftOrRefused) {
  // Waiting for a flag, the policy leaves a menu by its way out and says NO.
  PolicyFixture f("await NEVER_SET\nquit\n");
  f.game.ui.Menu.MenuText[3] = "Goodbye";
  EXPECT_EQ(ShowListMenu(f.game, 3, 1), 3);
  EXPECT_EQ(AskYesNo(f.game), kNo);
  EXPECT_EQ(f.player.StepIndex(), 0);
}

TEST(Autoplayer, AStepWhoseTargetIsMissingEndsTheRunNamingIt) {
  PolicyFixture f("gate START\nchoose Zulu\nquit\n");
  const std::string why = f.Halted([&] { ShowListMenu(f.game, 3, 1); });
  EXPECT_EQ(why, "the menu has no entry \"Zulu\" (Alpha; Bravo; Charlie)");
  EXPECT_EQ(f.player.StepText(), "step 2 (line 2: choose Zulu)");
  EXPECT_EQ(f.player.Chapter(), "START");
}

TEST(Autoplayer, AScreenItDoesNotKnowOrAStandstillEndsTheRun) {
  {
    PolicyFixture f("choose Alpha\n");
    const ScreenNameScope shown(f.game.ui, "breed browser");
    EXPECT_EQ(f.Halted([&] { f.Frames(30); }),
              "a screen the policy does not know: \"breed browser\"");
  }
  {
    AutoplayOptions options;
    options.stall_frames = 50;
    PolicyFixture f("choose Alpha\n", options);
    // Nothing it waits for comes, and nothing moves on.
    EXPECT_EQ(f.Halted([&] { f.Frames(200); }), "50 frames without progress");
  }
}

TEST(Autoplayer, TheBudgetOfPlanStepsEndsTheRun) {
  AutoplayOptions options;
  options.max_plan_steps = 2;
  PolicyFixture f("gate A\ngate B\ngate C\nquit\n", options);
  EXPECT_EQ(f.Halted([&] { f.Frames(30); }), "the budget of 2 plan steps is spent");
  EXPECT_EQ(f.player.Gates().size(), 3U);
}

TEST(Autoplayer, ARetryGoesBackUntilItsFlagIsHeldOrItsTimesAreSpent) {
  PolicyFixture f("gate A\ngate B\nretry NEVER_SET 2 2\ngate C\n");
  f.Frames(30);
  ASSERT_EQ(f.player.Gates().size(), 7U);
  EXPECT_EQ(f.player.Gates()[2].name, "A");
  EXPECT_EQ(f.player.Gates()[5].name, "B");
  EXPECT_EQ(f.player.Gates()[6].name, "C");
}

TEST(Autoplayer, EveryStepAPlanHoldsHasARunnerUnlessTheFollowerTakesIt) {
  // One line of each step word the plan reader knows.
  const RoutePlan plan = ParseRoutePlan(
      "new-career Ada\nintro\nwalk Town 1,1\nuse Town 1,1\ntalk Town 3\nchoose Yes\n"
      "answer yes\nfight\nleave Town\nawait FLAG\ngate G\nretry FLAG 1 1\ntourney\ncards\n"
      "heal Town 3 Heal\nsleep Town 2,2\ntrain 5\nbuy Net 1\nskip-unless FLAG 1\narrive Town\n"
      "quit\n",
      "plan.txt");
  for (const PlanStep& step : plan.steps) {
    const bool followers = step.kind == StepKind::kGate || step.kind == StepKind::kRetry ||
                           step.kind == StepKind::kSkipUnless || step.kind == StepKind::kAwait;
    EXPECT_EQ(MakeStepRunner(step.kind) == nullptr, followers) << step.written;
  }
}

// A breeder in play, standing in a town, with kibbix of these Prowess
// ratings (0: an empty hand).
void PutBreederInPlay(Game& game, int first, int second) {
  game.model.CurrentSlot = 1;
  ViduzirRecord& b = BreederInPlay(game.model);
  b.MapName = "Coppermead";
  const int prowess[] = {first, second};
  const char* names[] = {"Pipkin", "Bruise"};
  for (int hand = 1; hand <= kHandCount; ++hand) {
    KibbixRecord& k = b.Kibbix[hand];
    k.Breed = prowess[hand - 1] > 0 ? 1 : 0;
    k.Name = names[hand - 1];
    k.Prowess = static_cast<std::int16_t>(prowess[hand - 1]);
    k.EnduranceBase = 40;
    k.Endurance = 40;
    k.BodyTable[1] = {.Damage = 0, .Capacity = 40};
  }
}

// A tourney that names a hand (the stronger, or the one holding a breed: Pipkin a lupi here)
// fields it alone even where both are offered; a breed not held leaves it to the stronger.
TEST(Autoplayer, AFieldingMenuGetsBothKibbixOrElseTheStrongest) {
  constexpr int kLupi = 7;
  const struct {
    const char* plan;
    int first, second, first_breed;
    const char* entries[4];
    int count;
    int expected;
  } cases[] = {
      {"tourney", 5, 9, 1, {"Field Pipkin", "Field Bruise", "Field Both Kibbix", "Decline"}, 4, 3},
      {"tourney", 5, 9, 1, {"Field Pipkin", "Field Bruise", "Decline Tourney"}, 3, 2},
      {"tourney", 9, 5, 1, {"Field Pipkin", "Field Bruise", "Decline Tourney"}, 3, 1},
      // Only the weaker fits under the cap.
      {"tourney", 5, 60, 1, {"Field Pipkin", "Decline Tourney"}, 2, 1},
      {"tourney stronger",
       5,
       9,
       1,
       {"Field Pipkin", "Field Bruise", "Field Both", "Decline"},
       4,
       2},
      {"tourney lupi",
       5,
       9,
       kLupi,
       {"Field Pipkin", "Field Bruise", "Field Both", "Decline"},
       4,
       1},
      {"tourney lupi", 5, 9, 1, {"Field Pipkin", "Field Bruise", "Field Both", "Decline"}, 4, 2},
      // The lupi has outgrown the tourney (or lies out cold): declined, not
      // the other kibbix sent in for it.
      {"tourney lupi", 25, 9, kLupi, {"Field Bruise", "Decline Tourney"}, 2, 2},
  };
  for (const auto& c : cases) {
    PolicyFixture f(std::string(c.plan) + "\nquit\n");
    PutBreederInPlay(f.game, c.first, c.second);
    BreederInPlay(f.game.model).Kibbix[1].Breed = c.first_breed;
    for (int i = 0; i < c.count; ++i) f.game.ui.Menu.MenuText[i + 1] = c.entries[i];
    EXPECT_EQ(ShowListMenu(f.game, c.count, 1), c.expected)
        << c.plan << " " << c.first << " " << c.second;
  }
}

TEST(Autoplayer, ATrainingTakesFairChallengesAndCatchesIntoAFreeHand) {
  const std::string challenge =
      "PANEL You have encountered fellow breeder {BOLD:TRUE}Nell{BOLD:FALSE}, who challenges you "
      "to a match with a maximum Prowess limit of {BOLD:TRUE}15{BOLD:FALSE} for {BOLD:TRUE}5 "
      "Coins{BOLD:FALSE}.&NEWLINE&&NEWLINE&Play this match?";
  const std::string wild =
      "PANEL You have encountered a wild {BOLD:TRUE}HEESQUEE{BOLD:FALSE}!You have a "
      "{BOLD:TRUE}10% chance{BOLD:FALSE} of successfully catching and taming this kibbix. "
      "Attempt to catch it?";
  const std::string retreat =
      "SEAM run_script_command SIGN Withdraw your kibbix and forfeit this "
      "match? @1,1";
  const struct {
    const char* plan;
    const char* screen;
    std::string words;
    int first, second;
    int expected;
  } cases[] = {
      {"train 40\n", "encounter", challenge, 8, 6, kYes},  // the pair fields 14 of 15
      {"train 40\n", "encounter", challenge, 15, 0, kNo},  // alone, worth 10 of 15
      {"train 40\n", "encounter", challenge, 14, 3, kNo},  // over together: 14 alone
      {"train 40 catch\n", "encounter", wild, 7, 0, kYes},
      {"train 40 catch\n", "encounter", wild, 7, 3, kNo},  // no kibbix is given up
      {"train 40\n", "encounter", wild, 7, 0, kNo},
      // Outside a training a challenge is refused; a retreat, once asked, is taken.
      {"gate A\nawait NEVER_SET\n", "encounter", challenge, 30, 0, kNo},
      {"fight\n", "command menu", retreat, 3, 0, kYes},
  };
  for (const auto& c : cases) {
    PolicyFixture f(std::string(c.plan) + "quit\n");
    PutBreederInPlay(f.game, c.first, c.second);
    const ScreenNameScope shown(f.game.ui, c.screen);
    f.game.transcript.on = true;
    f.game.transcript.Add(c.words);
    EXPECT_EQ(AskYesNo(f.game), c.expected) << c.plan << c.words << c.first << c.second;
  }
}

// A kibbix still recovering is not fielded: a challenge the pair would meet
// is refused while either is out cold or still weak, as its partner alone
// falls short.
TEST(Autoplayer, ATrainingCountsNoKibbixOutColdAgainstAChallenge) {
  const std::string challenge =
      "PANEL You have encountered fellow breeder {BOLD:TRUE}Nell{BOLD:FALSE}, who challenges you "
      "to a match with a maximum Prowess limit of {BOLD:TRUE}15{BOLD:FALSE} for {BOLD:TRUE}5 "
      "Coins{BOLD:FALSE}.&NEWLINE&&NEWLINE&Play this match?";
  const struct {
    int hand;        // 0: both rested
    bool only_weak;  // come to, one point short of fielding
  } cases[] = {{0, false}, {1, false}, {2, false}, {1, true}, {2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hand) + (c.only_weak ? " weak" : ""));
    PolicyFixture f("train 40\nquit\n");
    PutBreederInPlay(f.game, 8, 6);
    if (c.hand != 0) {
      KibbixRecord& k = BreederInPlay(f.game.model).Kibbix[c.hand];
      k.Endurance =
          static_cast<std::int16_t>(c.only_weak ? FieldingEndurance(k) - 1 : kKnockedOutEndurance);
    }
    const ScreenNameScope shown(f.game.ui, "encounter");
    f.game.transcript.on = true;
    f.game.transcript.Add(challenge);
    EXPECT_EQ(AskYesNo(f.game), c.hand == 0 ? kYes : kNo);
  }
}

// Under a cap the wild kibbix's plate decides: a catch that fields no more
// is refused, and with both hands full the hand whose place the catch takes
// best is given up, picked by name in the game's own kibbix menu, but only
// on a throw whose chance is worth the kibbix the game gives up first.
TEST(Autoplayer, UnderACapATrainingCatchesWhatFieldsMoreGivingUpTheWeakerPlace) {
  const auto wild = [](int chance) {
    return "PANEL You have encountered a wild {BOLD:TRUE}CATYPUS{BOLD:FALSE}!You have a "
           "{BOLD:TRUE}" +
           std::to_string(chance) +
           "% chance{BOLD:FALSE} of successfully catching and taming this kibbix. "
           "Attempt to catch it?";
  };
  const std::string make_room =
      "PANEL You are already caring for two kibbix!&NEWLINE&&NEWLINE&Abandon one of your "
      "kibbix and attempt to catch this CATYPUS?";
  const struct {
    int first, second, wild, chance;
    int catch_answer;
    int given_up;  // the kibbix menu's answer; 0 when it is not reached
  } cases[] = {
      {8, 0, 10, 10, kYes, 0},   // into the free hand: 18 fields, nothing risked
      {8, 0, 25, 90, kNo, 0},    // over the cap
      {10, 8, 5, 90, kNo, 0},    // 18 fields now
      {12, 10, 8, 40, kYes, 2},  // Bruise goes: 12 + 8
      {12, 10, 8, 39, kNo, 0},   // too likely to lose Bruise for nothing
      {25, 9, 10, 60, kYes, 1},  // Pipkin, over the cap, goes
  };
  for (const auto& c : cases) {
    PolicyFixture f("train 40 catch cap 20\nquit\n");
    PutBreederInPlay(f.game, c.first, c.second);
    const ScreenNameScope shown(f.game.ui, "encounter");
    f.game.transcript.on = true;
    f.game.transcript.Add("PLATE Prowess " + std::to_string(c.wild));
    f.game.transcript.Add(wild(c.chance));
    EXPECT_EQ(AskYesNo(f.game), c.catch_answer)
        << c.first << " " << c.second << " " << c.wild << " " << c.chance;
    if (c.given_up == 0) continue;
    f.game.transcript.Add(make_room);
    EXPECT_EQ(AskYesNo(f.game), kYes) << c.first << " " << c.second;
    EXPECT_EQ(SelectKibbix(f.game, 1), c.given_up) << c.first << " " << c.second;
  }
}

// A healer's entry serves the kibbix that need it: treatment a hurt one whose
// wound has not had its first aid, an entry that restores endurance a worn
// one; otherwise the step is passed.
TEST(Autoplayer, AHealersStepIsPassedByWhenNobodyNeedsIt) {
  const struct {
    const char* entry;
    int damage;
    bool worn;
    bool served;
    bool treated = false;  // the wound had its first aid
  } cases[] = {
      {"Treat all", 0, true, false},         {"Treat all", 12, false, true},
      {"Treat all", 12, false, false, true}, {"Restore endurance", 12, false, false},
      {"Restore endurance", 0, true, true},
  };
  for (const auto& c : cases) {
    PolicyFixture f(std::string("heal CoppermeadSurgery 307 ") + c.entry + "\ngate HEALED\nquit\n");
    PutBreederInPlay(f.game, 5, 0);
    BreederInPlay(f.game.model).MapName = "CoppermeadSurgery";
    KibbixRecord& k = BreederInPlay(f.game.model).Kibbix[1];
    k.BodyTable[1].Damage = static_cast<std::int16_t>(c.damage);
    if (c.treated) MarkFirstAid(k, 1);
    k.Endurance = static_cast<std::int16_t>(k.EnduranceBase - (c.worn ? 10 : 0));
    k.Stamina = k.StaminaBase;
    const ScreenNameScope shown(f.game.ui, "town");
    // A kibbix in need sends the breeder to the healer, who is not in this town.
    const std::string why = f.Halted([&] { f.Frames(10); });
    if (!c.served) {
      EXPECT_EQ(why, "") << c.entry << " " << c.damage;
      EXPECT_EQ(f.player.Chapter(), "HEALED");
    } else {
      EXPECT_EQ(why, "character 307 is not in CoppermeadSurgery") << c.entry;
      EXPECT_EQ(f.player.StepText(),
                std::string("step 1 (line 1: heal CoppermeadSurgery 307 ") + c.entry + ")");
    }
  }
}

// A healer treats one kibbix a visit: the hand whose wound first aid still
// reaches, bleeding or poisoned; a wound treated once only heals as the
// kibbix rests, so it sends the breeder to a bed, not back to the healer.
TEST(Autoplayer, AHealerIsAskedForTheHandHerFirstAidStillReaches) {
  enum Wound { kNone, kFresh, kTreated, kBleeding };
  const struct {
    Wound first, second;
    bool first_served;
    int heal, sleep;  // the hand each step serves first; 0 for none
  } cases[] = {
      {kFresh, kFresh, false, 1, 1},     {kTreated, kFresh, false, 2, 1},
      {kTreated, kTreated, false, 0, 1}, {kNone, kBleeding, false, 2, 0},
      {kFresh, kNone, true, 0, 1},       {kNone, kNone, false, 0, 0},
  };
  PlanStep heal;
  heal.kind = StepKind::kHeal;
  heal.words = "Have Maren";
  PlanStep sleep;
  sleep.kind = StepKind::kSleep;
  for (const auto& c : cases) {
    PolicyFixture f("quit\n");
    PutBreederInPlay(f.game, 20, 20);
    ViduzirRecord& b = BreederInPlay(f.game.model);
    const Wound wounds[] = {c.first, c.second};
    for (int hand = 1; hand <= kHandCount; ++hand) {
      KibbixRecord& k = b.Kibbix[hand];
      const Wound w = wounds[hand - 1];
      k.Endurance = k.EnduranceBase;
      k.Stamina = k.StaminaBase;
      if (w == kFresh || w == kTreated) k.BodyTable[1].Damage = 12;
      if (w == kTreated) MarkFirstAid(k, 1);
      if (w == kBleeding) k.Bleeding = 3;
    }
    const std::array<bool, kHandCount + 1> served{false, c.first_served, false};
    EXPECT_EQ(HandToServe(b, heal, served), c.heal) << c.first << " " << c.second;
    EXPECT_EQ(HandToServe(b, sleep, {}), c.sleep) << c.first << " " << c.second;
  }
}

// A talk's last speech still up when the plan quits takes Space (Escape
// would leave it showing, and the run would stand still until its budget
// ran out); once it has closed, Escape opens the game menu.
TEST(Autoplayer, AQuitMovesATalksLastSpeechOnBeforeItsEscape) {
  AutoplayOptions options;
  options.stall_frames = 400;
  PolicyFixture f("quit\n", options);
  PutBreederInPlay(f.game, 5, 0);
  const ScreenNameScope shown(f.game.ui, "town");
  f.game.transcript.on = true;
  EXPECT_EQ(f.Halted([&] {
    ShowSpeechBox(f.game, "Come back when your purse is heavier.", 20, 300, 600, 100,
                  {.speaker = "Nib Cotter"});
  }),
            "");
  // Frames for the policy, each with a pass that reads the keys it gave.
  Platform& p = f.game.platform;
  p.Input.LastKey = vk::kNone;
  for (int i = 0; i < 200 && p.Input.LastKey != vk::kEscape; ++i) {
    f.Frames(1);
    WaitSeconds(p, 0.04f);
  }
  EXPECT_EQ(p.Input.LastKey, vk::kEscape);
}

// A sheet the story reads out (the epilogue's crier) and a breed's page
// are closed by their key, the run going on.
TEST(Autoplayer, APageTheStoryOpensIsClosedByItsKey) {
  for (const char* screen : {"document", "breed page"}) {
    AutoplayOptions options;
    options.stall_frames = 400;
    PolicyFixture f("await NEVER_SET\nquit\n", options);
    PutBreederInPlay(f.game, 5, 0);
    const ScreenNameScope shown(f.game.ui, screen);
    Platform& p = f.game.platform;
    p.Input.LastKey = vk::kNone;
    std::string why;
    for (int i = 0; i < 100 && p.Input.LastKey != vk::kEscape && why.empty(); ++i) {
      why = f.Halted([&] { f.Frames(1); });
      WaitSeconds(p, 0.04f);
    }
    EXPECT_EQ(why, "") << screen;
    EXPECT_EQ(p.Input.LastKey, vk::kEscape) << screen;
  }
}

TEST(Autoplayer, AVenueThatDoesNotOpenEndsTheRunWithItsLastWords) {
  AutoplayOptions options;
  options.stall_frames = 100;
  for (const char* plan : {"gate A\ntourney\nquit\n", "gate A\ncards\nquit\n"}) {
    PolicyFixture f(plan, options);
    PutBreederInPlay(f.game, 5, 0);
    f.game.transcript.on = true;
    f.game.transcript.Add(
        "SEAM run_script_command SIGN Your kibbix do not meet the entry "
        "requirements of this tourney! @1,1");
    const std::string why = f.Halted([&] { f.Frames(200); });
    EXPECT_NE(why.find("opened (last words: \"Your kibbix do not meet the entry requirements"),
              std::string::npos)
        << why;
    EXPECT_EQ(f.player.StepIndex(), 1) << plan;
  }
}

// Another breeders' tourney match played unseen can outlast the stall
// budget; each of its turns is a frame of its wait, and the run goes on.
TEST(Autoplayer, AnUnseenMatchOfOtherBreedersIsNoStall) {
  AutoplayOptions options;
  options.stall_frames = 100;
  PolicyFixture f("tourney\nquit\n", options);
  PutBreederInPlay(f.game, 5, 0);
  const ScreenNameScope shown(f.game.ui, "please wait");
  EXPECT_EQ(f.Halted([&] { f.Frames(400); }), "");
}

TEST(Autoplayer, ABuyReachesItsItemInTheShopAndTypesTheAmount) {
  const struct {
    const char* plan;
    const char* bought;
    int price;
  } cases[] = {
      // Two kibbix nets for sale: the amount is asked for and typed.
      {"buy kibbix net 2\nquit\n", "|NET_REGULAR|NET_REGULAR|", 50},
      // The only strong net, the second icon of the row: no amount asked.
      {"buy NET_STRONG 1\nquit\n", "|NET_STRONG|", 70},
  };
  for (const auto& c : cases) {
    PolicyFixture f(c.plan);
    PutBreederInPlay(f.game, 5, 0);
    ViduzirRecord& b = BreederInPlay(f.game.model);
    b.Coins = 200;
    b.TraderStock = "|NET_REGULAR|NET_REGULAR|NET_STRONG|";
    b.InventoryList = "|";
    ShowBuyGoods(f.game, false);
    EXPECT_EQ(BreederInPlay(f.game.model).InventoryList, c.bought) << c.plan;
    EXPECT_EQ(BreederInPlay(f.game.model).Coins, 200 - c.price) << c.plan;
  }
}

TEST(Autoplayer, ASkipPassesOverItsStepsUnlessItsConditionHolds) {
  const struct {
    const char* plan;
    const char* flags;
    const char* gates;
  } cases[] = {
      {"skip-unless BEAT_431 2\ngate A\ngate B\ngate C\nquit\n", "", "C"},
      {"skip-unless BEAT_431 2\ngate A\ngate B\ngate C\nquit\n", "|BEAT_431|", "ABC"},
      {"skip-unless !SOLD_304_2 1\ngate A\ngate B\nquit\n", "|SOLD_304_1|", "AB"},
      {"skip-unless !SOLD_304_2 1\ngate A\ngate B\nquit\n", "|SOLD_304_2|", "B"},
      {"skip-unless PROWESS>=10 1\ngate A\ngate B\nquit\n", "", "B"},
      {"skip-unless PROWESS<8 1\ngate A\ngate B\nquit\n", "", "AB"},
      {"skip-unless PROWESS<5 1\ngate A\ngate B\nquit\n", "", "B"},
      // The breeder holds 150 Coins.
      {"skip-unless COINS>=100 1\ngate A\ngate B\nquit\n", "", "AB"},
      {"skip-unless COINS>=200 1\ngate A\ngate B\nquit\n", "", "B"},
      // The breeder holds one kibbix.
      {"skip-unless HANDS<=1 1\ngate A\ngate B\nquit\n", "", "AB"},
      {"skip-unless HANDS<=0 1\ngate A\ngate B\nquit\n", "", "B"},
      // The breeder's Luck is 2: one lucky escape left beside the last.
      {"skip-unless LUCK>=2 1\ngate A\ngate B\nquit\n", "", "AB"},
      {"skip-unless LUCK>=3 1\ngate A\ngate B\nquit\n", "", "B"},
      // The kibbix' EnduranceBase is 300: not drilled past 400.
      {"skip-unless ENDURANCE<400 1\ngate A\ngate B\nquit\n", "", "AB"},
      {"skip-unless ENDURANCE<300 1\ngate A\ngate B\nquit\n", "", "B"},
      // A skip passed over takes what it guards with it: a rival's gate
      // behind its skip is never met past that skip unasked.
      {"skip-unless BEAT_441 2\ngate A\nskip-unless BEAT_451 1\ngate B\ngate C\nquit\n", "", "C"},
      {"skip-unless BEAT_441 2\ngate A\nskip-unless BEAT_451 1\ngate B\ngate C\nquit\n",
       "|BEAT_441|", "AC"},
      {"skip-unless BEAT_441 2\ngate A\nskip-unless BEAT_451 1\ngate B\ngate C\nquit\n",
       "|BEAT_441|BEAT_451|", "ABC"},
      // ... and what those guard in turn.
      {"skip-unless BEAT_441 1\nskip-unless BEAT_451 2\ngate A\n"
       "skip-unless BEAT_442 1\ngate B\ngate C\nquit\n",
       "", "C"},
  };
  for (const auto& c : cases) {
    PolicyFixture f(c.plan);
    PutBreederInPlay(f.game, 5, 0);
    BreederInPlay(f.game.model).Flags = c.flags;
    BreederInPlay(f.game.model).Coins = 150;
    BreederInPlay(f.game.model).Luck = 2;
    BreederInPlay(f.game.model).Kibbix[1].EnduranceBase = 300;
    f.Frames(10);
    std::string gates;
    for (const GateReached& g : f.player.Gates()) gates += g.name;
    EXPECT_EQ(gates, c.gates) << c.plan << c.flags;
  }
  // A stop at a gate passed over stops the run where the gate would be.
  AutoplayOptions options;
  options.stop_at = "B";
  PolicyFixture f("skip-unless BEAT_431 2\ngate A\ngate B\ngate C\nquit\n", options);
  PutBreederInPlay(f.game, 5, 0);
  f.Frames(10);
  EXPECT_TRUE(f.player.ReachedStop());
  EXPECT_TRUE(f.player.Gates().empty());
}

TEST(Autoplayer, ADevelopmentStartTakesItsSlotUpAndGoesOnAfterTheGate) {
  AutoplayOptions options;
  options.resume_step = 2;  // after gate B
  for (const int slot : {2, 3}) {
    options.resume_slot = slot;
    PolicyFixture f("gate A\ngate B\ngate C\nquit\n", options);
    auto& text = f.game.ui.Menu.MenuText;
    const char* slots[] = {"Marigold", "Tess", "(EMPTY)", "(EMPTY)", "Back"};
    for (int i = 0; i < 5; ++i) text[i + 1] = slots[i];
    std::string why;
    {
      const ScreenNameScope shown(f.game.ui, "career slots");
      int taken = 0;
      why = f.Halted([&] { taken = ShowTitleMenu(f.game, 5, 1); });
      if (slot == 2) {
        EXPECT_EQ(taken, 2);
      }
    }
    if (slot == 3) {
      EXPECT_EQ(why, "career slot 3 holds no career to take up");
      continue;
    }
    EXPECT_EQ(why, "");
    // In play: B, the gate the career was made ready at, is reached with
    // what the career holds, and the plan goes on after it, never from its
    // start.
    PutBreederInPlay(f.game, 5, 0);
    const ScreenNameScope shown(f.game.ui, "town");
    f.Frames(60);  // the slot's key settles first
    ASSERT_EQ(f.player.Gates().size(), 2U);
    EXPECT_EQ(f.player.Gates()[0].name, "B");
    EXPECT_EQ(f.player.Gates()[0].prowess[0], 5);
    EXPECT_EQ(f.player.Gates()[1].name, "C");
  }
}

TEST(Autoplayer, ACareerThatEndsUnderThePlanEndsTheRunSayingHow) {
  PolicyFixture f("await NEVER_SET\nquit\n");
  PutBreederInPlay(f.game, 5, 0);
  {
    const ScreenNameScope shown(f.game.ui, "town");
    f.Frames(2);
  }
  // Killed by a wild kibbix: the slot is given up and the main menu shows.
  f.game.transcript.on = true;
  f.game.transcript.Add(
      "SEAM run_script_command SIGN The Darklick snaps, and you are gone without a splash. @1,30");
  f.game.model.CurrentSlot = 0;
  const ScreenNameScope shown(f.game.ui, "main menu");
  f.game.ui.Menu.MenuText[1] = "Career";
  f.game.ui.Menu.MenuText[2] = "Options";
  f.game.ui.Menu.MenuText[3] = "Quit";
  const std::string why = f.Halted([&] { ShowTitleMenu(f.game, 3, 1); });
  EXPECT_EQ(why.rfind("the career ended (last words: \"The Darklick snaps", 0), 0U) << why;
}

TEST(Autoplayer, AFightStepWhoseTalkOffersNoMatchIsPassed) {
  // A rival who concedes says so and offers no match: the route goes on.
  PolicyFixture f("fight\ngate AFTER\nquit\n");
  PutBreederInPlay(f.game, 5, 0);
  f.game.transcript.on = true;
  f.game.transcript.Add("SPEECH Runa Kestle: The Kestles concede. It is a first.");
  const ScreenNameScope shown(f.game.ui, "town");
  f.Frames(100);
  EXPECT_TRUE(f.player.Gates().empty());
  f.Frames(400);
  ASSERT_EQ(f.player.Gates().size(), 1U);
  EXPECT_EQ(f.player.Gates()[0].name, "AFTER");
}

// The game says a kibbix is out cold in place of the fielding menu: the
// step passes (the route's nights at the inn and its retries come round)
// where a tourney once waited until the run stalled.
TEST(Autoplayer, AFieldingStepRefusedForAKibbixOutColdIsPassed) {
  for (const char* plan : {"tourney\ngate AFTER\nquit\n", "tourney lupi\ngate AFTER\nquit\n",
                           "fight\ngate AFTER\nquit\n"}) {
    PolicyFixture f(plan);
    PutBreederInPlay(f.game, 5, 0);
    // Come to after four steps in town, but not yet fit to be fielded.
    BreederInPlay(f.game.model).Kibbix[1].Endurance = kKnockedOutEndurance + 1;
    f.game.transcript.on = true;
    const ScreenNameScope town(f.game.ui, "town");
    std::string why = f.Halted([&] {
      EXPECT_EQ(ChooseFieldedKibbix(f.game, {.decline_text = "Decline Tourney"}), 0) << plan;
    });
    why += f.Halted([&] { f.Frames(400); });
    EXPECT_EQ(why, "") << plan;
    ASSERT_EQ(f.player.Gates().size(), 1U) << plan;
    EXPECT_EQ(f.player.Gates()[0].name, "AFTER");
  }
}

// A kibbix left off the fielding menu is named before it, in the words of a
// refusal: the step closes that note and answers the menu that follows (the
// fit kibbix fielded; a tourney for the lupi left out declined), where it
// once took the note for a refusal and left the menu to the next step.
TEST(Autoplayer, AFieldingMenuAfterANoteOfAKibbixLeftOutIsAnswered) {
  constexpr std::int16_t kLupi = 7;
  const struct {
    const char* plan;
    int recovering;  // the hand left off the menu
    int expected;
  } cases[] = {
      {"fight", 1, 2},
      {"tourney", 2, 1},
      {"tourney lupi", 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plan);
    PolicyFixture f(std::string(c.plan) + "\ngate AFTER\nquit\n");
    PutBreederInPlay(f.game, 5, 9);
    ViduzirRecord& b = BreederInPlay(f.game.model);
    b.Kibbix[1].Breed = kLupi;
    b.Kibbix[c.recovering].Endurance = kKnockedOutEndurance + 1;
    f.game.transcript.on = true;
    const ScreenNameScope town(f.game.ui, "town");
    int chosen = -1;
    const std::string why =
        f.Halted([&] { chosen = ChooseFieldedKibbix(f.game, {.decline_text = "Decline Match"}); });
    EXPECT_EQ(why, "");
    EXPECT_EQ(chosen, c.expected);
  }
}

// A talk that starts a match waits while a kibbix is still recovering from
// the last one (out cold, or come to short of the Endurance it is fielded
// with): the breeder paces where it stands until rest brings it back, where
// it once asked at once and the game refused the match. A talk that starts
// no match, or a kibbix only the surgery brings back, goes ahead.
TEST(Autoplayer, ATalkThatStartsAMatchWaitsUntilItsKibbixAreFit) {
  enum Fitness { kFit, kOutCold, kShort, kNeedsTreatment };
  const struct {
    const char* next;  // the step after the talk
    Fitness first, second;
    bool paces;
  } cases[] = {
      {"fight", kFit, kFit, false},
      {"fight", kOutCold, kFit, true},
      {"fight", kShort, kFit, true},
      {"tourney lupi", kFit, kShort, true},
      {"choose Train hard", kShort, kFit, false},
      {"fight", kNeedsTreatment, kFit, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.next) + " " + std::to_string(c.first) + " " +
                 std::to_string(c.second));
    PolicyFixture f(std::string("talk CoppermeadBarn 431\n") + c.next + "\nquit\n");
    PutBreederInPlay(f.game, 5, 4);
    ViduzirRecord& b = BreederInPlay(f.game.model);
    b.MapName = "CoppermeadBarn";
    b.TownX = b.TownY = 25;
    // Room to pace: the cell stood on and the one beside it.
    int open = 1;
    while (IsTownTileBlocked(open)) ++open;
    f.game.world.TownGrid.At(25, 25).Tile = static_cast<std::int16_t>(open);
    f.game.world.TownGrid.At(26, 25).Tile = static_cast<std::int16_t>(open);
    const Fitness fitness[] = {c.first, c.second};
    for (int hand = 1; hand <= kHandCount; ++hand) {
      KibbixRecord& k = b.Kibbix[hand];
      if (fitness[hand - 1] == kNeedsTreatment) k.EnduranceBase = kKnockedOutEndurance;
      if (fitness[hand - 1] == kOutCold || fitness[hand - 1] == kNeedsTreatment)
        k.Endurance = kKnockedOutEndurance;
      if (fitness[hand - 1] == kShort)
        k.Endurance = static_cast<std::int16_t>(FieldingEndurance(k) - 1);
    }
    const ScreenNameScope shown(f.game.ui, "town");
    // Heading for Kip sends the breeder to a character not in this town.
    const std::string why = f.Halted([&] { f.Frames(60); });
    if (c.paces) {
      EXPECT_EQ(why, "");
      EXPECT_EQ(f.player.StepText(), "step 1 (line 1: talk CoppermeadBarn 431)");
    } else {
      EXPECT_EQ(why, "character 431 is not in CoppermeadBarn");
    }
  }
}

// The Enter at a character is answered by the talk's first line; the line
// the town's banner runs as it slides away (after a night's work, say) is
// not that answer, and the talk is asked for again where its menu was once
// waited for until the run stalled.
TEST(Autoplayer, OnlyATalksOwnLineShowsTheEnterStartedIt) {
  const struct {
    const char* line;
    const char* step;  // followed once the line is seen
  } cases[] = {
      {"SEAM run_script_command TALK 26,25 @25,25", "step 2 (line 2: choose Train hard)"},
      {"SEAM run_script_command SCRIPT Controls @25,25", "step 1 (line 1: talk Coppermead 309)"},
  };
  for (const auto& c : cases) {
    PolicyFixture f("talk Coppermead 309\nchoose Train hard\nquit\n");
    PutBreederInPlay(f.game, 5, 0);
    ViduzirRecord& b = BreederInPlay(f.game.model);
    b.TownX = b.TownY = 25;
    b.Facing = 26;  // towards the character, to the right
    int open = 1;
    while (IsTownTileBlocked(open)) ++open;
    f.game.world.TownGrid.At(25, 25).Tile = static_cast<std::int16_t>(open);
    f.game.world.TownGrid.At(26, 25).Npc = 309;
    f.game.transcript.on = true;
    const ScreenNameScope shown(f.game.ui, "town");
    f.Frames(20);  // the Enter is given
    f.game.transcript.Add(c.line);
    f.Frames(5);
    EXPECT_EQ(f.player.StepText(), c.step) << c.line;
  }
}

// A won ring's keeper asks twice which kibbix takes a lesson, after the map
// shows again: each goes to a kibbix that fought, the weaker first, and a
// lone fighter takes both; the step ends once the talk is over.
TEST(Autoplayer, AWonRingsLessonsGoToTheKibbixFieldedTheWeakerFirst) {
  const struct {
    int first, second;
    int cap;
    int first_lesson, second_lesson;
  } cases[] = {
      {9, 5, 40, 2, 1},  // the pair fielded
      {5, 9, 40, 1, 2},
      {5, 9, 8, 1, 1},   // only the weaker fits under the cap
      {5, 9, 12, 2, 2},  // the pair is over the cap: the stronger alone
  };
  for (const auto& c : cases) {
    PolicyFixture f("fight\ngate AFTER\nquit\n");
    PutBreederInPlay(f.game, c.first, c.second);
    f.game.transcript.on = true;
    const ScreenNameScope town(f.game.ui, "town");
    ChooseFieldedKibbix(f.game, {.prowess_limit = c.cap, .decline_text = "Decline Match"});
    {
      const ScreenNameScope match(f.game.ui, "victory");
      f.Frames(30);
    }
    ShowSpeechBox(f.game, "The sand remembers a win like that.", 100, 300, 400, 100,
                  {.speaker = "Rudd Kessing"});
    EXPECT_EQ(SelectKibbix(f.game, 1), c.first_lesson) << c.first << " " << c.second;
    EXPECT_EQ(SelectKibbix(f.game, 1), c.second_lesson) << c.first << " " << c.second;
    EXPECT_TRUE(f.player.Gates().empty());
    f.Frames(300);
    ASSERT_EQ(f.player.Gates().size(), 1U);
    EXPECT_EQ(f.player.Gates()[0].name, "AFTER");
  }
}

TEST(Autoplayer, AnArrivalWaitsUntilThePassageSetsTheBreederDown) {
  PolicyFixture f("arrive Sallowen\ngate SALLOWEN\nquit\n");
  PutBreederInPlay(f.game, 5, 0);
  BreederInPlay(f.game.model).MapName = "Ochreby";
  const ScreenNameScope shown(f.game.ui, "town");
  f.Frames(30);
  EXPECT_TRUE(f.player.Gates().empty());
  // The ferry's town: the next step is taken up there.
  BreederInPlay(f.game.model).MapName = "Sallowen";
  f.Frames(30);
  ASSERT_EQ(f.player.Gates().size(), 1U);
  EXPECT_EQ(f.player.Gates()[0].name, "SALLOWEN");
}

// The tool's run of the real program: a spent frame budget ends it with
// where it was, and no more.
TEST(Autoplayer, ARunThatMustReachAGateEndsShortWithoutIt) {
  const struct {
    const char* plan;
    const char* outcome;
  } cases[] = {
      {"new-career Tess\nintro\ngate END\nquit\n", "finished"},
      // A new breeder holds no such flag: the gate is passed over.
      {"new-career Tess\nintro\nskip-unless BEAT_452 1\ngate END\nquit\n", "short"},
  };
  for (const auto& c : cases) {
    AutoplayRunOptions o;
    o.seed = 7;
    o.data_folder = KV_DATA_DIR;
    o.plan = ParseRoutePlan(c.plan, "plan.txt");
    o.must_reach = "END";
    const AutoplayTestRun run(o, c.outcome);
    const AutoplayRunResult& r = run.result();
    EXPECT_EQ(r.outcome, c.outcome) << c.plan << r.why;
    EXPECT_EQ(r.exit_code != 0, std::string(c.outcome) == "short") << c.plan;
    // Whatever the exit code, the run leaves its last frame beside its
    // transcript: the evidence a test keeps of a check that failed on a
    // run that ended well.
    for (const char* file : {"last_frame.png", "transcript.txt"})
      EXPECT_TRUE(std::filesystem::is_regular_file(r.folder / file)) << c.plan << file;
  }
}

TEST(Autoplayer, ARunPastItsFrameBudgetSaysWhereItStopped) {
  AutoplayRunOptions o;
  o.seed = 7;
  o.data_folder = KV_DATA_DIR;
  o.plan = ParseRoutePlan("new-career Tess\nintro\nquit\n", "plan.txt");
  o.budgets.max_frames = 120;
  const AutoplayTestRun run(o, "budget");
  const AutoplayRunResult& r = run.result();
  EXPECT_EQ(r.outcome, "budget");
  EXPECT_NE(r.why.find("frames"), std::string::npos) << r.why;
  EXPECT_NE(r.exit_code, 0);
  EXPECT_EQ(r.step, "step 1 (line 1: new-career Tess)");
  EXPECT_EQ(r.chapter, "start");
  EXPECT_FALSE(r.screen.empty());
  EXPECT_GE(r.frames, 120);
  EXPECT_LE(r.frames, 121);
  EXPECT_EQ(r.policy_seed, PolicySeed(7));
  EXPECT_NE(r.policy_seed, 7U);
}

// A kibbix that leaves the hands died, wherever it was: in a match, of its
// wounds on the road, in an ambush (hand 2 moves up into an emptied hand
// 1); one the breeder gives up did not, told as the game's own code tells
// it (let go for a catch, to the wild for a hatchling or from its status
// page, to the Kennel Club, sold or given to a buyer).
TEST(Autoplayer, EveryKibbixThatLeavesTheHandsUngivenCountsAsADeath) {
  const auto line = [](const char* said) {
    return [said](Game& game) { game.transcript.Add(said); };
  };
  const auto sign = [](const std::string& text) {
    return [text](Game& game) { game.seams.run_script_command(game, "SIGN " + text, 290, 248); };
  };
  const auto told = [](const std::string& text) {
    return [text](Game& game) { Tell(game, text); };
  };
  const struct {
    const char* how;
    std::function<void(Game&)> say;  // what the game says as it leaves
    const char* screen;              // where it leaves
    std::vector<int> hands_left;     // emptied, in order
    int deaths;
  } cases[] = {
      {"a match", nullptr, screen::kMatch, {1}, 1},
      {"bleeding on the road",
       line("SEAM run_script_command SIGN Bruise bleeds to death! @290,248"),
       screen::kWorld,
       {2},
       1},
      {"an ambush's blow",
       line("PANEL Pipkin is hit in the head for 9 damage and killed"),
       screen::kWorld,
       {1},
       1},
      {"both on the road", nullptr, screen::kWorld, {1, 1}, 2},
      {"let go for a catch",
       [](Game& game) {
         EncounterPanel(game, encounter_text::LetGoText("Bruise", "Catypus"), true);
       },
       screen::kWorld,
       {2},
       0},
      {"left for a hatchling",
       sign(parting_text::HatchlingTakesPlaceText("Pipkin", "Catypus")),
       screen::kWorld,
       {1},
       0},
      {"abandoned from its status page",
       sign(std::string(kAbandonedSign) + "Bruise!"),
       screen::kWorld,
       {2},
       0},
      {"one abandoned, the other bled to death",
       sign(std::string(kAbandonedSign) + "Bruise!"),
       screen::kWorld,
       {2, 1},
       1},
      {"the Kennel Club", told(parting_text::DepositedText("Pipkin")), screen::kTown, {1}, 0},
      {"sold", told(parting_text::SoldText("Catypus", 1200)), screen::kTown, {2}, 0},
      {"given away",
       told(parting_text::GivenAwayText("Catypus", "Gammer Pruett")),
       screen::kTown,
       {1},
       0},
  };
  for (const auto& c : cases) {
    PolicyFixture f("await NEVER_SET\nquit\n");
    PutBreederInPlay(f.game, 5, 4);
    f.game.transcript.on = true;
    {
      const ScreenNameScope shown(f.game.ui, "town");
      f.Frames(2);
    }
    {
      const ScreenNameScope shown(f.game.ui, c.screen);
      if (c.say) c.say(f.game);
      auto& hands = BreederInPlay(f.game.model).Kibbix;
      for (const int hand : c.hands_left) {
        hands[hand].Breed = 0;
        CloseUpHands(hands);
      }
      f.Frames(2);
    }
    const ScreenNameScope shown(f.game.ui, "town");
    f.Frames(2);
    EXPECT_EQ(f.player.Deaths(), c.deaths) << c.how;
    EXPECT_EQ(f.player.DeathLines().size(), static_cast<std::size_t>(c.deaths)) << c.how;
  }
}

// The report lists each gate once, where the plan has it: a gate the first
// run missed (a rival it lost to) is not drawn after the ones it met.
TEST(AutoplayReport, GatesStandInThePlansOrder) {
  const auto gate = [](const char* name, int step) {
    GateReached g;
    g.name = name;
    g.step = step;
    return g;
  };
  AutoplayRunResult lost, won;
  lost.gates = {gate("A", 1), gate("C", 9)};
  won.gates = {gate("A", 1), gate("B", 5), gate("B", 5), gate("C", 9)};
  EXPECT_EQ(GateOrder({lost, won}), (std::vector<std::string>{"A", "B", "C"}));
}

// A gate passed again by a retry counts once a run, with the Prowess the
// breeder had when it was first reached.
TEST(AutoplayReport, AGateARetryPassesAgainCountsOnceARun) {
  const auto gate = [](const char* name, int prowess) {
    GateReached g;
    g.name = name;
    g.cap = 10;
    g.prowess[0] = prowess;
    return g;
  };
  AutoplayRunResult one, two;
  one.gates = {gate("TRAINED", 8), gate("TRAINED", 9), gate("TRAINED", 9)};
  two.gates = {gate("TRAINED", 7)};
  std::ostringstream out;
  PrintGateSummary(out, {one, two});
  EXPECT_NE(out.str().find("gate TRAINED: reached in 2, median Prowess 7.5 against cap 10"),
            std::string::npos)
      << out.str();
}

// The median of an even count lies between its middle two, not on the
// upper one.
TEST(AutoplayReport, AGatesMedianIsTheMiddleOfTheRuns) {
  const std::vector<std::pair<std::vector<int>, std::string>> cases = {
      {{7}, "7"}, {{8, 7}, "7.5"}, {{9, 6, 7}, "7"}, {{10, 2, 8, 4}, "6"}, {{3, 3, 5, 5}, "4"}};
  for (const auto& [sums, median] : cases) {
    std::vector<AutoplayRunResult> runs;
    for (const int sum : sums) {
      GateReached g;
      g.name = "RIVAL";
      g.prowess[0] = sum;
      g.training[1] = 2 * sum;
      runs.emplace_back().gates = {g};
    }
    std::ostringstream out;
    PrintGateSummary(out, runs);
    SCOPED_TRACE(out.str());
    EXPECT_NE(out.str().find("median Prowess " + median + ","), std::string::npos);
    EXPECT_NE(out.str().find("hands: Prowess " + median + " and 0"), std::string::npos);
  }
}

// The gates' names under the curve's axis never overlap: the route's
// twenty-five all show, turned down from their marks; gates too close for
// their names leave some out.
TEST(AutoplayReport, TheGateNamesUnderTheAxisDoNotOverlap) {
  const std::vector<std::string> route = {
      "JASPER",           "JOIN_KENNEL_CLUB", "FIRST_KIBBIX",  "FIRST_VICTORY",
      "RIVAL_430",        "FIRST_MAP",        "MAYORS_LETTER", "COPPERMEAD",
      "ARC_BRONZE",       "TRAINED",          "RIVAL_431",     "MAP_5",
      "RUNG_BRONZE",      "TRAINED_HOARBY",   "HOARBY",        "RIVAL_441",
      "RUNG_SILVER",      "TRAINED_OCHREBY",  "OCHREBY",       "RIVAL_451",
      "TRAINED_SALLOWEN", "SALLOWEN",         "RIVAL_442",     "TRAINED_FINALE",
      "STAR_VIDUZIR"};
  const struct {
    int gates, left, right;
    bool all_shown;
  } cases[] = {{25, 60, 560, true}, {3, 60, 560, true}, {120, 60, 560, false}};
  constexpr int kThickness = 12, kTop = 328;
  for (const auto& c : cases) {
    std::vector<int> marks, lengths;
    for (int i = 0; i < c.gates; ++i) {
      marks.push_back(c.left + (c.right - c.left) * i / (c.gates - 1));
      lengths.push_back(7 *
                        static_cast<int>(route[static_cast<std::size_t>(i) % route.size()].size()));
    }
    const std::vector<AxisLabel> labels = LayOutAxisLabels(marks, lengths, kThickness, kTop);
    ASSERT_EQ(labels.size(), marks.size());
    int shown = 0;
    const AxisLabel* last = nullptr;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const AxisLabel& l = labels[i];
      EXPECT_EQ(l.y, kTop);
      EXPECT_EQ(l.height, lengths[i]);
      EXPECT_LE(l.x, marks[i]);
      EXPECT_GT(l.x + l.width, marks[i]);
      if (!l.shown) continue;
      ++shown;
      if (last != nullptr) {
        EXPECT_GT(l.x, last->x + last->width) << c.gates << " gates, " << i;
      }
      last = &l;
    }
    EXPECT_TRUE(labels.front().shown);
    EXPECT_EQ(shown == c.gates, c.all_shown) << c.gates << " gates, " << shown << " shown";
  }
}

// Whatever --must-reach asks, the summary says how many runs reached the
// plan's last gate.
TEST(AutoplayReport, TheSummaryCountsTheRunsThatReachedTheLastGate) {
  const auto run = [](std::vector<std::string> names) {
    AutoplayRunResult r;
    r.outcome = "finished";
    for (const std::string& name : names) r.gates.emplace_back().name = name;
    return r;
  };
  std::ostringstream out;
  PrintGateSummary(out, {run({"A", "END"}), run({"A"}), run({"A", "END"})}, "END");
  EXPECT_NE(out.str().find("3 of 3 runs finished\n2 of 3 runs reached END\n"), std::string::npos)
      << out.str();
}

// Each frame's time goes to the activity of the step followed, a match's
// to fighting; a change of the breeder's victories or defeats goes to the
// kind of match of that step.
TEST(ActivityLedger, TimeGoesToTheStepsActivityAndResultsToTheMatchsKind) {
  const auto step = [](StepKind kind, bool catching = false) {
    PlanStep s;
    s.kind = kind;
    s.catching = catching;
    return s;
  };
  const PlanStep catching = step(StepKind::kTrain, true), training = step(StepKind::kTrain),
                 walk = step(StepKind::kWalk), fight = step(StepKind::kFight),
                 tourney = step(StepKind::kTourney), talk = step(StepKind::kTalk);
  struct Frame {
    const PlanStep* step;
    bool in_match;
    int victories, defeats;
  };
  // Ten seconds a frame, from a career already won 3 and lost 1.
  const Frame frames[] = {{&walk, false, 3, 1},     {&walk, false, 3, 1},
                          {&catching, false, 3, 1}, {&catching, true, 3, 1},
                          {&training, true, 4, 1},  {&fight, true, 4, 1},
                          {&fight, false, 4, 2},    {&tourney, true, 5, 3},
                          {&talk, false, 5, 3},     {&talk, false, 6, 3}};
  ActivityLedger ledger;
  double now = 0;
  for (const Frame& f : frames) {
    ledger.Observe({.now = now,
                    .step = f.step,
                    .in_match = f.in_match,
                    .in_play = true,
                    .victories = f.victories,
                    .defeats = f.defeats});
    now += 10;
  }
  const ActivityTally& t = ledger.Tally();
  const auto seconds = [&](Activity a) { return t.seconds[static_cast<std::size_t>(a)]; };
  EXPECT_EQ(seconds(Activity::kTravelling), 10);
  EXPECT_EQ(seconds(Activity::kCatching), 10);
  EXPECT_EQ(seconds(Activity::kFighting), 50);
  EXPECT_EQ(seconds(Activity::kOther), 20);
  EXPECT_EQ(seconds(Activity::kTraining), 0);
  const auto won_lost = [&](MatchKind k) {
    return std::pair{t.wins[static_cast<std::size_t>(k)], t.losses[static_cast<std::size_t>(k)]};
  };
  EXPECT_EQ(won_lost(MatchKind::kRoad), std::pair(1, 0));
  EXPECT_EQ(won_lost(MatchKind::kRival), std::pair(0, 1));
  EXPECT_EQ(won_lost(MatchKind::kTourney), std::pair(1, 1));
  EXPECT_EQ(won_lost(MatchKind::kOther), std::pair(1, 0));
}

}  // namespace
}  // namespace kv::testing
