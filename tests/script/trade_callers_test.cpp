// Jasper's shops, the inn's chest and the kennel club reached from their
// callers in the real content, through the real script runner (kibbix-inspect
// run-script, which installs the real screens) on the built data set, keys
// pressed as a player presses them. Each change is read back from the saved
// careers and kennel files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/files/kennel_file.h"
#include "model/rules/flag_strings.h"
#include "testing/careers_fixture.h"
#include "tool_run_output.h"
#include "tour_installation.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kSlot = 3;

// A breeder as Jasper's opening leaves one: a member of the Kennel Club with
// a first kibbix in hand, the first map, some coins, three nets.
ViduzirRecord NewBreederInJasper() {
  ViduzirRecord b = NamedCareers({"", "", "Marigold"})[kSlot];
  b.Portrait = 1;
  b.Coins = 200;
  b.Bravado = 90;
  b.Luck = 3;
  b.MapLevel = 1;
  b.Flags = "|KENNEL_MEMBER|BOUGHT_FIRST_KIBBIX|BEAT_206|GOT_MAP_1|";
  b.InventoryList = "|NET_REGULAR|NET_REGULAR|NET_REGULAR|WORLDMAP1|CAMPINGEQUIPMENT|";
  b.Kibbix[1] = PreparedKibbix(4, "Pipkin", 12);
  return b;
}

// A key of a visit: a key code or a typed character.
struct Press {
  int key = 0;
  char typed = 0;
};
constexpr Press kEnter{13}, kEscape{27}, kLeft{37}, kDown{40};
constexpr Press Typed(char c) {
  return {0, c};
}

// The input script of a visit (tests/data/tries/jasper_callers_visit.txt):
// the career in kSlot continued from the main menu, the breeder facing up
// and using what is there, the keys a second apart, the game menu's Quit
// saving.
std::string VisitScript(const std::vector<Press>& keys) {
  std::ifstream in(fs::path(KV_TRIES_DIR) / "jasper_callers_visit.txt");
  std::ostringstream out;
  for (std::string line; std::getline(in, line);) {
    if (line == "@SLOT@") {
      for (int row = 1; row < kSlot; ++row) out << "after frame +1: key 40\nwait 500 ms\n";
      continue;
    }
    if (line != "@VISIT@") {
      out << line << "\n";
      continue;
    }
    for (const Press& p : keys)
      out << "wait 1000 ms\nafter frame +1: "
          << (p.typed != 0 ? "char '" + std::string(1, p.typed) + "'"
                           : "key " + std::to_string(p.key))
          << "\n";
  }
  return out.str();
}

class TradeCallers : public ::testing::Test {
 protected:
  TradeCallers()
      : game_(fs::path(KV_TEST_OUTPUT_DIR) / "trade_callers" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    CareerRecords careers = FreeCareers();
    careers[kSlot] = NewBreederInJasper();
    WriteCareers(game_.Gmdat(), careers);
  }

  // One run of the runner on the slot, saved; its frames in a folder of the
  // run's name.
  ToolRun Run(const std::string& name, const std::string& what) {
    const ToolRun run =
        game_.Run(kSlot, what + " --seed 3 --frames " + (game_.Root() / name).string());
    EXPECT_EQ(run.exit_code, 0) << name << "\n" << run.output;
    return run;
  }

  ViduzirRecord Saved() const { return game_.Saved()[kSlot]; }

  // The real program, on the cell the runner put the breeder on, uses what
  // is above it and plays the keys.
  void Visit(const std::string& name, const std::string& map, const std::string& cell,
             const std::vector<Press>& keys) {
    Run(name + "_place", "--map " + map + " --at " + cell + " --line \"SETPOS " + cell + "\"");
    const fs::path script = game_.Root() / (name + ".txt");
    std::ofstream(script) << VisitScript(keys);
    std::string errors;
    EXPECT_EQ(game_.Play(script, 3, name, errors), 0) << name << "\n" << errors;
  }

  int KennelledBy(int owner) const {
    const fs::path file = game_.Gmdat() / "sdf" / "Kennel.dat";
    if (!fs::exists(file)) return 0;
    return CountKennelEntries(DecodeKennelFile(ReadWholeFile(file)), owner);
  }

  static void ExpectShown(const ToolRun& run, const std::vector<std::string>& lines) {
    std::size_t from = 0;
    for (const std::string& line : lines) {
      const std::size_t at = run.output.find(line, from);
      EXPECT_NE(at, std::string::npos) << "not shown after what came before: " << line << "\n"
                                       << run.output;
      if (at != std::string::npos) from = at + line.size();
    }
  }

  TourInstallation game_;
};

