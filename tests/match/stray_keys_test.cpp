// A key the player presses while the match runs its arena, its clock or its
// pages, one more than they need, is dropped where the match drops waiting
// keys: the command menu that follows waits, and the next keys choose. So is
// one pressed as the clock stops and the turn screen is drawn, which a window
// still holds when the menu first shows, and one that reaches the menu in
// its first frames, before a player could have seen it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "breeds/breed_lookup.h"
#include "match/command_menu.h"
#include "match/match_fixture.h"
#include "match/player_turn.h"
#include "match/run_match.h"
#include "match/screen_match_view.h"
#include "model/rules/kibbix_breed.h"
#include "platform/virtual_keys.h"
#include "ui/ui_fixture.h"

namespace kv::testing {
namespace {

// A match on the real screens and data: Rex, the player's, against the
// computer's Spot, each with one move to choose.
struct KeyedMatch {
  static HeadlessOptions Budget() {
    HeadlessOptions budget;
    budget.max_frames = 20000;
    return budget;
  }
  KeyedMatch() {
    f.game.data = DataFolder(KV_DATA_DIR);
    f.game.seams.run_script_command = [](Game&, const std::string&, int, int) {};
    a.slots[1].ComputerControlled = kFalse;
    a.slots[2].ComputerControlled = kTrue;
    a.Rex().Moves[1] = Slot(RatedMove(), 60);
    a.Spot().Moves[1] = Slot(RatedMove(), 60);
    f.LetKeysHurry();  // a hurried player gives the menus keys before seeing them
  }
  UiFixture f{Budget()};
  Arena a;
};

// The stretches of a match a hurried player presses Enter through.
enum class Stretch {
  kArenaOpening,
  kStaging,
  kPages,
  kAfterTurnWait,
  kClock,
  kTurnScreen,
  kMenuOpening,
  kEndOfPlay,
  kFadeOut,
  kRedraw,
};

// Hands every call to the screen; in the named stretches Enter is pressed
// on every frame shown and once more as the stretch ends, and on the
// command menu's first frames, those that take no key, as it opens.
class HurriedView final : public MatchView {
 public:
  HurriedView(UiFixture& f, std::set<Stretch> hurried) : f_(f), screen_(f.game), hurried_(hurried) {
    f_.device.SetFrameHook([this](HeadlessBackend&) {
      if (pressing_) {
        Press();
      } else if (menu_frames_left_ > 0) {
        --menu_frames_left_;
        Press();
      }
    });
  }
  ~HurriedView() override { f_.device.SetFrameHook({}); }
  HurriedView(const HurriedView&) = delete;
  HurriedView& operator=(const HurriedView&) = delete;

  void ArenaOpening(const MatchContext& c) override {
    Through(Stretch::kArenaOpening, [&] { screen_.ArenaOpening(c); });
  }
  void FirstTurn(const MatchContext& c) override { screen_.FirstTurn(c); }
  // The Enter comes in at the next event pump, as one still in the window's
  // queue does: the first after the command menu is presented.
  void TurnScreen(const MatchContext& c) override {
    screen_.TurnScreen(c);
    if (hurried_.count(Stretch::kMenuOpening) != 0) menu_frames_left_ = kUnseenMenuFrames;
    if (hurried_.count(Stretch::kTurnScreen) == 0) return;
    f_.Key(0, vk::kEnter);
    ++presses;
  }
  void BeforeComputerChoice(const MatchContext& c) override { screen_.BeforeComputerChoice(c); }
  void Clock(const MatchContext& c, const ClockFrame& frame) override {
    Through(Stretch::kClock, [&] { screen_.Clock(c, frame); });
  }
  void ActionOpening(const MatchContext& c, const TurnRecord& r, const KibbixRecord& a,
                     const KibbixRecord& t) override {
    Through(Stretch::kStaging, [&] { screen_.ActionOpening(c, r, a, t); });
  }
  void ActionClosing(const MatchContext& c, const TurnRecord& r) override {
    Through(Stretch::kPages, [&] { screen_.ActionClosing(c, r); });
  }
  void AfterTurnWait(const MatchContext& c) override {
    Through(Stretch::kAfterTurnWait, [&] { screen_.AfterTurnWait(c); });
  }
  void SurrenderNotice(const MatchContext& c, int b) override { screen_.SurrenderNotice(c, b); }
  bool AskWatchRest(const MatchContext& c, int b) override { return screen_.AskWatchRest(c, b); }
  void EndOfPlay(const MatchContext& c) override {
    Through(Stretch::kEndOfPlay, [&] { screen_.EndOfPlay(c); });
  }
  void VictoryScreen(const MatchContext& c, const RewardSummary& s) override {
    screen_.VictoryScreen(c, s);
  }
  void FadeOut(const MatchContext& c) override {
    Through(Stretch::kFadeOut, [&] { screen_.FadeOut(c); });
  }
  void Redraw(const MatchContext& c) override {
    Through(Stretch::kRedraw, [&] { screen_.Redraw(c); });
  }
  void DropPendingKeys(const MatchContext& c) override { screen_.DropPendingKeys(c); }

