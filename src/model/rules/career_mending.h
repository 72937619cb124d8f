#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "records/viduzir_record.h"

namespace kv {

// The game never writes these values, but a damaged careers file can hold
// them, and each would end the program at its first use. A career is
// mended as it is read, and its player told once what changed.

// The sound ranges of a carried kibbix's stats: wide of anything levelling,
// metamorphosis and the scripts' rewards reach (Prowess stops at 195, where
// Omega is sure), and narrow enough that the engine's 16-bit sums of stat
// power stay inside their range with every stat at its end.
inline constexpr int kMostSoundProwess = 250;
inline constexpr int kMostSoundStat = 5000;  // Strength, Power, Psyche
inline constexpr int kMostSoundAgility = 400;
inline constexpr int kMostSoundEndurance = 10000;
inline constexpr int kMostSoundStamina = 1000;

// Whether the item text files list an item (upper-cased, as the chest shows
// it); empty when they could not be read, and the chest is left as it is.
using ItemListedCheck = std::function<bool(std::string_view)>;

// Brings each damaged value of the breeder's record to the nearest sound one
// and drops chest items the item texts do not list: a carried kibbix's
// Breed outside the catalogue (0 .. the last id), GripTarget outside 0..16
// (no hold: no match runs when a career is read), a stat outside its sound
// range. Returns one line per change, for the player.
std::vector<std::string> MendCareerValues(ViduzirRecord& breeder, const ItemListedCheck& listed);

// The one message that tells the player of a career's mended values; empty
// when there are none.
std::string MendedValuesMessage(const std::vector<std::string>& changes);

}  // namespace kv
