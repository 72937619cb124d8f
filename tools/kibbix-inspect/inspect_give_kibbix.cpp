// kibbix-inspect give-kibbix <Career.dat> --slot <n> --hand <1|2> --breed <id or name>
//                            --level <L> [--name <name>] [--seed <s>] [--save <file>]
//
// Puts into a hand of a career a kibbix made as the character files make
// theirs (a wild-born one of the breed, its natural moves and their
// proficiencies, as many level gains as the level), so that a career made
// ready for a later chapter carries kibbix of the strength its rivals'
// have. What was in the hand is replaced; hand 2 is refused while hand 1
// is empty, since the game never leaves a kibbix in hand 2 alone. The
// breed the kibbix ends as (level gains may metamorphose it) is identified
// for the breeder, as a caught kibbix would be before it is trained. Prints
// the kibbix; --save writes the careers atomically (it may name the file
// read).

#include <cstdio>
#include <string>
#include <string_view>

#include "breeds/breed_count.h"
#include "breeds/breed_lookup.h"
#include "breeds/breed_names.h"
#include "inspect_commands.h"
#include "model/files/careers_file.h"
#include "model/rules/kibbix_generation.h"
#include "record_printer.h"
#include "util/atomic_file.h"
#include "util/bar_list.h"
#include "util/data_path.h"
#include "util/dice.h"
#include "util/text_edit.h"

namespace kv::inspect {

namespace {

struct GiveOptions {
  std::string careers;
  int slot = 0;
  int hand = 0;
  std::string breed_word;
  int breed = 0;
  int level = -1;
  std::string name;
  int seed = 1;
  std::string save;
};

bool ParseBreed(const std::string& text, int& breed) {
  if (!ParseInt(text, breed)) breed = BreedIdByName(UpperCase(text));
  return breed >= 1 && breed <= kBreedCount;
}

int Parse(std::span<char* const> args, GiveOptions& o) {
  if (args.empty()) return Usage("give-kibbix takes a careers file");
  o.careers = args[0];
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string word = args[i];
    if (i + 1 >= args.size()) return Usage("give-kibbix: " + word + " needs a value");
    const std::string value = args[++i];
    int* number = word == "--slot"    ? &o.slot
                  : word == "--hand"  ? &o.hand
                  : word == "--level" ? &o.level
                  : word == "--seed"  ? &o.seed
                                      : nullptr;
    if (word == "--breed") {
      o.breed_word = value;
    } else if (word == "--name") {
      o.name = value;
    } else if (word == "--save") {
      o.save = value;
    } else if (number == nullptr || !ParseInt(value, *number)) {
      return Usage("give-kibbix: wrong argument " + word + " " + value);
    }
  }
  if (o.slot < 1 || o.slot > kCareerSlotCount)
    return Usage("give-kibbix: --slot takes 1 to " + std::to_string(kCareerSlotCount));
  if (o.hand != 1 && o.hand != 2) return Usage("give-kibbix: --hand takes 1 or 2");
  if (!ParseBreed(o.breed_word, o.breed))
    return Usage("give-kibbix: no breed " + o.breed_word + " (1 to " + std::to_string(kBreedCount) +
                 " or a breed's name)");
  if (o.level < 0 || o.level > kMaxLevel)
    return Usage("give-kibbix: --level takes 0 to " + std::to_string(kMaxLevel));
  return 0;
}

// The breed's id added to the breeder's identified breeds, in the form the
// identifying verb keeps: bars round every id.
void Identify(ViduzirRecord& breeder, int breed) {
  std::string& known = breeder.KnownBreeds;
  if (KnowsBreed(breeder, breed)) return;
  MakeBarListSound(known);
  known.append(std::to_string(breed)).append("|");
}

}  // namespace

int InspectGiveKibbix(std::span<char* const> args) {
  GiveOptions o;
  if (const int problem = Parse(args, o); problem != 0) return problem;
  CareerRecords careers = DecodeCareersFile(ReadWholeFile(o.careers));
  ViduzirRecord& breeder = careers[o.slot];
  if (o.hand == 2 && breeder.Kibbix[1].Breed < 1)
    return Usage("give-kibbix: --hand 2 while slot " + std::to_string(o.slot) +
                 "'s hand 1 is empty");
  Dice dice;
  dice.Seed(static_cast<std::uint32_t>(o.seed));
  GenerateKibbixOptions options;
  options.breed = o.breed;
  options.extra_levels = o.level;
  options.natural_moves = true;
  // Natural moves only: nothing is read from the data folder.
  KibbixRecord kibbix = GenerateKibbix(DataFolder("."), options, dice);
  const std::string breed_name = GetBreedDetails(kibbix.Breed).Name;
  kibbix.Name = o.name.empty() ? breed_name : o.name;
  breeder.Kibbix[o.hand] = kibbix;
  Identify(breeder, kibbix.Breed);
  std::printf("slot %d, hand %d: %s (%d), Prowess %d\n%s", o.slot, o.hand, breed_name.c_str(),
              kibbix.Breed, kibbix.Prowess, PrintKibbixRecord(kibbix, "  ").c_str());
  if (!o.save.empty()) WriteFileAtomically(o.save, EncodeCareersFile(careers));
  return 0;
}

}  // namespace kv::inspect
