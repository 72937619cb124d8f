// The autoplayer's match policy on a small match: the computer's choice for
// the player's fighter given to the real command menu and target list by
// keys, and the row-by-row walk when the menu refuses it.

#include "match_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplayer.h"
#include "combat/combat_fixture.h"
#include "match/match_context.h"
#include "model/rules/kibbix_breed.h"
#include "naive_player.h"
#include "platform/frame_pacing.h"
#include "platform/virtual_keys.h"
#include "shell/front_end_fixture.h"
#include "ui/screen_name.h"

namespace kv::testing {
namespace {

// Ann (slot 1, the player) commands Rex, whose moves stand in slots 3 and
// 5 only; Bob (slot 2) fields Spot and Dot, Cid (slot 3) fields Tag in his
// second hand. The autoplayer follows "fight" and answers the screens.
struct PolicyTurn : FrontEndFixture, Arena {
  explicit PolicyTurn(std::uint32_t seed, MatchPolicyKind kind = MatchPolicyKind::kRules)
      : seed(seed),
        plan(ParseRoutePlan("fight\nquit\n", "plan.txt")),
        player(game, device, plan, Options(seed, kind)) {
    Rex().Moves[3] = Slot("CLUB", 60);
    Rex().Moves[5] = Slot("CLUB", 60);
    slots[1].ComputerControlled = kFalse;
    slots[2].ComputerControlled = kTrue;
    Fighter(2, 2) = MakeFighter("Dot");
    slots[3].Name = "Cid";
    slots[3].InMatch = kTrue;
    slots[3].ComputerControlled = kTrue;
    Fighter(3, 2) = MakeFighter("Tag");
    game.model.Careers = slots;
    game.transcript.on = true;
  }
  static AutoplayOptions Options(std::uint32_t seed, MatchPolicyKind kind) {
    AutoplayOptions o;
    o.seed = seed;
    o.match_policy = kind;
    return o;
  }
  // One turn of Rex through the watched screens; `rated`: the match knows
  // what Rex's breed can do (else the menu refuses every move).
  PlayerChoice Play(bool rated) {
    MatchContext c(game.model.Careers, game.dice, {.arena = 2, .zone = 1});
    c.last_actor = {1, 1};
    if (rated) c.actor_breed = GetKibbixBreedDetails(game.model.Careers[1].Kibbix[1]);
    WatchedScreenPlayer screens(game, player.TurnsAsked());
    // Back from the target list, the match asks for the turn again.
    PlayerChoice choice = screens.ChoosePlayerAction(c, 1, 1, 1);
    while (choice.back) choice = screens.ChoosePlayerAction(c, 1, 1, 1);
    return choice;
  }
  // What the twin of the autoplayer's policy draws for Rex: the choice the
  // autoplayer will give the screens.
  ComputerChoice Planned() const {
    MatchPolicy twin(MatchPolicySeed(seed));
    const std::optional<ComputerChoice> choice =
        twin.Choose(game.model.Careers, {.serial = 1, .breeder = 1, .hand = 1, .zone = 1});
    EXPECT_TRUE(choice.has_value()) << seed;
    return choice.value_or(ComputerChoice{});
  }
  bool Refused() const {
    for (const std::string& line : game.transcript.lines)
      if (line.rfind("COMMAND REFUSED ", 0) == 0) return true;
    return false;
  }

