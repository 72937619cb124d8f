#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kv::testing {

// The properties the map and character readers keep on any input: they
// never read outside the bytes (the sanitizers watch that) and never give
// half a file: either they read the whole format, and writing what they
// read gives back the bytes they read, byte for byte, or they refuse with
// GameError(ReadPastEnd) naming the file. Each check answers "" when the
// property holds, else what broke.
using MapReaderCheck = std::string (*)(std::span<const std::uint8_t> bytes);

std::string CheckTownMapReader(std::span<const std::uint8_t> bytes);
std::string CheckWorldMapReader(std::span<const std::uint8_t> bytes);
std::string CheckNpcReader(std::span<const std::uint8_t> bytes);

// How many bytes of these the reader reads as a whole file; none when it
// refuses them.
std::optional<std::size_t> MapReaderReadLength(std::string_view reader,
                                               std::span<const std::uint8_t> bytes);

struct NamedMapReaderCheck {
  std::string_view name;  // also the corpus folder of the reader's seed files
  MapReaderCheck check;
};
inline constexpr NamedMapReaderCheck kMapReaderChecks[] = {
    {"town_map", CheckTownMapReader},
    {"world_map", CheckWorldMapReader},
    {"npc", CheckNpcReader},
};

}  // namespace kv::testing
