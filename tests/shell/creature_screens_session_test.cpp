// The creature and breeder screens in a whole session from the main menu, as
// the program runs them (PrepareRun installs the real screens): a career
// resumed on the world map opens its kibbix by the keys 1 and 2 and by the
// game menu, rearranges, practises, transfers, teaches, looks at injuries,
// condition and breed, renames, swaps and releases; then names the horse in
// the profile and opens a page from the breed browser. The careers file the
// game menu's Quit saves holds every change. And Rollo Oakby's lessons in
// Coppermead, each through the real chooser or refused before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/picture_file.h"
#include "platform/virtual_keys.h"
#include "screens/teach_skills.h"
#include "shell/character_creation.h"
#include "shell/front_end_fixture.h"
#include "shell/main_menu.h"
#include "shell/run_preparation.h"
#include "shell/session_cells_and_keys.h"
#include "util/text_edit.h"
#include "world/kibbix_upkeep.h"

namespace kv::testing {
namespace {

// The heesquee and the move the breeder can teach her (any she may learn).
constexpr int kHeesquee = 4;
constexpr const char* kTaught = "RAM";
// Jasper's cell on the world map, where the Jasper opening leaves a career.
// Rows of the status screen's move slots (slot k's row is 30 pixels below
// slot k - 1's).
constexpr int kSlotX = 100;
constexpr int SlotY(int slot) {
  return 275 + 30 * (slot - 1);
}
// Frames between two inputs of one step.
constexpr int kGap = 4;

struct CreatureSession : FrontEndFixture {
  CreatureSession() : player(device) { game.transcript.on = true; }

  static void Learn(KibbixRecord& k, int slot, const char* move, int skill) {
    k.Moves[slot].Name = move;
    k.Moves[slot].Skill = static_cast<std::int16_t>(skill);
  }

  void WriteCareerOnTheWorldMap() {
    CareerRecords careers = FreeCareers();
    ViduzirRecord& b = careers[1];
    b = NewCareerRecord("tess", kMalePortrait);
    b.MapName = "World";
    b.MapLevel = 1;
    b.WorldX = kJasperX;
    b.WorldY = kJasperY;
    b.Zone = 1;
    b.PlayTime = 600;
    b.Experience = 5000;
    b.Coins = 100;
    b.HasHorse = kTrue;
    b.KnownBreeds = "|4|";
    b.Flags = "|TALENT_AVAILABLE:SPEED|MOVE_AVAILABLE:" + std::string(kTaught) + "|";
    KibbixRecord& pip = b.Kibbix[1];
    pip = PreparedKibbix(kHeesquee, "Pipkin", 10);
    Learn(pip, 1, "POUNCE", 99);
    Learn(pip, 2, "HEADBUTT", 40);
    pip.Training = 90;
    pip.BodyTable[3].Damage = 5;
    KibbixRecord& nib = b.Kibbix[2];
    nib = PreparedKibbix(kHeesquee, "Nib", 5);
    Learn(nib, 1, "HEADBUTT", 30);
    WriteCareers(careers);
    PrepareRun(game);
  }

  // Marigold below Rollo Oakby in Coppermead, with Pipkin (BITE at the
  // skill given, its accuracy talent begun by TARGETTING) and these Coins.
  void WriteCareerBeforeRollo(int coins, int bite) {
    CareerRecords careers = FreeCareers();
    ViduzirRecord& b = careers[1];
    b = NewCareerRecord("marigold", kMalePortrait);
    b.MapName = "Coppermead";
    b.MapLevel = 1;
    b.TownX = 16;
    b.TownY = 21;
    b.Zone = 1;
    b.Coins = coins;
    b.KnownBreeds = "|4|";
    b.Kibbix[1] = PreparedKibbix(kHeesquee, "Pipkin", 10);
    Learn(b.Kibbix[1], 1, "BITE", bite);
    b.Kibbix[1].Moves[1].Talents = "|TARGETTING:100|";
    Learn(b.Kibbix[1], 2, "HEADBUTT", 40);
    WriteCareers(careers);
    std::filesystem::copy_file(std::filesystem::path(KV_DATA_DIR) / "map" / "Coppermead.dat",
                               Gmdat() / "sdf" / "Map" / "1.dat");
    PrepareRun(game);
  }