  std::uint32_t seed;
  RoutePlan plan;
  Autoplayer player;
};

TEST(MatchPolicy, KeysBringTheCommandMenuToEachRowOverEmptySlots) {
  KibbixRecord rex = MakeFighter("Rex");
  rex.Moves[3] = Slot("CLUB", 60);
  rex.Moves[5] = Slot("CLUB", 60);
  const int down = vk::kDown, right = vk::kRight, enter = vk::kEnter;
  const struct {
    int action;
    std::vector<int> keys;
  } cases[] = {
      {3, {down, enter}},
      {5, {down, down, enter}},
      {kMatchPrepare, {down, down, down, enter}},
      {kMatchRecover, {down, down, down, right, enter}},
      {kMatchRetreat, {down, down, down, right, right, enter}},
      {1, {}},  // an empty slot has no row
      {4, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(CommandKeys(rex, c.action), c.keys) << c.action;
}

TEST(MatchPolicy, TheComputersChoiceReachesTheMatchThroughTheScreens) {
  int moves = 0, later_targets = 0;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    PolicyTurn t(seed);
    const ComputerChoice expected = t.Planned();
    const Dice rules_before = t.game.dice;
    const PlayerChoice c = t.Play(true);
    EXPECT_FALSE(t.Refused()) << seed;
    EXPECT_EQ(c.Action, expected.Action) << seed;
    if (c.Action <= kMoveSlotCount) {
      ++moves;
      EXPECT_EQ(c.TargetViduzir, expected.TargetViduzir) << seed;
      EXPECT_EQ(c.TargetKibbix, expected.TargetKibbix) << seed;
      if (c.TargetViduzir != 2 || c.TargetKibbix != 1) ++later_targets;
    }
    // The policy's draws leave the game's dice where they were.
    Dice after = t.game.dice, before = rules_before;
    EXPECT_EQ(after.DrawSeed(), before.DrawSeed()) << seed;
  }
  // The seeds reach past the first row and the first target offered.
  EXPECT_GT(moves, 0);
  EXPECT_GT(later_targets, 0);
}

TEST(MatchPolicy, AKeyThatMovesTheMatchOnIsNotTakenForTheNextCommand) {
  int differing = 0;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    PolicyTurn t(seed);
    const ComputerChoice expected = t.Planned();
    {
      // The match shows a wait, which the autoplayer moves on; the turn
      // comes as its key arrives.
      ScreenNameScope shown(t.game.ui, "match");
      for (int frame = 0; frame < 12; ++frame) PresentFrame(t.game.platform);
    }
    const PlayerChoice c = t.Play(true);
    EXPECT_EQ(c.Action, expected.Action) << seed;
    if (c.Action != 3) ++differing;
  }
  // Some seeds choose past the first row, where a stray confirm would land.
  EXPECT_GT(differing, 0);
}

TEST(MatchPolicy, ARefusedChoiceFallsBackToTheWalkOverTheRows) {
  PolicyTurn t(3);
  ASSERT_LE(t.Planned().Action, kMoveSlotCount) << "the seed's choice must be a move";
  // Every move is refused: the walk passes the rows down to the first the
  // menu allows, PREPARE.
  const PlayerChoice c = t.Play(false);
  EXPECT_TRUE(t.Refused());
  EXPECT_EQ(c.Action, kMatchPrepare);
}

// Two fighters that only tuck up or stand up again can go on for hours:
// a match far longer than any the route fights is given up.
TEST(MatchPolicy, AMatchThatGoesOnFarPastTheLongestIsGivenUp) {
  for (const int choices : {100, 700}) {
    PolicyTurn t(3);
    t.game.model.CurrentSlot = 1;  // Ann, whose Rex is fighting
    {
      ScreenNameScope shown(t.game.ui, "match");
      for (int i = 0; i < choices; ++i)
        t.game.transcript.Add("PLAYER CHOICE " + std::to_string(kMatchPrepare + i % 2) +
                              " -> 1 1 aim 0");
      PresentFrame(t.game.platform);
    }
    const PlayerChoice c = t.Play(true);
    EXPECT_EQ(c.Action == kMatchRetreat, choices > 600) << choices;
  }
}

// A new player's way through the real menu and target list: the first move
// the menu allows at the first opponent offered, RECOVER when the list
// refuses that opponent or the menu every move; the in-process naive
// player (the rate tests') chooses the same from the match's checks.
TEST(MatchPolicy, TheNaivePlayerTakesTheFirstMoveAndTargetTheScreensAllow) {
  const auto burrowed = [](KibbixRecord& k) { k.ConditionFlags[kBurrowed] = kTrue; };
  const struct {
    const char* state;
    bool rated;
    bool spot_burrowed, all_burrowed, first_move_refused;
    int action, target_breeder, target_hand;
  } cases[] = {
      {"all allowed", true, false, false, false, 3, 2, 1},
      {"the first opponent out of reach", true, true, false, false, kMatchRecover, 1, 1},
      {"the first move refused", true, false, false, true, 5, 2, 1},
      {"every opponent out of reach", true, true, true, false, kMatchRecover, 1, 1},
      {"every move refused", false, false, false, false, kMatchRecover, 1, 1},
  };
  for (const auto& c : cases) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
      PolicyTurn t(seed, MatchPolicyKind::kNaive);
      KibbixRecord* opponents[] = {&t.game.model.Careers[2].Kibbix[1],
                                   &t.game.model.Careers[2].Kibbix[2],
                                   &t.game.model.Careers[3].Kibbix[2]};
      if (c.spot_burrowed || c.all_burrowed) burrowed(*opponents[0]);
      if (c.all_burrowed) {
        burrowed(*opponents[1]);
        burrowed(*opponents[2]);
      }
      if (c.first_move_refused) {
        // Rex is burrowed already: BURROW is refused, CLUB is not.
        t.game.model.Careers[1].Kibbix[1].Moves[3] = Slot("BURROW", 60);
        burrowed(t.game.model.Careers[1].Kibbix[1]);
      }
      BreederSlots records = t.game.model.Careers;
      Dice dice(seed);
      MatchContext in_process(records, dice, {.arena = 2, .zone = 1});
      in_process.last_actor = {1, 1};
      if (c.rated) in_process.actor_breed = GetKibbixBreedDetails(records[1].Kibbix[1]);
      NaivePlayer naive;
      const PlayerChoice asked = naive.ChoosePlayerAction(in_process, 1, 1, 1);
      const PlayerChoice choice = t.Play(c.rated);
      const std::pair<const char*, PlayerChoice> made_by[] = {{"screens", choice},
                                                              {"in process", asked}};
      for (const auto& [by, made] : made_by) {
        EXPECT_EQ(made.Action, c.action) << c.state << ", seed " << seed << ", " << by;
        EXPECT_EQ(made.TargetViduzir, c.target_breeder)
            << c.state << ", seed " << seed << ", " << by;
        EXPECT_EQ(made.TargetKibbix, c.target_hand) << c.state << ", seed " << seed << ", " << by;
      }
    }
  }
}

