// The knock-out tourney's rules: the field and the draw on the dice, then
// whole tourneys on the bracket screen with a match that returns chosen
// winners and hurts chosen kibbix.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <utility>

#include "games/tourney_state.h"
#include "line_lists.h"
#include "model/rules/abilities.h"
#include "model/world_tables/zone_tables.h"
#include "tourney_fixture.h"

namespace kv::testing {
namespace {

// Matches whole lines, case and punctuation included; Lines(...) gives the text after its prefix,
// so "MESSAGE " is not part of what is compared.
int Count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST(TourneyField, TheTargetFollowsTheLevel) {
  // The bounds are five sixths of the level plus a die with a sixth of it as sides: 216 gives 180
  // + 1 to 36, so 181 to 216, and 108 gives 90 + 1 to 18.
  struct Case {
    int level;
    int lowest;
    int highest;
  };
  // level 5: 4.17 + 1d1; level 3: 2.5 + a die of no sides, halves to even.
  const Case cases[] = {{5, 5, 5}, {3, 2, 2}, {216, 181, 216}, {108, 91, 108}, {0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      Dice dice(seed);
      const int t = TourneyTarget(c.level, dice);
      EXPECT_GE(t, c.lowest);
      EXPECT_LE(t, c.highest);
    }
  }
  Dice dice(1);
  dice.Force({});
  EXPECT_EQ(TourneyTarget(3, dice), 2);
  EXPECT_EQ(dice.ForcedLeft(), 0u) << "a die of no sides rolls nothing";
}

// Entrant 1 is the player, so the generated field starts at 2. The maker hands out kibbix called
// "UNNAMED" with the Prowess asked for, which lets the test read the split back and see that the
// generator gives the names itself.
TEST(TourneyField, EntrantsSplitTheirTargetBetweenTwoKibbix) {
  for (int level : {5, 108, 216}) {
    SCOPED_TRACE(level);
    TourneyFixture f;
    f.game.dice.Seed(static_cast<std::uint32_t>(level));
    TourneyState state;
    std::vector<int> asked;
    GenerateTourneyField(f.game, state,
                         {.level = level,
                          .maker =
                              [&](Game&, int p) {
                                asked.push_back(p);
                                return PreparedKibbix(4, "UNNAMED", p);
                              },
                          .progress = nullptr});
    std::set<std::string> names;
    std::set<std::string> kibbix_names;
    for (int e = 2; e <= kLastEntrant; ++e) {
      const ViduzirRecord& b = state.TourneyEntrants[static_cast<std::size_t>(e)];
      EXPECT_EQ(b.ComputerControlled, kTrue);
      EXPECT_EQ(b.Bravado, 100);
      EXPECT_EQ(b.KnownBreeds.front(), '|');
      names.insert(b.Name);
      // An empty second hand adds nothing, so the sum is the entrant's target with one kibbix or
      // two. At level 5 the target can only be 5.
      const int t = b.Kibbix[1].Prowess + b.Kibbix[2].Prowess;
      if (level == 5) {
        EXPECT_EQ(t, 5);
      }
      if (level == 216) {
        EXPECT_GT(b.Kibbix[2].Breed, 0) << "above 180 every entrant fields two";
      }
      // With two kibbix the first takes between a third and two thirds of the target, rounded
      // outward: a target of 200 allows 66 to 134.
      if (b.Kibbix[2].Breed > 0) {
        EXPECT_GE(b.Kibbix[1].Prowess, static_cast<int>(std::floor(t / 3.0)));
        EXPECT_LE(b.Kibbix[1].Prowess, static_cast<int>(std::ceil(2.0 * t / 3.0)));
        kibbix_names.insert(b.Kibbix[2].Name);
      }
      kibbix_names.insert(b.Kibbix[1].Name);
      EXPECT_NE(b.Kibbix[1].Name, "UNNAMED");
    }
    EXPECT_EQ(names.size(), 17u);
  }
}

// Seventeen entrants share three names, so a generator that insisted on a fresh name for each
// would never finish. The masculine and feminine lists hold the same three, hence the limit of 3.
TEST(TourneyField, ShortNameListsEndWithRepeatedNames) {
  TourneyFixture f;
  for (const char* list : {"Masculine", "Feminine", "Kibbix"})
    f.WriteText(std::string("str/nme/") + list + ".dat", "Ash\r\nBirch\r\nCedar\r\n");
  TourneyState state;
  GenerateTourneyField(f.game, state,
                       {.level = 30,
                        .maker = [](Game&, int p) { return PreparedKibbix(4, "UNNAMED", p); },
                        .progress = nullptr});
  std::set<std::string> names;
  for (int e = 2; e <= kLastEntrant; ++e)
    names.insert(state.TourneyEntrants[static_cast<std::size_t>(e)].Name);
  EXPECT_LE(names.size(), 3u);
  EXPECT_FALSE(names.count(""));
}

// Seats are compared as multisets, so an entrant left out and one seated twice both show. The
// player, entrant 1, may sit in any of the three seats of match 1.
TEST(TourneyDraw, FillsEverySeatWithThePlayerInTheFirstMatch) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    TourneyState state;
    Dice dice(seed);
    DrawTourneySeats(state, dice);
    std::multiset<int> seated;
    for (int m = 1; m <= kRoundOneMatches; ++m)
      for (int s = 1; s <= 3; ++s)
        seated.insert(state.Round1Seats[static_cast<std::size_t>(m)][static_cast<std::size_t>(s)]);
    std::multiset<int> everyone;
    for (int e = 1; e <= kLastEntrant; ++e) everyone.insert(e);
    EXPECT_EQ(seated, everyone);
    const auto& first = state.Round1Seats[1];
    EXPECT_TRUE(first[1] == 1 || first[2] == 1 || first[3] == 1);
  }
}

