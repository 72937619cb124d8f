// kibbix-datagen: builds the game's data folder gmdat from the authored
// sources under data/ and from its own drawings, sounds and music.
//
//   kibbix-datagen <data sources> <gmdat> [--stamp <file>] [--only <part>]...
//                  [--threads <n>] [--list]
//
// Files whose bytes have not changed are left alone, and the player's saved
// state in gmdat/sdf is never touched. The stamp file is written last, for
// the build to know the folder is complete.

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "data_set.h"

int main(int argc, char** argv) {
  using namespace kv::datagen;
  GenerateOptions options;
  std::string stamp;
  bool list = false;
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--stamp" && i + 1 < argc) {
      stamp = argv[++i];
    } else if (arg == "--only" && i + 1 < argc) {
      options.only.push_back(argv[++i]);
    } else if (arg == "--threads" && i + 1 < argc) {
      options.threads = std::stoi(argv[++i]);
    } else if (arg == "--list") {
      list = true;
    } else if (positional == 0) {
      options.sources = arg;
      ++positional;
    } else if (positional == 1) {
      options.gmdat = arg;
      ++positional;
    } else {
      std::fprintf(stderr, "kibbix-datagen: unexpected argument %s\n", arg.c_str());
      return 2;
    }
  }
  if (positional != 2) {
    std::fprintf(stderr,
                 "usage: kibbix-datagen <data sources> <gmdat> [--stamp <file>] [--only <part>]... "
                 "[--threads <n>] [--list]\n");
    return 2;
  }
  try {
    const GenerateReport report = GenerateDataSet(options);
    if (list)
      for (const std::string& file : report.files) std::printf("%s\n", file.c_str());
    std::printf("kibbix-datagen: %d files written, %d unchanged, %.2f s\n", report.counts.written,
                report.counts.unchanged, report.seconds);
    for (const auto& [name, seconds] : report.seconds_per_part)
      std::printf("  %-12s %.2f s\n", name.c_str(), seconds);
    if (!stamp.empty()) std::ofstream(stamp) << report.files.size() << " files\n";
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kibbix-datagen: %s\n", error.what());
    return 1;
  }
  return 0;
}