// The naive player fights on hurt, and makes the same choice turn after
// turn, where the rules' policy withdraws the fighter; both give up a
// match far past the longest.
TEST(MatchPolicy, OnlyTheRulesPolicyWithdrawsAHurtFighterOrOneRepeatingItself) {
  const struct {
    const char* state;
    bool hurt;
    int same_choices;
    bool rules_withdraw, naive_withdraws;
  } cases[] = {
      {"badly hurt", true, 0, true, false},
      {"the same choice seventy times", false, 70, true, false},
      {"seven hundred choices", false, 700, true, true},
  };
  for (const auto& c : cases) {
    for (const MatchPolicyKind kind : {MatchPolicyKind::kRules, MatchPolicyKind::kNaive}) {
      PolicyTurn t(3, kind);
      t.game.model.CurrentSlot = 1;
      KibbixRecord& rex = t.game.model.Careers[1].Kibbix[1];
      if (c.hurt)
        for (BodyPart& part : rex.BodyTable) part.Damage = part.Capacity * 9 / 10;
      {
        ScreenNameScope shown(t.game.ui, "match");
        for (int i = 0; i < c.same_choices; ++i)
          t.game.transcript.Add(c.same_choices > 600
                                    ? "PLAYER CHOICE " + std::to_string(3 + 2 * (i % 2)) +
                                          " -> 2 1 aim 0"
                                    : std::string("PLAYER CHOICE 3 -> 2 1 aim 0"));
        PresentFrame(t.game.platform);
      }
      const bool withdrawn = t.Play(true).Action == kMatchRetreat;
      EXPECT_EQ(withdrawn, kind == MatchPolicyKind::kRules ? c.rules_withdraw : c.naive_withdraws)
          << c.state << (kind == MatchPolicyKind::kRules ? ", rules" : ", naive");
    }
  }
}

TEST(MatchPolicy, KeysFromWhereTheHighlightStandsReachEachAction) {
  KibbixRecord rex = MakeFighter("Rex");
  rex.Moves[1] = Slot("CLUB", 60);
  rex.Moves[3] = Slot("CLUB", 60);
  const int up = vk::kUp, down = vk::kDown, left = vk::kLeft, right = vk::kRight,
            enter = vk::kEnter;
  const struct {
    CommandCursor from;
    int action;
    std::vector<int> keys;
  } cases[] = {
      {{.row = 3, .column = 1}, 1, {up, enter}},
      {{.row = 1, .column = 1}, 3, {down, enter}},
      {{.row = 3, .column = 1}, kMatchRecover, {down, right, enter}},
      {{.row = kBottomRow, .column = 3}, kMatchPrepare, {left, left, enter}},
      {{.row = kBottomRow, .column = 2}, 3, {up, enter}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CommandKeys(rex, c.action, c.from), c.keys) << c.action << " from row " << c.from.row;
}

}  // namespace
}  // namespace kv::testing
