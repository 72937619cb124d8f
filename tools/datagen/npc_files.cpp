#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>

#include "data_parts.h"
#include "model/files/npc_file.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_generation.h"
#include "model/rules/levelling.h"
#include "model/rules/stat_limits.h"
#include "util/dice.h"

namespace kv::datagen {

namespace {

// The first seed of the characters' dice; each character adds its id, so
// its file comes out the same on every build.
constexpr std::uint32_t kCharacterSeed = 7000;

[[noreturn]] void Fail(int line, const std::string& what) {
  throw std::runtime_error("line " + std::to_string(line) + ": " + what);
}

std::string Rest(std::istringstream& words) {
  std::string rest;
  std::getline(words, rest);
  const std::size_t first = rest.find_first_not_of(' ');
  return first == std::string::npos ? "" : rest.substr(first);
}

// A rival's kibbix drilled as a breeder drills one: rounds beyond its level's Endurance,
// then a level gain that sizes its body to them.
void Drill(KibbixRecord& kibbix, int rounds, Dice& dice) {
  const int rating = GetKibbixBreedDetails(kibbix).EnduranceRating;
  for (int round = 0; round < rounds; ++round) {
    const int gain = RollEnduranceRound(rating, dice);
    kibbix.EnduranceBase = RaisedWithin(kibbix.EnduranceBase, gain, kMostEnduranceBase);
  }
  kibbix.Training = kibbix.TrainingNeeded;
  LevelUp(kibbix, {.pay_training = true}, dice);
  kibbix.Endurance = kibbix.EnduranceBase;
  kibbix.Stamina = kibbix.StaminaBase;
}

}  // namespace

// A character as authored under data/npcs/<id>.txt, one setting a line:
//   name <name>
//   sprite <n>                         odd: facing down the map
//   kibbix <breed> <prowess> <name>    up to two, in hand order
//   moves <MOVE>|<MOVE>|...            the last kibbix's moves, slot 1 first
//   rounds <n>                         the last kibbix drilled: n Endurance rounds, then
//                                      one level gain (it stands a level above its line)
// Each kibbix is made as a wild-born one of its breed with its natural
// moves and as many level gains as its Prowess.
NpcRecord ParseNpcSource(std::string_view text, int id, const DataFolder& data) {
  NpcRecord npc;
  Dice dice;
  dice.Seed(kCharacterSeed + static_cast<std::uint32_t>(id));
  std::istringstream in{std::string(text)};
  std::string raw;
  int line = 0;
  int hands = 0;
  while (std::getline(in, raw)) {
    ++line;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::istringstream words(raw);
    std::string verb;
    if (!(words >> verb) || verb[0] == '#') continue;
    if (verb == "name") {
      npc.Name = Rest(words);
    } else if (verb == "sprite") {
      if (!(words >> npc.Sprite) || npc.Sprite < 1) Fail(line, "sprite <n>");
    } else if (verb == "kibbix") {
      int breed = 0;
      int prowess = 0;
      if (!(words >> breed >> prowess) || breed < 1 || prowess < 0)
        Fail(line, "kibbix <breed> <prowess> <name>");
      if (++hands > 2) Fail(line, "a character carries two kibbix at most");
      KibbixRecord& kibbix = npc.Kibbix[hands];
      GenerateKibbixOptions options;
      options.breed = breed;
      options.extra_levels = prowess;
      options.natural_moves = true;
      kibbix = GenerateKibbix(data, options, dice);
      kibbix.Name = Rest(words);
    } else if (verb == "moves") {
      if (hands == 0) Fail(line, "moves before any kibbix");
      std::string list = Rest(words);
      KibbixRecord& kibbix = npc.Kibbix[hands];
      for (std::size_t slot = 1; slot <= kibbix.Moves.size() && !list.empty(); ++slot) {
        const std::size_t bar = list.find('|');
        kibbix.Moves[slot].Name = list.substr(0, bar);
        list = bar == std::string::npos ? "" : list.substr(bar + 1);
      }
    } else if (verb == "rounds") {
      int rounds = 0;
      if (!(words >> rounds) || rounds < 1) Fail(line, "rounds <n>");
      if (hands == 0) Fail(line, "rounds before any kibbix");
      Drill(npc.Kibbix[hands], rounds, dice);
    } else {
      Fail(line, "unknown word " + verb);
    }
  }
  if (npc.Name.empty() || npc.Sprite == 0) Fail(line, "a character needs its name and sprite");
  return npc;
}

// Every source under data/npcs becomes the character file of its id:
// data/npcs/1.txt is npc\1.dat.
void MakeNpcFiles(const SourceFolder& sources, OutputFolder& out) {
  const std::filesystem::path folder = sources.root() / "npcs";
  if (!std::filesystem::exists(folder)) return;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  // Natural moves only: nothing is read from the data folder.
  const DataFolder unread(out.root());
  for (const auto& path : files) {
    const std::string stem = path.stem().string();
    try {
      const int id = std::stoi(stem);
      const NpcRecord npc = ParseNpcSource(
          sources.ReadText(std::filesystem::path("npcs") / path.filename()), id, unread);
      out.Write("npc\\" + std::to_string(id) + ".dat", EncodeNpcFile(npc));
    } catch (const std::exception& error) {
      throw std::runtime_error("npcs/" + path.filename().string() + ": " + error.what());
    }
  }
}

}  // namespace kv::datagen
