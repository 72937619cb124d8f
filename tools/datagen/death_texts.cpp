/*
 * Builds one file with two lines for each named, dangerous breed, in id order: one for the plain
 * form, one for the omega form. The text comes from the lineage's entry, and DeathLine puts the
 * name into it. A dangerous breed whose lineage has no text stops the run before anything is
 * written.
 */
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "breed_texts.h"
#include "breeds/breed_count.h"
#include "breeds/breed_lookup.h"
#include "breeds/breed_names.h"
#include "data_parts.h"

namespace kv::datagen {

namespace {

std::string DeathLine(const std::string& name, const std::string& text) {
  std::string line = text;
  std::string shown = name;
  // The sentence shows "Foo*" as "Omega Foo", while the bracketed prefix keeps the name as given,
  // star included.
  if (!shown.empty() && shown.back() == '*') shown = "Omega " + shown.substr(0, shown.size() - 1);
  const std::size_t at = line.find("{}");
  if (at == std::string::npos)
    throw std::runtime_error("breeds/deaths.txt: no {} for the name in: " + text);
  line.replace(at, 2, TitleName(shown));
  return "[" + name + "] " + line + "\r\n";
}

}  // namespace

void MakeDeathTexts(const SourceFolder& sources, OutputFolder& out) {
  // One authored text per lineage: the lineage's dangerous instars share it.
  const std::map<int, std::string> texts =
      ReadLineageTexts("breeds/deaths.txt", sources.ReadText("breeds/deaths.txt"));
  std::string file;
  for (int id = 1; id <= kBreedCount; ++id) {
    const BreedDetails plain = GetBreedDetails(id);
    if (plain.Name.empty() || !plain.Dangerous) continue;
    const auto text = texts.find(LineageNumber(id));
    if (text == texts.end())
      throw std::runtime_error("breeds/deaths.txt: no text for the dangerous " + plain.Name);
    file += DeathLine(plain.Name, text->second);
    file += DeathLine(GetBreedDetails(id, {.omega = true}).Name, text->second);
  }
  out.WriteText("str\\death.dat", file);
}

}  // namespace kv::datagen
