// kibbix-inspect kennel <file>: the entries of a kennel file as the game
// reads them, each with its owner and its number among the owner's entries,
// and what lies after the entries.

#include <array>
#include <cstdio>
#include <string>

#include "inspect_commands.h"
#include "model/files/kennel_file.h"
#include "model/files/record_encoding.h"
#include "record_printer.h"
#include "util/atomic_file.h"

namespace kv::inspect {

// Decodes the file once and builds the whole listing in one string. The raw bytes are kept beside
// the decoded entries because both the size line and the offset of the unread tail are worked out
// from their length.
int InspectKennel(std::span<char* const> args) {
  if (args.size() != 1) return Usage("kennel takes one file");
  const std::vector<std::uint8_t> bytes = ReadWholeFile(args[0]);
  const KennelContents kennel = DecodeKennelFile(bytes);

  std::string text = std::string(args[0]) + ": " + std::to_string(bytes.size()) + " bytes, " +
                     std::to_string(kennel.entries.size()) + " entries";
  for (int owner = 1; owner <= 4; ++owner) {
    text += (owner == 1 ? " (" : ", ") + std::string("owner ") + std::to_string(owner) + ": " +
            std::to_string(CountKennelEntries(kennel, owner));
  }
  text += ")\n";
  // Indexed directly by owner, so owners 1 to 4 use elements 1 to 4. Counting in file order,
  // entries of owners 2, 1, 2 get the numbers 1, 1, 2.
  std::array<int, 5> numbers{};
  for (std::size_t i = 0; i < kennel.entries.size(); ++i) {
    const KennelEntry& entry = kennel.entries[i];
    text += "entry " + std::to_string(i + 1) + ": owner " + std::to_string(entry.owner) +
            ", number " + std::to_string(++numbers[static_cast<std::size_t>(entry.owner)]) +
            " of its owner\n" + PrintKibbixRecord(entry.kibbix, "  ");
  }
  if (!kennel.unread.empty()) {
    RecordReader in(kennel.unread);
    // The owner's 16-bit number comes before the kibbix record, so the two reads must stay in this
    // order. With 1000 bytes read and 100 unread, the reported offset is 900, counted from 0.
    const std::int16_t owner = in.ReadInt16();
    const KibbixRecord kibbix = ReadKibbixRecord(in);
    text += "the entries end at byte " + std::to_string(bytes.size() - kennel.unread.size()) +
            ": an entry of owner " + std::to_string(owner) + " whose kibbix has Breed " +
            std::to_string(kibbix.Breed) + " cannot have been lodged; the " +
            std::to_string(kennel.unread.size()) +
            " bytes from there on are kept as they are but not read\n";
  }
  std::fputs(text.c_str(), stdout);
  return 0;
}

}  // namespace kv::inspect