// Winners of neighbouring matches meet: 1 and 2 go to round two's match 1, 3 and 4 to match 2, 5
// and 6 to match 3.
TEST(TourneyDraw, TheBracketLinksWinnersUpward) {
  const BracketSeat expected[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}};
  for (int m = 1; m <= kRoundOneMatches; ++m) {
    EXPECT_EQ(RoundTwoSeatFor(m).match, expected[m - 1].match) << m;
    EXPECT_EQ(RoundTwoSeatFor(m).seat, expected[m - 1].seat) << m;
  }
  TourneyState s;
  s.CurrentRound = 2;
  for (int k = 1; k <= kRoundTwoMatches; ++k) {
    // The loop sets only the winner; AdvanceTourney must itself step to the next match, or winner
    // 12 would not land in final seat 2. After the third match it opens the final round at match
    // 1.
    s.MatchWinner = 10 + k;
    AdvanceTourney(s);
    EXPECT_EQ(s.FinalSeats[static_cast<std::size_t>(k)], 10 + k);
  }
  EXPECT_EQ(s.CurrentRound, kFinalRound);
  EXPECT_EQ(s.CurrentMatch, 1);
}

// Six matches, then three, then the final make ten. The player fights in three, so seven belong to
// others and bring seven questions. "You win the match!" is shown for rounds one and two only.
TEST(TourneyRun, WinningEveryMatchWinsTheFinalWithoutAnAnnouncement) {
  TourneyFixture f;
  const bool won = f.Play();
  EXPECT_TRUE(won);
  EXPECT_EQ(f.fought.size(), 10u);
  const auto messages = f.Lines("MESSAGE ");
  EXPECT_EQ(Count(messages, "You win the match!"), 2);
  EXPECT_EQ(f.Lines("ASK ").size(), 7u) << "asked to watch each other match";
  for (const auto& other : f.Others()) EXPECT_TRUE(other.request.quiet);
  for (const auto& f_ : f.fought) {
    EXPECT_TRUE(f_.request.no_redraw);
    EXPECT_EQ(f_.request.arena, 1);
  }
  EXPECT_EQ(f.fought.back().slots.front(), 1) << "the final is the player's";
  EXPECT_EQ(f.fought.back().slots.size(), 3u);
}

TEST(TourneyRun, WithdrawalsGiveFreePassesCancelledMatchesAndAFinalByDefault) {
  // The winners of round-one matches 2 to 6 win with every kibbix crippled.
  TourneyFixture f;
  int others = 0;
  // The player's own fight is known by slot 1 in front and is left alone. The count stops at five
  // so that no winner after round one is crippled.
  f.hurt = [&](const TourneyFixture::Fought& fight, int winner) {
    if (fight.slots.front() == 1) return;
    if (++others <= 5) Cripple(BreederInSlot(f.game.model, winner));
  };
  EXPECT_TRUE(f.Play());
  const auto messages = f.Lines("MESSAGE ");
  // Winner 2 was to meet the player, who therefore passes; winners 3 to 6 were to meet each other,
  // so both of those matches are cancelled. That leaves the player alone in the final.
  EXPECT_EQ(Count(messages, "You get a free pass to Round 3!"), 1);
  EXPECT_TRUE(Has(messages, "Round 2 is cancelled!"));
  EXPECT_TRUE(Has(messages, "Round 3 is cancelled!"));
  EXPECT_TRUE(Has(messages, "You win Round 3 by default!"));
  int withdrawn = 0;
  for (const std::string& m : messages)
    if (m.rfind("With no viable kibbix remaining, ", 0) == 0) ++withdrawn;
  EXPECT_EQ(withdrawn, 5);
  EXPECT_EQ(f.fought.size(), 6u) << "round one only";
}

