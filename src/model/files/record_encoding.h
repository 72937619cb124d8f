#pragma once

#include <cstddef>

#include "model/files/record_reader.h"
#include "records/kibbix_record.h"
#include "records/viduzir_record.h"
#include "util/byte_stream.h"

namespace kv {

// The one encoding of the records in every saved file: fields in their
// order, numbers little-endian in their width, truth values as their 16-bit
// value, a text as a 16-bit length and its characters, nested records and
// tables inline. The readers follow RecordReader's rules, so any bytes give
// a record; what a reader gives, the writer writes back byte for byte.

// Sizes with every text empty.
inline constexpr std::size_t kBlankMoveSlotSize = 12;
inline constexpr std::size_t kBodyPartSize = 4;
inline constexpr std::size_t kBlankKibbixRecordSize = 418;
inline constexpr std::size_t kBlankViduzirRecordSize = 944;

// A text longer than a 16-bit length can tell throws GameError(Overflow)
// naming the field, before anything is written out.
void WriteKibbixRecord(ByteWriter& out, const KibbixRecord& kibbix);
void WriteViduzirRecord(ByteWriter& out, const ViduzirRecord& breeder);

KibbixRecord ReadKibbixRecord(RecordReader& in);
ViduzirRecord ReadViduzirRecord(RecordReader& in);

}  // namespace kv
