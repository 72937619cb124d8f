#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kv::testing {

// The properties every reader of the saved files keeps on any input: it
// neither fails nor reads outside the bytes (the sanitizers watch that),
// and what the game writes from what it read reads back to the same bytes.
// Each check answers "" when the property holds, else what broke.
using ReaderCheck = std::string (*)(std::span<const std::uint8_t> bytes);

std::string CheckSettingsReader(std::span<const std::uint8_t> bytes);
std::string CheckCareersReader(std::span<const std::uint8_t> bytes);
std::string CheckKennelReader(std::span<const std::uint8_t> bytes);
std::string CheckTaskListReader(std::span<const std::uint8_t> bytes);
std::string CheckSpecialEncounterReader(std::span<const std::uint8_t> bytes);
std::string CheckDeathTextReader(std::span<const std::uint8_t> bytes);

// For a file the game itself wrote: writing what was read gives the file
// back byte for byte. "" when it does.
std::string CheckGameWrittenFile(std::string_view reader, std::span<const std::uint8_t> bytes);

struct NamedReaderCheck {
  std::string_view name;  // also the corpus folder of the reader's seed files
  ReaderCheck check;
};
inline constexpr NamedReaderCheck kReaderChecks[] = {
    {"settings", CheckSettingsReader},
    {"careers", CheckCareersReader},
    {"kennel", CheckKennelReader},
    {"task_list", CheckTaskListReader},
    {"special_encounters", CheckSpecialEncounterReader},
    {"death_texts", CheckDeathTextReader},
};

}  // namespace kv::testing
