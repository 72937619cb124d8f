/*
 * Checks that the game's running totals stop at a limit instead of wrapping round. Each Counter
 * joins a setter and a getter for one field with a real path that adds to it: a script verb, or
 * the rewards of a match that is settled without being played. A table of rows then gives the
 * start, the amount and the value that must be left. Every row runs on a fixture of its own, so
 * nothing carries over from one to the next.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "match/match_context.h"
#include "match/match_end.h"
#include "verb_fixture.h"
#include "verb_test_breeds.h"

namespace kv::testing {
namespace {

constexpr std::int64_t kMost16 = std::numeric_limits<std::int16_t>::max();
constexpr std::int64_t kMost32 = std::numeric_limits<std::int32_t>::max();

// A match the player (slot 1) wins or loses against one computer breeder
// (slot 5), settled by the rewards alone.
void SettleMatch(VerbFixture& f, bool player_wins) {
  // Slot 5 is cleared first, then filled with just enough for the rewards. The player must already
  // hold a kibbix in hand 1, since the foe's is a copy of it.
  ViduzirRecord& foe = f.game.model.Careers[5];
  foe = {};
  foe.Name = "Foe";
  foe.ComputerControlled = kTrue;
  foe.InMatch = kTrue;
  foe.Bravado = 50;
  foe.Kibbix[1] = f.Hand(1);
  f.Breeder().InMatch = kTrue;
  f.Hand(1).InMatch = kTrue;
  f.Hand(1).TrainingNeeded = 100000;
  MatchContext context{f.game.model.Careers, f.game.dice, {.arena = 2, .zone = 1}};
  // The winner is given as a career slot, not as yes or no.
  context.match_winner = player_wins ? 1 : 5;
  MatchRewards(context);
}

// One counter the game adds to, by one of the paths that add to it.
struct Counter {
  const char* name;
  // Values travel as 64 bits for fields of both widths, so the table can hold a limit and a sum
  // beyond it without wrapping in the test itself.
  std::function<void(VerbFixture&, std::int64_t)> set;
  std::function<std::int64_t(VerbFixture&)> get;
  std::function<void(VerbFixture&, std::int64_t)> add;
};

// Field is deduced from the member pointer, so one helper serves 16-bit and 32-bit fields. The
// setter casts to that type: a row's start must fit the field, while its amount need not.
template <typename Field>
Counter BreederCounter(const char* name, Field ViduzirRecord::*field,
                       std::function<void(VerbFixture&, std::int64_t)> add) {
  return {name,
          [field](VerbFixture& f, std::int64_t v) { f.Breeder().*field = static_cast<Field>(v); },
          [field](VerbFixture& f) { return std::int64_t{f.Breeder().*field}; }, std::move(add)};
}

// Runs the line from a script file rather than as a direct command, as the ENHANCE rows do;
// ADDCASH and KARMA go straight to Run.
void RunFile(VerbFixture& f, const std::string& line) {
  f.Script("msc/Add.dat", line + "\r\n");
  f.Run("SCRIPT Add");
}

TEST(Counters, StopAtTheirLargestValue) {
  const auto addcash = [](VerbFixture& f, std::int64_t n) {
    f.Run("ADDCASH " + std::to_string(n));
  };
  const auto enhance = [](const char* word) {
    return [word](VerbFixture& f, std::int64_t n) {
      RunFile(f, std::string("@ENHANCE PLAYER ") + word + " " + std::to_string(n));
    };
  };
  const auto karma_for_luck = [](VerbFixture& f, std::int64_t n) {
    // Gives just the Karma that the purchase costs: with n = 1 that is 3, for one point of Luck.
    f.Breeder().Karma = static_cast<std::int16_t>(3 * n);  // the first price is 3
    f.Run("KARMA");
  };
  // Here the amount is a number of matches, not of points: 1 settles one match, whatever it adds.
  const auto matches = [](bool player_wins) {
    return [player_wins](VerbFixture& f, std::int64_t n) {
      for (std::int64_t i = 0; i < n; ++i) SettleMatch(f, player_wins);
    };
  };
  const Counter kibbix_training{
      "kibbix Training (ENHANCE KIBBIX TRAINING)",
      [](VerbFixture& f, std::int64_t v) { f.Hand(1).Training = static_cast<std::int32_t>(v); },
      [](VerbFixture& f) { return std::int64_t{f.Hand(1).Training}; },
      [](VerbFixture& f, std::int64_t n) {
        // Only the largest value pays for the next level; a sum that wrapped
        // round would fall short of it.
        f.Hand(1).TrainingNeeded = std::numeric_limits<std::int32_t>::max();
        f.Hand(1).Prowess = 0;
        RunFile(f, "ENHANCE KIBBIX TRAINING " + std::to_string(n));
      }};

  const Counter coins = BreederCounter("Coins (ADDCASH: prizes, antes, sales, the card game's win)",
                                       &ViduzirRecord::Coins, addcash);
  const Counter renown =
      BreederCounter("Renown (ENHANCE)", &ViduzirRecord::Renown, enhance("RENOWN"));
  const Counter luck = BreederCounter("Luck (ENHANCE)", &ViduzirRecord::Luck, enhance("LUCK"));
  const Counter karma = BreederCounter("Karma (ENHANCE)", &ViduzirRecord::Karma, enhance("KARMA"));
  const Counter experience =
      BreederCounter("Experience (ENHANCE)", &ViduzirRecord::Experience, enhance("EXPERIENCE"));
  const Counter bought_luck = BreederCounter("Luck (KARMA)", &ViduzirRecord::Luck, karma_for_luck);
  const Counter victories =
      BreederCounter("Victories (a match won)", &ViduzirRecord::Victories, matches(true));
  const Counter defeats =
      BreederCounter("Defeats (a match lost)", &ViduzirRecord::Defeats, matches(false));
  const Counter bravado =
      BreederCounter("Bravado (a match won)", &ViduzirRecord::Bravado, matches(true));
  const Counter match_experience =
      BreederCounter("Experience (a match won)", &ViduzirRecord::Experience, matches(true));

  struct Row {
    // A reference, so the counters above must outlive the table; as locals of the test they do.
    const Counter& counter;
    std::int64_t start;
    std::int64_t amount;
    std::int64_t expected;
  };
  // For the first row, 2147483000 + 1200 would be 553 above the 32-bit limit of 2147483647, so the
  // sum stops there. Downwards, Coins stop at 0 (40 - 100), but Renown goes on to the lowest
  // 16-bit value: -32767 - 5 stops at -32768. Bravado has a limit of its own, 100.
  for (const Row& row : {
           Row{coins, 2147483000, 1200, kMost32},
           Row{coins, kMost32, 1, kMost32},
           Row{coins, 40, -100, 0},
           Row{renown, kMost16 - 2, 5, kMost16},
           Row{renown, -kMost16, -5, -kMost16 - 1},
           Row{luck, kMost16, 1, kMost16},
           Row{karma, kMost16 - 1, 100, kMost16},
           Row{experience, kMost32 - 10, 32767, kMost32},
           Row{bought_luck, kMost16, 1, kMost16},
           Row{kibbix_training, kMost32 - 10, 30000, 0},  // the level took all of it
           Row{victories, kMost32, 1, kMost32},
           Row{defeats, kMost32, 1, kMost32},
           Row{bravado, 100, 1, 100},
           Row{match_experience, kMost32, 1, kMost32},
       }) {
    SCOPED_TRACE(std::string(row.counter.name) + " from " + std::to_string(row.start) + " by " +
                 std::to_string(row.amount));
    VerbFixture f;
    // Must come before set and add, which reach into hand 1.
    f.Give(1, kHeesquee, "Nib", 20);
    row.counter.set(f, row.start);
    // Reaching the limit is normal play, so it must not end the script with an error either.
    EXPECT_NO_THROW(row.counter.add(f, row.amount));
    EXPECT_EQ(row.counter.get(f), row.expected);
  }
}

}  // namespace
}  // namespace kv::testing
