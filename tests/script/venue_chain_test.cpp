// The venues beside the story as the real data set has them: the chain of
// card tables (each dealer opens on the table before being beaten, the last
// pays the champion once), Hesk Vallow's prizes for the best Ruderav Edur
// scores, Sorrel Dapple's rings and betting board by chapter, the inns'
// work and care, and words that fit the breeder and the kibbix that hear
// them. The characters' own talk files are the built ones; the card game
// and the match are stand-ins that report the result a case asks for.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "match_fixture.h"
#include "ui/widget_on_show.h"
#include "util/data_path.h"
#include "util/number_text.h"

namespace kv::testing {
namespace {

// The talk partner stands on (10, 12) as the chosen character. Every
// question is answered as `yes` says; a list menu takes the next pick of
// `picks` (Down to it, then Enter), else its first entry; every other wait
// takes Enter.
struct Venue : MatchFixture {
  Venue() {
    game.seams.play_shithead = [this](Game& g) {
      ++games;
      int players = 0;
      for (int seat = 1; seat <= kShitheadSeatCount; ++seat)
        if (g.card_table.ShitheadSeats[seat].InGame) ++players;
      return out_first ? players : 1;
    };
    device.SetFrameHook([this](HeadlessBackend&) { Answer(); });
    Breeder().Coins = 1000;
    Breeder().Renown = 0;
  }

  void Answer() {
    InputState& input = game.platform.Input;
    if (kv::YesNoShowing(input)) {
      input.LastKey = yes && !moved_to_yes ? vk::kLeft : vk::kEnter;
      moved_to_yes = yes && !moved_to_yes;
      return;
    }
    if (ListMenuEntries(input) > 0 && !picks.empty()) {
      if (downs_pressed + 1 < picks.front()) {
        ++downs_pressed;
        input.LastKey = vk::kDown;
        return;
      }
      picks.erase(picks.begin());
      downs_pressed = 0;
    }
    input.LastKey = vk::kEnter;
  }

  void TalkTo(int id, const std::string& flags) {
    SetFlags(flags);
    game.world.TownGrid.At(10, 12).Npc = static_cast<std::int16_t>(id);
    start_coins = Breeder().Coins;
    Run("TALK 10,12", 10, 13);
  }

  bool Holds(const std::string& item) const {
    return Breeder0().InventoryList.find("|" + item + "|") != std::string::npos;
  }

