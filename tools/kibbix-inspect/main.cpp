// kibbix-inspect: prints the game's data and saved files as the program
// sees them.
//
//   kibbix-inspect breed <id> [--omega] [--tucked-up] [--withdrawn] [--prone]
//                             [--castrated] [--barding <n>]
//   kibbix-inspect config <file>    a settings file (Config.dat)
//   kibbix-inspect career <file>    a careers file (Career.dat)
//   kibbix-inspect kennel <file>    a kennel file (Kennel.dat)
//   kibbix-inspect town <file>      a town map or saved town copy
//   kibbix-inspect world <x1> <y1> <x2> <y2> [<file>]   cells of the world map
//   kibbix-inspect npc <file>       a town character (gmdat\npc)
//   kibbix-inspect move <NAME>      every field of a move's record
//   kibbix-inspect moves            every catalogued move, one block each
//   kibbix-inspect zone <n>         everything the world's tables say of zone n
//   kibbix-inspect tiles            every tile the tile tables give a property
//   kibbix-inspect fight <breed> <level> <breed> <level> [options]
//                                   one action of a generated kibbix against another
//   kibbix-inspect match <breed> <level> <breed> <level> [options]
//                                   a whole match of two computer breeders, no screen
//   kibbix-inspect content-check [--data <folder>]   the scripts and map texts
//   kibbix-inspect content-run [--data <folder>] [--explained <file>] [--all-verbs]
//                              [--place <text>]
//                                   every script run from every place that names it
//   kibbix-inspect card-sim [--seats 2..5] [--games N] [--seed S] [--cap T]
//                           [--rules <list>] [--all]
//                                   card games between computer players, with figures
//   kibbix-inspect run-script <careers> --slot <n> (--line|--script|--talk) ...
//                                   script lines run headless (see its file)
//   kibbix-inspect give-kibbix <careers> --slot <n> --hand <h> --breed <b> --level <L> ...
//                                   a generated kibbix put into a hand of a career
//   kibbix-inspect set-career <careers> --slot <n> --set <field>=<value> ... [--save <file>]
//                                   values written into a career unchecked (a damaged one);
//                                   [--lodge <hand> --kennel <Kennel.dat>] lodges a hand
//
// A damaged file is printed as the game would read it. A file that cannot
// be read gives an error naming it and exit code 1; wrong arguments exit 2.

#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "inspect_commands.h"