  ViduzirRecord& Breeder() { return game.model.Careers[1]; }
  bool On(const std::string& screen) { return game.ui.ScreenName == screen; }
  bool MenuStartingWith(const std::string& first) {
    return game.ui.Menu.MenuText[1].rfind(first, 0) == 0 && Region(1).Enabled && Region(1).H == 14;
  }

  // One input of a step, given at a frame.
  using Input = std::function<void(std::int64_t frame)>;
  Input Key(int key) {
    return [this, key](std::int64_t at) { device.Script().AddKey(at, key); };
  }
  Input Char(int c) {
    return [this, c](std::int64_t at) { device.Script().AddChar(at, c); };
  }
  Input Event(InputEvent e) {
    return [this, e](std::int64_t at) { device.Script().Add(at, e); };
  }
  Input Hold(int key) { return Event({.kind = InputEvent::Kind::KeyHold, .key = key}); }
  Input Release(int key) { return Event({.kind = InputEvent::Kind::KeyRelease, .key = key}); }
  Input MoveTo(int x, int y) {
    return Event({.kind = InputEvent::Kind::MouseMove, .x = x, .y = y});
  }
  Input Press(int x, int y) { return Event({.kind = InputEvent::Kind::MouseDown, .x = x, .y = y}); }
  std::vector<Input> Keys(std::initializer_list<int> keys) {
    std::vector<Input> out;
    for (const int k : keys) out.push_back(Key(k));
    return out;
  }

  // Once ready() holds (and the inputs of the step before have all been
  // given), gives the inputs kGap frames apart.
  void Step(const std::string& what, std::function<bool()> ready, std::vector<Input> inputs) {
    player.When(
        what, [this, ready] { return device.FramesPresented() >= quiet_until && ready(); },
        [this, inputs] {
          std::int64_t at = device.FramesPresented();
          for (const Input& input : inputs) input(at += kGap);
          quiet_until = at + kGap;
        });
  }
  // A question asked on a screen, its sign shown with its answers: YES.
  void Confirm(const std::string& what) {
    Step(
        what + "'s YES", [this] { return YesNoShowing(); }, Keys({vk::kLeft, vk::kEnter}));
  }
  bool WorldReady() { return On("world") && game.session.TitleBannerY <= -45; }

  ProgramExit Play() {
    try {
      return RunUntilExit([&] { ShowMainMenu(game, front); });
    } catch (const std::exception& e) {
      return Stopped(e.what());
    } catch (...) {
      return Stopped("the frame budget");
    }
  }
  ProgramExit Stopped(const std::string& why) {
    // The frame it stopped on, for people to look at.
    const std::filesystem::path out = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "shell";
    std::filesystem::create_directories(out);
    SavePng(device.LastFrame(), (out / "creature_session_stopped.png").string());
    const auto& lines = game.transcript.lines;
    std::string tail;
    for (std::size_t i = lines.size() > 15 ? lines.size() - 15 : 0; i < lines.size(); ++i)
      tail += lines[i] + "\n";
    ADD_FAILURE() << "the run stopped (" << why << ") on screen " << game.ui.ScreenName
                  << " waiting for " << player.Waiting() << " at frame " << device.FramesPresented()
                  << " (quiet until " << quiet_until << ") after:\n"
                  << tail;
    return ProgramExit{-1};
  }
  bool Ran(const std::string& start) const {
    const auto& lines = game.transcript.lines;
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(start) != std::string::npos; });
  }

  Player player;
  std::int64_t quiet_until = 0;
};