// The inn's chest: two of the three nets stored, one taken back.
TEST_F(TradeCallers, TheInnsChestStoresTwoNetsAndReturnsOne) {
  Visit("chest", "JasperInn", "32,24",
        {kEnter, kEnter, Typed('2'), kEnter, kEnter, kEscape, kDown, kEnter, kEnter, Typed('1'),
         kEnter, kEnter, kEscape});
  EXPECT_EQ(Saved().ChestList, "|NET_REGULAR|");
  EXPECT_EQ(Saved().InventoryList, "|NET_REGULAR|NET_REGULAR|WORLDMAP1|CAMPINGEQUIPMENT|");
}

// Wenna Tumble's TRADE: one of the three nets sold at 60 percent of its
// value 25.
TEST_F(TradeCallers, WennaTumbleTakesANet) {
  const std::int32_t coins = Saved().Coins;
  Visit("sell", "JasperStore", "25,21",
        {kEnter, kDown, kEnter, kEnter, Typed('1'), kEnter, kEnter, kLeft, kEnter, kEnter, kEscape,
         kDown, kDown, kEnter, kEnter});
  EXPECT_EQ(Saved().Coins, coins + 15);
  EXPECT_EQ(Saved().InventoryList, "|NET_REGULAR|NET_REGULAR|WORLDMAP1|CAMPINGEQUIPMENT|");
  EXPECT_EQ(Saved().Flags.find("Selling_Item"), std::string::npos) << Saved().Flags;
}

// With CAN_HAGGLE, the first of her goods (a torch of value 12) bought and
// haggled down; a stock she already holds is not filled again.
TEST_F(TradeCallers, WennaTumbleSellsATorchHaggledDown) {
  Run("haggler", "--map JasperStore --at 25,21 --line \"FLAG CAN_HAGGLE\"");
  CareerRecords careers = game_.Saved();
  careers[kSlot].TraderStock = "|TORCHLIGHT|NET_STRONG|";
  WriteCareers(game_.Gmdat(), careers);
  const ViduzirRecord before = Saved();
  Visit("haggle", "JasperStore", "25,21",
        {kEnter, kEnter, kEnter, kLeft, kEnter, kLeft, kEnter, kEnter, kEnter, kEscape, kDown,
         kDown, kEnter, kEnter});
  EXPECT_EQ(Saved().Coins, before.Coins - 9);  // 12 asked, 9 agreed (seed 3)
  EXPECT_EQ(Saved().InventoryList, "|TORCHLIGHT|" + before.InventoryList.substr(1));
  EXPECT_EQ(Saved().TraderStock, "|NET_STRONG|");
}

// Mother Sedge: "Buy remedies" (her SELLGOODS) buys the first remedy, then
// "Sell remedies" (her BUYGOODS) sells it back at 60 percent.
TEST_F(TradeCallers, MotherSedgeSellsARemedyAndBuysItBack) {
  const ViduzirRecord before = Saved();
  Visit("sedge", "JasperApothecary", "25,21",
        {kEnter,  kDown,  kDown,  kDown, kEnter, kEnter, kLeft,  kEnter, kEnter,
         kEscape, kEnter, kEnter, kDown, kDown,  kDown,  kDown,  kEnter, kEnter,
         kLeft,   kEnter, kEnter, kLeft, kEnter, kEnter, kEscape});
  EXPECT_EQ(Saved().Coins, before.Coins - 45 + 27);
  EXPECT_EQ(Saved().InventoryList, before.InventoryList);
  EXPECT_EQ(Saved().Flags, before.Flags);
}

// Corvin Dell's KENNELS: Pipkin deposited by the runner, then withdrawn
// from the kennel club's list in the real program, the charge paid.
TEST_F(TradeCallers, CorvinDellHandsPipkinBackForTheCharge) {
  Run("deposit",
      "--map JasperKennelClub --at 25,20 --talk 25,19 --answers yes"
      " --keys "
      "Enter,Enter,Enter,Enter,Enter,Enter,Enter,Escape,Escape,Escape,Escape,Escape,Escape");
  ASSERT_EQ(Saved().Kibbix[1].Breed, 0);
  ASSERT_EQ(KennelledBy(kSlot), 1);
  const std::int32_t coins = Saved().Coins;
  Visit("withdraw", "JasperKennelClub", "25,21",
        {kEnter, kEnter, kEnter, kLeft, kEnter, kEnter, kEscape});
  EXPECT_EQ(Saved().Kibbix[1].Name, "Pipkin");
  EXPECT_EQ(KennelledBy(kSlot), 0);
  EXPECT_EQ(Saved().Kibbix[2].Breed, 0);
  // 10 x (Prowess 12 / 10 / 3 x the breed's rarity class, below 3), rounded up.
  EXPECT_EQ(Saved().Coins, coins - 10);
}

