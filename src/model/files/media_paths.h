#pragma once

#include <string>

namespace kv::media {

// The game's sounds, pictures and tunes that more than one place plays or
// shows, each path written once. A path only one file uses stays there.

inline constexpr const char* kNoWaySound = "gmdat\\sfx\\msc\\noway.dat";
inline constexpr const char* kSpeakSound = "gmdat\\sfx\\msc\\speak.dat";
inline constexpr const char* kFanfareSound = "gmdat\\sfx\\msc\\fanfare.dat";
inline constexpr const char* kCoinsSound = "gmdat\\sfx\\msc\\coins.dat";
inline constexpr const char* kTillSound = "gmdat\\sfx\\msc\\till.dat";
inline constexpr const char* kSplutSound = "gmdat\\sfx\\msc\\splut.dat";
inline constexpr const char* kHowlSound = "gmdat\\sfx\\msc\\howl.dat";
inline constexpr const char* kMenuMoveSound = "gmdat\\sfx\\mnu\\move.dat";
inline constexpr const char* kMenuSelectSound = "gmdat\\sfx\\mnu\\select.dat";
inline constexpr const char* kMenuBackSound = "gmdat\\sfx\\mnu\\back.dat";
inline constexpr const char* kAttackSound = "gmdat\\sfx\\mov\\attack.dat";
inline constexpr const char* kHitSound = "gmdat\\sfx\\mov\\hit1.dat";
inline constexpr const char* kFireSound = "gmdat\\sfx\\mov\\fire.dat";

inline constexpr const char* kTitlePicture = "gmdat\\pxl\\scr\\Title.dat";
inline constexpr const char* kTownTileSheet = "gmdat\\pxl\\tls\\Default\\Local_A.dat";

// The tune of theme n, "gmdat\thm\<n>.dat".
inline std::string ThemePath(int n) {
  return "gmdat\\thm\\" + std::to_string(n) + ".dat";
}

}  // namespace kv::media
