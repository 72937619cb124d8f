// kibbix-inspect breed <id> [options]: the record the breed lookup returns
// for that id and kibbix, one line per field, skill and body part.

#include <cstdio>
#include <string>
#include <string_view>

#include "breeds/breed_lookup.h"
#include "breeds/breed_printer.h"
#include "inspect_commands.h"

namespace kv::inspect {

int InspectBreed(std::span<char* const> args) {
  if (args.empty()) return Usage("breed id missing");
  int id = 0;
  if (!ParseInt(args[0], id)) return Usage(std::string("not a breed id: ") + args[0]);
  BreedVariant variant;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view option = args[i];
    if (option == "--omega") {
      variant.omega = true;
    } else if (option == "--tucked-up") {
      variant.tucked_up = true;
    } else if (option == "--withdrawn") {
      variant.withdrawn = true;
    } else if (option == "--prone") {
      variant.prone = true;
    } else if (option == "--castrated") {
      variant.castrated = true;
    } else if (option == "--barding") {
      if (i + 1 >= args.size() || !ParseInt(args[i + 1], variant.barding)) {
        return Usage("--barding needs a barding type");
      }
      ++i;
    } else {
      return Usage("unknown option " + std::string(option));
    }
  }
  std::fputs(PrintBreedDetails(GetBreedDetails(id, variant)).c_str(), stdout);
  return 0;
}

}  // namespace kv::inspect
