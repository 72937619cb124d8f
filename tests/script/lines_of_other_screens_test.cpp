#include <algorithm>
#include <functional>

#include "model/rules/flag_strings.h"
#include "script_fixture.h"
#include "ui/screen_stack.h"
#include "world/town_maps.h"

namespace kv::testing {
namespace {

// A fixture that tells what one line showed: the frames it presented and
// the transcript it left.
struct LineFixture : ScriptFixture {
  std::int64_t frames_before = 0;
  std::int64_t FramesShown() const { return device.FramesPresented() - frames_before; }
  int Count(const std::string& line) const {
    return static_cast<int>(
        std::count(game.transcript.lines.begin(), game.transcript.lines.end(), line));
  }
  int BuffersHeld() const {
    int n = 0;
    for (const Surface& page : game.ui.PersistPage) n += page.tag == kInUse;
    return n;
  }
};

// The lines the world, the match and the possession screens send, each
// with what those screens rely on afterwards.
TEST(LinesOfOtherScreens, DoWhatTheirCallersRelyOn) {
  LineFixture f;
  LoadTownMap(f.game, "Brindle");
  f.Breeder().Flags = "|ALCOHOL_TOLERANCE:2|ALCOHOL:3|DRUNK|";
  f.Breeder().Coins = 30;
  f.Breeder().InventoryList = "";
  f.Breeder().Kibbix[1].Breed = 7;
  f.Breeder().Facing = 2;  // up, at (25, 21): the cell behind is open
  f.Breeder().TownX = 25;
  f.Breeder().TownY = 21;
  f.Script("itm/rmv/LANTERN.dat", "INFO dimmed\r\n");
  const std::string speak = "SOUND gmdat\\sfx\\msc\\speak.dat";
  struct Step {
    const char* line;
    std::function<bool(LineFixture&)> holds;
  };
  const std::vector<Step> steps = {
      // Shown until a key, with the speaking sound before and after.
      {"SIGN The gate is shut.",
       [&](LineFixture& g) {
         return g.Lines("SIGN ") == std::vector<std::string>{"The gate is shut."} &&
                g.Count(speak) == 2 && g.FramesShown() > 0;
       }},
      {"FLAG Lost_Lantern", [](LineFixture& g) { return g.game.session.NewTaskNotice; }},
      {"FLAG HorseName:Dobbin",
       [](LineFixture& g) { return HasFlag(g.Breeder().Flags, "HORSENAME:DOBBIN"); }},
      {"UNFLAG lost_lantern",
       [](LineFixture& g) { return !HasFlag(g.Breeder().Flags, "LOST_LANTERN"); }},
      // Silently: no coins sound for a loss.
      {"ADDCASH -50",
       [](LineFixture& g) { return g.Breeder().Coins == 0 && g.game.transcript.lines.empty(); }},
      {"ADDITEM Lantern", [](LineFixture& g) { return g.Breeder().InventoryList == "|LANTERN|"; }},
      {"ADDITEMS Rope,2",
       [](LineFixture& g) { return g.Breeder().InventoryList == "|ROPE|ROPE|LANTERN|"; }},
      {"REMOVEITEM Lantern",
       [](LineFixture& g) {
         return g.Breeder().InventoryList == "|ROPE|ROPE|" && g.Marks() == Marks{"dimmed"};
       }},
      {"STASHITEM Rope", [](LineFixture& g) { return g.Breeder().ChestList.ends_with("|ROPE|"); }},
      {"FLOAT? Elixir_Power",
       [](LineFixture& g) { return g.Breeder().FloatingItems.ends_with("|ELIXIR_POWER|"); }},
      {"REMOVESELF", [](LineFixture& g) { return g.game.session.RemoveSelfRequest; }},
      {"SOBERUP",
       [](LineFixture& g) {
         return HasFlag(g.Breeder().Flags, "ALCOHOL:2") && !HasFlag(g.Breeder().Flags, "DRUNK");
       }},
      // A transition over the whole screen, then one level soberer.
      {"BLACKOUT 0",
       [](LineFixture& g) {
         return HasFlag(g.Breeder().Flags, "ALCOHOL:1") && g.FramesShown() > 1;
       }},
      {"REDRAW",
       [](LineFixture& g) { return g.Lines("REDRAW").size() == 1 && g.FramesShown() == 1; }},
      // The upkeep's, at each chrysalis start, with no PERSIST: it returns at
      // once and, however often it comes, holds one buffer.
      {"SHOWKIB 1",
       [](LineFixture& g) {
         return g.game.session.SavedScreenPage > 0 && g.FramesShown() == 0 && g.BuffersHeld() == 1;
       }},
      {"SHOWKIB 1", [](LineFixture& g) { return g.BuffersHeld() == 1; }},
      // Turned round, and a step started into the open cell below.
      {"TURN BACK",
       [](LineFixture& g) { return g.Breeder().Facing == 10 && g.Breeder().StepOffsetY > 0; }},
      {"LEAVETOWN",
       [](LineFixture& g) {
         return g.game.session.LeaveTownRequest && g.Breeder().MapName == "World";
       }},
  };
  for (const Step& s : steps) {
    f.game.transcript.lines.clear();
    f.frames_before = f.device.FramesPresented();
    f.Run(s.line, 25, 21);
    EXPECT_TRUE(s.holds(f)) << s.line;
  }
}

}  // namespace
}  // namespace kv::testing
