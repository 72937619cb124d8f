#pragma once

#include <cstddef>
#include <cstdint>

// The built-in effect pictures as tools/datagen (kibbix-builtins) writes them
// at build time. builtin_effect_pictures.h turns them into surfaces.
namespace kv::builtin {

// A picture as runs over its rows, top to bottom and left to right, a run
// running on into the next row: run i is runs[2i] pixels of the colour
// palette[runs[2i + 1]].
struct PaletteRuns {
  int width;
  int height;
  const std::uint32_t* palette;
  const std::uint16_t* runs;
  std::size_t run_values;  // entries in runs, two per run
};

extern const PaletteRuns kMoveGfx;
extern const PaletteRuns kTalentIconPics;
extern const PaletteRuns kStateIconPics;
extern const PaletteRuns kArrowPics;
extern const PaletteRuns kEyePics;
extern const PaletteRuns kCardPics;

}  // namespace kv::builtin
