// Whole play sessions from the main menu on the headless device: a career
// resumed in the test town Cobbleburr walks it, leaves by its west edge onto
// the world map, walks there and comes home to Jasper through the real
// "TOWN" verb, with the interpreter, the music and the saved files as the
// program has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/files/map_files.h"
#include "model/world_tables/tile_tables.h"
#include "platform/virtual_keys.h"
#include "shell/character_creation.h"
#include "shell/front_end_fixture.h"
#include "shell/main_menu.h"
#include "shell/session_cells_and_keys.h"
#include "ui/screen_names.h"
#include "util/text_edit.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

// A cell of zone 51 (the ROOKY scrub, theme 0) a few steps away.
constexpr int kScrubX = 245, kScrubY = 255;

struct WorldSession : FrontEndFixture {
  WorldSession() { game.transcript.on = true; }

  // A career standing in Cobbleburr at (x, y), its saved town copy the
  // town's own map.
  void WriteCareerInCobbleburr(
      int x, int y, const std::function<void(ViduzirRecord&)>& adjust = [](ViduzirRecord&) {}) {
    CareerRecords careers = FreeCareers();
    ViduzirRecord& b = careers[1];
    b = NewCareerRecord("tess", kMalePortrait);
    b.MapName = "Cobbleburr";
    b.MapLevel = 1;
    b.TownX = static_cast<std::int16_t>(x);
    b.TownY = static_cast<std::int16_t>(y);
    b.WorldX = kCobbleburrX;
    b.WorldY = kCobbleburrY;
    b.Zone = 1;
    b.PlayTime = 600;
    b.StepCounter = 290;  // the first milestone ten ticks away
    adjust(b);
    WriteCareers(careers);
    fs::copy_file(fs::path(KV_DATA_DIR) / "map" / "Cobbleburr.dat",
                  Gmdat() / "sdf" / "Map" / "1.dat");
    Load();
  }

