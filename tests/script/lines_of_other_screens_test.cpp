#include <functional>

#include "model/rules/flag_strings.h"
#include "script_fixture.h"
#include "ui/screen_stack.h"
#include "world/town_maps.h"

namespace kv::testing {
namespace {

// The lines the world, the match and the possession screens send, each
// with what those screens rely on afterwards.
TEST(LinesOfOtherScreens, DoWhatTheirCallersRelyOn) {
  ScriptFixture f;
  LoadTownMap(f.game, "Brindle");
  f.Breeder().Flags = "|ALCOHOL_TOLERANCE:2|ALCOHOL:3|DRUNK|";
  f.Breeder().Coins = 30;
  f.Breeder().InventoryList = "";
  f.Breeder().Kibbix[1].Breed = 7;
  f.Breeder().Facing = 2;
  f.Script("itm/rmv/LANTERN.dat", "INFO dimmed\r\n");
  struct Step {
    const char* line;
    std::function<bool(ScriptFixture&)> holds;
  };
  const std::vector<Step> steps = {
      {"SIGN The gate is shut.",
       [](ScriptFixture& g) { return g.Lines("SIGN ").back() == "The gate is shut."; }},
      {"FLAG Lost_Lantern", [](ScriptFixture& g) { return g.game.session.NewTaskNotice; }},
      {"UNFLAG Lost_Lantern",
       [](ScriptFixture& g) { return !HasFlag(g.Breeder().Flags, "LOST_LANTERN"); }},
      {"ADDCASH -50", [](ScriptFixture& g) { return g.Breeder().Coins == 0; }},
      {"ADDITEM Lantern",
       [](ScriptFixture& g) { return g.Breeder().InventoryList == "|LANTERN|"; }},
      {"ADDITEMS Rope,2",
       [](ScriptFixture& g) { return g.Breeder().InventoryList == "|ROPE|ROPE|LANTERN|"; }},
      {"REMOVEITEM Lantern",
       [](ScriptFixture& g) {
         return g.Breeder().InventoryList == "|ROPE|ROPE|" && g.Marks() == Marks{"dimmed"};
       }},
      {"STASHITEM Rope",
       [](ScriptFixture& g) { return g.Breeder().ChestList.ends_with("|ROPE|"); }},
      {"FLOAT? Elixir_Power",
       [](ScriptFixture& g) { return g.Breeder().FloatingItems.ends_with("|ELIXIR_POWER|"); }},
      {"REMOVESELF", [](ScriptFixture& g) { return g.game.session.RemoveSelfRequest; }},
      {"SOBERUP",
       [](ScriptFixture& g) { return g.Breeder().Flags == "|ALCOHOL_TOLERANCE:2|ALCOHOL:2|"; }},
      {"BLACKOUT 0",
       [](ScriptFixture& g) { return g.Breeder().Flags == "|ALCOHOL_TOLERANCE:2|ALCOHOL:1|"; }},
      {"REDRAW", [](ScriptFixture& g) { return g.Lines("REDRAW").size() == 1; }},
      {"SHOWKIB 1", [](ScriptFixture& g) { return g.game.session.SavedScreenPage > 0; }},
      {"TURN BACK", [](ScriptFixture& g) { return g.Breeder().Facing == 10; }},
      {"LEAVETOWN",
       [](ScriptFixture& g) {
         return g.game.session.LeaveTownRequest && g.Breeder().MapName == "World";
       }},
  };
  for (const Step& s : steps) {
    f.Run(s.line, 25, 21);
    EXPECT_TRUE(s.holds(f)) << s.line;
  }
  EXPECT_TRUE(f.Lines("UNBUILT ").empty());
}

}  // namespace
}  // namespace kv::testing
