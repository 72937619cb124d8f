#include "model/rules/flag_strings.h"

#include "util/bar_list.h"
#include "util/text_edit.h"

namespace kv {

void AddFlag(std::string& flags, std::string_view token) {
  MakeBarListSound(flags);
  const std::string upper = UpperCase(token);
  if (BarListHolds(flags, upper)) return;
  flags += upper;
  flags += '|';
}

void RemoveFlag(std::string& flags, std::string_view token) {
  const std::string upper = UpperCase(token);
  const std::size_t at = FindBarListEntry(flags, upper);
  if (at != std::string::npos) EraseBarListEntry(flags, at, upper.size());
}

bool HasFlag(std::string_view flags, std::string_view token) {
  return BarListHolds(flags, UpperCase(token));
}

std::string FlagValue(std::string_view flags, std::string_view key) {
  const std::string opening = UpperCase(TrimBlanks(key)) + ":";
  BarListWalk walk(flags);
  for (std::string_view entry; walk.Next(entry);) {
    if (entry.starts_with(opening)) return std::string(entry.substr(opening.size()));
  }
  return "";
}

void AddKibbixFlag(KibbixRecord& kibbix, std::string_view token) {
  AddFlag(kibbix.Flags, token);
}

void RemoveKibbixFlag(KibbixRecord& kibbix, std::string_view token) {
  RemoveFlag(kibbix.Flags, token);
}

std::string KibbixFlagValue(const KibbixRecord& kibbix, std::string_view key) {
  return FlagValue(kibbix.Flags, key);
}

void AddViduzirFlag(ModelState& model, int slot, std::string_view token) {
  AddFlag(BreederInSlot(model, slot).Flags, token);
}

void RemoveViduzirFlag(ModelState& model, int slot, std::string_view token) {
  RemoveFlag(BreederInSlot(model, slot).Flags, token);
}

std::string ViduzirFlagValue(const ModelState& model, int slot, std::string_view key) {
  return FlagValue(BreederInSlot(model, slot).Flags, key);
}

}  // namespace kv
