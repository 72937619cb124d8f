// kibbix-inspect config <file>: a settings file, field by field, and the
// settings the game runs with after reading it.

#include <cstdio>
#include <string>

#include "inspect_commands.h"
#include "model/files/settings_file.h"
#include "record_printer.h"
#include "util/atomic_file.h"

namespace kv::inspect {

namespace {

// Used for the record as read and again for the defaults, so both print alike. Flags keep their
// raw number, since any AutoUpdateCheck other than 0 counts as true: -1 and 1 both show "(true)".
std::string ConfigLines(const ConfigRecord& config) {
  return "  Valid: " + std::to_string(config.Valid) +
         "\n  AutoUpdateCheck: " + std::to_string(config.AutoUpdateCheck) +
         (config.AutoUpdateCheck != 0 ? " (true)" : " (false)") +
         "\n  Reserved: " + std::to_string(config.Reserved) +
         "\n  MusicVolume: " + std::to_string(config.MusicVolume) + "\n";
}

}  // namespace

int InspectConfig(std::span<char* const> args) {
  if (args.size() != 1) return Usage("config takes one file");
  const std::vector<std::uint8_t> bytes = ReadWholeFile(args[0]);
  const SettingsFile file = DecodeSettingsFile(bytes);
  std::string text = std::string(args[0]) + ": " + std::to_string(bytes.size()) + " bytes";
  if (bytes.size() < kSettingsFileSize) {
    text += " (ends early: the missing fields read as 0)";
  } else if (bytes.size() > kSettingsFileSize) {
    text += " (the bytes after the tenth are not read)";
  }
  // Missing fields read as 0, so an empty file also shows version 0 and gets the "no settings
  // saved yet" remark.
  text += "\nformat version: " + std::to_string(file.version) +
          (file.version == 0 ? " (no settings saved yet)" : "") + "\nsettings read:\n" +
          ConfigLines(file.config);
  // Comparing whole records leaves the validity rule to EffectiveConfig: an unchanged record means
  // the settings read are the ones in force, and a changed one is listed below them.
  const ConfigRecord used = EffectiveConfig(file.config);
  if (used == file.config) {
    text += "the game runs with these settings\n";
  } else {
    text +=
        "not marked valid (Valid is not -1): the game runs with the defaults\n" + ConfigLines(used);
  }
  // The report is printed in one go at the end, so an exception while reading or decoding leaves
  // no partial report on stdout.
  std::fputs(text.c_str(), stdout);
  return 0;
}

}  // namespace kv::inspect
