// The inventory in whole play sessions from the main menu on the headless
// device, with every real screen and the interpreter installed as the
// program installs them: each way of opening it (8, F8 and the game menu in a
// town and on the world map, 8 from the profile), and the data set's item
// scripts run by Examine / Use and Discard, with a fixture item added to a
// copy of the data set for what the real items do not show.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/files/careers_file.h"
#include "model/rules/flag_strings.h"
#include "platform/virtual_keys.h"
#include "shell/character_creation.h"
#include "shell/front_end_fixture.h"
#include "shell/main_menu.h"
#include "shell/run_preparation.h"
#include "shell/session_cells_and_keys.h"
#include "testing/careers_fixture.h"
#include "ui/screen_names.h"
#include "util/text_edit.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

// Cobbleburr, the test town south of Jasper, and a cell by its west edge.
constexpr int kTownStartX = 3, kTownStartY = 25;
// The game menu's Inventory entry without kibbix in hand: Back, Character,
// Task List, Inventory.
const std::vector<int> kMenuToInventory = {vk::kEscape, vk::kDown, vk::kDown, vk::kDown,
                                           vk::kEnter};

struct InventorySession : FrontEndFixture {
  InventorySession() {
    game.transcript.on = true;
    PrepareRun(game);
  }

  // A career standing by Cobbleburr's west edge, carrying the items.
  void WriteCareer(
      const std::string& items,
      const std::function<void(ViduzirRecord&)>& adjust = [](ViduzirRecord&) {}) {
    CareerRecords careers = FreeCareers();
    ViduzirRecord& b = careers[1];
    b = NewCareerRecord("tess", kMalePortrait);
    b.MapName = "Cobbleburr";
    b.MapLevel = 1;
    b.TownX = kTownStartX;
    b.TownY = kTownStartY;
    b.WorldX = kCobbleburrX;
    b.WorldY = kCobbleburrY;
    b.Zone = 1;
    b.PlayTime = 600;
    b.InventoryList = items;
    adjust(b);
    WriteCareers(careers);
    fs::copy_file(fs::path(KV_DATA_DIR) / "map" / "Cobbleburr.dat",
                  Gmdat() / "sdf" / "Map" / "1.dat");
    Load();
  }

  ViduzirRecord& Breeder() { return game.model.Careers[1]; }
  bool Standing() { return Breeder().StepOffsetX == 0 && Breeder().StepOffsetY == 0; }
  bool On(const char* screen) { return game.ui.ScreenName == screen; }
  bool InTownReady() { return On("town") && Standing() && game.session.TitleBannerY <= -45; }
  bool OnWorldReady() { return On("world") && Standing(); }
  // The item menu: a list menu of three entries, 14 pixels high each.
  bool ItemMenuShowing() {
    return game.ui.Menu.MenuText[1] == "Examine / Use" && Region(1).Enabled && Region(1).H == 14 &&
           Region(3).Enabled && !Region(4).Enabled;
  }
  // The inventory waiting for the player: its entries clickable, nothing
  // over it.
  bool InventoryIdle() {
    return On("inventory") && Region(1).Enabled && !SignShowing() && !YesNoShowing() &&
           !ItemMenuShowing();
  }
  bool Ran(const std::string& line) const {
    const auto& lines = game.transcript.lines;
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // Where the first line holding both texts stands in the transcript (its
  // size when none does).
  std::size_t Position(const std::string& a, const std::string& b = "") const {
    const auto& lines = game.transcript.lines;
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(a) != std::string::npos && lines[i].find(b) != std::string::npos) return i;
    return lines.size();
  }
  void Hold(int key) {
    device.Script().Parse("after frame +0: hold " + std::to_string(key) + "\n", "test");
  }
  void Release(int key) {
    device.Script().Parse("after frame +0: release " + std::to_string(key) + "\n", "test");
  }
  ProgramExit Play() {
    try {
      return RunUntilExit([&] { ShowMainMenu(game, front); });
    } catch (...) {
      const auto& lines = game.transcript.lines;
      std::string tail;
      for (std::size_t i = lines.size() > 20 ? lines.size() - 20 : 0; i < lines.size(); ++i)
        tail += lines[i] + "\n";
      ADD_FAILURE() << "the run stopped on screen " << game.ui.ScreenName << " after:\n" << tail;
      return ProgramExit{-1};
    }
  }
  // From the main menu into the career of slot 1.
  void Resume(Player& player) {
    player.When(
        "the main menu", [this] { return MainMenuShowing(); },
        [&player] { player.Keys({vk::kEnter}); });
    player.When(
        "the career slots",
        [this] {
          return game.ui.Menu.MenuText[5] == "Back" &&
                 TitleMenuShowing(game.ui.Menu.MenuText[1], 5);
        },
        [&player] { player.Keys({vk::kEnter}); });
  }
  // The map's game menu's Quit, then the main menu's Exit.
  void Quit(Player& player, std::function<bool()> ready) {
    player.When("quitting", std::move(ready), [&player] {
      player.Keys({vk::kEscape, vk::kUp, vk::kEnter});
    });
    player.When(
        "the main menu again", [this] { return MainMenuShowing(); },
        [&player] {
          player.Keys({vk::kUp, vk::kEnter});
        });
  }
};

