#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/kibbix_record.h"
#include "records/one_based_array.h"
#include "util/data_path.h"

namespace kv {

// A non-player breeder of a town, "gmdat\npc\<id>.dat": its name, its two
// kibbix (breed 0: none) and its town sprite, in the encoding of the saved
// files. The game only reads these files.
struct NpcRecord {
  std::string Name;
  OneBased<KibbixRecord, 2> Kibbix;
  std::int16_t Sprite = 0;

  friend bool operator==(const NpcRecord&, const NpcRecord&) = default;
};

// "gmdat\npc\7.dat" for id 7.
std::string NpcFilePath(int id);

// A file that ends before the sprite number (a text running past the end
// included) throws GameError(ReadPastEnd) naming file_name; bytes after the
// sprite are not read.
NpcRecord DecodeNpcFile(std::span<const std::uint8_t> bytes, std::string_view file_name);
// For tools and tests; a text too long to save throws GameError(Overflow).
std::vector<std::uint8_t> EncodeNpcFile(const NpcRecord& npc);

// The character of that id; a missing file throws GameError(FileNotFound)
// naming it.
NpcRecord ReadNpcFile(const DataFolder& data, int id);

}  // namespace kv