  ViduzirRecord& Breeder() { return game.model.Careers[1]; }
  bool InTown(const std::string& name) {
    return game.ui.ScreenName == screen::kTown && game.model.CurrentSlot == 1 &&
           UpperCase(Breeder().MapName) == UpperCase(name);
  }
  bool Standing() { return Breeder().StepOffsetX == 0 && Breeder().StepOffsetY == 0; }
  bool WorldAt(int x, int y) {
    return game.ui.ScreenName == screen::kWorld && Breeder().WorldX == x && Breeder().WorldY == y &&
           Standing();
  }
  void Hold(int key) {
    device.Script().Parse("after frame +0: hold " + std::to_string(key) + "\n", "test");
  }
  void Release(int key) {
    device.Script().Parse("after frame +0: release " + std::to_string(key) + "\n", "test");
  }
  // Holds the key until done() holds, then lets go.
  void Walk(Player& player, const std::string& what, int key, std::function<bool()> done) {
    player.When(
        "walking towards " + what, [] { return true; }, [this, key] { Hold(key); });
    player.When(what, std::move(done), [this, key] { Release(key); });
  }
  // Walks in the key's direction to the cell (x, y) of the town or the world
  // and stands there: the key is let go during the last step (a held key
  // starts the next step in the frame the last one ends).
  void WalkTo(
      Player& player, const std::string& what, int key, int x, int y,
      std::function<void()> on_last_step = [] {}) {
    const int dx = key == vk::kLeft ? -1 : key == vk::kRight ? 1 : 0;
    const int dy = key == vk::kUp ? -1 : key == vk::kDown ? 1 : 0;
    Walk(player, "the last step to " + what, key, [this, dx, dy, x, y, on_last_step] {
      const ViduzirRecord& b = Breeder();
      const bool world = game.ui.ScreenName == screen::kWorld;
      const int at_x = world ? b.WorldX : b.TownX, at_y = world ? b.WorldY : b.TownY;
      const float along =
          dx != 0 ? b.StepOffsetX * static_cast<float>(dx) : b.StepOffsetY * static_cast<float>(dy);
      if (at_x != x - dx || at_y != y - dy || along <= 0) return false;
      on_last_step();
      return true;
    });
    player.When(
        what,
        [this, x, y] {
          const ViduzirRecord& b = Breeder();
          const bool world = game.ui.ScreenName == screen::kWorld;
          return Standing() && (world ? b.WorldX : b.TownX) == x &&
                 (world ? b.WorldY : b.TownY) == y;
        },
        [] {});
  }
  // The session from the main menu to the program's end; a run that stops
  // (a budget) shows where.
  ProgramExit Play() {
    try {
      return RunUntilExit([&] { ShowMainMenu(game, front); });
    } catch (...) {
      const auto& lines = game.transcript.lines;
      std::string tail;
      for (std::size_t i = lines.size() > 15 ? lines.size() - 15 : 0; i < lines.size(); ++i)
        tail += lines[i] + "\n";
      const ViduzirRecord& b = game.model.Careers[1];
      ADD_FAILURE() << "the run stopped on screen " << game.ui.ScreenName << " at world "
                    << b.WorldX << "," << b.WorldY << " (level " << b.MapLevel << "), town "
                    << b.TownX << "," << b.TownY << " after:\n"
                    << tail;
      return ProgramExit{-1};
    }
  }
  // A new breeder's first arrival in Jasper opens a task: its notice waits
  // for a key.
  void DismissNewTask(Player& player) {
    player.When(
        "the New Task! notice", [this] { return Ran("MESSAGE New Task!"); },
        [this, &player] {
          EXPECT_NE(Breeder().Flags.find("|JOIN_KENNEL_CLUB|"), std::string::npos)
              << "the task list on the first frame in town: " << Breeder().Flags;
          player.Keys({vk::kEnter});
        });
  }
  bool Ran(const std::string& line) const {
    const auto& lines = game.transcript.lines;
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  bool RanStartingWith(const std::string& start) const {
    for (const std::string& line : game.transcript.lines)
      if (line.rfind(start, 0) == 0) return true;
    return false;
  }
  std::vector<std::string> Encounters() const {
    std::vector<std::string> out;
    for (const std::string& line : game.transcript.lines)
      if (line.rfind("RUNENCOUNTER", 0) == 0) out.push_back(line);
    return out;
  }
};

TEST(WorldSession, ACareerWalksTheTestTownAndTheWorldAndQuitsInJasper) {
  WorldSession f;
  f.WriteCareerInCobbleburr(25, 42);
  Player player(f.device);
  player.When(
      "the main menu", [&] { return f.MainMenuShowing(); }, [&] { player.Keys({vk::kEnter}); });
  player.When(
      "the career slots", [&] { return CareerMenuShowing(f); }, [&] { player.Keys({vk::kEnter}); });
  // Up the lane: the cell (25, 40) speaks when stepped on.
  player.When(
      "Cobbleburr", [&] { return f.InTown("Cobbleburr"); }, [&] { f.Hold(vk::kUp); });
  player.When(
      "the lane's sign", [&] { return f.SignShowing(); },
      [&] {
        f.Release(vk::kUp);
        player.Keys({vk::kEnter});
      });
  f.WalkTo(player, "the road", vk::kUp, 25, 25);
  // West along the road and off the edge: the world.
  f.Walk(player, "the world", vk::kLeft, [&] { return f.game.ui.ScreenName == screen::kWorld; });
  f.WalkTo(player, "two cells south", vk::kDown, kCobbleburrX, kScrubY);
  // The last step into the scrub arrives with a roll of 3 (and a d30 of 20:
  // no fellow breeders walk there and it has no special encounters).
  bool forced = false;
  f.WalkTo(player, "the scrub", vk::kLeft, kScrubX, kScrubY, [&] {
    f.game.dice.Force({3, 20});
    forced = true;
  });
  f.WalkTo(player, "back east", vk::kRight, kCobbleburrX, kScrubY);
  // North onto Jasper's cell: its text "TOWN Jasper" enters the town.
  f.Walk(player, "Jasper", vk::kUp, [&] { return f.InTown("Jasper"); });
  f.DismissNewTask(player);
  int jasper_x = 0, jasper_y = 0;
  // The banner slides out (Controls runs), then the town menu's Quit.
  player.When(
      "Jasper's banner gone",
      [&] { return f.InTown("Jasper") && f.game.session.TitleBannerY <= -45; },
      [&] {
        jasper_x = f.Breeder().TownX, jasper_y = f.Breeder().TownY;
        player.Keys({vk::kEscape, vk::kUp, vk::kEnter});
      });
  player.When(
      "the main menu again", [&] { return f.MainMenuShowing(); },
      [&] {
        player.Keys({vk::kUp, vk::kEnter});
      });
  const ProgramExit exit = f.Play();
  EXPECT_EQ(exit.code, 0);
  ASSERT_TRUE(player.Finished()) << player.Waiting();

  EXPECT_TRUE(
      f.Ran("SEAM run_script_command SIGN The cobbles of the lane ring under your boots. @25,40"));
  EXPECT_TRUE(f.RanStartingWith("SEAM run_script_command LEAVETOWN @1,25"));
  EXPECT_TRUE(f.RanStartingWith("SEAM run_script_command SCRIPT twn\\ent\\World"));
  EXPECT_TRUE(f.RanStartingWith("SEAM run_script_command SCRIPT Ptm\\300"));
  EXPECT_TRUE(f.RanStartingWith("SEAM run_script_command SCRIPT Controls"));
  EXPECT_TRUE(f.RanStartingWith("SEAM run_script_command TOWN Jasper @251,251"));
  EXPECT_TRUE(forced);
  EXPECT_EQ(f.game.dice.ForcedLeft(), 0u);
  EXPECT_EQ(f.Encounters(), std::vector<std::string>{"RUNENCOUNTER 51 0 0 1"})
      << "one arrival met the roll of 3";
  // The zone's music changed on the way: the scrub plays theme 0.
  const std::vector<std::string> tracks = f.TracksStarted();
  EXPECT_NE(std::find(tracks.begin(), tracks.end(), "gmdat\\thm\\0.dat"), tracks.end());
  EXPECT_NE(std::find(tracks.begin(), tracks.end(), "gmdat\\thm\\8.dat"), tracks.end());

  // The careers file and the town copy hold Jasper, its start cell and the
  // time played.
  const CareerRecords saved = f.SavedCareers();
  EXPECT_EQ(UpperCase(saved[1].MapName), "JASPER") << "the TOWN verb names it upper case";
  EXPECT_EQ(saved[1].TownX, jasper_x);
  EXPECT_EQ(saved[1].TownY, jasper_y);
  EXPECT_EQ(saved[1].WorldX, kJasperX);
  EXPECT_EQ(saved[1].WorldY, kJasperY);
  EXPECT_GT(saved[1].PlayTime, 600);
  const TownMapFile copy = ReadTownMapFile(f.game.data, "gmdat\\sdf\\Map\\1.dat");
  EXPECT_EQ(copy.title.substr(0, 6), "Jasper");
}

// Walking alone never saves, and the world menu's Quit saves nothing: the
// careers file stays as the last autosave (the step off the town's edge)
// wrote it.
TEST(WorldSession, TheWorldMenusQuitLeavesTheLastAutosave) {
  WorldSession f;
  f.WriteCareerInCobbleburr(3, 25);
  Player player(f.device);
  std::vector<std::uint8_t> at_menu;
  player.When(
      "the main menu", [&] { return f.MainMenuShowing(); }, [&] { player.Keys({vk::kEnter}); });
  player.When(
      "the career slots", [&] { return CareerMenuShowing(f); }, [&] { player.Keys({vk::kEnter}); });
  player.When(
      "Cobbleburr", [&] { return f.InTown("Cobbleburr"); }, [] {});
  f.Walk(player, "the world", vk::kLeft, [&] { return f.game.ui.ScreenName == screen::kWorld; });
  f.WalkTo(player, "a walk south", vk::kDown, kCobbleburrX, kCobbleburrY + 2);
  player.When(
      "a standing breeder", [&] { return f.WorldAt(kCobbleburrX, kCobbleburrY + 2); },
      [&] {
        at_menu = ReadWholeFile(f.Gmdat() / "sdf" / "Career.dat");
        player.Keys({vk::kEscape, vk::kUp, vk::kEnter});
      });
  std::vector<std::uint8_t> after_quit;
  player.When(
      "the main menu again", [&] { return f.MainMenuShowing(); },
      [&] {
        after_quit = ReadWholeFile(f.Gmdat() / "sdf" / "Career.dat");
        player.Keys({vk::kUp, vk::kEnter});
      });
  const ProgramExit exit = f.Play();
  EXPECT_EQ(exit.code, 0);
  ASSERT_TRUE(player.Finished()) << player.Waiting();
  ASSERT_FALSE(after_quit.empty());
  EXPECT_EQ(after_quit, at_menu);
  const CareerRecords autosaved = DecodeCareersFile(after_quit);
  EXPECT_EQ(autosaved[1].MapName, "World") << "saved as the town was left";
  EXPECT_EQ(autosaved[1].WorldY, kCobbleburrY) << "the walk itself saved nothing";
}

// The screen name follows the player from town to world and back, into an
// encounter and out again: every loop names itself while it shows and gives
// the name below back when it returns. A tool waiting for a screen reads it.
TEST(WorldSession, TheScreenNameFollowsThePlayer) {
  WorldSession f;
  f.WriteCareerInCobbleburr(3, 25, [](ViduzirRecord& b) { b.Tracking = 0; });  // never spots
  Player player(f.device);
  // Every frame's name, as KV_TRACE_SCREENS prints it, then the player's turn.
  std::vector<std::string> names;
  HeadlessBackend::FrameHook players = f.device.SetFrameHook(nullptr);
  f.device.SetFrameHook([&, players](HeadlessBackend& device) {
    const std::string& name = f.game.ui.ScreenName;
    if (name == screen::kTown || name == screen::kWorld || name == screen::kEncounter)
      if (names.empty() || names.back() != name) names.push_back(name);
    players(device);
  });
  player.When(
      "the main menu", [&] { return f.MainMenuShowing(); }, [&] { player.Keys({vk::kEnter}); });
  player.When(
      "the career slots", [&] { return CareerMenuShowing(f); }, [&] { player.Keys({vk::kEnter}); });
  player.When(
      "Cobbleburr", [&] { return f.InTown("Cobbleburr"); }, [] {});
  f.Walk(player, "the world", vk::kLeft, [&] { return f.WorldAt(kCobbleburrX, kCobbleburrY); });
  f.Walk(player, "Jasper", vk::kUp, [&] { return f.InTown("Jasper"); });
  f.DismissNewTask(player);
  player.When(
      "Jasper's banner gone",
      [&] { return f.InTown("Jasper") && f.game.session.TitleBannerY <= -45; }, [] {});
  // Down the south road and off the map's edge: the world at Jasper's cell.
  f.Walk(player, "the world again", vk::kDown, [&] {
    return UpperCase(f.Breeder().MapName) == "WORLD" && f.game.ui.ScreenName == screen::kWorld;
  });
  player.When(
      "standing on the world", [&] { return f.Standing(); }, [] {});
  // The step onto the second cell south meets a wild kibbix (a roll of 3, a
  // d30 of 1); the breeder has no net, so its panel only waits for a click.
  player.When(
      "walking south", [] { return true; }, [&] { f.Hold(vk::kDown); });
  player.When(
      "the step that meets the kibbix",
      [&] {
        return f.game.ui.ScreenName == screen::kWorld && f.Breeder().WorldY == kJasperY + 1 &&
               f.Breeder().StepOffsetY > 0;
      },
      [&] {
        f.game.dice.Force({3, 1});
        f.Release(vk::kDown);
      });
  // The panel of a breeder without a net takes Enter, given every few frames
  // while the encounter shows.
  int encounter_frames = 0;
  player.When(
      "the world after the encounter",
      [&] {
        if (f.game.ui.ScreenName == screen::kEncounter && ++encounter_frames % 8 == 0)
          player.Keys({vk::kEnter});
        return !f.Encounters().empty() && f.WorldAt(kJasperX, kJasperY + 2);
      },
      [] {});
  player.When(
      "the world menu's Quit", [] { return true; },
      [&] {
        player.Keys({vk::kEscape, vk::kUp, vk::kEnter});
      });
  player.When(
      "the main menu again", [&] { return f.MainMenuShowing(); },
      [&] {
        player.Keys({vk::kUp, vk::kEnter});
      });
  const ProgramExit exit = f.Play();
  EXPECT_EQ(exit.code, 0);
  ASSERT_TRUE(player.Finished()) << player.Waiting();

  EXPECT_EQ(f.Encounters().size(), 1u);
  const std::vector<std::string> expected = {"town",  "world",     "town",
                                             "world", "encounter", "world"};
  EXPECT_EQ(names, expected);
}

// A career whose saved world position lies outside the map, or whose town is
// on no map while it has no saved town copy, still resumes: the position is
// brought inside (to Jasper's world cell when the nearest cell cannot be
// stood on), and the lost town gives way to Jasper (outside its gate with a
// map, inside without one), the player told once: the first autosave keeps
// the new place. The rest of the career is kept.
TEST(WorldSession, EveryPositionAndTownNameTheFileCanHoldResumes) {
  struct Case {
    const char* name;
    const char* map_name;
    int level, world_x, world_y;
    bool in_jasper;  // else on the world map
    bool told;
  };
  const Case cases[] = {
      {"world cell (0, 0)", "World", 1, 0, 0, false, false},
      {"world cell (32767, -32768)", "World", 1, 32767, -32768, false, false},
      {"world cell (252, 501)", "World", 1, 252, 501, false, false},
      {"a town on no map, holding a map", "Atlantis", 1, kJasperX, kJasperY, false, true},
      {"a town on no map, before the first map", "Atlantis", 0, kJasperX, kJasperY, true, true},
      {"no town name at all", "", 2, kScrubX, kScrubY, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldSession f;
    CareerRecords careers = FreeCareers();
    ViduzirRecord& b = careers[1];
    b = NewCareerRecord("tess", kMalePortrait);
    b.MapName = c.map_name;
    b.MapLevel = static_cast<std::int16_t>(c.level);
    b.WorldX = static_cast<std::int16_t>(c.world_x);
    b.WorldY = static_cast<std::int16_t>(c.world_y);
    b.Coins = 345;
    b.Flags = "|GOT_MAP_1|";
    f.WriteCareers(careers);
    f.Load();
    Player player(f.device);
    player.When(
        "the main menu", [&] { return f.MainMenuShowing(); }, [&] { player.Keys({vk::kEnter}); });
    player.When(
        "the career slots", [&] { return CareerMenuShowing(f); },
        [&] { player.Keys({vk::kEnter}); });
    if (c.in_jasper) f.DismissNewTask(player);
    if (c.told) {
      player.When(
          "the notice",
          [&] { return f.RanStartingWith(c.in_jasper ? "SIGN The place" : "MESSAGE The place"); },
          [&] { player.Keys({vk::kEnter}); });
    }
    bool playable = false;
    player.When(
        "the resumed career",
        [&] {
          const ViduzirRecord& now = f.Breeder();
          if (c.in_jasper) return f.InTown("Jasper") && f.Standing();
          return f.game.ui.ScreenName == screen::kWorld && f.Standing() &&
                 WorldCells::Holds(now.WorldX, now.WorldY);
        },
        [&] {
          const ViduzirRecord& now = f.Breeder();
          playable = c.in_jasper ||
                     !IsWorldTileBlocked(f.game.world.WorldGrid.At(now.WorldX, now.WorldY).Tile);
          player.Keys({vk::kEscape, vk::kUp, vk::kEnter});
        });
    player.When(
        "the main menu again", [&] { return f.MainMenuShowing(); },
        [&] {
          player.Keys({vk::kUp, vk::kEnter});
        });
    const ProgramExit exit = f.Play();
    EXPECT_EQ(exit.code, 0);
    ASSERT_TRUE(player.Finished()) << player.Waiting();
    EXPECT_TRUE(playable);
    int notices = 0;
    for (const std::string& line : f.game.transcript.lines)
      if (line.rfind("SIGN ", 0) == 0 || line.rfind("MESSAGE ", 0) == 0)
        notices += line.find("on no map any more") != std::string::npos ? 1 : 0;
    EXPECT_EQ(notices, c.told ? 1 : 0);
    const ViduzirRecord saved = f.SavedCareers()[1];
    EXPECT_EQ(saved.Coins, 345);
    // A first arrival in Jasper opens the task of joining the Kennel Club.
    EXPECT_EQ(saved.Flags, c.in_jasper ? "|GOT_MAP_1|JOIN_KENNEL_CLUB|" : "|GOT_MAP_1|");
    if (c.told) {
      EXPECT_EQ(saved.MapName, c.in_jasper ? "Jasper" : "World");
    }
  }
}

}  // namespace
}  // namespace kv::testing
