/*
 * Turns kennel entries into bytes and back and searches a loaded list, without touching a file.
 * Decoding and encoding share one test of what can be lodged, so an entry that decoding would stop
 * at is not written, and the unread tail follows the entries unchanged.
 */
#include "model/files/kennel_file.h"

#include "model/files/record_encoding.h"
#include "model/model_state.h"
#include "model/rules/career_mending.h"
#include "util/byte_stream.h"

namespace kv {

bool IsKennelOwner(int owner) {
  return owner >= 1 && owner <= kCareerSlotCount;
}

namespace {

bool CanBeLodged(const KennelEntry& entry) {
  return IsKennelOwner(entry.owner) && entry.kibbix.Breed > 0;
}

// The record as read while the entry is as it was mended, else as played.
const KibbixRecord& WrittenKibbix(const KennelEntry& entry) {
  if (!entry.as_read) return entry.kibbix;
  // No flag marks a change in play: the mend is run again on a copy, and a difference from kibbix
  // shows it. This relies on the mend giving the same result each time.
  KibbixRecord mended = *entry.as_read;
  MendKennelledKibbix(mended);
  return mended == entry.kibbix ? *entry.as_read : entry.kibbix;
}

}  // namespace

KennelContents DecodeKennelFile(std::span<const std::uint8_t> bytes) {
  RecordReader in(bytes);
  KennelContents kennel;
  while (!in.AtEnd()) {
    // Taken before the owner is read, so that a refused entry is kept from its first byte.
    const std::span<const std::uint8_t> entry_bytes = in.Rest();
    KennelEntry entry;
    entry.owner = in.ReadInt16();
    entry.kibbix = ReadKibbixRecord(in);
    if (!CanBeLodged(entry)) {
      kennel.unread.assign(entry_bytes.begin(), entry_bytes.end());
      break;
    }
    kennel.entries.push_back(std::move(entry));
  }
  return kennel;
}

std::vector<std::uint8_t> EncodeKennelFile(const KennelContents& kennel) {
  ByteWriter out;
  for (const KennelEntry& entry : kennel.entries) {
    // Written, such an entry would end the kennel for every later reader and
    // hide the entries after it.
    if (!CanBeLodged(entry)) continue;
    out.WriteInt16(entry.owner);
    WriteKibbixRecord(out, WrittenKibbix(entry));
  }
  out.WriteBytes(kennel.unread);
  return out.Take();
}

int CountKennelEntries(const KennelContents& kennel, int owner) {
  int count = 0;
  for (const KennelEntry& entry : kennel.entries) {
    if (owner == 0 || entry.owner == owner) ++count;
  }
  return count;
}

std::optional<std::size_t> FindKennelEntry(const KennelContents& kennel, int owner, int n) {
  if (n < 1) return std::nullopt;
  int seen = 0;
  for (std::size_t i = 0; i < kennel.entries.size(); ++i) {
    // seen rises only on the owner's entries: with owners 1, 2, 1, a search for owner 1 and n 2
    // passes over index 1 and returns index 2.
    if (kennel.entries[i].owner == owner && ++seen == n) return i;
  }
  return std::nullopt;
}

}  // namespace kv