// Osric Tarn's "Buy nets" (his SELLGOODS): the first net of his stock,
// which leaves it.
TEST_F(TradeCallers, OsricTarnSellsTheFirstNetOfHisStock) {
  const ViduzirRecord before = Saved();
  Visit("osric", "JasperNets", "25,21", {kEnter, kEnter, kEnter, kLeft, kEnter, kEnter, kEscape});
  // His stock of three nets, the first an aqua net of value 160.
  EXPECT_EQ(Saved().Coins, before.Coins - 160);
  EXPECT_EQ(Saved().InventoryList, "|NET_AQUA|" + before.InventoryList.substr(1));
  EXPECT_EQ(Saved().TraderStock, "|NET_PSYCHIC|NET_STRONG|");
}

// Ysolde Peck's desk in Coppermead (KENNELS behind the first entry of her
// menu): Pipkin deposited by the runner, then taken back in the real
// program.
TEST_F(TradeCallers, YsoldePeckHandsPipkinBackInCoppermead) {
  const ToolRun deposit =
      Run("deposit",
          "--map CoppermeadHall --at 24,20 --talk 24,18 --answers yes"
          " --keys "
          "Enter,Enter,Enter,Enter,Enter,Enter,Enter,Escape,Escape,Escape,Escape,Escape,Escape");
  ASSERT_EQ(KennelledBy(kSlot), 1) << deposit.output;
  const std::int32_t coins = Saved().Coins;
  Visit("withdraw", "CoppermeadHall", "24,20",
        {kEnter, kEnter, kEnter, kEnter, kLeft, kEnter, kEnter, kEscape});
  EXPECT_EQ(Saved().Kibbix[1].Name, "Pipkin");
  EXPECT_EQ(KennelledBy(kSlot), 0);
  EXPECT_EQ(Saved().Coins, coins - 10);
}

// Ysolde Peck's pens hold Bramble and Tansy, each rehomed once: whichever is
// taken first, her words and her menu then offer only the other, and once
// both have gone the first "Take" hands over nothing. The breeder's hands
// are emptied between visits, as a kibbix kennelled or lost leaves them.
TEST_F(TradeCallers, YsoldePeckRehomesEachKibbixOfHerPensOnce) {
  struct PenVisit {
    bool second = false;  // the pen's second entry taken, else the first
    std::string said;
    std::string taken;  // empty: nothing handed over
  };
  const std::string both = "Bramble is a heesquee, Tansy a lupi.";
  const std::string empty = "the pens are empty for once";
  const std::vector<std::vector<PenVisit>> orders = {
      {{false, both, "Bramble"},
       {false, "so Tansy has the pen to herself", "Tansy"},
       {false, empty, ""}},
      {{true, both, "Tansy"},
       {false, "so Bramble has the pen to herself", "Bramble"},
       {false, empty, ""}},
  };
  for (std::size_t order = 0; order < orders.size(); ++order) {
    CareerRecords careers = game_.Saved();
    careers[kSlot] = NewBreederInJasper();
    careers[kSlot].Kibbix[1] = {};
    WriteCareers(game_.Gmdat(), careers);
    std::vector<std::string> gone;
    for (std::size_t n = 0; n < orders[order].size(); ++n) {
      const PenVisit& visit = orders[order][n];
      const std::int32_t coins = Saved().Coins;
      // Her greeting, "Take in a rehomed kibbix", then her words on the pens.
      const ToolRun run = Run("pens_" + std::to_string(order) + "_" + std::to_string(n),
                              "--map CoppermeadHall --at 24,20 --talk 24,18 --answers yes --keys "
                              "None,Enter,Enter,None,Down,Enter" +
                                  std::string(visit.second ? ",None,Enter,Enter,None,Down" : ""));
      SCOPED_TRACE(run.output);
      EXPECT_NE(run.output.find(visit.said), std::string::npos) << order << "/" << n;
      for (const std::string& name : gone)
        EXPECT_EQ(run.output.find("Take " + name), std::string::npos) << order << "/" << n;
      EXPECT_EQ(Saved().Kibbix[1].Name, visit.taken) << order << "/" << n;
      EXPECT_EQ(Saved().Coins, coins - (visit.taken.empty() ? 0 : 40)) << order << "/" << n;
      gone.push_back(visit.taken);
      careers = game_.Saved();
      careers[kSlot].Kibbix[1] = {};
      WriteCareers(game_.Gmdat(), careers);
    }
  }
}

}  // namespace
}  // namespace kv::testing