TEST(TourneyRun, AFreePassAndAFinalOfTwoBreeders) {
  // Round-one matches 2, 3 and 4 are won crippled: round two's first match
  // is the player's free pass, its second is cancelled, its third fought.
  TourneyFixture f;
  int others = 0;
  f.hurt = [&](const TourneyFixture::Fought& fight, int winner) {
    if (fight.slots.front() == 1) return;
    if (++others <= 3) Cripple(BreederInSlot(f.game.model, winner));
  };
  EXPECT_TRUE(f.Play());
  const auto messages = f.Lines("MESSAGE ");
  EXPECT_TRUE(Has(messages, "You get a free pass to Round 3!"));
  EXPECT_TRUE(Has(messages, "Round 2 is cancelled!"));
  ASSERT_EQ(f.fought.size(), 8u);
  const auto& final_match = f.fought.back();
  EXPECT_EQ(final_match.slots, (std::vector<int>{1, 5})) << "the player and one computer breeder";
  // Index 6 is the seventh fight, the first after round one. Its front breeder wins, and that name
  // must turn up beside the player's in the final.
  const auto& round_two = f.fought[6];
  EXPECT_EQ(round_two.slots, (std::vector<int>{5, 6}));
  EXPECT_EQ(final_match.names[1], round_two.names[0]) << "the round-two winner goes on";
}