TEST(CreatureScreensSession, EveryScreenFromTheWorldMapAndTheCareerKeepsTheChanges) {
  CreatureSession f;
  f.WriteCareerOnTheWorldMap();
  const std::vector<TeachEntry> teachable = TeachList(f.Breeder().Flags);
  ASSERT_EQ(teachable.size(), 2u);
  f.Step(
      "the main menu", [&] { return f.MainMenuShowing(); }, f.Keys({vk::kEnter}));
  f.Step(
      "the career slots", [&] { return f.game.ui.Menu.MenuText[5] == "Back"; },
      f.Keys({vk::kEnter}));
  // Key 2 opens the second kibbix, and closes it again.
  f.Step(
      "the world", [&] { return f.WorldReady(); }, f.Keys({vk::Digit(2)}));
  f.Step(
      "Nib's status", [&] { return f.On("kibbix status"); }, f.Keys({vk::Digit(2)}));
  // Key 1: HEADBUTT moved down by Shift, then dragged one slot further.
  f.Step(
      "the world again", [&] { return f.WorldReady(); }, f.Keys({vk::Digit(1)}));
  f.Step("Pipkin's status", [&] { return f.On("kibbix status"); },
         {f.Key(vk::kDown), f.Key(vk::kDown), f.Hold(vk::kShift), f.Key(vk::kDown),
          f.Release(vk::kShift), f.Key(vk::kEscape), f.MoveTo(kSlotX, SlotY(3)),
          f.Hold(vk::kLeftButton), f.Press(kSlotX, SlotY(3)), f.MoveTo(kSlotX, SlotY(4) + 5),
          f.Release(vk::kLeftButton), f.MoveTo(600, 20), f.Key(vk::Digit(1))});
  // The game menu's Kibbix 1.
  f.Step(
      "the world for the menu", [&] { return f.WorldReady(); }, f.Keys({vk::kEscape}));
  f.Step(
      "the game menu", [&] { return f.MenuStartingWith("Back"); }, f.Keys({vk::kDown, vk::kEnter}));
  f.Step(
      "the status from the menu", [&] { return f.On("kibbix status"); }, f.Keys({vk::kEscape}));
  f.Step(
      "the options", [&] { return f.MenuStartingWith("Transfer Experience"); },
      f.Keys({vk::kEnter}));
  // Practise POUNCE (slot 1) with all the Experience: 100 %.
  f.Step(
      "Enhance Skills", [&] { return f.MenuStartingWith("Enhance Training"); },
      f.Keys({vk::kDown, vk::kEnter, vk::kEnter, vk::kEnd, vk::kEnter}));
  f.Confirm("practise");
  f.Step(
      "practise's sign", [&] { return f.SignShowing(); }, f.Keys({vk::kEnter}));
  f.Step(
      "the teaching notice", [&] { return f.Ran("You gain the ability to teach"); },
      f.Keys({vk::kEnter}));
  // Transfer the rest to her Training: a level.
  f.Step(
      "back on the status", [&] { return f.On("kibbix status") && !f.SignShowing(); },
      f.Keys({vk::kF1 + 3}));
  f.Step(
      "Enhance Training", [&] { return f.MenuStartingWith("Enhance Training"); },
      f.Keys({vk::kEnter, vk::kEnd, vk::kEnter}));
  f.Confirm("transfer");
  // Teach SPEED (first on the list) to POUNCE in slot 1.
  f.Step(
      "teach skills", [&] { return f.On("kibbix status") && !f.YesNoShowing(); },
      f.Keys({vk::kF1 + 7}));
  f.Step(
      "SPEED's details", [&] { return f.On("teach skills"); }, f.Keys({vk::kEnter}));
  f.Step(
      "teach SPEED", [&] { return f.YesNoShowing(); }, f.Keys({vk::kLeft, vk::kEnter}));
  f.Step(
      "the talent chooser", [&] { return f.On("slot chooser"); }, f.Keys({vk::kEnter}));
  f.Step(
      "the talent's sign", [&] { return f.SignShowing(); }, f.Keys({vk::kEnter}));
  // Teach the move into the empty slot 2.
  f.Step(
      "teach skills again", [&] { return f.On("kibbix status") && !f.SignShowing(); },
      f.Keys({vk::kF1 + 7}));
  f.Step(
      "the move's details", [&] { return f.On("teach skills"); }, f.Keys({vk::kEnd, vk::kEnter}));
  f.Step(
      "teach the move", [&] { return f.YesNoShowing(); }, f.Keys({vk::kLeft, vk::kEnter}));
  f.Step(
      "the move chooser", [&] { return f.On("slot chooser"); }, f.Keys({vk::kDown, vk::kEnter}));
  f.Step(
      "the lesson's sign", [&] { return f.SignShowing(); }, f.Keys({vk::kEnter}));
  // Injuries, condition, breed page.
  f.Step(
      "the injuries", [&] { return f.On("kibbix status") && !f.SignShowing(); },
      f.Keys({vk::kF1 + 2}));
  f.Step(
      "out of the injuries", [&] { return f.On("injuries"); }, f.Keys({vk::kEscape}));
  f.Step(
      "the condition", [&] { return f.On("kibbix status"); },
      f.Keys({vk::kF1 + 6, vk::kEnter, vk::kF1 + 4}));
  f.Step(
      "out of the breed page", [&] { return f.On("breed page"); }, f.Keys({vk::kEnter}));
  // Rename, swap, release: Nib goes, Pipkin comes back into hand 1.
  std::vector<CreatureSession::Input> rename = {f.Key(vk::Letter('R'))};
  for (int i = 0; i < 6; ++i) rename.push_back(f.Char(8));
  for (const char c : std::string("pippa")) rename.push_back(f.Char(c));
  rename.push_back(f.Key(vk::kEnter));
  f.Step(
      "rename", [&] { return f.On("kibbix status"); }, rename);
  f.Step(
      "swap and release", [&] { return f.On("kibbix status"); },
      f.Keys({vk::kF1 + 9, vk::Letter('B')}));
  f.Confirm("release");
  f.Step(
      "release's sign", [&] { return f.SignShowing(); }, f.Keys({vk::kEnter}));
  // Key 4: the horse named; key 5: sorted, grouped, a page opened.
  std::vector<CreatureSession::Input> horse = {f.Key(vk::Digit(4)), f.Key(vk::Digit(1))};
  for (const char c : std::string("Dapple")) horse.push_back(f.Char(c));
  horse.push_back(f.Key(vk::kEnter));
  f.Step(
      "the profile", [&] { return f.WorldReady(); }, horse);
  f.Step(
      "out of the profile", [&] { return f.On("profile"); }, f.Keys({vk::kEscape}));
  f.Step(
      "the breeds", [&] { return f.WorldReady(); }, f.Keys({vk::Digit(5)}));
  f.Step(
      "sorted and grouped", [&] { return f.On("breed browser"); },
      f.Keys({vk::kTab, vk::kQuote, vk::kEnter}));
  f.Step(
      "out of the breed", [&] { return f.On("breed page"); }, f.Keys({vk::kEnter}));
  f.Step(
      "out of the breeds", [&] { return f.On("breed browser"); }, f.Keys({vk::kEscape}));
  // The game menu's Quit saves; the main menu's Quit ends the run.
  f.Step(
      "Quit", [&] { return f.WorldReady(); }, f.Keys({vk::kEscape}));
  f.Step(
      "the game menu's Quit", [&] { return f.MenuStartingWith("Back"); },
      f.Keys({vk::kUp, vk::kEnter}));
  f.Step(
      "the main menu again", [&] { return f.MainMenuShowing(); }, f.Keys({vk::kUp, vk::kEnter}));
  const ProgramExit exit = f.Play();
  EXPECT_EQ(exit.code, 0);
  ASSERT_TRUE(f.player.Finished()) << f.player.Waiting();

  const ViduzirRecord b = f.SavedCareers()[1];
  const KibbixRecord& k = b.Kibbix[1];
  EXPECT_EQ(k.Name, "Pippa");
  EXPECT_EQ(b.Kibbix[2].Breed, 0) << "Nib released";
  EXPECT_EQ(k.Moves[1].Name, "POUNCE");
  EXPECT_EQ(k.Moves[1].Skill, 100);
  EXPECT_EQ(k.Moves[1].Talents, "|SPEED:1|");
  EXPECT_EQ(k.Moves[2].Name, kTaught);
  EXPECT_EQ(k.Moves[4].Name, "HEADBUTT") << "moved by Shift and by the drag";
  EXPECT_GT(k.Prowess, 10);
  EXPECT_LT(b.Experience, 5000);
  EXPECT_NE(b.Flags.find("MOVE_AVAILABLE:POUNCE"), std::string::npos) << b.Flags;
  EXPECT_NE(UpperCase(b.Flags).find("HORSENAME:DAPPLE"), std::string::npos) << b.Flags;
  EXPECT_TRUE(f.Ran("SIGN You spend some time training Pipkin in POUNCE..."));
  EXPECT_TRUE(f.Ran("SIGN Pipkin has begun to learn SPEED!"));
  EXPECT_TRUE(f.Ran("SIGN Pipkin has successfully learned RAM!"));
  EXPECT_TRUE(f.Ran("SIGN You have abandoned Nib!"));
  EXPECT_TRUE(f.Ran("Pipkin is currently injured"));
}

