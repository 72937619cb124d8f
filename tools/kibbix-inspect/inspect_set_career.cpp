// kibbix-inspect set-career <Career.dat> --slot <n> --set <field>=<value> ...
//                           [--lodge <hand> --kennel <Kennel.dat>] [--save <file>]
//
// Writes values into a career as they stand, unchecked: a try makes a
// damaged career with it (a hold on no fighter, a stat too large, a breed
// past the catalogue, an item the item texts do not list) to see the game
// mend it as it reads the file. Each field is one of the list below; the
// numbers are stored in the field's width, so one past it is refused; in a
// text, \xNN stands for the byte of those two hex digits (a control byte).
// --lodge then moves the hand's kibbix, as set, into the kennel file as an
// entry of the slot (the file is made when missing; a hand 2 moves up into
// an emptied hand 1). Prints the fields set; --save writes the careers
// atomically (it may name the file read).

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "inspect_commands.h"
#include "model/files/careers_file.h"
#include "model/files/kennel_file.h"
#include "model/rules/hands.h"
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

// The text with each \xNN written as its byte.
std::string WithBytes(const std::string& text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    int value = 0;
    if (text.compare(i, 2, "\\x") == 0 && i + 4 <= text.size() &&
        std::sscanf(text.substr(i + 2, 2).c_str(), "%2x", &value) == 1 &&
        std::isxdigit(static_cast<unsigned char>(text[i + 3]))) {
      bytes += static_cast<char>(value);
      i += 3;
    } else {
      bytes += text[i];
    }
  }
  return bytes;
}

Setter Text(std::string ViduzirRecord::*field) {
  return [field](ViduzirRecord& b, const std::string& text) {
    b.*field = WithBytes(text);
    return true;
  };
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
      {"ChestList", Text(&ViduzirRecord::ChestList)},
      {"InventoryList", Text(&ViduzirRecord::InventoryList)},
      {"TraderStock", Text(&ViduzirRecord::TraderStock)},
      {"FloatingItems", Text(&ViduzirRecord::FloatingItems)},
      {"PendingFloat", Text(&ViduzirRecord::PendingFloat)},
  };
  const std::pair<const char*, std::int16_t KibbixRecord::*> kibbix_fields[] = {
      {"Breed", &KibbixRecord::Breed},
      {"GripTarget", &KibbixRecord::GripTarget},
      {"Prowess", &KibbixRecord::Prowess},
      {"Strength", &KibbixRecord::Strength},
      {"Power", &KibbixRecord::Power},
      {"Psyche", &KibbixRecord::Psyche},
      {"Agility", &KibbixRecord::Agility},
      {"Stamina", &KibbixRecord::Stamina},
      {"Endurance", &KibbixRecord::Endurance},
      {"EnduranceBase", &KibbixRecord::EnduranceBase},
      {"StaminaBase", &KibbixRecord::StaminaBase},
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

// Appends the hand's kibbix to the kennel file as the slot's entry and
// empties the hand.
void Lodge(ViduzirRecord& breeder, int slot, int hand, const std::string& kennel_file) {
  const std::vector<std::uint8_t> bytes = std::filesystem::exists(kennel_file)
                                              ? ReadWholeFile(kennel_file)
                                              : std::vector<std::uint8_t>{};
  KennelContents kennel = DecodeKennelFile(bytes);
  kennel.entries.push_back({static_cast<std::int16_t>(slot), breeder.Kibbix[hand]});
  WriteFileAtomically(kennel_file, EncodeKennelFile(kennel));
  breeder.Kibbix[hand].Breed = 0;
  CloseUpHands(breeder.Kibbix);
}

}  // namespace

int InspectSetCareer(std::span<char* const> args) {
  if (args.empty()) return Usage("set-career takes a careers file");
  const std::string file = args[0];
  int slot = 0;
  int lodge = 0;
  std::string save;
  std::string kennel_file;
  std::vector<std::pair<std::string, std::string>> sets;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string word = args[i];
    if (i + 1 >= args.size()) return Usage("set-career: " + word + " needs a value");
    const std::string value = args[++i];
    if (word == "--slot" && ParseInt(value, slot)) continue;
    if (word == "--lodge" && ParseInt(value, lodge)) continue;
    if (word == "--kennel") {
      kennel_file = value;
      continue;
    }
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
  if (lodge != 0) {
    if ((lodge != 1 && lodge != 2) || kennel_file.empty())
      return Usage("set-career: --lodge takes hand 1 or 2 and a --kennel file");
    Lodge(careers[slot], slot, lodge, kennel_file);
    std::printf("slot %d: hand %d lodged in %s\n", slot, lodge, kennel_file.c_str());
  }
  if (!save.empty()) WriteFileAtomically(save, EncodeCareersFile(careers));
  return 0;
}

}  // namespace kv::inspect
