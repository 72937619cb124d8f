#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/files/config_record.h"

namespace kv {

// Config.dat: the i16 format version, then the four i16 fields of the
// ConfigRecord; 10 bytes. Version 0 means the file was missing or empty.
inline constexpr std::int16_t kSettingsFormatVersion = 1;
inline constexpr std::size_t kSettingsFileSize = 10;

struct SettingsFile {
  std::int16_t version = 0;
  ConfigRecord config;

  friend bool operator==(const SettingsFile&, const SettingsFile&) = default;
};

// Any bytes give a settings file (missing bytes read as 0); bytes past the
// tenth are not read.
SettingsFile DecodeSettingsFile(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> EncodeSettingsFile(const SettingsFile& file);

// The settings the game runs with: the record as read, its music volume held
// to what a player can hear, or the defaults when it is not marked valid.
ConfigRecord EffectiveConfig(const ConfigRecord& read);

}  // namespace kv
