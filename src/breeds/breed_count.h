#pragma once

namespace kv {

// Apart from the breed record, so what only counts breeds (the model's
// rarity table, kept in Game) does not depend on the record's fields.
inline constexpr int kBreedCount = 261;
inline constexpr int kNoBreedId = kBreedCount + 1;  // what a failed name search answers

}  // namespace kv
