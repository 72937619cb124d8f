#pragma once

#include "ui/text_render.h"

namespace kv {

// What the match screens share: the page the match picture is kept on, the
// dark ink of the panels' texts and the boom of a fall or an arrival.
inline constexpr int kMatchPicturePage = 3;
inline constexpr TextStyle kPanelInk{.glyph_op = rop::kSrcAnd};
inline constexpr const char* kBoomSound = "gmdat\\sfx\\msc\\boom.dat";

}  // namespace kv
