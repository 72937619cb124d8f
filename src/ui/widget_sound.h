#pragma once

#include <string>

#include "model/files/media_paths.h"

namespace kv {

struct Game;

// The interface sounds of the menus and dialogs.
namespace ui_sound {
inline constexpr const char* kMove = media::kMenuMoveSound;      // a selection moves
inline constexpr const char* kSelect = media::kMenuSelectSound;  // a title menu entry is chosen
inline constexpr const char* kBack = media::kMenuBackSound;      // cancel
inline constexpr const char* kSplut = media::kSplutSound;        // a choice is confirmed
inline constexpr const char* kSpeak = media::kSpeakSound;        // text typing out
inline constexpr const char* kNoWay = media::kNoWaySound;        // the amount picker cancelled
// A list or a page turns.
inline constexpr const char* kPage = "gmdat\\sfx\\msc\\page.dat";
}  // namespace ui_sound

// "gmdat\sfx\mnu\write1.dat" to "write3.dat", the sound of a typed character.
std::string WriteSoundPath(int n);

// Plays an interface sound once, and notes it when the game records the
// widget sounds (tests do).
void PlayWidgetSound(Game& game, const std::string& path);

// The speak sound, as a list's selection moves.
inline void PlaySpeakSound(Game& game) {
  PlayWidgetSound(game, ui_sound::kSpeak);
}

}  // namespace kv
