#pragma once

#include <string_view>

#include "platform/rect.h"

namespace kv {

struct Game;

// Where a sign panel stands on the screen: its box, growing downward when
// the text needs more lines.
using PanelPlace = Rect;

// A script's sign, and the questions asked in its place, along the bottom.
inline constexpr PanelPlace kSignAlongTheBottom{2, 358, 635, 119};
// A question above the yes-or-no buttons at the bottom.
inline constexpr PanelPlace kQuestionAboveTheBottom{20, 345, 600, 120};
// A warning in the middle of an empty screen.
inline constexpr PanelPlace kWarningInTheMiddle{20, 180, 600, 120};

struct SignPanelOptions {
  bool bold = false;
};

// The purple, white-framed panel of signs, questions and warnings, its text
// (placeholders expanded) centred line by line; returns the height drawn.
int DrawSignPanel(Game& game, std::string_view text, const PanelPlace& place,
                  const SignPanelOptions& options = {});

// Whether the panel, grown to the text's lines, ends on the screen with
// its frame.
bool SignPanelFitsScreen(Game& game, std::string_view text, const PanelPlace& place);

}  // namespace kv
