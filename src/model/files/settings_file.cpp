/*
 * Converts the settings between their bytes and a SettingsFile, and derives from the stored record
 * the settings to run with.
 */
#include "model/files/settings_file.h"

#include <algorithm>

#include "model/files/record_reader.h"
#include "util/byte_stream.h"

namespace kv {

SettingsFile DecodeSettingsFile(std::span<const std::uint8_t> bytes) {
  RecordReader in(bytes);
  SettingsFile file;
  // The reads must keep the order of the writes in EncodeSettingsFile, two bytes each.
  file.version = in.ReadInt16();
  file.config.Valid = in.ReadInt16();
  file.config.AutoUpdateCheck = in.ReadInt16();
  file.config.Reserved = in.ReadInt16();
  file.config.MusicVolume = in.ReadInt16();
  return file;
}

std::vector<std::uint8_t> EncodeSettingsFile(const SettingsFile& file) {
  ByteWriter out;
  out.WriteInt16(file.version);
  out.WriteInt16(file.config.Valid);
  out.WriteInt16(file.config.AutoUpdateCheck);
  out.WriteInt16(file.config.Reserved);
  out.WriteInt16(file.config.MusicVolume);
  return out.Take();
}

ConfigRecord EffectiveConfig(const ConfigRecord& read) {
  if (read.Valid != kConfigValid) return DefaultConfig();
  // Only the volume is clamped, and on a copy, so the record as read can still be written back
  // unchanged.
  ConfigRecord config = read;
  config.MusicVolume = std::clamp(config.MusicVolume, kMinMusicVolume, kMaxMusicVolume);
  return config;
}

}  // namespace kv