// The entries of an inventory list in their order on the screen: each name
// at its first unit.
std::vector<std::string> Groups(const std::string& list) {
  std::vector<std::string> out;
  std::size_t at = 1;
  while (at < list.size()) {
    const std::size_t bar = list.find('|', at);
    if (bar == std::string::npos) break;
    const std::string name = list.substr(at, bar - at);
    if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    at = bar + 1;
  }
  return out;
}

TEST(InventorySession, EightF8AndTheGameMenuOpenItInTownOnTheWorldAndFromTheProfile) {
  InventorySession f;
  f.WriteCareer("|ROD|KIBBIXTREAT|KIBBIXTREAT|");
  Player player(f.device);
  // Every opening of the real screen: frames presented under its name.
  std::vector<std::string> openings;
  std::string last;
  std::string under;  // the screen the inventory opened over
  HeadlessBackend::FrameHook players = f.device.SetFrameHook(nullptr);
  f.device.SetFrameHook([&, players](HeadlessBackend& device) {
    const std::string& name = f.game.ui.ScreenName;
    if (name == screen::kInventory && last != "inventory" && f.Region(1).Enabled)
      openings.push_back(under);
    if (name != screen::kInventory && name != screen::kGameMenu) under = name;
    last = name;
    players(device);
  });
  f.Resume(player);
  const auto open_and_close = [&](const std::string& what, std::function<bool()> ready,
                                  std::vector<int> keys, int closing_key) {
    player.When(what, std::move(ready), [&player, keys] { player.Keys(keys); });
    player.When(
        what + ": the inventory", [&f] { return f.InventoryIdle(); },
        [&player, closing_key] { player.Keys({closing_key}); });
  };
  open_and_close(
      "8 in town", [&] { return f.InTownReady(); }, {vk::Digit(8)}, vk::Digit(8));
  open_and_close(
      "F8 in town", [&] { return f.InTownReady(); }, {kF8}, kF8);
  open_and_close(
      "the town's game menu", [&] { return f.InTownReady(); }, kMenuToInventory, vk::kEscape);
  player.When(
      "4 in town", [&] { return f.InTownReady(); }, [&] { player.Keys({vk::Digit(4)}); });
  open_and_close(
      "8 in the profile", [&] { return f.On("profile"); }, {vk::Digit(8)}, vk::kEscape);
  player.When(
      "the profile again", [&] { return f.On("profile"); }, [&] { player.Keys({vk::kEscape}); });
  // West off the town's edge onto the world map.
  player.When(
      "walking west", [&] { return f.InTownReady(); }, [&] { f.Hold(vk::kLeft); });
  player.When(
      "the world", [&] { return f.On("world"); }, [&] { f.Release(vk::kLeft); });
  open_and_close(
      "8 on the world", [&] { return f.OnWorldReady(); }, {vk::Digit(8)}, vk::kEscape);
  open_and_close(
      "F8 on the world", [&] { return f.OnWorldReady(); }, {kF8}, vk::kEscape);
  open_and_close(
      "the world's game menu", [&] { return f.OnWorldReady(); }, kMenuToInventory, vk::kEscape);
  f.Quit(player, [&] { return f.OnWorldReady(); });
  const ProgramExit exit = f.Play();
  EXPECT_EQ(exit.code, 0);
  ASSERT_TRUE(player.Finished()) << player.Waiting();
  EXPECT_EQ(openings, (std::vector<std::string>{"town", "town", "town", "profile", "world", "world",
                                                "world"}));
  for (const std::string& line : f.game.transcript.lines)
    EXPECT_EQ(line.find("SERVICE show_inventory"), std::string::npos);
  EXPECT_EQ(f.SavedCareers()[1].InventoryList, "|ROD|KIBBIXTREAT|KIBBIXTREAT|");
}

