// kibbix-inspect tourney-field <Career.dat> --slot <n> --level <L> [--seed <s>]
//                              [--data <folder>]: the 17 computer entrants a
// tourney of that level would generate for the breeder of the slot (names,
// kibbix, breeds, Prowess, barding) and the draw of round one, by the same
// field generation as the game, so that a tourney ladder can be tuned by
// looking.

#include <cstdio>
#include <memory>
#include <string>

#include "breeds/breed_names.h"
#include "games/tourney_state.h"
#include "inspect_commands.h"
#include "model/files/careers_file.h"
#include "platform/headless_backend.h"
#include "ui/game.h"
#include "util/atomic_file.h"

namespace kv::inspect {

namespace {

// Slot and level start at 0, which Parse refuses, so leaving out either option ends in a usage
// error, while seed and data have defaults that can stand.
struct FieldArguments {
  std::string careers;
  int slot = 0;
  int level = 0;
  int seed = 1;
  std::string data = "gmdat";
};

// Returns 0 when the arguments can be used, otherwise the exit code of Usage, which has already
// printed the problem. After the careers path the words are read in pairs, and a repeated option
// overwrites the earlier value.
int Parse(std::span<char* const> args, FieldArguments& out) {
  if (args.empty()) return Usage("tourney-field takes a careers file");
  out.careers = args[0];
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string word = args[i];
    if (i + 1 >= args.size()) return Usage("tourney-field: " + word + " needs a value");
    const std::string value = args[++i];
    // Null for --data as well as for an unknown word. That is why --data is tested first below,
    // and why the null test stands before ParseInt, which writes through the pointer.
    int* number = word == "--slot"    ? &out.slot
                  : word == "--level" ? &out.level
                  : word == "--seed"  ? &out.seed
                                      : nullptr;
    if (word == "--data") {
      out.data = value;
    } else if (number == nullptr || !ParseInt(value, *number)) {
      return Usage("tourney-field: wrong argument " + word + " " + value);
    }
  }
  // The slot later indexes the careers, so this check keeps that access in range.
  if (out.slot < 1 || out.slot > kCareerSlotCount)
    return Usage("tourney-field: --slot takes 1 to " + std::to_string(kCareerSlotCount));
  if (out.level < 1) return Usage("tourney-field: --level takes 1 or more");
  return 0;
}

std::string HandText(const KibbixRecord& k, const ViduzirRecord& player) {
  if (k.Breed <= 0) return "-";
  std::string text = k.Name + ", " + DisplayBreedName(k.Breed, k.Omega != 0, false, nullptr) +
                     " (" + std::to_string(k.Breed) + "), Prowess " + std::to_string(k.Prowess);
  if (k.Barding > 0) text += ", barding " + std::to_string(k.Barding);
  // The lookup above passes no player and so names the breed itself. This one passes the player,
  // and the test hangs on the exact placeholder text that comes back.
  if (DisplayBreedName(k.Breed, false, false, &player) == "UNKNOWN KIBBIX")
    text += ", unknown to the player";
  return text;
}

}  // namespace

int InspectTourneyField(std::span<char* const> args) {
  FieldArguments a;
  if (const int problem = Parse(args, a); problem != 0) return problem;
  const CareerRecords careers = DecodeCareersFile(ReadWholeFile(a.careers));
  Game game(std::make_unique<HeadlessBackend>(HeadlessOptions{}));
  game.data = DataFolder(a.data);
  for (int slot = 1; slot <= kCareerSlotCount; ++slot)
    game.model.Careers[static_cast<std::size_t>(slot)] = careers[slot];
  game.model.CurrentSlot = static_cast<std::int16_t>(a.slot);
  // Seeded before the field is generated. DrawTourneySeats then takes the same dice without a new
  // seed, so its result depends on running after the generation.
  game.dice.Seed(static_cast<std::uint32_t>(a.seed));
  const ViduzirRecord& player = game.model.Careers[static_cast<std::size_t>(a.slot)];
  TourneyState state;
  GenerateTourneyField(game, state, {.level = a.level, .progress = nullptr});
  DrawTourneySeats(state, game.dice);
  std::printf("tourney of level %d for %s (zone %d), seed %d\n", a.level, player.Name.c_str(),
              player.Zone, a.seed);
  for (int e = 2; e <= kLastEntrant; ++e) {
    const ViduzirRecord& b = state.TourneyEntrants[static_cast<std::size_t>(e)];
    std::printf("%2d %-16s hand 1: %s\n", e, b.Name.c_str(), HandText(b.Kibbix[1], player).c_str());
    // Hand 1 is printed even when empty, as "-", but an empty hand 2 gets no line. The blank name
    // is padded to 16 so that both hands line up.
    if (b.Kibbix[2].Breed > 0)
      std::printf("   %-16s hand 2: %s\n", "", HandText(b.Kibbix[2], player).c_str());
  }
  std::puts("draw:");
  for (int m = 1; m <= kRoundOneMatches; ++m) {
    std::printf("  ROUND 1-%d:", m);
    // Matches and seats both count from 1. A line reads like "ROUND 1-1: A / B / C".
    for (int s = 1; s <= 3; ++s) {
      const int e = state.Round1Seats[static_cast<std::size_t>(m)][static_cast<std::size_t>(s)];
      std::printf(" %s%s", s > 1 ? "/ " : "", EntrantName(game, state, e).c_str());
    }
    std::puts("");
  }
  return 0;
}

}  // namespace kv::inspect