// Rollo Oakby's lessons through the real choosers: the purse is tested first,
// the lesson given, and the Coins taken only for a lesson learned.
TEST(CreatureScreensContent, RolloTeachesThroughTheRealChoosersAndChargesOnlyForALesson) {
  struct Shown {
    const char* line;  // once the transcript holds it,
    int enters;        // so many Enters close it
  };
  struct Case {
    const char* what;
    int coins, bite;
    int entry;                 // of his menu: 3 "Teach RAM", 4 "Teach a talent"
    std::vector<int> chooser;  // keys in the chooser, if it opens
    std::vector<Shown> after;  // what the talk shows after the chooser
    int coins_after;
    std::string slot_1_talents;
    const char* slot_3;
  };
  const std::string t = "|TARGETTING:100|";
  const std::vector<Case> cases = {
      // clang-format off
      {"RAM into the empty slot 3", 20, 41, 3, {vk::kDown, vk::kDown, vk::kEnter},
       {{"SIGN Pipkin has successfully learned RAM!", 1}, {"MESSAGE You pay 20 Coins!", 1}},
       0, t, "RAM"},
      {"RAM with 19 Coins", 19, 41, 3, {},
       {{"MESSAGE You don't have 20 Coins!", 1}, {"Come back when your purse agrees.", 2}}, 19,
       t, "NOTHING"},
      {"ACCURACY for BITE at 100", 40, 100, 4, {vk::kEnter},
       {{"SIGN Pipkin has begun to learn ACCURACY!", 1}, {"MESSAGE You pay 40 Coins!", 1}},
       0, t + "ACCURACY:1|", "NOTHING"},
      {"ACCURACY without a move at 100", 40, 41, 4, {vk::kEnter, vk::kEnter, vk::kEscape},
       {{"must achieve 100% skill at this move before learning ACCURACY!", 0}}, 40, t,
       "NOTHING"},
      // clang-format on
  };
  for (const Case& c : cases) {
    CreatureSession f;
    f.WriteCareerBeforeRollo(c.coins, c.bite);
    f.Step(
        "the main menu", [&] { return f.MainMenuShowing(); }, f.Keys({vk::kEnter}));
    f.Step(
        "the career slots", [&] { return f.game.ui.Menu.MenuText[5] == "Back"; },
        f.Keys({vk::kEnter}));
    // Up against Rollo (he stands in the way, so she only turns), then talk.
    f.Step("Coppermead", [&] { return f.On("town") && f.game.session.TitleBannerY <= -45; },
           {f.Hold(vk::kUp), f.Release(vk::kUp), f.Key(vk::kEnter)});
    f.player.ClickUntil(
        "Rollo's menu", [&] { return f.MenuStartingWith("Reward her last match"); },
        [&] {
          std::vector<int> keys(static_cast<std::size_t>(c.entry - 1), vk::kDown);
          keys.push_back(vk::kEnter);
          f.player.Keys(keys);
          f.quiet_until = f.device.FramesPresented() + 2 * c.entry + 4;
        });
    if (!c.chooser.empty()) {
      std::vector<CreatureSession::Input> keys;
      for (const int k : c.chooser) keys.push_back(f.Key(k));
      f.Step(
          "the chooser", [&] { return f.On("slot chooser"); }, keys);
    }
    for (const Shown& shown : c.after) {
      std::vector<CreatureSession::Input> enters;
      for (int i = 0; i < shown.enters; ++i) enters.push_back(f.Key(vk::kEnter));
      f.Step(
          shown.line, [&f, line = shown.line] { return f.Ran(line); }, enters);
    }
    // Escape every 30 frames (once the talk is over) opens the game menu,
    // whose Quit saves. A click or Enter would talk to Rollo again.
    f.Step("the talk over", [] { return true; }, {});
    f.player.When(
        "the game menu",
        [&] {
          if (f.MenuStartingWith("Back")) return true;
          const std::int64_t now = f.device.FramesPresented();
          if (now % 30 == 0) f.device.Script().AddKey(now + 1, vk::kEscape);
          return false;
        },
        [&] {
          f.player.Keys({vk::kUp, vk::kEnter});
        });
    f.Step(
        "the main menu again", [&] { return f.MainMenuShowing(); }, f.Keys({vk::kUp, vk::kEnter}));
    const ProgramExit exit = f.Play();
    EXPECT_EQ(exit.code, 0) << c.what;
    ASSERT_TRUE(f.player.Finished()) << c.what << ": " << f.player.Waiting();
    const ViduzirRecord b = f.SavedCareers()[1];
    EXPECT_EQ(b.Coins, c.coins_after) << c.what;
    EXPECT_EQ(b.Kibbix[1].Moves[1].Talents, c.slot_1_talents) << c.what;
    EXPECT_EQ(b.Kibbix[1].Moves[3].Name, c.slot_3) << c.what;
    if (c.slot_3 == std::string("RAM")) {
      EXPECT_GE(b.Kibbix[1].Moves[3].Skill, 31) << c.what;
      EXPECT_LE(b.Kibbix[1].Moves[3].Skill, 60) << c.what;
    }
  }
}

