#pragma once

#include <string>
#include <string_view>

#include "records/viduzir_record.h"

namespace kv {

struct Game;

// Portraits of character creation.
inline constexpr int kFemalePortrait = 1;
inline constexpr int kMalePortrait = 2;

// The record of a new career: every starting value of a breeder, named from
// the typed name (title-cased) with the chosen portrait.
ViduzirRecord NewCareerRecord(std::string_view typed_name, int portrait);
// A typed name as a career keeps it: trimmed and title-cased.
std::string SavedCareerName(std::string_view typed_name);

// The CREATE CHARACTER screen over the screen found at entry: the player
// picks a portrait (Left and Right, or the pointer) and types a name (at
// most 12 letters; a name a career slot bears, letter for letter, is
// refused). Returns the new breeder, or a blank record named "(EMPTY)" when
// the player cancels with Escape. What is left on GFXPage before returning:
enum class ScreenAfterCreation {
  kAsDrawn,   // the creation screen as last drawn
  kRestored,  // the screen found at entry (not shown)
};
ViduzirRecord CreateCharacter(Game& game, ScreenAfterCreation after);

}  // namespace kv
