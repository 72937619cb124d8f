// kibbix-inspect set-career <Career.dat> --slot <n> --set <field>=<value> ...
//                           [--save <file>]
//
// Writes values into a career as they stand, unchecked: a try makes a
// damaged career with it (a hold on no fighter, a stat too large, a breed
// past the catalogue, an item the item texts do not list) to see the game
// mend it as it reads the file. Each field is one of the list below; the
// numbers are stored in the field's width, so one past it is refused. Prints
// the fields set; --save writes the careers atomically (it may name the
// file read).

#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "inspect_commands.h"
#include "model/files/careers_file.h"
#include "util/atomic_file.h"

namespace kv::inspect {

namespace {

using Setter = std::function<bool(ViduzirRecord&, const std::string&)>;

template <typename Field>
bool SetNumber(Field& field, const std::string& text) {
  int value = 0;
  if (!ParseInt(text, value) || value < std::numeric_limits<Field>::min() ||
      value > std::numeric_limits<Field>::max())
    return false;
  field = static_cast<Field>(value);
  return true;
}

template <typename Field>
Setter Breeder(Field ViduzirRecord::*field) {
  return [field](ViduzirRecord& b, const std::string& text) { return SetNumber(b.*field, text); };
}

Setter Hand(int hand, std::int16_t KibbixRecord::*field) {
  return [hand, field](ViduzirRecord& b, const std::string& text) {
    return SetNumber(b.Kibbix[hand].*field, text);
  };
}

struct SettableField {
  std::string name;
  Setter set;
};

std::vector<SettableField> SettableFields() {
  std::vector<SettableField> fields = {
      {"Coins", Breeder(&ViduzirRecord::Coins)},
      {"Renown", Breeder(&ViduzirRecord::Renown)},
      {"Experience", Breeder(&ViduzirRecord::Experience)},
      {"Victories", Breeder(&ViduzirRecord::Victories)},
      {"ChestList",
       [](ViduzirRecord& b, const std::string& text) {
         b.ChestList = text;
         return true;
       }},
  };
  const std::pair<const char*, std::int16_t KibbixRecord::*> kibbix_fields[] = {
      {"Breed", &KibbixRecord::Breed},         {"GripTarget", &KibbixRecord::GripTarget},
      {"Prowess", &KibbixRecord::Prowess},     {"Strength", &KibbixRecord::Strength},
      {"Power", &KibbixRecord::Power},         {"Psyche", &KibbixRecord::Psyche},
      {"Agility", &KibbixRecord::Agility},     {"Stamina", &KibbixRecord::Stamina},
      {"Endurance", &KibbixRecord::Endurance},
  };
  for (int hand = 1; hand <= 2; ++hand)
    for (const auto& [name, field] : kibbix_fields)
      fields.push_back({"Kibbix" + std::to_string(hand) + "." + name, Hand(hand, field)});
  return fields;
}

std::string FieldNames() {
  std::string names;
  for (const SettableField& f : SettableFields()) names += (names.empty() ? "" : ", ") + f.name;
  return names;
}

}  // namespace

int InspectSetCareer(std::span<char* const> args) {
  if (args.empty()) return Usage("set-career takes a careers file");
  const std::string file = args[0];
  int slot = 0;
  std::string save;
  std::vector<std::pair<std::string, std::string>> sets;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string word = args[i];
    if (i + 1 >= args.size()) return Usage("set-career: " + word + " needs a value");
    const std::string value = args[++i];
    if (word == "--slot" && ParseInt(value, slot)) continue;
    if (word == "--save") {
      save = value;
      continue;
    }
    const std::size_t equals = value.find('=');
    if (word != "--set" || equals == std::string::npos)
      return Usage("set-career: wrong argument " + word + " " + value);
    sets.emplace_back(value.substr(0, equals), value.substr(equals + 1));
  }
  if (slot < 1 || slot > kCareerSlotCount)
    return Usage("set-career: --slot takes 1 to " + std::to_string(kCareerSlotCount));
  CareerRecords careers = DecodeCareersFile(ReadWholeFile(file));
  const std::vector<SettableField> fields = SettableFields();
  for (const auto& [name, value] : sets) {
    const SettableField* field = nullptr;
    for (const SettableField& f : fields)
      if (f.name == name) field = &f;
    if (field == nullptr)
      return Usage("set-career: no field " + name + " (one of " + FieldNames() + ")");
    if (!field->set(careers[slot], value))
      return Usage("set-career: " + name + " cannot hold " + value);
    std::printf("slot %d: %s = %s\n", slot, name.c_str(), value.c_str());
  }
  if (!save.empty()) WriteFileAtomically(save, EncodeCareersFile(careers));
  return 0;
}

}  // namespace kv::inspect
