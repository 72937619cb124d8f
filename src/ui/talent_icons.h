#pragma once

#include "breeds/breed_details.h"

namespace kv {

struct Game;
struct KibbixRecord;

// The built-in talent icon sheet: talent k (1..25) has its 10 x 10 icon at
// (11(k - 1), 0) and its mask, the shape black on white, below it at
// (11(k - 1), 11).
inline constexpr int kTalentIconSize = 10;
inline constexpr int kTalentIconPitch = 11;    // on the sheet
inline constexpr int kTalentIconSpacing = 12;  // on screen

enum class TalentRow { kRightward, kLeftward };

// Draws the talents of move slot 1..5 as a row of icons on GFXPage, in the
// order of the slot's talent text: from x rightward, or (kLeftward) ending
// at x with the first icon at x - 12. A finished talent (level 100) shows
// its colours; one in training is a black silhouette filled with red from
// the bottom, one row per 10 levels of its level after injuries. Nothing
// for a slot without talents; a name that is no talent draws nothing.
void DrawTalentIcons(Game& game, const KibbixRecord& kibbix, int slot, int x, int y, TalentRow row);
// The same with the kibbix's breed record (GetKibbixBreedDetails) at hand.
void DrawTalentIcons(Game& game, const KibbixRecord& kibbix, const BreedDetails& breed, int slot,
                     int x, int y, TalentRow row);

}  // namespace kv
