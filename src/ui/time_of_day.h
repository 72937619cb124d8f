#pragma once

namespace kv {

struct Game;

// Seconds since midnight: the session's own clock when a test set one, the
// platform's otherwise. The banners, notices and blinking prompts read it.
double TimeOfDay(Game& game);

}  // namespace kv