  int presses = 0;

 private:
  void Press() {
    f_.game.platform.Input.LastKey = vk::kEnter;
    ++presses;
  }
  template <typename Call>
  void Through(Stretch stretch, Call call) {
    if (hurried_.count(stretch) == 0) {
      call();
      return;
    }
    pressing_ = true;
    call();
    pressing_ = false;
    Press();
  }

  UiFixture& f_;
  ScreenMatchView screen_;
  std::set<Stretch> hurried_;
  bool pressing_ = false;
  int menu_frames_left_ = 0;
};

// The real command menu for the player's fighter, given Down, Right and
// Enter from the first frame that takes keys: RECOVER when it waited for
// them, the first move when a waiting or early Enter reached it. The choice noted, the player
// retreats, so that the match ends.
class MenuReader final : public PlayerActionSource {
 public:
  explicit MenuReader(UiFixture& f) : f_(f), turn_{f.game, {}} {}

  PlayerChoice ChoosePlayerAction(MatchContext& c, int breeder, int hand, int) override {
    Read(c, breeder, hand);
    if (static_cast<int>(chosen.size()) <= recover_first)
      return {.Action = kMatchRecover, .TargetViduzir = breeder, .TargetKibbix = hand};
    f_.Key(3, vk::kEnter);  // the surrender's page
    return {.Action = kMatchRetreat, .TargetViduzir = breeder, .TargetKibbix = hand};
  }
  void Read(MatchContext& c, int breeder, int hand) {
    f_.Key(kUnseenMenuFrames + 1, vk::kDown);  // the only move's row to the bottom row
    f_.Key(kUnseenMenuFrames + 3, vk::kRight);
    f_.Key(kUnseenMenuFrames + 5, vk::kEnter);
    hands.push_back(hand);
    chosen.push_back(RunCommandMenu(turn_, c, breeder, hand));
  }

  int recover_first = 0;  // the menus whose fighter recovers before the player retreats
  std::vector<int> hands;
  std::vector<int> chosen;

