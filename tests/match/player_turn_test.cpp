// The player's turn on the headless screen: the command menu with its keys
// and refusals, the retreat question, the target selection with its lists,
// the aiming prompt and the TARGET menu, and the way back to a fresh turn.

#include "match/player_turn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "breeds/breed_lookup.h"
#include "breeds/skill_of_move.h"
#include "match/aiming_prompt.h"
#include "match/aiming_rules.h"
#include "match/command_menu.h"
#include "match/match_fixture.h"
#include "platform/picture_file.h"
#include "platform/virtual_keys.h"
#include "ui/ui_fixture.h"
#include "ui/widget_sound.h"
#include "util/data_path.h"

namespace kv::testing {
namespace {

constexpr int kF1 = vk::kF1;
constexpr int kF2 = vk::kF1 + 1;
constexpr int kF3 = vk::kF1 + 2;

// Ann (slot 1, played by the human) commands Rex; Bob (slot 2, the
// computer's) fields Spot. The screens the menu opens through the seams are
// noted, not shown.
struct HumanTurn : UiFixture, Arena {
  Dice dice{1};
  std::vector<std::string> opened;

  HumanTurn() {
    game.data = DataFolder(KV_DATA_DIR);
    game.transcript.on = true;
    slots[1].ComputerControlled = kFalse;
    slots[2].ComputerControlled = kTrue;
    slots[1].TownX = 3;
    slots[1].TownY = 4;
    Rex().Moves[1] = Slot("BITE", 60);
    Rex().Moves[2] = Slot("SCRATCH", 40);
    game.model.Careers = slots;
    game.seams.show_skill_details = [this](Game&, const SkillDetailsRequest& r) {
      opened.push_back("details " + std::to_string(r.move_slot) + (r.match_mode ? " match" : ""));
    };
    game.seams.show_injuries = [this](Game&, const InjuriesRequest& r) {
      opened.push_back("injuries " + std::to_string(r.slot) + " " + std::to_string(r.hand) +
                       (r.details ? " details" : ""));
      return 0;
    };
    game.seams.run_script_command = [this](Game&, const std::string& line, int x, int y) {
      opened.push_back(line + " @" + std::to_string(x) + "," + std::to_string(y));
    };
  }
  KibbixRecord& Live(int breeder, int hand) {
    return game.model.Careers[static_cast<std::size_t>(breeder)]
        .Kibbix[static_cast<std::size_t>(hand)];
  }
  PlayerChoice Play() {
    MatchContext c(game.model.Careers, dice, {.arena = 2, .zone = 1});
    c.last_actor = {1, 1};
    for (auto& rating : c.actor_breed.SkillRating) rating = 3;
    ScreenPlayer player(game);
    return player.ChoosePlayerAction(c, 1, 1, 1);
  }
  void SaveFrame(const std::string& name) const {
    const std::filesystem::path folder = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "match";
    std::filesystem::create_directories(folder);
    SavePng(device.LastFrame(), (folder / (name + ".png")).string());
  }
  // The input of these turns counts its frames from the command menu's first
  // that takes keys: what comes in before is dropped.
  void Key(int n, int key) { UiFixture::Key(kUnseenMenuFrames + n, key); }
  void Click(int n, int x, int y, MouseButton b = MouseButton::Left) {
    UiFixture::Click(kUnseenMenuFrames + n, x, y, b);
  }
  void Input(int n, const InputEvent& e) { Script().Add(Frames() + kUnseenMenuFrames + n, e); }
  void ShotAt(int n, const std::string& name) {
    InputScript::Entry e;
    e.after_frame = Frames() + kUnseenMenuFrames + n;
    e.action = InputScript::Action::kShot;
    e.shot_path = (std::filesystem::path(KV_TEST_OUTPUT_DIR) / "match" / (name + ".png")).string();
    std::filesystem::create_directories(std::filesystem::path(KV_TEST_OUTPUT_DIR) / "match");
    Script().Add(e);
  }
};

TEST(CommandMenu, AMoveAtTheOtherBreedersKibbixGoesThroughBothLists) {
  HumanTurn t;
  t.ShotAt(3, "command_menu");
  t.Key(4, vk::kEnter);  // BITE
  t.ShotAt(6, "select_target_breeders");
  t.Key(7, vk::kEnter);  // Bob
  t.ShotAt(9, "select_target_kibbix");
  t.Key(10, vk::kEnter);  // Spot
  const PlayerChoice c = t.Play();
  EXPECT_EQ(c.Action, 1);
  EXPECT_EQ(c.TargetViduzir, 2);
  EXPECT_EQ(c.TargetKibbix, 1);
  EXPECT_EQ(c.AimedPart, 0);
  EXPECT_FALSE(c.back);
  EXPECT_FALSE(c.match_over);
  EXPECT_GE(t.CountSounds(ui_sound::kSplut), 3);
  EXPECT_EQ(t.game.transcript.lines.back(), "PLAYER CHOICE 1 -> 2 1 aim 0");
}

TEST(CommandMenu, EscapeOrARightClickAsksTheRetreatQuestionAndNoLeavesTheHighlightOnRetreat) {
  for (const bool right_click : {false, true}) {
    SCOPED_TRACE(right_click ? "a right click" : "Escape");
    HumanTurn t;
    if (right_click)
      t.Click(3, 5, 5, MouseButton::Right);  // away from every region
    else
      t.Key(3, vk::kEscape);
    t.Key(8, vk::kEnter);  // the question starts on NO
    t.Key(12, vk::kLeft);  // RECOVER
    t.Key(14, vk::kEnter);
    const PlayerChoice c = t.Play();
    EXPECT_EQ(c.Action, kMatchRecover);
    EXPECT_EQ(c.TargetViduzir, 1);
    EXPECT_EQ(c.TargetKibbix, 1);
    ASSERT_FALSE(t.opened.empty());
    EXPECT_EQ(t.opened.front(), "SIGN Withdraw your kibbix and forfeit this match? @3,4");
  }
}

TEST(CommandMenu, AYesToTheRetreatQuestionSurrenders) {
  HumanTurn t;
  t.Key(3, vk::kEscape);
  t.Key(8, vk::kLeft);  // YES
  t.Key(10, vk::kEnter);
  const PlayerChoice c = t.Play();
  EXPECT_EQ(c.Action, kMatchRetreat);
  EXPECT_EQ(c.TargetViduzir, 1);
}

TEST(CommandMenu, ARefusedCommandIsToldAndTheMenuGoesOn) {
  HumanTurn t;
  t.Live(1, 1).ConditionFlags[kAsleep] = kTrue;
  t.Key(3, vk::kEnter);  // BITE while asleep
  t.ShotAt(6, "command_refused");
  t.Key(8, vk::kEnter);  // the message
  t.Key(11, vk::kDown);
  t.Key(12, vk::kDown);  // the bottom row, PREPARE: sleep does not stop it
  t.ShotAt(14, "command_bottom_row");
  t.Key(15, vk::kEnter);
  const PlayerChoice c = t.Play();
  EXPECT_EQ(c.Action, kMatchPrepare);
  EXPECT_EQ(t.CountSounds(ui_sound::kNoWay), 1);
  EXPECT_NE(std::find(t.game.transcript.lines.begin(), t.game.transcript.lines.end(),
                      "COMMAND REFUSED Rex is asleep! Recover first!"),
            t.game.transcript.lines.end());
}

TEST(CommandMenu, TheHelpKeysOpenTheDetailsTheStateAndTheInjuriesOnlyWhenInjured) {
  HumanTurn t;
  t.Key(3, kF3);  // not injured: nothing
  t.Key(4, kF1);
  t.Key(6, kF2);
  t.ShotAt(8, "command_state_panel");
  t.Key(9, vk::kEnter);  // closes the state panel
  t.Key(12, vk::kDown);
  t.Key(13, vk::kDown);
  t.Key(14, vk::kRight);  // RECOVER
  t.Key(15, vk::kEnter);
  EXPECT_EQ(t.Play().Action, kMatchRecover);
  EXPECT_EQ(t.opened, (std::vector<std::string>{"details 1 match"}));

  HumanTurn hurt;
  hurt.Live(1, 1).BodyTable[2].Damage = 3;
  hurt.Key(3, vk::Digit(3));
  hurt.Key(5, vk::kDown);
  hurt.Key(6, vk::kDown);
  hurt.Key(7, vk::kRight);
  hurt.Key(8, vk::kEnter);
  EXPECT_EQ(hurt.Play().Action, kMatchRecover);
  EXPECT_EQ(hurt.opened, (std::vector<std::string>{"injuries 1 1 details"}));
}

// Keys and clicks in the first frames of every opening of the menu are
// dropped, before the player could have seen it; the keys that follow
// choose. That holds for the menu entered again after Back from the target
// selection (drawn anew, on its first move) and for the breeder's menu of
// the turn straight after one, as the move between them played its pages
// and its clock. Early input that would choose RECOVER: Down, Down, Right
// and Enter on the eighth frame, or a click on RECOVER on each of the eight
// frames; then, after them, the keys that choose PREPARE from the first
// move's row.
TEST(CommandMenu, TheFirstFramesOfEveryOpeningTakeNoKeyAndNoClick) {
  struct Case {
    const char* menu;
    bool after_back = false;  // Back from the target selection left this menu
    int earlier_hand = 0;     // the breeder's kibbix whose menu chose a turn before, 0: none
    int turns_since = 1;      // the turns since that menu's
    int hand = 1;
  };
  const Case cases[] = {
      {.menu = "a menu first opened"},
      {.menu = "entered again after Back", .after_back = true},
      {.menu = "the second kibbix's, straight after the first's", .earlier_hand = 1, .hand = 2},
      {.menu = "the same kibbix's, acting again straight after", .earlier_hand = 1},
      {.menu = "the second kibbix's, after another fighter's turn",
       .earlier_hand = 1,
       .turns_since = 2,
       .hand = 2},
  };
  for (const Case& row : cases) {
    for (const bool click : {false, true}) {
      SCOPED_TRACE(std::string(row.menu) + (click ? ", a click on RECOVER" : ", the keys"));
      HumanTurn t;
      t.LetKeysHurry();
      t.Live(1, 2) = MakeFighter("Max");
      t.Live(1, 2).Moves[1] = Slot("BITE", 60);
      MatchContext c(t.game.model.Careers, t.dice, {.arena = 2, .zone = 1});
      for (auto& rating : c.actor_breed.SkillRating) rating = 3;
      ScreenPlayer player(t.game);
      if (row.after_back) {
        c.last_actor = {1, row.hand};
        t.Key(3, vk::kEnter);   // BITE
        t.Key(6, vk::kEscape);  // the breeder list: back to the menu
        ASSERT_TRUE(player.ChoosePlayerAction(c, 1, row.hand, 1).back);
      }
      if (row.earlier_hand != 0) {
        c.last_actor = {1, row.earlier_hand};
        t.Key(2, vk::kDown);
        t.Key(3, vk::kDown);
        t.Key(4, vk::kRight);
        t.Key(5, vk::kEnter);
        ASSERT_EQ(player.ChoosePlayerAction(c, 1, row.earlier_hand, 1).Action, kMatchRecover);
        c.turns_played += row.turns_since;
      }
      c.last_actor = {1, row.hand};
      if (click) {
        for (int n = 1; n <= kUnseenMenuFrames; ++n) t.UiFixture::Click(n, 320, 438);
      } else {
        t.UiFixture::Key(1, vk::kDown);
        t.UiFixture::Key(3, vk::kDown);
        t.UiFixture::Key(5, vk::kRight);
        t.UiFixture::Key(kUnseenMenuFrames, vk::kEnter);
      }
      t.Move(kUnseenMenuFrames + 1, 5, 5);  // off the rows, whose hover moves the highlight
      t.Key(2, vk::kDown);
      t.Key(3, vk::kDown);
      t.Key(4, vk::kLeft);  // PREPARE, from the first move's row
      t.Key(5, vk::kEnter);
      EXPECT_EQ(player.ChoosePlayerAction(c, 1, row.hand, 1).Action, kMatchPrepare);
    }
  }
}

TEST(CommandMenu, UpAndDownSkipEmptySlots) {
  const bool filled[6] = {false, false, true, false, true, false};
  CommandCursor c;  // row 1, even when empty
  EXPECT_TRUE(StepCommandCursor(c, CommandKey::kDown, filled));
  EXPECT_EQ(c.row, 2);
  EXPECT_FALSE(StepCommandCursor(c, CommandKey::kUp, filled));  // nothing filled above
  EXPECT_TRUE(StepCommandCursor(c, CommandKey::kDown, filled));
  EXPECT_EQ(c.row, 4);
  EXPECT_TRUE(StepCommandCursor(c, CommandKey::kDown, filled));
  EXPECT_EQ(c.row, kBottomRow);
  EXPECT_EQ(c.column, 1);
  EXPECT_FALSE(StepCommandCursor(c, CommandKey::kDown, filled));
  EXPECT_TRUE(StepCommandCursor(c, CommandKey::kRight, filled));
  EXPECT_TRUE(StepCommandCursor(c, CommandKey::kRight, filled));
  EXPECT_FALSE(StepCommandCursor(c, CommandKey::kRight, filled));
  EXPECT_EQ(c.column, 3);
  EXPECT_TRUE(StepCommandCursor(c, CommandKey::kUp, filled));
  EXPECT_EQ(c.row, 4);
  EXPECT_FALSE(StepCommandCursor(c, CommandKey::kLeft, filled));

  // With one move, in slot 2: Up from the bottom row lands on it, Down goes
  // back.
  const bool one[6] = {false, false, true, false, false, false};
  CommandCursor d{.row = kBottomRow, .column = 2};
  EXPECT_TRUE(StepCommandCursor(d, CommandKey::kUp, one));
  EXPECT_EQ(d.row, 2);
  EXPECT_FALSE(StepCommandCursor(d, CommandKey::kUp, one));
  EXPECT_TRUE(StepCommandCursor(d, CommandKey::kDown, one));
  EXPECT_EQ(d.row, kBottomRow);
  EXPECT_EQ(d.column, 1);
}

TEST(TargetSelection, EscapeInTheBreederListGoesBackToAFreshTurn) {
  HumanTurn t;
  t.Key(3, vk::kEnter);
  t.Key(6, vk::kEnter);    // Bob
  t.Key(8, vk::kEscape);   // back to the breeders
  t.Key(10, vk::kEscape);  // back to the menu
  const PlayerChoice c = t.Play();
  EXPECT_TRUE(c.back);
}

TEST(TargetSelection, TheActorsOwnKibbixIsListedLastAndRefused) {
  HumanTurn t;
  t.Key(3, vk::kEnter);
  t.Key(6, vk::kDown);  // Ann, the actor's own breeder
  t.Key(7, vk::kEnter);
  t.Key(9, vk::kEnter);   // Rex itself: refused
  t.Key(12, vk::kEnter);  // the message
  t.Key(15, vk::kEscape);
  t.Key(17, vk::kUp);
  t.Key(18, vk::kEnter);  // Bob
  t.Key(20, vk::kEnter);  // Spot
  const PlayerChoice c = t.Play();
  EXPECT_EQ(c.TargetViduzir, 2);
  EXPECT_NE(std::find(t.game.transcript.lines.begin(), t.game.transcript.lines.end(),
                      "TARGET REFUSED Kibbix cannot attack themselves!"),
            t.game.transcript.lines.end());
}

TEST(TargetSelection, WithNoOtherBreederFightingTheActorWins) {
  HumanTurn t;
  t.Live(2, 1).ConditionFlags[kUnconscious] = kTrue;
  t.Key(3, vk::kEnter);
  const PlayerChoice c = t.Play();
  EXPECT_TRUE(c.match_over);
  EXPECT_EQ(t.opened.back(), "SIGN There are no other players left in this fight! @3,4");
}

TEST(TargetSelection, SpaceHeldShowsTheStateAndF3OpensAKnownBreedsInjuries) {
  HumanTurn t;
  t.game.model.Careers[1].KnownBreeds = "|1|";
  t.Live(2, 1).BodyTable[2].Damage = 3;
  t.Key(3, vk::kEnter);
  t.Key(6, vk::kEnter);  // Bob
  InputEvent hold;
  hold.kind = InputEvent::Kind::KeyHold;
  hold.key = vk::kSpace;
  InputEvent release = hold;
  release.kind = InputEvent::Kind::KeyRelease;
  t.Input(8, hold);
  t.ShotAt(10, "select_target_space_held");
  t.Input(11, release);
  t.Key(13, kF3);
  t.Key(15, vk::kEnter);
  const PlayerChoice c = t.Play();
  EXPECT_EQ(c.TargetViduzir, 2);
  EXPECT_EQ(t.opened, (std::vector<std::string>{"injuries 2 1"}));
}

TEST(AimingPrompt, TargettingAtAKnownBreedAimsAtThePartChosen) {
  HumanTurn t;
  t.game.model.Careers[1].KnownBreeds = "|1|";
  t.Live(1, 1).Moves[1] = Slot(RatedMove(), 100, "|TARGETTING:50|");
  t.Key(3, vk::kEnter);
  t.Key(6, vk::kEnter);
  t.Key(8, vk::kEnter);  // Spot: the prompt
  t.Key(11, vk::kLeft);  // YES
  t.Key(13, vk::kEnter);
  t.ShotAt(16, "target_part_menu");
  t.Key(17, vk::kDown);
  t.Key(19, vk::kEnter);  // the second most exposed part
  const PlayerChoice c = t.Play();
  EXPECT_EQ(c.TargetViduzir, 2);
  EXPECT_EQ(c.AimedPart, AimEntries(t.Live(2, 1))[1].type);
}

}  // namespace
}  // namespace kv::testing