// A carried list in each form it takes when written by hand or damaged opens
// in the inventory as the list it stands for (the first unit read whole, not
// from its second character); the career is saved with the list in its sound
// form. A list that lost units (empty ones) first tells so over the town.
TEST(InventorySession, ACarriedListInEveryFormOpensAndIsSavedSound) {
  struct Case {
    const char* items;
    bool told;
  };
  for (const Case& c :
       {Case{"NET_REGULAR|KIBBIXTREAT|", false}, Case{"|NET_REGULAR|KIBBIXTREAT", false},
        Case{"NET_REGULAR|KIBBIXTREAT", false}, Case{"|NET_REGULAR||KIBBIXTREAT|", true},
        Case{"||NET_REGULAR|KIBBIXTREAT||", true}}) {
    SCOPED_TRACE(c.items);
    InventorySession f;
    f.WriteCareer(c.items);
    Player player(f.device);
    f.Resume(player);
    if (c.told) {
      player.When(
          "the mended values' message", [&] { return f.SignShowing(); },
          [&] { player.Keys({vk::kEnter}); });
    }
    player.When(
        "8 in town", [&] { return f.InTownReady() && !f.SignShowing(); },
        [&] { player.Keys({vk::Digit(8)}); });
    player.When(
        "the inventory", [&] { return f.InventoryIdle(); }, [&] { player.Keys({vk::Digit(8)}); });
    f.Quit(player, [&] { return f.InTownReady(); });
    const ProgramExit exit = f.Play();
    EXPECT_EQ(exit.code, 0);
    ASSERT_TRUE(player.Finished()) << player.Waiting();
    EXPECT_EQ(f.SavedCareers()[1].InventoryList, "|NET_REGULAR|KIBBIXTREAT|");
  }
}

// The fixture item of the copied data set: its use script asks to be used
// up twice and hands out a rod, and its removal script shows a sign only
// while the inventory removes it as used up.
void AddFixtureItem(InventorySession& f) {
  const fs::path esc = f.Gmdat() / "esc";
  fs::remove(esc);
  fs::copy(fs::path(KV_DATA_DIR) / "esc", esc, fs::copy_options::recursive);
  f.WriteText("esc/itm/LUCKYCHARM.dat", "REMOVESELF\r\nREMOVESELF\r\nADDITEM ROD\r\n");
  f.WriteText(
      "esc/itm/rmv/LUCKYCHARM.dat",
      "IF Self_Removal,1\r\nEXIT\r\nSIGN The lucky charm crumbles as its luck is spent.\r\n");
  for (const char* file : {"Inventory.dat", "Multi.dat"}) {
    std::ofstream(f.Gmdat() / "str" / file, std::ios::binary | std::ios::app)
        << "[LUCKYCHARM] lucky charm" << (file[0] == 'M' ? "s" : "") << "\r\n";
  }
}

struct ItemAction {
  const char* what;
  const char* item;
  bool discard;
  // The action's effect, seen once the inventory waits again.
  std::function<bool(InventorySession&)> done;
};