// The status screen the hatching and the upkeep open is the real one: an egg
// hatched with no kibbix carried (into hand 1) and with one (into hand 2),
// and a chrysalis that splits on the world map. Each screen is left by the
// key of its hand.
TEST(CreatureScreensContent, AHatchedEggAndASplitChrysalisShowTheRealStatusScreen) {
  for (const int carried : {0, 1, 2}) {
    const bool chrysalis = carried == 2;
    CreatureSession f;
    f.WriteCareerOnTheWorldMap();
    f.game.model.CurrentSlot = 1;
    ViduzirRecord& b = f.Breeder();
    b.Kibbix[2].Breed = 0;
    if (carried == 0) b.Kibbix[1].Breed = 0;
    if (chrysalis) {
      b.Kibbix[1] = PreparedKibbix(1, "Dot", 10);
      b.Kibbix[1].Flags = "|CHRYSALIS:1,1|";
    }
    const int hand = chrysalis ? 1 : carried + 1;
    std::string shown;
    f.player.ClickUntil(
        "the status screen", [&] { return f.On("kibbix status"); },
        [&] {
          shown = f.Breeder().Kibbix[hand].Name;
          f.player.Keys({vk::Digit(hand)});
        });
    const auto run = [&] {
      if (chrysalis) {
        RunKibbixUpkeep(f.game, WorldUpkeepOptions(b));
      } else {
        f.game.seams.run_script_command(f.game, "ADDITEM KIBBIXEGG", kJasperX, kJasperY);
        f.game.seams.run_script_command(f.game, "SCRIPT itm\\KIBBIXEGG", kJasperX, kJasperY);
      }
    };
    EXPECT_NO_THROW(run()) << carried;
    EXPECT_TRUE(f.player.Finished()) << carried << ": " << f.player.Waiting();
    EXPECT_EQ(shown, b.Kibbix[hand].Name) << carried;
    if (chrysalis) {
      EXPECT_TRUE(f.Ran("SIGN Dot's chrysalis begins to split..."));
      EXPECT_NE(b.Kibbix[1].Breed, 1) << "the next breed of its lineage";
    } else {
      EXPECT_TRUE(f.Ran("MESSAGE The egg hatches a tiny UNKNOWN KIBBIX!")) << carried;
      EXPECT_GT(b.Kibbix[hand].Breed, 0) << carried;
    }
  }
}

}  // namespace
}  // namespace kv::testing
