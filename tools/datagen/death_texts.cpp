#include <string>
#include <vector>

#include "breeds/breed_count.h"
#include "breeds/breed_lookup.h"
#include "data_parts.h"

namespace kv::datagen {

namespace {

// The last moments a dangerous breed gives a breeder, {} standing for the
// breed's name. Short, and each a little different, so a death reads as the
// work of that kibbix rather than of a table.
const std::vector<std::string>& DeathTemplates() {
  static const std::vector<std::string> templates = {
      "The {} is on you before you can raise your net. The last thing you hear is its triumphant "
      "shriek echoing across the empty land.",
      "You try to back away from the {}, but it is far too quick. The world spins, darkens, and "
      "falls silent.",
      "The {} circles once, then strikes. You never feel the ground as you hit it.",
      "Too late, you remember every warning you were ever given about the {}. Your adventures end "
      "here, far from home.",
      "The {} pins you down with terrible strength. As your vision fades, you wonder who will "
      "care for your kibbix now.",
      "A blur of claws and fury: the {} leaves nothing of you for the crows but your boots.",
  };
  return templates;
}

std::string DeathLine(const std::string& name, int id) {
  std::string text = DeathTemplates()[static_cast<std::size_t>(id) % DeathTemplates().size()];
  const std::size_t at = text.find("{}");
  std::string shown = name;
  if (!shown.empty() && shown.back() == '*') shown = "Omega " + shown.substr(0, shown.size() - 1);
  text.replace(at, 2, shown);
  return "[" + name + "] " + text + "\r\n";
}

}  // namespace

void MakeDeathTexts(const SourceFolder&, OutputFolder& out) {
  std::string file;
  for (int id = 1; id <= kBreedCount; ++id) {
    const BreedDetails plain = GetBreedDetails(id);
    if (plain.Name.empty() || !plain.Dangerous) continue;
    file += DeathLine(plain.Name, id);
    file += DeathLine(GetBreedDetails(id, {.omega = true}).Name, id);
  }
  out.WriteText("str\\death.dat", file);
}

}  // namespace kv::datagen