TEST(InventorySession, ExamineUseAndDiscardRunTheItemScripts) {
  InventorySession f;
  f.game.transcript.trace_lines = true;
  AddFixtureItem(f);
  const std::string items =
      "|WORLDMAP1|KIBBIXTREAT|TORCHLIGHT|KIBNIPPENDANT|PILL_STAMINA|KIBBIXEGG|NET_REGULAR|ROD|"
      "LUCKYCHARM|LUCKYCHARM|";
  f.WriteCareer(items, [](ViduzirRecord& b) { b.Kibbix[1] = PreparedKibbix(7, "Pipkin", 10); });
  const int training = f.Breeder().Kibbix[1].Training;
  Player player(f.device);
  // Answers what the scripts show: YES to every question, Enter to every
  // sign and message; the document closed by Escape, the hatchling's status
  // by its hand's key.
  bool read_map = false, lit = false, hatched_status = false, charm_sign_in_use = false;
  std::int64_t quiet_until = 0;
  HeadlessBackend::FrameHook players = f.device.SetFrameHook(nullptr);
  f.device.SetFrameHook([&, players](HeadlessBackend& device) {
    const std::int64_t now = device.FramesPresented();
    const std::string& name = f.game.ui.ScreenName;
    read_map = read_map || name == screen::kDocument;
    hatched_status = hatched_status || name == screen::kKibbixStatus;
    lit = lit || HasFlag(f.Breeder().Flags, "Torchlight");
    if (now >= quiet_until) {
      std::vector<int> keys;
      if (name == screen::kDocument) {
        keys = {vk::kEscape};
      } else if (name == screen::kKibbixStatus) {
        keys = {vk::Digit(2)};  // the hatchling's hand closes its status
      } else if (f.YesNoShowing()) {
        keys = {vk::kLeft, vk::kEnter};
      } else if (f.SignShowing()) {
        keys = {vk::kEnter};
        charm_sign_in_use = charm_sign_in_use || HasFlag(f.Breeder().Flags, "Self_Removal");
      } else if (name == screen::kInventory && !f.Region(1).Enabled && !f.Region(10).Enabled) {
        keys = {vk::kEnter};  // a message
      }
      if (!keys.empty()) {
        std::int64_t at = now + 2;
        for (const int key : keys) f.device.Script().AddKey(at, key), at += 3;
        quiet_until = at + 4;
      }
    }
    players(device);
  });
  f.Resume(player);
  player.When(
      "8 in town", [&] { return f.InTownReady(); }, [&] { player.Keys({vk::Digit(8)}); });
  player.When(
      "the list view", [&] { return f.InventoryIdle(); }, [&] { player.Keys({vk::kTab}); });
  const auto has = [](InventorySession& s, const char* item) {
    return s.Breeder().InventoryList.find(std::string("|") + item + "|") != std::string::npos;
  };
  const std::vector<ItemAction> actions = {
      {"examine the map", "WORLDMAP1", false, [&](InventorySession&) { return read_map; }},
      {"give the treat", "KIBBIXTREAT", false,
       [&](InventorySession& s) { return !has(s, "KIBBIXTREAT"); }},
      {"light the torch", "TORCHLIGHT", false,
       [](InventorySession& s) { return HasFlag(s.Breeder().Flags, "Torchlight"); }},
      {"snuff the torch", "TORCHLIGHT", false,
       [](InventorySession& s) { return !HasFlag(s.Breeder().Flags, "Torchlight"); }},
      {"wear the pendant", "KIBNIPPENDANT", false,
       [](InventorySession& s) { return HasFlag(s.Breeder().Flags, "Wearing_KibnipPendant"); }},
      {"drop the pendant", "KIBNIPPENDANT", true,
       [&](InventorySession& s) { return !has(s, "KIBNIPPENDANT"); }},
      {"swallow the pill", "PILL_STAMINA", false,
       [&](InventorySession& s) { return !has(s, "PILL_STAMINA"); }},
      {"hatch the egg", "KIBBIXEGG", false,
       [&](InventorySession& s) { return !has(s, "KIBBIXEGG") && hatched_status; }},
      {"drop the map", "WORLDMAP1", true,
       [](InventorySession& s) { return s.Ran("SIGN Discarding this item is a silly idea."); }},
      {"drop the net", "NET_REGULAR", true,
       [&](InventorySession& s) { return !has(s, "NET_REGULAR"); }},
      {"use the charm", "LUCKYCHARM", false,
       [](InventorySession& s) { return s.Breeder().InventoryList.rfind("|ROD|", 0) == 0; }},
  };
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const ItemAction& a = actions[i];
    const std::function<bool()> before =
        i == 0
            ? std::function<bool()>([&] { return f.InventoryIdle(); })
            : std::function<bool()>([&, i] { return f.InventoryIdle() && actions[i - 1].done(f); });
    player.When(a.what, before, [&, a] {
      const std::vector<std::string> groups = Groups(f.Breeder().InventoryList);
      const auto at = std::find(groups.begin(), groups.end(), a.item);
      std::vector<int> keys = {vk::kHome};
      for (auto g = groups.begin(); g != at; ++g) keys.push_back(vk::kDown);
      keys.push_back(vk::kEnter);
      player.Keys(keys);
    });
    player.When(
        std::string(a.what) + ": the item menu", [&] { return f.ItemMenuShowing(); },
        [&, a] {
          player.Keys(a.discard ? std::vector<int>{vk::kDown, vk::kEnter}
                                : std::vector<int>{vk::kEnter});
        });
  }
  player.When(
      "closing with 8", [&] { return f.InventoryIdle() && actions.back().done(f); },
      [&] { player.Keys({vk::Digit(8)}); });
  f.Quit(player, [&] { return f.InTownReady(); });
  const ProgramExit exit = f.Play();
  EXPECT_EQ(exit.code, 0);
  ASSERT_TRUE(player.Finished()) << player.Waiting();

  const ViduzirRecord& b = f.Breeder();
  EXPECT_TRUE(read_map);
  EXPECT_TRUE(lit);
  EXPECT_EQ(b.Kibbix[1].Training, training + 3) << "the treat was given to Pipkin";
  EXPECT_GT(b.Kibbix[2].Breed, 0) << "the egg hatched into the second hand";
  EXPECT_FALSE(HasFlag(b.Flags, "Wearing_KibnipPendant"));
  EXPECT_FALSE(HasFlag(b.Flags, "Discarding_Item"));
  EXPECT_FALSE(HasFlag(b.Flags, "Self_Removal"));
  // The pendant's removal script ran inside the discard.
  const std::size_t discarding = f.Position("SEAM run_script_command FLAG Discarding_Item");
  const std::size_t removal =
      f.Position("rmv\\KIBNIPPENDANT.dat:1 UNFLAG Wearing_KibnipPendant", "LINE ");
  const std::size_t discarded = f.Position("SEAM run_script_command UNFLAG Discarding_Item");
  EXPECT_LT(discarding, removal);
  EXPECT_LT(removal, discarded);
  EXPECT_LT(discarded, f.game.transcript.lines.size());
  // The map is kept; the net floats to the traders.
  EXPECT_TRUE(has(f, "WORLDMAP1"));
  EXPECT_NE(b.FloatingItems.find("|NET_REGULAR|"), std::string::npos) << b.FloatingItems;
  // The charm asked twice to be used up, and one unit went, its removal sign
  // shown while Self_Removal was set; the rod its script handed out brought
  // the rods' group to the front, and the charm kept its place.
  EXPECT_TRUE(charm_sign_in_use);
  EXPECT_TRUE(f.Ran("SIGN The lucky charm crumbles as its luck is spent."));
  EXPECT_EQ(b.InventoryList, "|ROD|WORLDMAP1|TORCHLIGHT|ROD|LUCKYCHARM|");
  EXPECT_EQ(f.SavedCareers()[1].InventoryList, b.InventoryList);
}

}  // namespace
}  // namespace kv::testing
