#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/files/media_paths.h"

namespace kv {

// What a rule of the model has to show the player. The model cannot draw or
// play sounds, so its rules hand back these steps in the order they happen
// and the caller performs them: a sound through PlaySound, a message through
// ShowMessage at row 380, a script command (a "SIGN ..." line) through
// RunScriptCommand with (x, y) as the trigger cell.
struct PlayerNotice {
  enum class Kind { Sound, Message, ScriptCommand };

  Kind kind = Kind::Message;
  std::string text;  // the sound file, the message, or the command line
  int x = 0;         // trigger cell of a script command
  int y = 0;

  friend bool operator==(const PlayerNotice&, const PlayerNotice&) = default;
};

using PlayerNotices = std::vector<PlayerNotice>;

inline constexpr const char* kNowaySound = media::kNoWaySound;
inline constexpr const char* kFanfareSound = media::kFanfareSound;
inline constexpr const char* kSpeakSound = media::kSpeakSound;

inline PlayerNotice SoundNotice(std::string file) {
  return {PlayerNotice::Kind::Sound, std::move(file), 0, 0};
}
inline PlayerNotice MessageNotice(std::string text) {
  return {PlayerNotice::Kind::Message, std::move(text), 0, 0};
}
// The sign "SIGN " + text, run with (x, y) as the trigger cell.
inline PlayerNotice SignNotice(const std::string& text, int x, int y) {
  return {PlayerNotice::Kind::ScriptCommand, "SIGN " + text, x, y};
}
inline PlayerNotice CommandNotice(std::string line, int x, int y) {
  return {PlayerNotice::Kind::ScriptCommand, std::move(line), x, y};
}

}  // namespace kv