namespace kv::inspect {

namespace {

constexpr const char* kUsage =
    "usage: kibbix-inspect breed <id> [--omega] [--tucked-up] [--withdrawn] [--prone]\n"
    "                                 [--castrated] [--barding <n>]\n"
    "       kibbix-inspect config <Config.dat>\n"
    "       kibbix-inspect career <Career.dat>\n"
    "       kibbix-inspect kennel <Kennel.dat>\n"
    "       kibbix-inspect town <map file>\n"
    "       kibbix-inspect world <x1> <y1> <x2> <y2> [<world.dat>]\n"
    "       kibbix-inspect npc <character file>\n"
    "       kibbix-inspect move <NAME>\n"
    "       kibbix-inspect moves\n"
    "       kibbix-inspect zone <n>\n"
    "       kibbix-inspect tiles\n"
    "       kibbix-inspect fight <breed> <level> <breed> <level> [--seed n] [--force n,n,...]\n"
    "                            [--action 1-7] [--move NAME] [--talents |NAME:n|...]\n"
    "                            [--aim PART] [--zone n]\n"
    "                            [--attacker STATE] [--target STATE] [--partner <breed> <level>]\n"
    "                            [--attacker-slot SLOT] [--target-slot SLOT]\n"
    "                            [--attacker-barding TYPE] [--target-barding TYPE]\n"
    "                            [--dice-trace]\n"
    "       kibbix-inspect match <breed> <level> <breed> <level> [--seed n] [--zone n]\n"
    "                            [--arena n] [--partner-a <breed> <level>]\n"
    "                            [--partner-b <breed> <level>] [--dice-trace]\n"
    "         SLOT: <n>=<MOVE>[:<percent>], the move in slot n (1-5), its proficiency kept\n"
    "         unless given; repeat the option for more slots (a DODGE or PARRY stance in\n"
    "         STATE defends with the proficiency of that move's slot)\n"
    "         TYPE: a barding type the breed can wear (its barding-type lines in the breed\n"
    "         data), fitted whole; 0 takes barding off\n"
    "         STATE: a comma list of flying, prone, prepared, tucked, withdrawn, burrowed,\n"
    "         asleep, unconscious, stunned, confused, disobedient, blind, invisible, hiding,\n"
    "         ensnared, dodge, parry, greased, slobbery, gunky, pill=NAME, and =n for\n"
    "         forcefield, starshield, flameshield, charge, venomous, poisonous, slippery,\n"
    "         burning, bleeding, poison, stamina, endurance, strength, agility, power,\n"
    "         psyche, barding\n"
    "       kibbix-inspect content-check [--data <folder>]\n"
    "       kibbix-inspect content-run [--data <folder>] [--explained <file>] [--all-verbs]\n"
    "                          [--place <text>]\n"
    "       kibbix-inspect card-sim [--seats 2..5] [--games N] [--seed S] [--cap T]\n"
    "                          [--rules <list>] [--all]\n"
    "       kibbix-inspect tourney-field <Career.dat> --slot <n> --level <L> [--seed <s>]\n"
    "                          [--data <folder>]\n"
    "       kibbix-inspect items [<Career.dat> --slot <n> [--chest | --stock]] [--data <folder>]\n"
    "       kibbix-inspect run-script <Career.dat> --slot <n> (--line <line> | --script <path> |\n"
    "                          --talk <x>,<y> | --cell <x>,<y>) [--data <folder>] [--at <x>,<y>]\n"
    "                          [--keys <list>]\n"
    "                          [--seed <n>] [--map <town>] [--trace] [--frames <folder>]\n"
    "                          [--save <file>] [--card-play keys|mouse]\n"
    "                          [--card-inputs <file>] [--seed-as-program yes]\n"
    "                          [--hurt <part type>[,<part type>...]]\n"
    "       kibbix-inspect give-kibbix <Career.dat> --slot <n> --hand <1|2> --breed <id|name>\n"
    "                          --level <L> [--name <name>] [--seed <s>] [--save <file>]\n"
    "       kibbix-inspect set-career <Career.dat> --slot <n> --set <field>=<value> ...\n"
    "                          [--lodge <hand> --kennel <Kennel.dat>] [--save <file>]\n";

struct Subcommand {
  std::string_view name;
  int (*run)(std::span<char* const> args);
};

constexpr Subcommand kSubcommands[] = {
    {"breed", InspectBreed},
    {"config", InspectConfig},
    {"career", InspectCareer},
    {"kennel", InspectKennel},
    {"town", InspectTown},
    {"world", InspectWorld},
    {"npc", InspectNpc},
    {"move", InspectMove},
    {"moves", InspectMoves},
    {"zone", InspectZone},
    {"tiles", InspectTiles},
    {"fight", InspectFight},
    {"match", InspectMatch},
    {"content-check", InspectContent},
    {"content-run", InspectContentRun},
    {"run-script", InspectRunScript},
    {"card-sim", InspectCardSim},
    {"tourney-field", InspectTourneyField},
    {"items", InspectItems},
    {"give-kibbix", InspectGiveKibbix},
    {"set-career", InspectSetCareer},
};

}  // namespace

int Usage(const std::string& problem) {
  if (!problem.empty()) std::fprintf(stderr, "kibbix-inspect: %s\n", problem.c_str());
  std::fputs(kUsage, stderr);
  return 2;
}

bool ParseInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace kv::inspect

int main(int argc, char** argv) {
  using namespace kv::inspect;
  if (argc < 2) return Usage("");
  const std::string_view name = argv[1];
  for (const Subcommand& subcommand : kSubcommands) {
    if (subcommand.name != name) continue;
    try {
      return subcommand.run({argv + 2, static_cast<std::size_t>(argc - 2)});
    } catch (const std::exception& error) {
      std::fprintf(stderr, "kibbix-inspect: %s\n", error.what());
      return 1;
    }
  }
  return Usage("unknown subject " + std::string(name));
}
