// kibbix-inspect card-sim: games of the card game between computer players
// only, every table checked after every turn, and a line of figures per
// setting:
//
//   kibbix-inspect card-sim [--seats 2..5] [--games N] [--seed S] [--cap T]
//                           [--rules <list>] [--all]
//
// <list> is a comma list of bitter-end, gambling, super, burn-for-nothing,
// no-draw, double-ante, top-card-draw, one-at-a-time, no-special and
// no-<ace|two|five|glass|eight|nine|ten>. --all plays the defaults, each
// house rule flipped alone, No Special Cards and a few mixes, for 2, 3 and
// 5 seats. A broken invariant is an error (exit 1).

#include <cstdio>
#include <string>
#include <vector>

#include "games/card_simulation.h"
#include "inspect_commands.h"
#include "model/card_table.h"

namespace kv::inspect {

namespace {

struct SimArguments {
  int seats = 4;
  int games = 1000;
  int seed = 1;
  int cap = 2000;
  std::string rules;
  bool all = false;
};

int Parse(std::span<char* const> args, SimArguments& out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string word = args[i];
    if (word == "--all") {
      out.all = true;
      continue;
    }
    if (i + 1 >= args.size()) return Usage("card-sim: " + word + " needs a value");
    const std::string value = args[++i];
    int* number = word == "--seats"   ? &out.seats
                  : word == "--games" ? &out.games
                  : word == "--seed"  ? &out.seed
                  : word == "--cap"   ? &out.cap
                                      : nullptr;
    if (word == "--rules") {
      out.rules = value;
    } else if (number == nullptr || !ParseInt(value, *number)) {
      return Usage("card-sim: wrong argument " + word + " " + value);
    }
  }
  if (out.seats < 2 || out.seats > 5) return Usage("card-sim: --seats takes 2 to 5");
  if (out.games < 1 || out.cap < 1) return Usage("card-sim: --games and --cap take 1 or more");
  return 0;
}

void PrintHeader() {
  std::printf("%-32s %5s %7s %6s %6s %6s %5s %6s %6s %5s %6s %7s  %s\n", "setting", "seats",
              "games", "unfin%", "drawn%", "turns", "long", "burns", "pick", "wait", "guard",
              "net1", "first-out shares");
}

void PrintRow(const std::string& name, int seats, const CardSimStats& s) {
  const double finished = s.finished() > 0 ? s.finished() : 1;
  std::string shares;
  for (int k = 0; k < 5; ++k) {
    if (s.first_out[static_cast<std::size_t>(k)] == 0 && k >= seats) continue;
    char cell[16];
    std::snprintf(cell, sizeof cell, "%s%.3f", shares.empty() ? "" : " ",
                  s.first_out[static_cast<std::size_t>(k)] / finished);
    shares += cell;
  }
  std::printf("%-32s %5d %7d %6.2f %6.2f %6.1f %5d %6.2f %6.2f %5d %6lld %7.2f  %s\n", name.c_str(),
              seats, s.games, 100.0 * s.unfinished / s.games, 100.0 * s.drawn / s.games,
              static_cast<double>(s.finished_turns) / finished, s.longest_turns,
              static_cast<double>(s.burns) / s.games, static_cast<double>(s.pickups) / s.games,
              s.longest_seat1_wait, s.guard_fired,
              static_cast<double>(s.seat1_net_coins) / finished, shares.c_str());
}

CardSimStats Run(const SimArguments& a, int seats, const std::string& rules) {
  CardSimSettings sim;
  for (int k = 0; k < 5; ++k) sim.filled[static_cast<std::size_t>(k)] = k < seats;
  ApplyCardRuleWords(sim.rules, rules);
  sim.games = a.games;
  sim.seed = static_cast<std::uint32_t>(a.seed);
  sim.turn_cap = a.cap;
  return RunCardSimulation(sim);
}

}  // namespace

int InspectCardSim(std::span<char* const> args) {
  SimArguments a;
  if (const int bad = Parse(args, a); bad != 0) return bad;
  PrintHeader();
  if (!a.all) {
    PrintRow(a.rules.empty() ? "defaults" : a.rules, a.seats, Run(a, a.seats, a.rules));
    return 0;
  }
  // The defaults, each house rule that changes the play flipped alone, No
  // Special Cards and a few mixes.
  std::vector<std::string> settings = {""};
  for (const HouseRuleInfo& rule : kHouseRuleInfos)
    if (rule.changes_play) settings.emplace_back(rule.word);
  for (const char* mix : {"no-special", "bitter-end,no-special", "gambling,top-card-draw",
                          "bitter-end,gambling,super", "no-draw,gambling,one-at-a-time"})
    settings.emplace_back(mix);
  for (const std::string& rules : settings)
    for (int seats : {2, 3, 5})
      PrintRow(rules.empty() ? "defaults" : rules, seats, Run(a, seats, rules));
  return 0;
}

}  // namespace kv::inspect
