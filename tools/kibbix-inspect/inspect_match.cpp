// kibbix-inspect match <breed> <level> <breed> <level> [--seed n] [--zone n]
// [--arena n] [--partner-a <breed> <level>] [--partner-b <breed> <level>]
// [--dice-trace]: two generated kibbix (natural moves; no data folder is
// read) of two computer breeders, in slots 5 and 6, each side with a second
// kibbix when its partner is given, fight a whole
// quiet match with no screen. Prints every turn (actor, action, move and
// target, the report pages), the winner, whether the guard ended it, and
// each fighter's records afterwards; --dice-trace adds every draw.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "breeds/breed_count.h"
#include "breeds/breed_names.h"
#include "combat/resolve_move.h"
#include "inspect_commands.h"
#include "match/computer_plays_both_sides.h"
#include "match/match_services.h"
#include "match/report_pages.h"
#include "match/run_match.h"
#include "model/rules/fighter_generation.h"
#include "util/data_path.h"
#include "util/text_edit.h"

namespace kv::inspect {

namespace {

// Side 0 sits in this slot and side 1 in the next; the set-up and the final printout both count
// from here.
constexpr int kFirstSlot = 5;

// In each pair, element 0 is the side that becomes Ann and element 1 the side that becomes Bob.
struct MatchOptions {
  int breed[2] = {0, 0};
  int level[2] = {0, 0};
  // Each side's second kibbix; breed 0: none.
  int partner_breed[2] = {0, 0};
  int partner_level[2] = {0, 0};
  // Seeds the match dice directly, and each generated kibbix through a small offset from it.
  unsigned seed = 1;
  int zone = 1;
  int arena = 2;
  bool trace = false;
};

// A word that parses as a number is judged only as an id, so 0 is refused without being tried as a
// name. Other words are upper-cased and looked up, and the same range test turns down a failed
// lookup. The breed may have been overwritten even when the result is false.
bool ParseBreedWord(std::string_view text, int& breed) {
  if (ParseInt(text, breed)) return breed >= 1 && breed <= kBreedCount;
  breed = BreedIdByName(UpperCase(text));
  return breed >= 1 && breed <= kBreedCount;
}

// Takes a seed of its own and not the match's Dice, so making a fighter uses up none of the
// match's draws.
KibbixRecord Make(int breed, int level, unsigned seed, const std::string& name) {
  return GenerateFighter(DataFolder("."), breed, level, seed, name);
}

// Names the actions whose number lies above the move slots; one not listed here gives an empty
// word, and the turn line then shows nothing in its place.
const char* ActionWord(int action) {
  switch (action) {
    case kMatchPrepare:
      return "PREPARE";
    case kMatchRecover:
      return "RECOVER";
    default:
      return "";
  }
}

// The engine, printing each action and its pages as it resolves it.
class PrintingResolver final : public ActionResolver {
 public:
  explicit PrintingResolver(bool trace) : trace_(trace) {}
  // Hands the action to ResolveMove and returns its record unchanged, so printing does not alter
  // the course of the match. Nothing here may draw from dice, since an extra draw would shift all
  // the later ones.
  TurnRecord Resolve(const ActionRequest& a, const BreederSlots& slots, Dice& dice) override {
    const TurnRecord r = ResolveMove(a, slots, dice);
    const KibbixRecord& actor = slots[a.attacker_breeder].Kibbix[a.attacker_hand];
    const KibbixRecord& target = slots[a.target_breeder].Kibbix[a.target_hand];
    // Numbers up to kMoveSlotCount index the actor's moves; higher ones are actions without a move
    // and must not reach the array.
    const std::string move =
        a.slot <= kMoveSlotCount ? actor.Moves[a.slot].Name : ActionWord(a.slot);
    std::printf("turn %d: %s (%d/%d) %s at %s (%d/%d)%s\n", ++turn_, actor.Name.c_str(),
                a.attacker_breeder, a.attacker_hand, move.c_str(), target.Name.c_str(),
                a.target_breeder, a.target_hand, r.MoveFailed != kFalse ? ", failed" : "");
    // One message can split into several pages, and each page gets its own line.
    for (const std::string& text : r.Messages)
      for (const std::string& page : SplitReportPages(text)) std::printf("  | %s\n", page.c_str());
    if (trace_) {
      // The draws since the last action: the clock's, the choice's, the engine's.
      std::printf("  dice:");
      for (const DiceDraw& d : dice.DrawLog()) std::printf(" d%d=%d", d.sides, d.face);
      std::printf("\n");
      // Called again after every listing so that the next one starts afresh; the draws listed per
      // action depend on this call emptying the log.
      dice.SetLogging(true);
    }
    return r;
  }

