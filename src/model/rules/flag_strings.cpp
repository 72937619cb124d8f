#include "model/rules/flag_strings.h"

#include <optional>

#include "util/bar_list.h"
#include "util/text_edit.h"

namespace kv {

std::optional<std::string_view> FirstFlagOpeningWith(std::string_view flags,
                                                     std::string_view opening) {
  BarListWalk walk(flags);
  for (std::string_view token; walk.Next(token);) {
    if (token.starts_with(opening)) return token;
  }
  return std::nullopt;
}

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
  // Most kibbix carry no flags at all, which this answers before any copy.
  if (flags.size() <= 1) return false;
  return BarListHolds(flags, UpperCase(token));
}

std::string FlagValue(std::string_view flags, std::string_view key) {
  const std::string opening = UpperCase(TrimBlanks(key)) + ":";
  const std::optional<std::string_view> token = FirstFlagOpeningWith(flags, opening);
  return token ? std::string(token->substr(opening.size())) : "";
}

bool HasKeyedFlag(std::string_view flags, std::string_view key) {
  return FirstFlagOpeningWith(flags, UpperCase(TrimBlanks(key)) + ":").has_value();
}

void RemoveKeyedFlag(std::string& flags, std::string_view key) {
  const std::optional<std::string_view> token =
      FirstFlagOpeningWith(flags, UpperCase(TrimBlanks(key)) + ":");
  if (!token) return;
  EraseBarListEntry(flags, static_cast<std::size_t>(token->data() - flags.data()), token->size());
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
