// kibbix-inspect career <file>: the four career slots of a careers file,
// each record field by field with its kibbix and move slots; a free slot is
// shown as such.

#include <cstdio>
#include <string>

#include "inspect_commands.h"
#include "model/files/careers_file.h"
#include "model/files/record_encoding.h"
#include "record_printer.h"
#include "util/atomic_file.h"

namespace kv::inspect {

// Returns 2 through Usage unless there is exactly one argument; a short, long or free-slot file is
// only described in the text and still returns 0.
int InspectCareer(std::span<char* const> args) {
  if (args.size() != 1) return Usage("career takes one file");
  const std::vector<std::uint8_t> bytes = ReadWholeFile(args[0]);
  const CareerRecords careers = DecodeCareersFile(bytes);
  // Encoding the decoded records again gives the length that four complete records take. If that
  // is 1000, a file of 990 bytes ends inside them, and one of 1010 has 10 bytes left over.
  const std::size_t used = EncodeCareersFile(careers).size();

  std::string text = std::string(args[0]) + ": " + std::to_string(bytes.size()) + " bytes";
  if (bytes.size() < used) {
    text += " (ends inside the four records: what is missing reads as 0 or empty)";
  } else if (bytes.size() > used) {
    text +=
        " (" + std::to_string(bytes.size() - used) + " bytes after the fourth record, not read)";
  }
  text += "\n";
  for (int slot = 1; slot <= kCareerSlotCount; ++slot) {
    const ViduzirRecord& breeder = careers[slot];
    text += "slot " + std::to_string(slot) + ": ";
    if (!IsFreeCareer(breeder)) {
      text += Quoted(breeder.Name) + "\n" + PrintViduzirRecord(breeder, "  ");
      continue;
    }
    text += breeder.Name.empty() ? "free (no name: the game treats it as \"(EMPTY)\")"
                                 : "free (\"(EMPTY)\")";
    // A free slot can still carry other fields, so it is compared whole with both blank forms, the
    // one FreeCareer gives and a default record. Only a record that differs from both is printed
    // in full.
    if (breeder != FreeCareer() && breeder != ViduzirRecord{}) {
      text += "; its record holds more, which the game does not use:\n" +
              PrintViduzirRecord(breeder, "  ");
    } else {
      text += "\n";
    }
  }
  std::fputs(text.c_str(), stdout);
  return 0;
}

}  // namespace kv::inspect