  bool out_first = true;
  bool yes = true;
  std::vector<int> picks;
  int downs_pressed = 0;
  bool moved_to_yes = false;
  int games = 0;
};

const char* const kBeatJasper = "|SHITHEAD_BEAT_460|";
const char* const kBeatHoarby = "|SHITHEAD_BEAT_460|SHITHEAD_BEAT_461|SHITHEAD_BEAT_462|";
const char* const kBeatCoppermead = "|SHITHEAD_BEAT_320|SHITHEAD_BEAT_321|SHITHEAD_BEAT_322|";
const char* const kBeatFour =
    "|SHITHEAD_BEAT_460|SHITHEAD_BEAT_461|SHITHEAD_BEAT_462|SHITHEAD_BEAT_320|"
    "SHITHEAD_BEAT_321|SHITHEAD_BEAT_322|";

// Jasper's table of two (or Runa Kestle beaten) opens Hoarby's of three; Coppermead's of four is
// open to all; Ochreby's of five opens on both the tables of three and four.
TEST(VenueChain, EachCardTableOpensOnBeatingTheOnesBefore) {
  struct Case {
    int dealer;
    const char* flags;
    bool out_first;
    bool dealt;                // the game was played
    const char* table_before;  // named in the refusal
    long long change;          // coins
    Flags raised;
  };
  const std::vector<Case> cases = {
      {460, "", true, true, "", 50, {"SHITHEAD_BEAT_460"}},
      {460, "", false, true, "", -50, {}},
      {461, "", true, false, "Ossie Crumb", 0, {}},
      {461, kBeatJasper, true, true, "", 50, {"SHITHEAD_BEAT_461", "SHITHEAD_BEAT_462"}},
      // Hoarby's own breeder beaten opens it as well.
      {461, "|BEAT_441|", true, true, "", 50, {"SHITHEAD_BEAT_461", "SHITHEAD_BEAT_462"}},
      {320,
       "",
       true,
       true,
       "",
       135,
       {"SHITHEAD_BEAT_320", "SHITHEAD_BEAT_321", "SHITHEAD_BEAT_322"}},
      {463, kBeatHoarby, true, false, "Nib Cotter", 0, {}},
      {463, kBeatCoppermead, true, false, "Hettie Rime", 0, {}},
      {463, kBeatFour, false, true, "", -50, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dealer) + " " + c.flags);
    Venue f;
    f.out_first = c.out_first;
    f.TalkTo(c.dealer, c.flags);
    EXPECT_EQ(f.games, c.dealt ? 1 : 0);
    if (!c.dealt) {
      EXPECT_TRUE(f.Said(c.table_before)) << ::testing::PrintToString(f.Lines(""));
    }
    EXPECT_EQ(f.CashChange(), c.change);
    EXPECT_EQ(f.FlagsRaised(), c.raised);
  }
}

// Out first at the table of five: every card player is beaten, and the
// champion's purse, pendant and Renown come once.
TEST(VenueChain, TheLastTablePaysItsChampionOnce) {
  Venue f;
  f.TalkTo(463, kBeatFour);
  EXPECT_EQ(f.CashChange(), 200 + 300);
  EXPECT_EQ(f.FlagsRaised(), (Flags{"SHITHEAD_BEAT_463", "SHITHEAD_BEAT_464", "SHITHEAD_BEAT_465",
                                    "SHITHEAD_BEAT_466", "CARD_CHAMPION"}));
  EXPECT_TRUE(f.Holds("HYPNOTICPENDANT"));
  EXPECT_EQ(f.Breeder0().Renown, 5);

  Venue again;
  again.TalkTo(463, f.Breeder0().Flags);
  EXPECT_EQ(again.games, 1);
  EXPECT_EQ(again.CashChange(), 200);
  EXPECT_FALSE(again.Holds("HYPNOTICPENDANT"));
  EXPECT_EQ(again.Breeder0().Renown, 0);
}

// "Claim a prize" (the third entry): the best score is looked up line by
// line, so each rung's first and last score is a case; a rung paid before is
// not paid again, and the lower rungs come with a higher one.
TEST(VenueChain, HeskPaysEachRungOnce) {
  struct Case {
    const char* flags;
    long long coins;
    Flags raised;
    int renown;
  };
  const Flags ten{"DASH_PRIZE_10"};
  const Flags to25{"DASH_PRIZE_10", "DASH_PRIZE_25"};
  const Flags to40{"DASH_PRIZE_10", "DASH_PRIZE_25", "DASH_PRIZE_40"};
  const Flags all{"DASH_PRIZE_10", "DASH_PRIZE_25", "DASH_PRIZE_40", "DASH_PRIZE_60"};
  const std::vector<Case> cases = {
      {"", 0, {}, 0},
      {"|DASH_SCORE=9|", 0, {}, 0},
      {"|DASH_SCORE=10|", 40, ten, 0},
      {"|DASH_SCORE=24|", 40, ten, 0},
      {"|DASH_SCORE=25|", 140, to25, 0},
      {"|DASH_SCORE=39|", 140, to25, 0},
      {"|DASH_SCORE=40|", 390, to40, 0},
      {"|DASH_SCORE=59|", 390, to40, 0},
      {"|DASH_SCORE=72|COMPLETED_VAVUDOD_DASH|", 990, all, 10},
      {"|DASH_SCORE=41|DASH_PRIZE_10|DASH_PRIZE_25|", 250, {"DASH_PRIZE_40"}, 0},
      {"|DASH_SCORE=30|DASH_PRIZE_10|DASH_PRIZE_25|", 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    Venue f;
    f.picks = {3};
    f.TalkTo(331, c.flags);
    EXPECT_EQ(f.CashChange(), c.coins);
    EXPECT_EQ(f.FlagsRaised(), c.raised);
    EXPECT_EQ(f.Breeder0().Renown, c.renown);
  }
}

// "Buy a vavudod": not without 100 Coins; Scurry or Dimple, as often as a
// purse pays for one.
TEST(VenueChain, HeskSellsVavudodsForAPurse) {
  Venue f;
  f.Breeder().Kibbix[1].Breed = 0;
  f.Breeder().Coins = 99;
  f.picks = {4};
  f.TalkTo(331, "");
  EXPECT_EQ(f.CashChange(), 0);
  EXPECT_EQ(f.Breeder0().Kibbix[1].Breed, 0);
  EXPECT_TRUE(f.Said("100 Coins, I am afraid"));
  f.Breeder().Coins = 1000;
  std::string flags;
  const struct {
    int pick;
    const char* name;
  } sales[] = {{1, "Scurry"}, {2, "Dimple"}, {1, "Scurry"}};
  for (const auto& sale : sales) {
    f.Breeder().Kibbix[1].Breed = f.Breeder().Kibbix[2].Breed = 0;
    f.picks = {4, sale.pick};
    f.TalkTo(331, flags);
    flags = f.Breeder0().Flags;
    EXPECT_EQ(f.CashChange(), -100) << sale.name;
    EXPECT_EQ(f.Breeder0().Kibbix[1].Name, sale.name);
    EXPECT_EQ(f.Breeder0().Kibbix[1].Breed, 97);
  }
}

// Sorrel Dapple's rings by chapter: the ring menu grows with the won
// tourneys, and each ring's level is the match's cap; Rudd Kessing's
// harbour pit in Ochreby rises after the Gold tourney.
TEST(VenueChain, TheRingsFollowTheChapter) {
  struct Case {
    int keeper;
    const char* flags;
    std::vector<int> picks;
    int level;
  };
  for (const Case& c :
       {Case{317, "", {1, 1}, 15}, Case{317, "", {1, 2}, 30}, Case{317, "|WON_BRONZE|", {1, 2}, 30},
        Case{317, "|WON_SILVER|", {1, 3}, 50}, Case{317, "|WON_GOLD|", {1, 4}, 80},
        Case{467, "|WON_SILVER|", {1}, 40}, Case{467, "|WON_GOLD|", {1}, 60}}) {
    SCOPED_TRACE(std::to_string(c.keeper) + " " + c.flags + " ring " +
                 std::to_string(c.picks.back()));
    Venue f;
    f.yes = false;
    f.picks = c.picks;
    f.TalkTo(c.keeper, c.flags);
    const std::string cap = "The maximum prowess level for this match is {BOLD:TRUE}" +
                            std::to_string(c.level) + "{BOLD:FALSE}.";
    bool shown = false;
    for (const std::string& line : f.game.transcript.lines)
      shown = shown || line.find(cap) != std::string::npos;
    EXPECT_TRUE(shown) << ::testing::PrintToString(f.game.transcript.lines);
    EXPECT_EQ(f.matches, 0);
  }
}

// A won ring pays two lessons of Training, each to the kibbix the breeder
// picks (a lone kibbix takes both), five for every level of the ring; a lost
// one pays none. Either way the talk ends there: no other ring or bet runs.
TEST(VenueChain, AWonRingPaysTrainingByItsLevel) {
  struct Case {
    int keeper;
    const char* flags;
    std::vector<int> picks;  // the ring menus, the fielding, the lessons
    bool two_kibbix;
    int winner;
    int first_training;
    int second_training;
  };
  const std::vector<Case> cases = {
      {317, "", {1, 1}, false, 1, 80, 0},
      {317, "", {1, 2, 3, 1, 2}, true, 1, 75, 75},
      {317, "", {1, 2, 3, 2, 2}, true, 1, 0, 150},
      {317, "|WON_SILVER|", {1, 3}, false, 1, 250, 0},
      {317, "|WON_GOLD|", {1, 4}, false, 1, 400, 0},
      {317, "|WON_GOLD|", {1, 4}, false, 3, 0, 0},
      {467, "", {1}, false, 1, 200, 0},
      {467, "|WON_GOLD|", {1, 3, 1, 2}, true, 1, 150, 150},
      {467, "|WON_GOLD|", {1}, false, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.keeper) + " " + c.flags + " picks " +
                 ::testing::PrintToString(c.picks));
    Venue f;
    f.winner = c.winner;
    f.picks = c.picks;
    f.Hand(1, 4, 7, "Pip");
    if (c.two_kibbix) f.Hand(2, 5, 7, "Wren");
    for (KibbixRecord& k : f.Breeder().Kibbix) k.TrainingNeeded = 100000;
    f.TalkTo(c.keeper, c.flags);
    EXPECT_EQ(f.matches, 1);
    EXPECT_EQ(f.Breeder0().Kibbix[1].Training, c.first_training);
    EXPECT_EQ(f.Breeder0().Kibbix[2].Training, c.second_training);
  }
}

// The tourney ladder: each marshal, once the rung's Renown and rival are
// met, names the rung's level and holds the tourney at it, each rung above
// the one before; the first win pays the prize, a later one the purse. A
// breeder with no kibbix fit to fight is sent to the town's kibbix seller
// and healer, and no bracket is drawn.
TEST(VenueChain, EachRungHoldsItsLevelAndSendsTheKibbixlessToTown) {
  struct Rung {
    int marshal;
    const char* met;  // the rival beaten
    int renown;
    int level;
    const char* won_flag;
    long long prize;
    int prize_renown;
    long long purse;
    const char* seller;
  };
  const std::vector<Rung> ladder = {
      {319, "", 0, 20, "WON_BRONZE", 300, 20, 40, "Ysolde Peck"},
      {401, "|BEAT_441|", 20, 30, "WON_SILVER", 500, 20, 60, "Hesk Vallow"},
      {402, "|BEAT_451|", 40, 45, "WON_GOLD", 800, 40, 100, "Amos Ketter"},
      {403, "|BEAT_442|", 80, 60, "WON_PLATINUM", 1200, 40, 150, "Bettony Fesk"},
  };
  int level_below = 0;
  for (const Rung& r : ladder) {
    SCOPED_TRACE(r.marshal);
    EXPECT_GT(r.level, level_below);
    level_below = r.level;
    const std::string named = "Prowess " + std::to_string(r.level);
    for (const bool won_before : {false, true}) {
      const std::string flags =
          r.met + std::string(won_before ? "|" + std::string(r.won_flag) + "|" : "");
      Venue f;
      std::vector<TourneyRequest> asked;
      f.game.seams.run_tourney = [&](Game&, const TourneyRequest& request) {
        asked.push_back(request);
        return true;
      };
      f.Hand(1, 4, r.level, "Pip");
      f.Breeder().Renown = r.renown;
      f.TalkTo(r.marshal, flags);
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_EQ(asked[0].level, r.level);
      EXPECT_TRUE(f.Said(named)) << ::testing::PrintToString(f.Lines(""));
      EXPECT_EQ(f.CashChange(), won_before ? r.purse : r.prize);
      EXPECT_EQ(f.Breeder0().Renown, r.renown + (won_before ? 0 : r.prize_renown));
      EXPECT_EQ(f.FlagsRaised(), won_before ? Flags{} : Flags{r.won_flag});

      Venue kibbixless;
      kibbixless.game.seams.run_tourney = [&](Game&, const TourneyRequest& request) {
        asked.push_back(request);
        return true;
      };
      kibbixless.Breeder().Kibbix[1].Breed = 0;
      kibbixless.Breeder().Renown = r.renown;
      kibbixless.TalkTo(r.marshal, flags);
      EXPECT_EQ(asked.size(), 1u);
      EXPECT_TRUE(kibbixless.Said(r.seller));
      EXPECT_TRUE(kibbixless.Lines("MESSAGE ").empty());
    }
  }
}

// The round coaches, Wenna Holt's barn rounds (470), Hedda Quarrie's ice
// rounds (471) and Nessa Penhallow's surf rounds (472), build the picked kibbix's Endurance and
// never its Prowess, so a drilled kibbix still fits the bracket it is drilled for; the round is
// paid only once a kibbix took it.
TEST(VenueChain, ABarnRoundBuildsEnduranceWithoutALevel) {
  struct Case {
    const char* what;
    long long coins;
    std::vector<int> picks;  // the coach's menu, then the kibbix chooser
    int drilled_hand;        // 0: no round taken
  };
  const std::vector<Case> cases = {Case{"the second hand picked", 1000, {1, 2}, 2},
                                   Case{"the first hand picked", 1000, {1, 1}, 1},
                                   Case{"Back from the chooser", 1000, {1, 3}, 0},
                                   Case{"a purse short of the price", 9, {1, 1}, 0}};
  for (const int coach : {470, 471, 472}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(coach) + ": " + c.what);
      Venue f;
      f.picks = c.picks;
      f.Hand(1, 4, 12, "Pip");
      f.Hand(2, 5, 8, "Wren");
      // No Endurance yet: what a round gives is all there is.
      for (KibbixRecord& k : f.Breeder().Kibbix) k.Endurance = k.EnduranceBase = 0;
      f.Breeder().Coins = c.coins;
      f.TalkTo(coach, "");
      EXPECT_EQ(f.CashChange(), c.drilled_hand == 0 ? 0 : -10);
      for (int hand = 1; hand <= 2; ++hand) {
        const KibbixRecord& k = f.Breeder0().Kibbix[hand];
        EXPECT_EQ(k.Prowess, hand == 1 ? 12 : 8);
        if (hand == c.drilled_hand) {
          EXPECT_GE(k.EnduranceBase, 6);
          EXPECT_EQ(k.Endurance, k.EnduranceBase);
        } else {
          EXPECT_EQ(k.EnduranceBase, 0);
        }
      }
    }
  }
}

