/*
 * Holds the properties that the map and character readers must keep on any bytes. Input is decoded
 * and encoded again: either the result equals the start of the input, or the reader refuses with
 * ReadPastEnd and names the file. A check returns an empty string when the property holds and
 * otherwise a text saying what broke.
 */
#include "map_reader_checks.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "model/files/map_files.h"
#include "model/files/npc_file.h"
#include "util/game_error.h"

namespace kv::testing {

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::string_view kFileName = "gmdat\\fuzzed.dat";

Bytes RewriteMap(std::string_view reader, std::span<const std::uint8_t> bytes) {
  if (reader == "town_map") {
    const TownMapFile map = DecodeTownMap(bytes, kFileName);
    return EncodeTownMap(map.cells, map.music, map.title);
  }
  if (reader == "world_map") return EncodeWorldMap(DecodeWorldMap(bytes, kFileName));
  // Any name other than the two above is read as a character file.
  return EncodeNpcFile(DecodeNpcFile(bytes, kFileName));
}

std::string Check(std::string_view reader, std::span<const std::uint8_t> bytes) {
  const std::string name(reader);
  try {
    const Bytes written = RewriteMap(reader, bytes);
    // The size is compared first because std::equal would otherwise read beyond the input. A
    // shorter result is fine, since readers may ignore trailing bytes.
    if (written.size() > bytes.size() ||
        !std::equal(written.begin(), written.end(), bytes.begin())) {
      return name + ": what was read does not write back as the bytes read";
    }
    return "";
  } catch (const GameError& error) {
    if (error.failure() != Failure::ReadPastEnd) {
      return name + ": refused with failure " + std::to_string(error.number()) + ": " +
             error.what();
    }
    if (std::string_view(error.what()).find(kFileName) == std::string_view::npos) {
      return name + ": the refusal does not name the file: " + error.what();
    }
    return "";
  } catch (const std::exception& error) {
    return name + " threw: " + error.what();
  }
}

}  // namespace

std::string CheckTownMapReader(std::span<const std::uint8_t> bytes) {
  return Check("town_map", bytes);
}

std::string CheckWorldMapReader(std::span<const std::uint8_t> bytes) {
  return Check("world_map", bytes);
}

std::string CheckNpcReader(std::span<const std::uint8_t> bytes) {
  return Check("npc", bytes);
}

std::optional<std::size_t> MapReaderReadLength(std::string_view reader,
                                               std::span<const std::uint8_t> bytes) {
  try {
    return RewriteMap(reader, bytes).size();
  } catch (const GameError&) {
    // Only a GameError counts as a refusal; other exceptions pass on to the caller.
    return std::nullopt;
  }
}

}  // namespace kv::testing
