// The kennel club: its list and sort orders over a kennel of two breeders,
// the handling charge, and withdrawing and disowning through the screen, with
// the kennel and careers files as they are left on disk.

#include "screens/kennel_club.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "breeds/breed_count.h"
#include "model/files/careers.h"
#include "model/files/kennel.h"
#include "model/files/loaded_career_mending.h"
#include "model/files/saved_files.h"
#include "platform/virtual_keys.h"
#include "screens/item_screens_fixture.h"
#include "screens/kennel_club_list.h"
#include "screens/own_data_folder.h"
#include "ui/screen_stack.h"
#include "ui/widget_sound.h"

namespace kv {
namespace {

using Lines = std::vector<std::string>;

struct Lodged {
  const char* name;
  int breed;
  int prowess;
};

// Breeder 1's kibbix in the order lodged (their positions 1 to 12), with
// names that tie, lower-case names and one breed never identified (13).
const Lodged kLodged[] = {
    {"Bramble", 4, 30}, {"ash", 1, 12},   {"Cobble", 7, 45},   {"Bramble", 1, 50},
    {"Dusk", 13, 7},    {"Ember", 4, 30}, {"Fern", 7, 0},      {"Gale", 1, 21},
    {"Hollow", 4, 15},  {"Ivy", 7, 31},   {"juniper", 13, 60}, {"Kestrel", 1, 5},
};

// Breeder 1's kennel with breeder 2's kibbix lodged between them.
KennelContents InterleavedKennel() {
  KennelContents kennel;
  int n = 0;
  for (const Lodged& l : kLodged) {
    KibbixRecord k = testing::PreparedKibbix(l.breed, l.name, l.prowess);
    k.Strength = 12;
    k.Agility = 20;
    k.Moves[1] = {.Name = "BITE", .Skill = 60, .Talents = "|TARGETTING:100|SPEED:40|"};
    k.Moves[2] = {.Name = "DODGE", .Skill = 35, .Talents = ""};
    kennel.entries.push_back({1, k});
    if (++n % 3 == 1)
      kennel.entries.push_back(
          {2, testing::PreparedKibbix(1, ("Other" + std::to_string(n)).c_str(), 40)});
  }
  return kennel;
}

// The screens over a data folder of their own: the built folders linked, an
// empty gmdat\sdf for the kennel and the careers.
struct KennelFixture : testing::ItemScreensFixture {
  KennelFixture() {
    game.data = folder.Data();
    game.model.GameConfig = DefaultConfig();
    game.model.RarityClass.fill(1);
    Breeder().KnownBreeds = "|1|4|7|";
    Breeder().Kibbix[1].Breed = 0;
    Breeder().Coins = 1000;
    Breeder().Bravado = 50;
    game.model.Careers[2].Name = "Bea";
  }
  void Lodge(const KennelContents& kennel) { SaveKennel(game.data, kennel); }
  // Breeder 1's kennelled kibbix by name, in file order.
  std::vector<std::string> Kennelled() {
    std::vector<std::string> names;
    for (const KennelEntry& e : LoadKennel(game.data).entries)
      if (e.owner == 1) names.push_back(e.kibbix.Name);
    return names;
  }
  // Each key put straight into LastKey after a frame, two empty frames
  // between them; then Escape every third frame until the screen closes.
  void Open(const std::vector<int>& keys) {
    for (const int k : keys) queue.insert(queue.end(), {k, vk::kNone, vk::kNone});
    device.SetFrameHook([this](HeadlessBackend&) {
      if (queue.empty()) queue.insert(queue.end(), {vk::kEscape, vk::kNone, vk::kNone});
      if (queue.front() != vk::kNone && before_key) before_key(queue.front());
      game.platform.Input.LastKey = queue.front();
      queue.pop_front();
    });
    try {
      ShowKennelClub(game, false);
    } catch (...) {
      for (const std::string& l : game.transcript.lines) std::cerr << l << "\n";
      throw;
    }
    device.SetFrameHook(nullptr);
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const std::string& l : Lines())
      if (l.rfind("MESSAGE ", 0) == 0 || l.find("SIGN ") != std::string::npos) out.push_back(l);
    return out;
  }
  testing::OwnDataFolder folder;
  std::deque<int> queue;
  std::function<void(int key)> before_key;  // called as each key is given
};

std::vector<int> Positions(const std::vector<KennelRow>& rows) {
  std::vector<int> out;
  for (const KennelRow& r : rows) out.push_back(r.position);
  return out;
}

std::vector<int> Reversed(std::vector<int> v) {
  return {v.rbegin(), v.rend()};
}

TEST(BuildKennelList, EveryKeyBothWaysOverTwoInterleavedBreeders) {
  KennelFixture f;
  const KennelContents kennel = InterleavedKennel();
  struct Case {
    int key;
    std::vector<int> ascending;  // positions; descending is the reverse
  };
  const Case cases[] = {
      {kSortByOrder, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      // Equal Prowess keeps the file order (Bramble 1 before Ember 6).
      {kSortByProwess, {7, 12, 5, 2, 9, 8, 1, 6, 10, 3, 4, 11}},
      // Character codes: the lower-case names last; the stronger Bramble first.
      {kSortByName, {4, 1, 3, 5, 6, 7, 8, 9, 10, 12, 2, 11}},
      // BEASTIE, HEESQUEE, LUPI, UNKNOWN KIBBIX; the stronger first in each.
      {kSortByBreed, {4, 8, 2, 12, 1, 6, 9, 3, 10, 7, 11, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SortKeyName(c.key));
    const auto up = BuildKennelList(kennel, 1, {c.key, kAscending}, f.Breeder());
    EXPECT_EQ(Positions(up), c.ascending);
    EXPECT_EQ(Positions(BuildKennelList(kennel, 1, {c.key, kDescending}, f.Breeder())),
              Reversed(c.ascending));
  }
  const auto rows = BuildKennelList(kennel, 1, {}, f.Breeder());
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows[0].name, "Kestrel");
  EXPECT_EQ(rows[0].breed_name, "BEASTIE");
  EXPECT_EQ(rows[7].breed_name, "UNKNOWN KIBBIX");
  EXPECT_EQ(BuildKennelList(kennel, 2, {}, f.Breeder()).size(), 4u);
  EXPECT_TRUE(BuildKennelList(kennel, 3, {}, f.Breeder()).empty());
}

TEST(BuildKennelList, TabGoesRoundTheKeysBackToOrderDescending) {
  KennelSort sort;
  std::string seen;
  for (int i = 0; i < 4; ++i) {
    sort = NextSort(sort);
    seen += std::string(SortKeyName(sort.key)) + (sort.direction == kAscending ? "+ " : "- ");
  }
  EXPECT_EQ(seen, "Prowess+ Name+ Breed+ Order- ");
}

TEST(KennelCharge, TenCoinsForEachStartedUnitInDoublePrecision) {
  struct Case {
    int prowess, rarity, charge;
  };
  for (const Case& c : {Case{30, 1, 10}, Case{31, 1, 20}, Case{15, 4, 20}, Case{0, 12, 0},
                        Case{21, 10, 80}, Case{255, 12, 1020}}) {
    EXPECT_EQ(KennelCharge(c.prowess, c.rarity), c.charge) << c.prowess << "/" << c.rarity;
  }
}

// Enter on the row the moves reach, YES to the details' question as they
// show, then the message closed.
std::vector<int> Withdraw(std::vector<int> moves) {
  for (const int k : {vk::kEnter, vk::kLeft, vk::kEnter, vk::kEnter}) moves.push_back(k);
  return moves;
}

TEST(ShowKennelClub, WithdrawingPaysAndHandsOverInOneCommitWithCoinsExactlyEnough) {
  KennelFixture f;
  f.Lodge(InterleavedKennel());
  f.game.model.RarityClass[9] = 10;  // breed 10 is not lodged; class 1 for the rest
  f.Breeder().Coins = 10;            // Prowess 30, class 1: 10 coins
  // TAB to "Prowess" ascending, then + does nothing and - turns it to
  // descending: juniper 60, Bramble 50, Cobble 45, Ivy 31, then the tie of
  // 30 in the reverse file order, Ember before Bramble.
  f.Shot(24, "kennel_club_details");
  f.Open(Withdraw({vk::kTab, 107, 189, vk::kDown, vk::kDown, vk::kDown, vk::kDown}));
  EXPECT_EQ(f.Messages(), Lines{"MESSAGE You withdraw Ember from the Kennel Club!"});
  EXPECT_EQ(f.Breeder().Kibbix[1].Name, "Ember");
  EXPECT_EQ(f.Breeder().Kibbix[1].Prowess, 30);
  EXPECT_EQ(f.Breeder().Coins, 0);
  EXPECT_EQ(f.Kennelled(), (Lines{"Bramble", "ash", "Cobble", "Bramble", "Dusk", "Fern", "Gale",
                                  "Hollow", "Ivy", "juniper", "Kestrel"}));
  // The careers on disk agree with the kennel: nothing waits for the caller.
  ModelState saved;
  LoadCareers(saved, f.game.data);
  EXPECT_EQ(saved.Careers[1].Coins, 0);
  EXPECT_EQ(saved.Careers[1].Kibbix[1].Name, "Ember");
  EXPECT_EQ(FindFreePersistPage(f.game), 1);
}

// A kennelled kibbix whose Breed lies past the catalogue (a damaged kennel
// file) showed as an unknown kibbix, and choosing it ended the game. As its
// career's play begins it is brought to the catalogue's last breed, the
// player told once; then it is viewed and withdrawn. Another career's entry
// keeps its bytes until that career is played.
TEST(ShowKennelClub, AKibbixOfABreedPastTheCatalogueIsMendedAsPlayBeginsAndWithdrawn) {
  for (const int breed : {kBreedCount + 1, 32767}) {
    SCOPED_TRACE(breed);
    KennelFixture f;
    KibbixRecord stray = testing::PreparedKibbix(1, "Stray", 30);
    stray.Breed = static_cast<std::int16_t>(breed);
    KennelContents kennel;
    kennel.entries.push_back({2, stray});
    kennel.entries.push_back({1, stray});
    f.Lodge(kennel);
    const std::string told = MendedValuesNotice(f.game.model, f.game.data, 1);
    EXPECT_NE(told.find("the kennelled Stray's breed " + std::to_string(breed) + " is now " +
                        std::to_string(kBreedCount)),
              std::string::npos)
        << told;
    // Every reader sees it mended, but nothing reaches the kennel file
    // before the player was told.
    EXPECT_EQ(LoadKennel(f.game.data).entries.back().kibbix.Breed, kBreedCount);
    const auto as_saved = [&f] {
      return DecodeKennelFile(ReadSavedFile(f.game.data, kKennelFilePath)).entries;
    };
    EXPECT_EQ(as_saved().back(), kennel.entries.back());
    MarkMendedValuesTold(f.game.model, f.game.data, 1);
    EXPECT_EQ(MendedValuesNotice(f.game.model, f.game.data, 1), "");
    EXPECT_EQ(as_saved().back().kibbix.Breed, kBreedCount);
    EXPECT_EQ(as_saved().front(), kennel.entries.front());

    f.Open(Withdraw({}));
    EXPECT_EQ(f.Messages(), Lines{"MESSAGE You withdraw Stray from the Kennel Club!"});
    EXPECT_EQ(f.Breeder().Kibbix[1].Breed, kBreedCount);
    EXPECT_EQ(f.Kennelled(), Lines{});
  }
}

// Enter pressed twice on the list, the second press while the details
// load: the details' question drops it and waits for a key of its own, and
// its YES withdraws. A key stays in LastKey until a screen takes it (a
// frame without a press leaves it there).
TEST(ShowKennelClub, ASecondEnterWhileTheDetailsLoadLeavesThemWaiting) {
  KennelFixture f;
  f.Lodge(InterleavedKennel());
  f.Breeder().Coins = 10;  // Kestrel, the row the list starts on: Prowess 5, 10 coins
  // The list's Enter, the second Enter on the "Loading" frame, three frames
  // of the details' question, then YES and the message.
  std::deque<int> presses = {vk::kNone, vk::kEnter, vk::kEnter, vk::kNone, vk::kNone,  vk::kNone,
                             vk::kLeft, vk::kNone,  vk::kEnter, vk::kNone, vk::kEnter, vk::kEscape};
  f.device.SetFrameHook([&](HeadlessBackend&) {
    const int key = presses.empty() ? vk::kEscape : presses.front();
    if (!presses.empty()) presses.pop_front();
    if (key != vk::kNone) f.game.platform.Input.LastKey = key;
  });
  ShowKennelClub(f.game, false);
  f.device.SetFrameHook(nullptr);
  EXPECT_EQ(f.Messages(), Lines{"MESSAGE You withdraw Kestrel from the Kennel Club!"});
  EXPECT_EQ(f.Breeder().Coins, 0);
}

TEST(ShowKennelClub, RefusalsChangeNothingButBravado) {
  struct Case {
    const char* what;
    int coins, bravado, hand2_breed;
    Lines messages;
    int bravado_after;
  };
  // Kestrel (Prowess 5, class 2: 10 coins) is the first row, the latest lodged.
  const Case cases[] = {
      {"one coin short", 9, 40, 0, {"MESSAGE You do not have 10 Coins!"}, 39},
      {"Bravado 0 stays 0", 0, 0, 0, {"MESSAGE You do not have 10 Coins!"}, 0},
      {"two hands full", 100, 40, 4, {"MESSAGE You are already caring for two kibbix!"}, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KennelFixture f;
    f.Lodge(InterleavedKennel());
    f.game.model.RarityClass[0] = 2;
    f.Breeder().Coins = c.coins;
    f.Breeder().Bravado = static_cast<std::int16_t>(c.bravado);
    f.Breeder().Flags = "|CAN_HAGGLE|";
    if (c.hand2_breed > 0) {
      f.Breeder().Kibbix[1] = testing::PreparedKibbix(4, "One", 3);
      f.Breeder().Kibbix[2] = testing::PreparedKibbix(c.hand2_breed, "Two", 3);
    }
    // Haggling is asked for only when both hands are not full: NO keeps 10.
    const bool haggles = c.hand2_breed == 0;
    std::vector<int> keys = {vk::kEnter, vk::kLeft, vk::kEnter};
    if (haggles) keys.push_back(vk::kEnter);
    keys.push_back(vk::kEnter);
    f.Open(keys);
    Lines expected;
    if (haggles) expected.push_back("SIGN Haggle over the price?");
    for (const std::string& m : c.messages) expected.push_back(m);
    EXPECT_EQ(f.Messages(), expected);
    EXPECT_EQ(f.Breeder().Coins, c.coins);
    EXPECT_EQ(f.Breeder().Bravado, c.bravado_after);
    EXPECT_EQ(f.Kennelled().size(), 12u);
  }
}

// The kennel changed under the open screen (another copy of the game, a
// disowning elsewhere): the kibbix the player agreed to take is gone by the
// YES. The player is told, hears no coins, and nothing moves.
TEST(ShowKennelClub, AWithdrawalTheKennelCannotMakeSaysSoAndChangesNothing) {
  KennelFixture f;
  f.Lodge(InterleavedKennel());
  f.Breeder().Coins = 100;
  KennelContents others = InterleavedKennel();
  std::erase_if(others.entries, [](const KennelEntry& e) { return e.owner == 1; });
  // The details are read on the first key; the kibbix leaves before the
  // third, the YES.
  int given = 0;
  f.before_key = [&](int) {
    if (++given == 3) f.Lodge(others);
  };
  f.Open(Withdraw({}));
  EXPECT_EQ(f.Messages(), Lines{"MESSAGE Kestrel is no longer in the Kennel Club!"});
  for (const std::string& sound : f.Sounds()) EXPECT_NE(sound, "gmdat\\sfx\\msc\\coins.dat");
  EXPECT_NE(std::find(f.Sounds().begin(), f.Sounds().end(), ui_sound::kNoWay), f.Sounds().end());
  EXPECT_EQ(f.Breeder().Coins, 100);
  EXPECT_EQ(f.Breeder().Kibbix[1].Breed, 0);
  EXPECT_TRUE(f.Kennelled().empty());
  EXPECT_FALSE(f.game.data.Exists("gmdat\\sdf\\Career.dat"));
}

TEST(ShowKennelClub, AFreeKibbixWithoutAQuestionThenAHaggledCharge) {
  KennelFixture f;
  f.Lodge(InterleavedKennel());
  f.game.model.RarityClass[6] = 3;  // LUPI: Cobble 45 costs 45 / 10 / 3 x 3 = 4.5: 50
  f.Breeder().Flags = "|CAN_HAGGLE|";
  f.Breeder().Coins = 100;
  f.Breeder().Bravado = 100;
  f.game.dice.Force({10});  // d = 90: 30 % off
  // "Breed" descending: Dusk, juniper (UNKNOWN KIBBIX), Fern, Ivy, Cobble
  // (LUPI). Fern, Prowess 0, goes free without haggling, into hand 1; the
  // selection stays on row 3, so one Down reaches Cobble, for hand 2.
  std::vector<int> keys = Withdraw({vk::kTab, vk::kTab, vk::kTab, 189, vk::kDown, vk::kDown});
  // Down, the row, the details' question: YES; the haggling question, YES;
  // both messages.
  for (const int k : {vk::kDown, vk::kEnter, vk::kLeft, vk::kEnter, vk::kLeft, vk::kEnter,
                      vk::kEnter, vk::kEnter})
    keys.push_back(k);
  f.Open(keys);
  EXPECT_EQ(f.Messages(),
            (Lines{"MESSAGE You withdraw Fern from the Kennel Club!", "SIGN Haggle over the price?",
                   "MESSAGE You manage to negotiate the price to 35 Coins!",
                   "MESSAGE You withdraw Cobble from the Kennel Club!"}));
  EXPECT_EQ(f.Breeder().Kibbix[1].Name, "Fern");
  EXPECT_EQ(f.Breeder().Kibbix[2].Name, "Cobble");
  EXPECT_EQ(f.Breeder().Coins, 65);
}

TEST(ShowKennelClub, DisowningTheFirstAndLastRowsDownToAnEmptyList) {
  KennelFixture f;
  KennelContents kennel;
  kennel.entries.push_back({2, testing::PreparedKibbix(1, "Bea's", 9)});
  for (const char* name : {"Alder", "Birch", "Cedar"})
    kennel.entries.push_back({1, testing::PreparedKibbix(4, name, 9)});
  f.Lodge(kennel);
  // Order descending: Cedar, Birch, Alder. Delete, YES on the first; End,
  // Delete, YES on the last (Alder); then Birch, the only one.
  const std::vector<int> yes = {vk::kDelete, vk::kLeft, vk::kEnter};
  std::vector<int> keys = yes;
  keys.push_back(vk::kEnd);
  for (const int k : yes) keys.push_back(k);
  for (const int k : yes) keys.push_back(k);
  // The empty list: Enter and Delete do nothing.
  keys.push_back(vk::kEnter);
  keys.push_back(vk::kDelete);
  f.Open(keys);
  const std::string warning =
      "SEAM SIGN WARNING: Disowned kibbix cannot be recovered!&NEWLINE&&NEWLINE&Are you sure you "
      "want to disown ";
  EXPECT_EQ(f.Messages(), (Lines{warning + "Cedar? @12,34", "SEAM SIGN You disown Cedar! @12,34",
                                 warning + "Alder? @12,34", "SEAM SIGN You disown Alder! @12,34",
                                 warning + "Birch? @12,34", "SEAM SIGN You disown Birch! @12,34"}));
  EXPECT_TRUE(f.Kennelled().empty());
  EXPECT_EQ(LoadKennel(f.game.data).entries.size(), 1u);
  EXPECT_EQ(f.Sounds().back(), ui_sound::kBack);
}

TEST(ShowKennelClub, TheLongListWithItsScrollBar) {
  KennelFixture f;
  f.Lodge(InterleavedKennel());
  f.Shot(3, "kennel_club_long_list");
  f.Open({vk::kEnd, vk::kUp});
  EXPECT_TRUE(f.Messages().empty());
}

}  // namespace
}  // namespace kv
