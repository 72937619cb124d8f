#include "model/rules/flag_strings.h"

#include "util/concat.h"
#include "util/text_edit.h"

namespace kv {

namespace {

std::string WholeToken(std::string_view token) {
  return Concat({"|", UpperCase(token), "|"});
}

}  // namespace

void AddFlag(std::string& flags, std::string_view token) {
  if (flags.empty() || flags.front() != '|') flags.insert(flags.begin(), '|');
  if (flags.back() != '|') flags += '|';
  if (flags.find(WholeToken(token)) != std::string::npos) return;
  flags += UpperCase(token);
  flags += '|';
}

void RemoveFlag(std::string& flags, std::string_view token) {
  const std::string whole = WholeToken(token);
  const std::size_t at = flags.find(whole);
  if (at == std::string::npos) return;
  // The opening bar stays and closes the token before.
  flags.erase(at + 1, whole.size() - 1);
}

bool HasFlag(std::string_view flags, std::string_view token) {
  return flags.find(WholeToken(token)) != std::string_view::npos;
}

std::string FlagValue(std::string_view flags, std::string_view key) {
  const std::string opening = Concat({"|", UpperCase(TrimBlanks(key)), ":"});
  const std::size_t at = flags.find(opening);
  if (at == std::string_view::npos) return "";
  const std::size_t start = at + opening.size();
  const std::size_t end = flags.find('|', start);
  return std::string(flags.substr(start, end == std::string_view::npos ? flags.npos : end - start));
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
