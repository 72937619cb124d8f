#pragma once

#include <string>

namespace kv {

struct Game;

// The interface sounds of the menus and dialogs.
namespace ui_sound {
inline constexpr const char* kMove = "gmdat\\sfx\\mnu\\move.dat";  // a selection moves
inline constexpr const char* kSelect =
    "gmdat\\sfx\\mnu\\select.dat";                                   // a title menu entry is chosen
inline constexpr const char* kBack = "gmdat\\sfx\\mnu\\back.dat";    // cancel
inline constexpr const char* kSplut = "gmdat\\sfx\\msc\\splut.dat";  // a choice is confirmed
inline constexpr const char* kSpeak = "gmdat\\sfx\\msc\\speak.dat";  // text typing out
inline constexpr const char* kNoWay = "gmdat\\sfx\\msc\\noway.dat";  // the amount picker cancelled
}  // namespace ui_sound

// "gmdat\sfx\mnu\write1.dat" to "write3.dat", the sound of a typed character.
std::string WriteSoundPath(int n);

// Plays an interface sound once, and notes it when the game records the
// widget sounds (tests do).
void PlayWidgetSound(Game& game, const std::string& path);

}  // namespace kv
