#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/model_state.h"
#include "records/kibbix_record.h"

namespace kv {

// A flag string is "|" and then tokens each closed by "|": a name
// ("GOT_MAP_1") or a key, a colon and a value ("ALCOHOL_TOLERANCE:2"),
// each at most once, stored upper case. It is a bar list (util/bar_list.h),
// read as every bar list is: a string that lost an outer bar holds the same
// tokens. The operations ignore letter case, on their input and in the
// string alike: a token a saved file holds in lower case ("|see_the_mayor|")
// is the flag it names, found, never added twice and removed, as the
// script's IF reads it; what they add is upper-cased. A token is matched
// only whole, and a value only after its whole key and a colon. A token
// given with bars in it ("A|") stands for that run of tokens, as the
// scripts add it.

// Adds the upper-cased token unless present. First gives the string the
// bars of its sound form ("" becomes "|").
void AddFlag(std::string& flags, std::string_view token);
// Removes the first occurrence of the token, leaving the string in its
// sound form; nothing (no bar added either) when it is absent.
void RemoveFlag(std::string& flags, std::string_view token);
// Whether the token is present, whole.
bool HasFlag(std::string_view flags, std::string_view token);
// The value of the first token of the key (trimmed of blanks): the text
// after its colon up to the bar that closes the token, as stored; "" when
// the key is absent.
std::string FlagValue(std::string_view flags, std::string_view key);
// Whether a token of the key is present, whatever its value (even none).
bool HasKeyedFlag(std::string_view flags, std::string_view key);
// Removes that token, whatever its value holds, leaving the string in its
// sound form; nothing when the key is absent.
void RemoveKeyedFlag(std::string& flags, std::string_view key);

// The first token that opens with the text as given (no upper-casing), as a
// view into the flags: "DASH_SCORE=" opens "DASH_SCORE=12"; nullopt when
// none does.
std::optional<std::string_view> FirstFlagOpeningWith(std::string_view flags,
                                                     std::string_view opening);

// The same on a kibbix's Flags.
void AddKibbixFlag(KibbixRecord& kibbix, std::string_view token);
void RemoveKibbixFlag(KibbixRecord& kibbix, std::string_view token);
std::string KibbixFlagValue(const KibbixRecord& kibbix, std::string_view key);

// The same on the Flags of breeder slot 1..8 (another slot throws
// GameError(OutOfRange)).
void AddViduzirFlag(ModelState& model, int slot, std::string_view token);
void RemoveViduzirFlag(ModelState& model, int slot, std::string_view token);
std::string ViduzirFlagValue(const ModelState& model, int slot, std::string_view key);

}  // namespace kv
