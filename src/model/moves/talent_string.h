#pragma once

#include <string>
#include <string_view>

#include "records/kibbix_record.h"

namespace kv {

// A talent string is the Talents text of a move slot: "|" and then each
// talent as its upper-case name, ":" and its level 1..100, each closed by
// "|" ("|SEVERITY:100|FORCE:37|"), in the order they were learnt. The last
// one is the one in training; only it may stand below 100. A slot without
// talents holds "" or, after its last talent was cut out, "|".

// The operations on the text itself. Names are upper-cased before they are
// looked for; levels are read leniently (the leading digits, 0 for none).
int TalentLevelIn(std::string_view talents, std::string_view name);
int TalentCountIn(std::string_view talents);
std::string LastTalentNameIn(std::string_view talents);
int LastTalentLevelIn(std::string_view talents);
void RaiseLastTalentIn(std::string& talents);
// Appends the talent at level 1 unless the string holds it already; false
// when it did (a talent stands at most once in a slot).
bool AddTalentIn(std::string& talents, std::string_view name);
// Cuts the talent and its level out; the entries around it close up. False
// when the string does not hold it.
bool RemoveTalentIn(std::string& talents, std::string_view name);

// The same on move slot 1..5 of a kibbix (another slot throws
// GameError(OutOfRange)).
int TalentLevel(const KibbixRecord& kibbix, int slot, std::string_view name);
// The last talent's name; "" when the slot has none, and with unfinished_only
// also when that talent is complete (level 100).
std::string TalentName(const KibbixRecord& kibbix, int slot, bool unfinished_only);
int TalentCount(const KibbixRecord& kibbix, int slot);
int LastTalentLevel(const KibbixRecord& kibbix, int slot);
// One level more for the last talent; nothing when the slot has none. It
// does not stop at 100: the caller raises only an unfinished talent.
void RaiseLastTalent(KibbixRecord& kibbix, int slot);

// The talent's number 1..25 (its icon), 0 for any other name; the name is
// upper-cased first.
int TalentId(std::string_view name);

}  // namespace kv
