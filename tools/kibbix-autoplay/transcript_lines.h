#pragma once

#include <string>

namespace kv::transcript_line {

// How the transcript's lines the policy reads begin.
inline constexpr const char* kSign = "SIGN ";
inline constexpr const char* kPanel = "PANEL ";
inline constexpr const char* kMessage = "MESSAGE ";
inline constexpr const char* kSpeech = "SPEECH ";
inline constexpr const char* kSound = "SOUND ";
inline constexpr const char* kMusic = "MUSIC ";
inline constexpr const char* kSeam = "SEAM ";
// A script line run by a talk, a cell or the story, and a sign it shows.
inline constexpr const char* kScriptRun = "SEAM run_script_command ";
inline constexpr const char* kScriptSign = "SEAM run_script_command SIGN ";
// The line the town's banner runs once it has slid away.
inline constexpr const char* kBannerScript = "SEAM run_script_command SCRIPT Controls ";
// The match's notes of the player's side.
inline constexpr const char* kCommandRefused = "COMMAND REFUSED ";
inline constexpr const char* kTargetRefused = "TARGET REFUSED ";
inline constexpr const char* kPlayerChoice = "PLAYER CHOICE ";

inline bool Is(const std::string& line, const char* kind) {
  return line.rfind(kind, 0) == 0;
}

// Sounds and music go on under a speech that waits for its key.
inline bool IsSound(const std::string& line) {
  return Is(line, kSound) || Is(line, kMusic);
}

}  // namespace kv::transcript_line