// A loss costs 3 Bravado and a concession 6, and neither goes below 0: 2 and 4 both end at 0.
TEST(TourneyRun, LosingConcedingAndWithdrawingCostBravado) {
  struct Case {
    const char* name;
    std::deque<int> keys;
    std::deque<bool> answers;
    int bravado_before;
    int bravado_after;
    std::function<int(const TourneyFixture::Fought&)> pick;
  };
  const auto computer_wins = [](const TourneyFixture::Fought& f) { return f.slots.back(); };
  const Case cases[] = {
      {"beaten", {}, {}, 100, 97, computer_wins},
      {"beaten at 2", {}, {}, 2, 0, computer_wins},
      {"conceded", {vk::kEscape}, {true}, 100, 94, nullptr},
      {"conceded at 4", {vk::kEscape}, {true}, 4, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TourneyFixture f;
    f.Breeder().Bravado = static_cast<std::int16_t>(c.bravado_before);
    f.keys = c.keys;
    f.answers = c.answers;
    f.pick = c.pick;
    EXPECT_FALSE(f.Play());
    EXPECT_EQ(f.Breeder().Bravado, c.bravado_after);
    EXPECT_EQ(f.Lines("SEAM run_script_command BLACKOUT").size(), 1u);
    // The key is cleared on the way out, or the Escape that conceded could still be read by
    // whatever looks at the keys next.
    EXPECT_EQ(f.game.platform.Input.LastKey, 0);
  }
  // Conceding with NO changes nothing: the tourney goes on and is won.
  TourneyFixture f;
  f.keys = {vk::kEscape};
  f.answers = {false};
  EXPECT_TRUE(f.Play());
  EXPECT_TRUE(Has(f.Lines("SIGN "), "Concede this tourney?"));
  EXPECT_EQ(f.Breeder().Bravado, 100);
}

// After a win the tourney looks at the hands the fielding rule allows: hand 1 for rule 1, hand 2
// for rule 2, either for rule 3. A living kibbix outside the rule does not count, so in the second
// case hand 1 lives and the player must still withdraw.
TEST(TourneyRun, AWonMatchWithTheFieldedKibbixDeadForcesAWithdrawal) {
  struct Case {
    const char* name;
    int fielding;
    bool second_hand;
    int dies;  // the player's hand killed in the first match
    bool won;
    const char* message;
  };
  const Case cases[] = {
      {"rule 1, hand 1 alone", 1, false, 1, false, "Your kibbix is dead!"},
      {"rule 2, hand 2", 2, true, 2, false, "Your kibbix is dead!"},
      {"rule 3, hand 2: hand 1 fights on", 3, true, 2, true, nullptr},
      {"rule 1, hand 1: the former hand 2 fights on", 1, true, 1, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TourneyFixture f;
    if (c.second_hand) f.Breeder().Kibbix[2] = PreparedKibbix(4, "Pod", 20);
    bool first = true;
    f.hurt = [&](const TourneyFixture::Fought&, int) {
      // std::exchange gives true once, so only the first fight kills; that one is the player's,
      // who is drawn into match 1.
      if (!std::exchange(first, false)) return;
      auto& hands = f.Breeder().Kibbix;
      hands[c.dies].Breed = 0;
      // A living hand 2 moves up when hand 1 dies. This parts the last case from the first: rule 1
      // then finds Pod in hand 1.
      if (hands[1].Breed == 0 && hands[2].Breed > 0) std::swap(hands[1], hands[2]);
    };
    EXPECT_EQ(f.Play(30, c.fielding), c.won);
    const auto messages = f.Lines("MESSAGE ");
    if (c.message) {
      EXPECT_TRUE(Has(messages, c.message));
      EXPECT_TRUE(Has(messages, "You are forced to withdraw from the Tourney!"));
      EXPECT_EQ(f.Breeder().Bravado, 97);
      EXPECT_EQ(f.fought.size(), 1u);
    }
  }
}

TEST(TourneyRun, WatchingOrNotDecidesHowAMatchIsShown) {
  TourneyFixture f;
  // Watch round one's second match (YES), skip every other.
  f.answers = {true};
  EXPECT_TRUE(f.Play());
  const auto others = f.Others();
  ASSERT_EQ(others.size(), 7u);
  EXPECT_FALSE(others[0].request.quiet);
  for (std::size_t i = 1; i < others.size(); ++i) EXPECT_TRUE(others[i].request.quiet);
  // The music starts at the opening, after each watched or own match.
  EXPECT_EQ(Count(f.Lines("MUSIC "), "gmdat\\thm\\60.dat"), 1 + 1 + 3);
  // The player's own result reads "win", not "wins", so the suffix picks out the seven others.
  int announced = 0;
  for (const std::string& m : f.Lines("MESSAGE "))
    if (m.ends_with(" wins the match!")) ++announced;
  EXPECT_EQ(announced, 7) << "skipped matches are announced too";
}

TEST(TourneyRun, EveryEntrantIsRestoredAfterEachMatchWithItsInjuries) {
  TourneyFixture f;
  const int climate = ZoneClimate(1);
  const int full = MaxEndurance(PreparedKibbix(4, "x", 30), climate, false);
  // The hook runs after each fight, the final too, and leaves every breeder in it nearly spent.
  // Passing needs a restore before the next fight and another once the last is over.
  f.hurt = [&](const TourneyFixture::Fought& fight, int) {
    for (int slot : fight.slots) {
      for (KibbixRecord& k : BreederInSlot(f.game.model, slot).Kibbix) {
        if (k.Breed == 0) continue;
        k.Endurance = 1;
        k.Poison = 5;
        k.BodyTable[1].Damage = 3;
      }
    }
  };
  EXPECT_TRUE(f.Play());
  for (const auto& fight : f.fought)
    for (int endurance : fight.endurance_at_start) EXPECT_GT(endurance, 1);
  EXPECT_EQ(f.Breeder().Kibbix[1].Endurance, MaxEndurance(f.Breeder().Kibbix[1], climate, false));
  EXPECT_EQ(f.Breeder().Kibbix[1].Poison, 0);
  EXPECT_EQ(f.Breeder().Kibbix[1].BodyTable[1].Damage, 3) << "injuries are not healed";
  (void)full;
}

// No breeder holds slot 0; the tourney must stop with an error that names the slot instead of
// advancing a winner who was not there.
TEST(TourneyRun, AWinnerOutsideTheMatchIsAnErrorNamingIt) {
  TourneyFixture f;
  f.pick = [](const TourneyFixture::Fought&) { return 0; };
  const GameError error = ErrorOf([&] { f.Play(); });
  EXPECT_NE(std::string(error.what()).find("slot 0"), std::string::npos) << error.what();
}

}  // namespace
}  // namespace kv::testing
