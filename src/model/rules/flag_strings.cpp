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

namespace {

// The flags as the operations read them: a token a hand or an old writer
// left in lower case names the same flag as the game's upper-case one, as
// the script's IF has always read it. Upper-casing keeps every offset.
std::string FoldedFlags(std::string_view flags) {
  return UpperCase(flags);
}

// The first token of the key, whatever its value, as a view into the flags.
std::optional<std::string_view> KeyedToken(std::string_view flags, std::string_view key) {
  const std::string folded = FoldedFlags(flags);
  const std::optional<std::string_view> token =
      FirstFlagOpeningWith(folded, UpperCase(TrimBlanks(key)) + ":");
  if (!token) return std::nullopt;
  return flags.substr(static_cast<std::size_t>(token->data() - folded.data()), token->size());
}

}  // namespace

void AddFlag(std::string& flags, std::string_view token) {
  MakeBarListSound(flags);
  const std::string upper = UpperCase(token);
  if (BarListHolds(FoldedFlags(flags), upper)) return;
  flags += upper;
  flags += '|';
}

void RemoveFlag(std::string& flags, std::string_view token) {
  const std::string upper = UpperCase(token);
  const std::size_t at = FindBarListEntry(FoldedFlags(flags), upper);
  if (at != std::string::npos) EraseBarListEntry(flags, at, upper.size());
}

bool HasFlag(std::string_view flags, std::string_view token) {
  // Most kibbix carry no flags at all, which this answers before any copy.
  if (flags.size() <= 1) return false;
  return BarListHolds(FoldedFlags(flags), UpperCase(token));
}

std::string FlagValue(std::string_view flags, std::string_view key) {
  const std::optional<std::string_view> token = KeyedToken(flags, key);
  if (!token) return "";
  return std::string(token->substr(TrimBlanks(key).size() + 1));
}

bool HasKeyedFlag(std::string_view flags, std::string_view key) {
  return KeyedToken(flags, key).has_value();
}

void RemoveKeyedFlag(std::string& flags, std::string_view key) {
  const std::optional<std::string_view> token = KeyedToken(flags, key);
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
