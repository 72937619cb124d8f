/*
 * Reads and edits talent strings directly as text, without building a list of entries. One set of
 * functions searches a given text for bars and colons; the set that takes a kibbix picks a slot's
 * Talents and hands it to the first, so both follow the same rules. AddTalentIn puts a new talent
 * last at level 1, and RaiseLastTalentIn then moves only that last entry upwards.
 */
#include "model/moves/talent_string.h"

#include <algorithm>
#include <array>

#include "util/concat.h"
#include "util/leading_number.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {
namespace {

// A level is a 16-bit whole number: the leading number, rounded, stopping at
// the ends of that range.
int LevelAt(std::string_view text) {
  return NearestInt16(LeadingNumber(text));
}

const MoveSlot& SlotOf(const KibbixRecord& kibbix, int slot) {
  return kibbix.Moves[slot];
}

// A name's position is its number, so a name put in between would shift the numbers after it:
// TARGETTING is 1 and IGNITION 25.
constexpr std::array<std::string_view, 26> kTalentsById = {
    "",         "TARGETTING", "REPETITION", "ACCURACY",   "FELICITY", "SEVERITY",
    "RESOLVE",  "EFFICIENCY", "FORCE",      "SPEED",      "CARNAGE",  "FOLLOWTHROUGH",
    "LEVERAGE", "CHINK",      "TENACITY",   "",           "DIGNITY",  "FEROCITY",
    "",         "FURY",       "CARE",       "DISTENSION", "LEAP",     "HUMILIATION",
    "SHATTER",  "IGNITION"};

}  // namespace

int TalentLevelIn(std::string_view talents, std::string_view name) {
  // The bar and colon in the key keep a name from matching inside a longer one. In
  // "|SEVERITY:100|FORCE:37|" the text after "|FORCE:" is "37|", which reads as 37.
  const std::string key = Concat({"|", UpperCase(name), ":"});
  const std::size_t found = talents.find(key);
  if (found == std::string_view::npos) return 0;
  return LevelAt(talents.substr(found + key.size()));
}

int TalentCountIn(std::string_view talents) {
  // There is one bar more than there are entries, so three bars mean two talents. A text with no
  // bar would give -1, hence the floor at 0.
  return std::max(CountOccurrences(talents, "|") - 1, 0);
}

std::string LastTalentNameIn(std::string_view talents) {
  if (TalentCountIn(talents) == 0) return {};
  std::string_view rest = talents;
  if (rest.ends_with('|')) rest.remove_suffix(1);
  const std::size_t bar = rest.rfind('|');
  std::string_view entry = bar == std::string_view::npos ? rest : rest.substr(bar + 1);
  return std::string(entry.substr(0, entry.find(':')));
}

int LastTalentLevelIn(std::string_view talents) {
  if (TalentCountIn(talents) == 0) return 0;
  const std::size_t colon = talents.rfind(':');
  if (colon == std::string_view::npos) return 0;
  return LevelAt(talents.substr(colon + 1));
}

void RaiseLastTalentIn(std::string& talents) {
  if (TalentCountIn(talents) == 0) return;
  const std::size_t colon = talents.rfind(':');
  if (colon == std::string::npos) return;
  const int level = LevelAt(std::string_view(talents).substr(colon + 1));
  // Everything after the last colon is replaced, closing bar included: "FORCE:37|" becomes
  // "FORCE:38|".
  talents = talents.substr(0, colon + 1) + std::to_string(level + 1) + "|";
}

bool AddTalentIn(std::string& talents, std::string_view name) {
  const std::string upper = UpperCase(name);
  if (talents.find("|" + upper + ":") != std::string::npos) return false;
  // A text with no closing bar gets one here, which also serves as the opening bar of a first
  // talent: "|FORCE:1|".
  if (!talents.ends_with('|')) talents += '|';
  talents += upper + ":1|";
  return true;
}

bool RemoveTalentIn(std::string& talents, std::string_view name) {
  const std::size_t found = talents.find(Concat({"|", UpperCase(name), ":"}));
  if (found == std::string::npos) return false;
  const std::size_t next = talents.find('|', found + 1);
  // The opening bar stays and the closing one goes, so the neighbours share a single bar: cutting
  // SEVERITY from "|SEVERITY:100|FORCE:37|" leaves "|FORCE:37|".
  talents.erase(found + 1, next == std::string::npos ? std::string::npos : next - found);
  return true;
}

int TalentLevel(const KibbixRecord& kibbix, int slot, std::string_view name) {
  return TalentLevelIn(SlotOf(kibbix, slot).Talents, name);
}

std::string TalentName(const KibbixRecord& kibbix, int slot, bool unfinished_only) {
  const std::string& talents = SlotOf(kibbix, slot).Talents;
  if (unfinished_only && LastTalentLevelIn(talents) == 100) return {};
  return LastTalentNameIn(talents);
}

int TalentCount(const KibbixRecord& kibbix, int slot) {
  return TalentCountIn(SlotOf(kibbix, slot).Talents);
}

int LastTalentLevel(const KibbixRecord& kibbix, int slot) {
  return LastTalentLevelIn(SlotOf(kibbix, slot).Talents);
}

void RaiseLastTalent(KibbixRecord& kibbix, int slot) {
  RaiseLastTalentIn(kibbix.Moves[slot].Talents);
}

int TalentId(std::string_view name) {
  const std::string upper = UpperCase(name);
  if (upper.empty()) return 0;
  for (std::size_t id = 1; id < kTalentsById.size(); ++id) {
    if (kTalentsById[id] == upper) return static_cast<int>(id);
  }
  return 0;
}

}  // namespace kv
