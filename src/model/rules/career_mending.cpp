#include "model/rules/career_mending.h"

#include <algorithm>
#include <cstdint>

#include "breeds/breed_count.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kMostCombatantCode = 16;  // 8 breeder slots x 2 hands

struct SoundRange {
  const char* label;
  std::int16_t KibbixRecord::*field;
  int most;
};

constexpr SoundRange kSoundStats[] = {
    {"Prowess", &KibbixRecord::Prowess, kMostSoundProwess},
    {"Strength", &KibbixRecord::Strength, kMostSoundStat},
    {"Power", &KibbixRecord::Power, kMostSoundStat},
    {"Psyche", &KibbixRecord::Psyche, kMostSoundStat},
    {"Agility", &KibbixRecord::Agility, kMostSoundAgility},
    {"Endurance", &KibbixRecord::Endurance, kMostSoundEndurance},
    {"base Endurance", &KibbixRecord::EnduranceBase, kMostSoundEndurance},
    {"Stamina", &KibbixRecord::Stamina, kMostSoundStamina},
    {"base Stamina", &KibbixRecord::StaminaBase, kMostSoundStamina},
};

// Brings the field into least..most; the change for the player, or "".
std::string BringInto(std::int16_t& field, int least, int most, const std::string& label) {
  const int was = field;
  const int now = std::clamp(was, least, most);
  if (now == was) return "";
  field = static_cast<std::int16_t>(now);
  return label + " " + std::to_string(was) + " is now " + std::to_string(now);
}

void MendKibbix(KibbixRecord& k, std::vector<std::string>& changes) {
  const std::string whose = (k.Name.empty() ? std::string("a kibbix") : k.Name) + "'s ";
  const auto note = [&changes](std::string change) {
    if (!change.empty()) changes.push_back(std::move(change));
  };
  note(BringInto(k.Breed, 0, kBreedCount, whose + "breed"));
  if (k.Breed == 0) return;
  if (k.GripTarget < 0 || k.GripTarget > kMostCombatantCode) {
    note(whose + "hold on fighter " + std::to_string(k.GripTarget) + " is let go");
    k.GripTarget = 0;
    k.GripSlot = 0;
  }
  for (const SoundRange& stat : kSoundStats)
    note(BringInto(k.*stat.field, 0, stat.most, whose + stat.label));
}

void MendChest(std::string& chest, const ItemListedCheck& listed,
               std::vector<std::string>& changes) {
  if (!listed || chest.size() < 2) return;
  std::string kept = "|";
  bool dropped = false;
  std::size_t start = chest.front() == '|' ? 1 : 0;
  while (start < chest.size()) {
    std::size_t end = chest.find('|', start);
    if (end == std::string::npos) end = chest.size();
    const std::string item = chest.substr(start, end - start);
    if (!item.empty() && !listed(UpperCase(item))) {
      changes.push_back("the unknown item " + item + " is gone from your chest");
      dropped = true;
    } else if (!item.empty()) {
      kept += item + "|";
    }
    start = end + 1;
  }
  // A chest that lost nothing stays as it was read, byte for byte.
  if (dropped) chest = kept;
}

}  // namespace

std::vector<std::string> MendCareerValues(ViduzirRecord& breeder, const ItemListedCheck& listed) {
  std::vector<std::string> changes;
  for (KibbixRecord& k : breeder.Kibbix) MendKibbix(k, changes);
  MendChest(breeder.ChestList, listed, changes);
  return changes;
}

std::string MendedValuesMessage(const std::vector<std::string>& changes) {
  if (changes.empty()) return "";
  std::string text = "Your saved career held values the game cannot use, and they were mended: ";
  for (std::size_t i = 0; i < changes.size(); ++i)
    text += changes[i] + (i + 1 < changes.size() ? "; " : ".");
  return text;
}

}  // namespace kv
