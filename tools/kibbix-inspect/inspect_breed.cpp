// kibbix-inspect: prints the game's data as the program sees it.
//
//   kibbix-inspect breed <id> [--omega] [--tucked-up] [--withdrawn] [--prone]
//                             [--castrated] [--barding <n>]
//
// prints the record the breed lookup returns for that id and kibbix, one
// line per field, skill and body part.

#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "breeds/breed_lookup.h"
#include "breeds/breed_printer.h"

namespace {

constexpr const char* kUsage =
    "usage: kibbix-inspect breed <id> [--omega] [--tucked-up] [--withdrawn] [--prone]\n"
    "                                 [--castrated] [--barding <n>]\n";

bool ParseInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

int Usage(const std::string& problem) {
  if (!problem.empty()) std::fprintf(stderr, "kibbix-inspect: %s\n", problem.c_str());
  std::fputs(kUsage, stderr);
  return 2;
}

int InspectBreed(int argc, char** argv) {
  if (argc < 3) return Usage("breed id missing");
  int id = 0;
  if (!ParseInt(argv[2], id)) return Usage(std::string("not a breed id: ") + argv[2]);
  kv::BreedVariant variant;
  for (int i = 3; i < argc; ++i) {
    const std::string_view option = argv[i];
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
      if (i + 1 >= argc || !ParseInt(argv[i + 1], variant.barding)) {
        return Usage("--barding needs a barding type");
      }
      ++i;
    } else {
      return Usage("unknown option " + std::string(option));
    }
  }
  std::fputs(kv::PrintBreedDetails(kv::GetBreedDetails(id, variant)).c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage("");
  const std::string_view command = argv[1];
  try {
    if (command == "breed") return InspectBreed(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kibbix-inspect: %s\n", error.what());
    return 1;
  }
  return Usage("unknown subject " + std::string(command));
}
