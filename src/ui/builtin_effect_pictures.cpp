/*
 * Expands run-length coded pictures into new surfaces: each public function hands its own table to
 * one shared decoder, which keeps nothing between calls.
 */
#include "ui/builtin_effect_pictures.h"

#include <algorithm>

#include "ui/builtin_effect_picture_data.h"

namespace kv {
namespace {

Surface FromRuns(const builtin::PaletteRuns& picture) {
  Surface out(picture.width, picture.height);
  std::vector<std::uint32_t>& pixels = out.Pixels();
  std::size_t at = 0;
  // Runs 3, 0, 2, 1 give three pixels of palette[0], then two of palette[1]. Both limits matter:
  // an odd last entry is ignored, and a run reaching past the last pixel is cut there.
  for (std::size_t i = 0; i + 1 < picture.run_values && at < pixels.size(); i += 2) {
    const std::size_t n = std::min<std::size_t>(picture.runs[i], pixels.size() - at);
    std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(at), n,
                picture.palette[picture.runs[i + 1]]);
    at += n;
  }
  return out;
}

}  // namespace

Surface MakeMoveGfx() {
  return FromRuns(builtin::kMoveGfx);
}

Surface MakeTalentIconPics() {
  return FromRuns(builtin::kTalentIconPics);
}

Surface MakeStateIconPics() {
  return FromRuns(builtin::kStateIconPics);
}

Surface MakeArrowPics() {
  return FromRuns(builtin::kArrowPics);
}

Surface MakeEyePics() {
  return FromRuns(builtin::kEyePics);
}

Surface MakeCardPics() {
  return FromRuns(builtin::kCardPics);
}

}  // namespace kv