// A breeder the road has robbed can still pay the next ante and the beds:
// Aggie Frone, as Hal Harrow on Sallowen and Bettine Roke at Coppermead's
// Copper Kettle (where a new breeder meets Kip Thackett), gives a light
// purse a night's work and sends a heavy one to the bed.
TEST(VenueChain, AnInnkeeperGivesALightPurseANightsWork) {
  struct Case {
    int keeper;
    long long coins;
    long long paid;
    int pick = 4;  // the keeper's menu entry of the work
  };
  for (const Case& c : {Case{333, 0, 25}, Case{333, 299, 25}, Case{333, 300, 0}, Case{361, 0, 30},
                        Case{361, 600, 0}, Case{301, 2, 20, 1}, Case{301, 299, 20, 1},
                        Case{301, 300, 0, 1}, Case{301, 2, 0, 2}}) {
    SCOPED_TRACE(std::to_string(c.keeper) + " with " + std::to_string(c.coins));
    Venue f;
    f.picks = {c.pick};
    f.Breeder().Coins = c.coins;
    f.TalkTo(c.keeper, "");
    EXPECT_EQ(f.CashChange(), c.paid);
  }
}

// What a character says fits the breeder and the kibbix that hear it:
// Aggie Frone's goose grease and Runa Kestle's word after a lost match are
// said alike to one kibbix and to two, to one that fought alone and to a
// pair that fought, and Hettie Rime tells a breeder who has won matches,
// but beaten neither Ossie Crumb nor Runa, which of them her table asks for.
TEST(VenueChain, WordsFitTheBreederAndTheKibbixThatHearThem) {
  using Words = std::vector<std::string>;
  struct Case {
    const char* how;
    int speaker;
    const char* flags;
    bool pair;  // a second kibbix carried
    std::vector<int> picks;
    const char* fought;  // the breeder's side of the match, "" when none is fought
    Words said;
    Words never;
  };
  const Words grease = {"Hold still, whoever's hurt."};
  const Words runa_lost = {"Expected. My sums said so before you fielded."};
  const Words hettie = {
      "My table is for players who have beaten Ossie Crumb or Runa Kestle first, Ada.",
      "Ossie deals in Jasper's inn.", "Runa, when she is home, stands by the bench"};
  const std::vector<Case> cases = {
      {"goose grease for one kibbix", 333, "", false, {3}, "", grease, {"pair"}},
      {"goose grease for two", 333, "", true, {3}, "", grease, {}},
      {"Runa beats one kibbix",
       441,
       "|ARC_SILVER|",
       false,
       {},
       "1:Ada 10",
       runa_lost,
       {"Your pair"}},
      {"Runa beats one kibbix of two",
       441,
       "|ARC_SILVER|",
       true,
       {1},
       "1:Ada 10",
       runa_lost,
       {"Your pair"}},
      {"Runa beats a pair", 441, "|ARC_SILVER|", true, {3}, "1:Ada 10 10", runa_lost, {}},
      {"Hettie's table, three matches won", 461, "", false, {}, "", hettie, {"somebody"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Venue f;
    f.picks = c.picks;
    f.winner = 5;
    f.Hand(1, 4, 10, "Pip");
    if (c.pair) f.Hand(2, 5, 10, "Bruise");
    for (KibbixRecord& kibbix : f.Breeder().Kibbix) kibbix.Bleeding = 5;
    f.Breeder().Victories = 3;
    f.TalkTo(c.speaker, c.flags);
    EXPECT_EQ(f.sides.empty() ? "" : f.sides.front(), c.fought);
    for (const std::string& words : c.said)
      EXPECT_TRUE(f.Said(words)) << words << " in " << ::testing::PrintToString(f.Lines("SPEECH "));
    for (const std::string& words : c.never) EXPECT_FALSE(f.Said(words)) << words;
  }
}

// The betting boards: the breeders of the match bet on are made for the
// chapter's level (each a budget of two thirds of it to all of it).
TEST(VenueChain, TheBettingBoardsFollowTheChapter) {
  struct Case {
    int keeper;
    const char* flags;
    int level;
  };
  for (const Case& c :
       {Case{317, "", 30}, Case{317, "|WON_SILVER|", 50}, Case{317, "|WON_GOLD|", 80},
        Case{467, "", 40}, Case{467, "|WON_GOLD|", 60}}) {
    SCOPED_TRACE(std::to_string(c.keeper) + " " + c.flags);
    Venue f;
    f.picks = {2};
    f.TalkTo(c.keeper, c.flags);
    ASSERT_EQ(f.matches, 1);
    ASSERT_GE(f.sides.size(), 2u);
    for (const std::string& side : f.sides) {
      std::istringstream words(side.substr(side.find(' ') + 1));
      int sum = 0;
      for (int prowess = 0; words >> prowess;) sum += prowess;
      EXPECT_LE(sum, c.level) << side;
      EXPECT_GE(sum * 3, c.level * 2 - 6) << side;
    }
  }
}

// A kibbix the story hands over comes as one the breeder knows: the
// Kennel Club's pens and the dealers write the new kibbix's breed into the
// breeder's book without asking which hand it went into (the fixture's
// breeder knows heesquees already, and Pipkin in the first hand is one).
TEST(VenueChain, AKibbixHandedOverComesKnown) {
  struct Case {
    const char* what;
    int seller;
    std::vector<int> picks;  // the seller's menus
    bool pipkin_held;        // hand 1 full, so the new one goes to hand 2
    bool new_breed;          // the seller names the breed
  };
  const std::vector<Case> cases = {
      {"Tansy the lupi from the Kennel Club's pens", 304, {2, 2}, true, true},
      {"Bramble the heesquee, a breed known already", 304, {2, 1}, true, false},
      {"Tansy into an empty hand", 304, {2, 2}, false, true},
      {"Cinder the lupi from Amos Ketter", 352, {2, 2}, true, true},
      {"Cockle the milfin from Bettony Fesk", 362, {2}, true, true},
      {"Limpet the shelltoise from Bettony Fesk", 362, {1}, true, true},
      {"Scurry the vavudod from Hesk Vallow", 331, {4, 1}, true, true},
      {"Gus the weabel from Tollmere's dealer", 135, {2}, true, true},
      {"Pip the heesquee from Tollmere's dealer", 135, {1}, true, false},
      {"Nettle the weabel from Tobin Hollin", 205, {2}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Venue f;
    f.Breeder().Kibbix[1].Breed = f.Breeder().Kibbix[2].Breed = 0;
    if (c.pipkin_held) f.Hand(1, 4, 5, "Pipkin");
    f.picks = c.picks;
    f.TalkTo(c.seller, "");
    const KibbixRecord& bought = f.Breeder0().Kibbix[c.pipkin_held ? 2 : 1];
    ASSERT_GT(bought.Breed, 0);
    EXPECT_LT(f.CashChange(), 0);
    EXPECT_NE(f.Breeder0().KnownBreeds.find("|" + std::to_string(bought.Breed) + "|"),
              std::string::npos)
        << f.Breeder0().KnownBreeds;
    EXPECT_TRUE(f.Lines("MENU SELECT KIBBIX").empty()) << ::testing::PrintToString(f.Lines(""));
    EXPECT_EQ(f.Said("This kibbix is"), c.new_breed);
    for (const std::string& message : f.Lines("MESSAGE "))
      EXPECT_EQ(message.find("already identified"), std::string::npos) << message;
  }
}

// Kip Thackett's boast names what beating him pays, and the barn pays
// that: the ante is nothing, the reeve's purse is the number he says, and
// the clerk who counts it out says the same sum; no text names another.
TEST(VenueChain, KipSaysWhatBeatingHimPays) {
  Venue f;
  f.Breeder().Kibbix[2].Breed = 0;
  f.Hand(1, 4, 3, "Pip");
  f.TalkTo(431, "|ARC_BRONZE|");
  ASSERT_EQ(f.matches, 1);
  ASSERT_GT(f.CashChange(), 0);
  std::vector<std::string> naming;
  for (const std::string& line : f.Lines(""))
    if (line.find(" Coins") != std::string::npos || line.find(" coins") != std::string::npos)
      naming.push_back(line);
  ASSERT_EQ(naming.size(), 2u) << ::testing::PrintToString(naming);
  EXPECT_EQ(naming[0].rfind("SPEECH Kip Thackett: ", 0), 0u) << naming[0];
  EXPECT_EQ(naming[1].rfind("SIGN The reeve's clerk", 0), 0u) << naming[1];
  const std::string sum = NumberText(f.CashChange(), {.thousands = true}) + " Coins";
  for (const std::string& line : naming) EXPECT_NE(line.find(sum), std::string::npos) << line;
}

// Before Kip Thackett's barn, Gammer Pruett, who watches every match, tells a
// new breeder what Stamina is, when to RECOVER and PREPARE, and which target
// to choose.
TEST(VenueChain, GammerPruettTeachesHowMatchesAreWon) {
  Venue f;
  f.picks = {3};
  f.TalkTo(318, "");
  EXPECT_EQ(f.matches, 0);
  for (const char* words :
       {"Every move costs her some", "choose RECOVER", "PREPARE when she is fresh",
        "send both of yours at her", "once one of his is knocked out"})
    EXPECT_TRUE(f.Said(words)) << words;
}

// Whoever sends a breeder to the Match Barn says where it stands: the
// reeve when the letter opens the chapter and whenever he is asked after,
// Corvin Dell's next step, and the chapter's task.
TEST(VenueChain, WhoeverNamesTheMatchBarnSaysWhereItStands) {
  struct Case {
    const char* who;
    int id;
    const char* flags;
    const char* items;
    std::vector<int> picks;
  };
  for (const Case& c :
       {Case{"the reeve, taking the letter", 300, "|MAYORS_LETTER|", "|MAYORSLETTER|", {}},
        Case{"the reeve, asked again", 300, "|LETTER_ANSWERED|ARC_BRONZE|", "|", {}},
        Case{"Corvin Dell", 204, "|KENNEL_MEMBER|ARC_BRONZE|", "|", {2}}}) {
    SCOPED_TRACE(c.who);
    Venue f;
    f.picks = c.picks;
    f.Breeder().InventoryList = c.items;
    f.TalkTo(c.id, c.flags);
    bool where = false;
    for (const std::string& line : f.Lines("SPEECH "))
      if (line.find("Match Barn") != std::string::npos &&
          line.find("south-west of") != std::string::npos)
        where = true;
    EXPECT_TRUE(where) << ::testing::PrintToString(f.Lines("SPEECH "));
  }
  std::ifstream tasks(DataFolder(KV_DATA_DIR).Resolve("gmdat\\str\\tasks.dat"));
  std::string bronze;
  for (std::string line; std::getline(tasks, line);)
    if (line.rfind("[ARC_BRONZE]", 0) == 0) bronze = line;
  EXPECT_NE(bronze.find("south-west of"), std::string::npos) << bronze;
}

// Corvin Dell and Brisk Ottley send a breeder without a kibbix to Tobin's
// pens, and one who has a kibbix, however it came, on to Brisk's match.
TEST(VenueChain, ABreederWithAKibbixIsNotSentToBuyOne) {
  struct Case {
    const char* how;
    int id;
    const char* flags;
    bool has_kibbix;
    std::vector<int> picks;
    const char* said;
  };
  for (const Case& c :
       {Case{"joining with none", 204, "", false, {}, "buy one"},
        Case{"joining with one", 204, "", true, {}, "Brisk Ottley plays"},
        Case{"asking with none", 204, "|KENNEL_MEMBER|", false, {2}, "Buy one"},
        Case{"asking with one", 204, "|KENNEL_MEMBER|", true, {2}, "Brisk Ottley plays"},
        Case{"at Brisk's with none", 206, "|KENNEL_MEMBER|", false, {}, "No kibbix yet?"},
        Case{"at Brisk's with one", 206, "|KENNEL_MEMBER|", true, {}, "A friendly match"}}) {
    SCOPED_TRACE(c.how);
    Venue f;
    f.picks = c.picks;
    if (!c.has_kibbix) f.Breeder().Kibbix[1].Breed = 0;
    f.TalkTo(c.id, c.flags);
    EXPECT_TRUE(f.Said(c.said)) << ::testing::PrintToString(f.Lines("SPEECH "));
    if (c.has_kibbix) {
      EXPECT_FALSE(f.Said("buy one") || f.Said("Buy one") || f.Said("No kibbix yet"));
      EXPECT_FALSE(f.FlagsRaised().contains("FIRST_KIBBIX"));
    }
  }
}

// Hoarby takes three maps from Maddock and Daughter, one a visit: each
// visit's offer names Hoarby, and each map sold says which way to walk on.
TEST(VenueChain, EveryMapOnTheWayToHoarbySaysWhereTheWayGoesNext) {
  struct Case {
    const char* flags;
    int level;
  };
  for (const Case& c : {Case{"|", 2}, Case{"|GOT_MAP_3|", 3}, Case{"|GOT_MAP_3|GOT_MAP_4|", 4}}) {
    SCOPED_TRACE(c.flags);
    Venue f;
    f.Breeder().MapLevel = static_cast<std::int16_t>(c.level);
    f.Breeder().InventoryList = "|WorldMap" + std::to_string(c.level) + "|";
    f.TalkTo(323, c.flags);
    EXPECT_EQ(f.Breeder0().MapLevel, c.level + 1);
    const std::vector<std::string> speech = f.Lines("SPEECH ");
    ASSERT_EQ(speech.size(), 3u) << ::testing::PrintToString(speech);
    for (const std::string& line : {speech[1], speech[2]}) {
      EXPECT_NE(line.find("Hoarby"), std::string::npos) << line;
      EXPECT_NE(line.find("north"), std::string::npos) << line;
    }
  }
}

// Tollman Pask takes the brook bridge's toll once, and never from a breeder
// who crossed before he asked.
TEST(VenueChain, TheTollmanTakesTheTollOnce) {
  struct Case {
    const char* flags;
    long long toll;
  };
  for (const Case& c :
       {Case{"", -10}, Case{"|BROOK_TOLL_PAID|", 0}, Case{"|CROSSED_BROOK_BRIDGE|", 0}}) {
    SCOPED_TRACE(c.flags);
    Venue f;
    f.Breeder().Coins = 100;
    f.TalkTo(312, c.flags);
    EXPECT_EQ(f.CashChange(), c.toll);
    f.TalkTo(312, f.Breeder0().Flags);
    EXPECT_EQ(f.CashChange(), 0);
  }
}

// Warden Cobb sends a breeder without a map to join the Kennel Club, but
// not one who is a member already.
TEST(VenueChain, WardenCobbAsksOnlyANonMemberToJoin) {
  struct Case {
    const char* flags;
    bool asked;
  };
  for (const Case& c :
       {Case{"", true}, Case{"|KENNEL_MEMBER|", false}, Case{"|KENNEL_MEMBER|GOT_MAP_1|", false}}) {
    SCOPED_TRACE(c.flags);
    Venue f;
    f.TalkTo(211, c.flags);
    EXPECT_EQ(f.Said("Join the Kennel Club first"), c.asked);
    EXPECT_EQ(f.FlagsRaised().contains("JOIN_KENNEL_CLUB"), c.asked);
  }
}

}  // namespace
}  // namespace kv::testing
