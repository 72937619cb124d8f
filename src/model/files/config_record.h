#pragma once

#include <cstdint>

#include "records/truth.h"

namespace kv {

// The settings as Config.dat keeps them after its format version.
struct ConfigRecord {
  std::int16_t Valid = 0;          // -1 when the record holds settings
  Truth AutoUpdateCheck = kFalse;  // ask for the current version at start
  std::int16_t Reserved = 0;       // no meaning; kept as read
  std::int16_t MusicVolume = 0;

  friend bool operator==(const ConfigRecord&, const ConfigRecord&) = default;
};

inline constexpr std::int16_t kConfigValid = -1;
inline constexpr std::int16_t kDefaultMusicVolume = 60;
// The settings a player can hear; far above, each music fade took minutes.
inline constexpr std::int16_t kMinMusicVolume = 0;
inline constexpr std::int16_t kMaxMusicVolume = 100;

// What a first start, or a settings record not marked valid, gets.
constexpr ConfigRecord DefaultConfig() {
  return ConfigRecord{kConfigValid, kTrue, 0, kDefaultMusicVolume};
}

}  // namespace kv
