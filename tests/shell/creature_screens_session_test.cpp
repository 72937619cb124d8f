// The creature and breeder screens in a whole session from the main menu, as
// the program runs them (PrepareRun installs the real screens): a career
// resumed on the world map opens its kibbix by the keys 1 and 2 and by the
// game menu, rearranges, practises, transfers, teaches, looks at injuries,
// condition and breed, renames, swaps and releases; then names the horse in
// the profile and opens a page from the breed browser. The careers file the
// game menu's Quit saves holds every change.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/virtual_keys.h"
#include "screens/teach_skills.h"
#include "shell/character_creation.h"
#include "shell/front_end_fixture.h"
#include "shell/main_menu.h"
#include "shell/run_preparation.h"
#include "util/text_edit.h"

namespace kv::testing {
namespace {

// The heesquee and the move the breeder can teach her (any she may learn).
constexpr int kHeesquee = 4;
constexpr const char* kTaught = "RAM";
// Jasper's cell on the world map, where the Jasper opening leaves a career.
constexpr int kJasperX = 251, kJasperY = 251;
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
  // A question asked on a screen: its sign, then YES.
  void Confirm(const std::string& what) {
    Step(
        what + "'s sign", [this] { return SignShowing(); }, Keys({vk::kEnter}));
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

}  // namespace
}  // namespace kv::testing