 private:
  bool trace_;
  // Raised before it is printed, so the first action is turn 1. It counts the actions this object
  // resolved, which is why a match needs a fresh resolver.
  int turn_ = 0;
};

void PrintFighter(const ViduzirRecord& breeder, int slot) {
  std::printf("%s (slot %d): Bravado %d, Victories %d, Defeats %d\n", breeder.Name.c_str(), slot,
              breeder.Bravado, breeder.Victories, breeder.Defeats);
  for (const KibbixRecord& k : breeder.Kibbix) {
    // Passes over entries that hold no kibbix, so a side without a partner shows only its one
    // fighter.
    if (k.Breed <= 0) continue;
    std::printf(
        "  %s: Endurance %d/%d, Stamina %d, KOs %d, Kills %d, Bleeding %d, Poison %d, "
        "flags %s\n",
        k.Name.c_str(), k.Endurance, k.EnduranceBase, k.Stamina, k.KOs, k.Kills, k.Bleeding,
        k.Poison, k.Flags.c_str());
  }
}

}  // namespace

// Reads the four required words, then the options, then fills two slots and runs the match. All
// arguments are checked before any kibbix is generated, so a usage error prints no part of a
// match.
int InspectMatch(std::span<char* const> args) {
  MatchOptions o;
  if (args.size() < 4) return Usage("match needs <breed> <level> <breed> <level>");
  // Side i takes words 2i and 2i + 1: words 0 and 1 are the first side's breed and level, words 2
  // and 3 the second's.
  for (int i = 0; i < 2; ++i) {
    if (!ParseBreedWord(args[static_cast<std::size_t>(2 * i)], o.breed[i]))
      return Usage("unknown breed " + std::string(args[static_cast<std::size_t>(2 * i)]));
    if (!ParseInt(args[static_cast<std::size_t>(2 * i + 1)], o.level[i]) || o.level[i] < 0 ||
        o.level[i] > kMaxLevel)
      return Usage("a level is 0 to 200");
  }
  for (std::size_t i = 4; i < args.size(); ++i) {
    const std::string_view word = args[i];
    if (word == "--dice-trace") {
      o.trace = true;
      continue;
    }
    if (word == "--partner-a" || word == "--partner-b") {
      const int side = word == "--partner-a" ? 0 : 1;
      // A partner takes two words after the option. With the option at index 4, the breed is at 5
      // and the level at 6, so at least 7 words are needed.
      if (i + 2 >= args.size()) return Usage("match: " + std::string(word) + " <breed> <level>");
      if (!ParseBreedWord(args[i + 1], o.partner_breed[side]))
        return Usage("unknown breed " + std::string(args[i + 1]));
      if (!ParseInt(args[i + 2], o.partner_level[side]) || o.partner_level[side] < 0 ||
          o.partner_level[side] > kMaxLevel)
        return Usage("a level is 0 to 200");
      // Skips the breed and level just read; the loop's own step then moves on to the next option.
      i += 2;
      continue;
    }
    if (i + 1 >= args.size()) return Usage("match: " + std::string(word) + " needs a value");
    int value = 0;
    if (!ParseInt(args[++i], value)) return Usage("match: a number after " + std::string(word));
    if (word == "--seed")
      o.seed = static_cast<unsigned>(value);
    else if (word == "--zone")
      o.zone = value;
    else if (word == "--arena")
      o.arena = value;
    else
      return Usage("match: unknown option " + std::string(word));
  }
  BreederSlots slots;
  // Every slot gets this name first; the two slots in play are renamed just below.
  for (ViduzirRecord& breeder : slots) breeder.Name = "(EMPTY)";
  for (int i = 0; i < 2; ++i) {
    ViduzirRecord& breeder = slots[kFirstSlot + i];
    breeder.Name = i == 0 ? "Ann" : "Bob";
    breeder.InMatch = kTrue;
    breeder.ComputerControlled = kTrue;
    breeder.Bravado = 50;
    // With seed 1, Rex is made from 1, Spot from 2, Fern from 3 and Moss from 4. The different
    // seeds keep two fighters of the same breed and level from starting on the same draws.
    breeder.Kibbix[1] =
        Make(o.breed[i], o.level[i], o.seed + static_cast<unsigned>(i), i == 0 ? "Rex" : "Spot");
    if (o.partner_breed[i] > 0)
      breeder.Kibbix[2] = Make(o.partner_breed[i], o.partner_level[i],
                               o.seed + 2 + static_cast<unsigned>(i), i == 0 ? "Fern" : "Moss");
  }
  // Seeded afresh after the fighters are made, so the match dice start from the same point with or
  // without partners.
  Dice dice(o.seed);
  NullMatchView view;
  ComputerPlaysBothSides player;
  PrintingResolver resolver(o.trace);
  // Must come before the match starts, so that the first action's listing also has the draws made
  // ahead of it.
  if (o.trace) dice.SetLogging(true);
  MatchReport report;
  // The result is used as an index into slots. RunMatch fills report through the pointer, so the
  // turn count and the guard flag are read only after it returns.
  const int winner =
      RunMatch(slots, dice, {.arena = o.arena, .zone = o.zone, .quiet = true, .report = &report},
               {.view = view, .player = player, .resolver = resolver});
  std::printf("winner: %s (slot %d) after %d turns%s\n", slots[winner].Name.c_str(), winner,
              report.turns, report.guard_ended ? ", ended by the guard" : "");
  for (int i = 0; i < 2; ++i) PrintFighter(slots[kFirstSlot + i], kFirstSlot + i);
  return 0;
}

}  // namespace kv::inspect