 private:
  UiFixture& f_;
  PlayerTurn turn_;
};

struct StrayKeyCase {
  const char* place;  // where the match drops the key
  std::set<Stretch> hurried;
  bool computer_first;  // Bob's Spot acts before the player's Rex
  bool pages;           // each action has an opening and a closing page
  bool menu_after_match;
};

TEST(MatchKeys, AKeyPressedThroughTheArenaTheClockOrThePagesNeverReachesTheCommandMenu) {
  const StrayKeyCase cases[] = {
      {"the first ticks", {Stretch::kArenaOpening}, false, false, false},
      {"after the staging", {Stretch::kStaging}, true, false, false},
      {"between turns: the pages",
       {Stretch::kStaging, Stretch::kPages, Stretch::kAfterTurnWait},
       true,
       true,
       false},
      {"between turns: the clock", {Stretch::kClock}, true, false, false},
      {"the first turn screen", {Stretch::kTurnScreen}, false, false, false},
      {"the menu's first frames", {Stretch::kMenuOpening}, false, false, false},
      {"the clock, the turn screen and the menu's first frames",
       {Stretch::kClock, Stretch::kTurnScreen, Stretch::kMenuOpening},
       true,
       false,
       false},
      {"the turn screen after the clock",
       {Stretch::kClock, Stretch::kTurnScreen},
       true,
       false,
       false},
      {"the closing",
       {Stretch::kEndOfPlay, Stretch::kFadeOut, Stretch::kRedraw},
       false,
       false,
       true},
  };
  for (const StrayKeyCase& row : cases) {
    SCOPED_TRACE(row.place);
    KeyedMatch m;
    UiFixture& f = m.f;
    Arena& a = m.a;
    if (row.computer_first) a.Spot().Agility = 30;
    ScriptedResolver resolver;
    resolver.make = [&row](const ActionRequest&) {
      TurnRecord r = Turn("NOTHING");
      if (row.pages) {
        r.Messages[kIntroPage] = "Spot sniffs the air.";
        r.Messages[kAttemptPage] = "Nothing happens.";
      }
      return r;
    };
    Dice dice(3);
    MenuReader menu(f);
    {
      HurriedView view(f, row.hurried);
      RunMatch(a.slots, dice, {.arena = 2, .zone = 1},
               {.view = view, .player = menu, .resolver = resolver});
      EXPECT_GT(view.presses, 0);
    }
    if (row.menu_after_match) {
      MatchContext next(a.slots, dice, {.arena = 2, .zone = 1});
      next.last_actor = {1, 1};
      next.actor_breed = GetKibbixBreedDetails(a.Rex());
      menu.Read(next, 1, 1);
    }
    EXPECT_EQ(row.computer_first, resolver.requests.size() == 1u) << "Spot acted before Rex";
    EXPECT_EQ(menu.chosen, std::vector<int>(row.menu_after_match ? 2u : 1u, kMatchRecover));
  }
}

// The player's two kibbix act one straight after the other, or with Spot's
// turn between them: an Enter in the first frames of the second's menu is
// dropped, whether it was pressed as the menu opened or hurried on through
// the first's move, its pages, the wait after it and the clock, and the
// second recovers too, as the player's keys after those frames choose.
TEST(MatchKeys, AnEarlyKeyNeverReachesTheSecondKibbixsMenu) {
  struct Case {
    const char* order;
    int spot_agility;
    std::set<Stretch> hurried;
    bool pages;                 // each action has an opening and a closing page
    std::vector<int> requests;  // the actions resolved, Spot's included
  };
  const std::set<Stretch> through_the_move = {Stretch::kStaging,       Stretch::kPages,
                                              Stretch::kAfterTurnWait, Stretch::kClock,
                                              Stretch::kTurnScreen,    Stretch::kMenuOpening};
  for (const Case& row : {
           Case{"Rex, Max: the menu's opening", 0, {Stretch::kMenuOpening}, false, {kMatchRecover}},
           Case{"Rex, Max: through Rex's move", 0, through_the_move, true, {kMatchRecover}},
           Case{"Rex, Spot, Max", 40, {Stretch::kMenuOpening}, false, {kMatchRecover, 1}},
       }) {
    SCOPED_TRACE(row.order);
    KeyedMatch m;
    UiFixture& f = m.f;
    Arena& a = m.a;
    a.Rex().Agility = 50;
    a.Fighter(1, 2) = a.Rex();
    a.Fighter(1, 2).Name = "Max";
    a.Fighter(1, 2).Agility = 30;
    a.Spot().Agility = static_cast<std::int16_t>(row.spot_agility);
    ScriptedResolver resolver;
    resolver.make = [&row](const ActionRequest&) {
      TurnRecord r = Turn("NOTHING");
      if (row.pages) {
        r.Messages[kIntroPage] = "The fighter gathers itself.";
        r.Messages[kAttemptPage] = "It breathes easier.";
      }
      return r;
    };
    Dice dice(3);
    MenuReader menu(f);
    menu.recover_first = 1;
    HurriedView view(f, row.hurried);
    RunMatch(a.slots, dice, {.arena = 2, .zone = 1},
             {.view = view, .player = menu, .resolver = resolver});
    std::vector<int> resolved;
    for (const ActionRequest& r : resolver.requests) resolved.push_back(r.slot);
    EXPECT_EQ(resolved, row.requests);
    EXPECT_EQ(menu.hands, (std::vector<int>{1, 2}));
    EXPECT_EQ(menu.chosen, (std::vector<int>{kMatchRecover, kMatchRecover}));
  }
}

}  // namespace
}  // namespace kv::testing
