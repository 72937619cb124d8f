#pragma once

#include <optional>
#include <string_view>

namespace kv {

enum class Heading { Down, Up, Left, Right };

// The sprite frame written for a heading, on the world map or in a town.
int FacingFrame(Heading heading, bool on_world);
// The heading a sprite frame shows; none for a frame below 1.
std::optional<Heading> HeadingOfFrame(int frame, bool on_world);
// "UP", "DOWN", "LEFT", "RIGHT" exactly; none for anything else.
std::optional<Heading> HeadingNamed(std::string_view name);
Heading Opposite(Heading heading);
// The heading of a town's START cell text ("START LEFT"): the trimmed rest,
// upper-cased; anything but UP, LEFT or RIGHT faces down (frame 1).
int StartCellFrame(std::string_view text);

}  // namespace kv
