#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "records/kibbix_record.h"

namespace kv {

// Kennel.dat: entries of an i16 owner (career slot 1..4) and a kibbix
// record, in the order they were lodged, owners interleaved; no header, no
// count, no terminator.
//
// The one rule for where the entries end, kept by counting, reading, taking
// out, resting and lodging alike: at the end of the bytes, or at the first
// entry that no deposit can have made (an owner outside 1..4, or a kibbix
// whose Breed is 0 or below). The bytes from such an entry on are kept as
// they are, after the entries, so a damaged entry hides what follows it but
// a later save neither overwrites nor drops it.
struct KennelEntry {
  KennelEntry() = default;
  KennelEntry(std::int16_t owner, KibbixRecord kibbix) : owner(owner), kibbix(std::move(kibbix)) {}

  std::int16_t owner = 0;
  KibbixRecord kibbix;
  // An entry LoadKennel mended as it read it: the record as the file held
  // it. Written back as long as the entry stays as mended, so that the
  // owner's player is told of the mend (and the other careers' entries
  // keep their bytes) until MarkMendedValuesTold lets it go; an entry
  // changed in play since is written as played.
  std::optional<KibbixRecord> as_read;

  friend bool operator==(const KennelEntry&, const KennelEntry&) = default;
};

struct KennelContents {
  std::vector<KennelEntry> entries;
  std::vector<std::uint8_t> unread;  // the bytes after the end of the entries

  friend bool operator==(const KennelContents&, const KennelContents&) = default;
};

bool IsKennelOwner(int owner);

// Any bytes give the entries the game reads from them.
KennelContents DecodeKennelFile(std::span<const std::uint8_t> bytes);
// Entries that no deposit can make (see above) are left out; an entry as
// LoadKennel mended it keeps the bytes it was read from. A text too long to
// save throws GameError(Overflow).
std::vector<std::uint8_t> EncodeKennelFile(const KennelContents& kennel);

// The number of entries of the owner, or of all entries for owner 0.
int CountKennelEntries(const KennelContents& kennel, int owner);
// The index into entries of the owner's n-th entry (n from 1); none when the
// owner has fewer than n entries or n is below 1.
std::optional<std::size_t> FindKennelEntry(const KennelContents& kennel, int owner, int n);

}  // namespace kv
