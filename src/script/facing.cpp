/*
 * Translates between headings, their spelled names and sprite frame numbers. The world map and
 * towns number their frames differently, so the conversions both ways depend on on_world. Writing
 * picks one frame per heading while reading accepts whole ranges, and each written frame lies
 * inside its own heading's range, so a heading survives the round trip.
 */
#include "script/facing.h"

#include <array>

#include "util/text_edit.h"

namespace kv {

namespace {

struct FrameRow {
  Heading heading;
  int world_frame;
  int town_frame;
};

constexpr std::array<FrameRow, 4> kWrittenFrames = {{
    {Heading::Down, 1, 10},
    {Heading::Up, 6, 2},
    {Heading::Left, 16, 18},
    {Heading::Right, 11, 26},
}};

}  // namespace

int FacingFrame(Heading heading, bool on_world) {
  for (const FrameRow& row : kWrittenFrames)
    if (row.heading == heading) return on_world ? row.world_frame : row.town_frame;
  return 1;
}

std::optional<Heading> HeadingOfFrame(int frame, bool on_world) {
  if (frame < 1) return std::nullopt;
  if (on_world) {
    if (frame <= 5) return Heading::Down;
    if (frame <= 10) return Heading::Up;
    if (frame <= 15) return Heading::Right;
    return Heading::Left;
  }
  // Town frame 1 faces down although it lies apart from the other down frames, 10 to 17;
  // StartCellFrame returns it.
  if (frame == 1) return Heading::Down;
  if (frame <= 9) return Heading::Up;
  if (frame <= 17) return Heading::Down;
  if (frame <= 25) return Heading::Left;
  return Heading::Right;
}

std::optional<Heading> HeadingNamed(std::string_view name) {
  if (name == "DOWN") return Heading::Down;
  if (name == "UP") return Heading::Up;
  if (name == "LEFT") return Heading::Left;
  if (name == "RIGHT") return Heading::Right;
  return std::nullopt;
}

Heading Opposite(Heading heading) {
  switch (heading) {
    case Heading::Down:
      return Heading::Up;
    case Heading::Up:
      return Heading::Down;
    case Heading::Left:
      return Heading::Right;
    case Heading::Right:
      return Heading::Left;
  }
  return Heading::Down;
}

int StartCellFrame(std::string_view text) {
  // Drops the five letters of START; the min keeps substr from throwing on shorter text. "START
  // LEFT" leaves " LEFT", trimmed to "LEFT", so 18.
  const std::string rest =
      UpperCase(TrimBlanks(text.substr(std::min<std::size_t>(5, text.size()))));
  if (rest == "UP") return 2;
  if (rest == "LEFT") return 18;
  if (rest == "RIGHT") return 26;
  return 1;
}

}  // namespace kv
