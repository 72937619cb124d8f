#pragma once

#include <cstdint>
#include <string>

#include "records/one_based_array.h"
#include "records/viduzir_record.h"

namespace kv {

struct Game;

// The panel that shows what a match puts the player against, shared by the
// challenge, random and bet matches.

inline constexpr char kReturn = '\r';

// Every fighter's Bravado as a match starts.
inline constexpr int kMatchStartBravado = 100;

// One breeder's side: its name, its first kibbix's breed name and Prowess,
// and its second kibbix's when that hand holds one, ending in "." and two
// returns. Breed names are as the player in play knows them.
std::string SideLine(Game& game, const std::string& name,
                     const OneBased<KibbixRecord, kHandCount>& kibbix);

// "Play this match for <ante> Coins?" (bold, with separators, when
// `bold_ante`) or "Play this match for no ante?", and four returns.
std::string AnteQuestion(std::int32_t ante, bool bold_ante);

struct MatchDetailsOptions {
  bool redraw_town = false;  // draw the town view under the panel first
};

// Lays the text out to count its lines, plays the speak sound, draws the
// title and text panels above the bottom edge and asks YES or NO; true for
// YES.
bool AskMatchDetails(Game& game, const std::string& text, const MatchDetailsOptions& options = {});

// A hand is fit for a match when it holds a kibbix out of its chrysalis;
// with a limit, its Prowess must not exceed it.
bool IsFitHand(const KibbixRecord& kibbix);
bool IsFitWithin(const KibbixRecord& kibbix, int limit);

}  // namespace kv
