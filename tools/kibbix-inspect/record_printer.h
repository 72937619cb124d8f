#pragma once

#include <string>

#include "records/kibbix_record.h"
#include "records/viduzir_record.h"

namespace kv::inspect {

// The records field by field, one per line, in their file order, each line
// starting with the indent. Texts are quoted; characters outside printable
// ASCII show as \xNN. Tables show only their entries that are not zero.
std::string PrintKibbixRecord(const KibbixRecord& kibbix, const std::string& indent);
std::string PrintViduzirRecord(const ViduzirRecord& breeder, const std::string& indent);

// A text as the printer quotes it.
std::string Quoted(const std::string& text);

}  // namespace kv::inspect
