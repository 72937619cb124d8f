/*
 * Runs the game's file readers on arbitrary bytes and reports the first property that breaks as a
 * text, or "" when all hold. For the saved files the main property is a round trip: decode,
 * encode, then decode and encode again, with both encodings equal. The text readers are checked on
 * the shape of what they return. The public checks run inside Guarded, so an exception derived
 * from std::exception becomes a report too.
 */
#include "reader_checks.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

#include "model/encounter_texts/death_texts.h"
#include "model/encounter_texts/special_encounter_file.h"
#include "model/files/careers_file.h"
#include "model/files/kennel_file.h"
#include "model/files/settings_file.h"
#include "model/rules/task_list.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv::testing {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Decodes and encodes again by the reader's name. Any other name gives the bytes back as they
// came, so a comparison built on it holds trivially; a new saved format needs its own line here.
Bytes RewriteSaved(std::string_view reader, std::span<const std::uint8_t> bytes) {
  if (reader == "settings") return EncodeSettingsFile(DecodeSettingsFile(bytes));
  if (reader == "careers") return EncodeCareersFile(DecodeCareersFile(bytes));
  if (reader == "kennel") return EncodeKennelFile(DecodeKennelFile(bytes));
  return Bytes(bytes.begin(), bytes.end());
}

// Whatever the reader made of the input, the game writes a file that it
// reads back to the same bytes.
std::string CheckRewriteIsStable(std::string_view reader, std::span<const std::uint8_t> bytes) {
  // The first rewrite may differ from the input, since arbitrary bytes need not be a file the game
  // would write. Only the second has to match the first.
  const Bytes written = RewriteSaved(reader, bytes);
  if (RewriteSaved(reader, written) != written) {
    return std::string(reader) + ": a file written from what was read does not read back the same";
  }
  return "";
}

// Lets a check return its report plainly while a thrown exception comes out as "threw: ...", the
// same kind of answer as a broken property.
template <typename Check>
std::string Guarded(Check check) {
  try {
    return check();
  } catch (const std::exception& error) {
    return std::string("threw: ") + error.what();
  }
}

}  // namespace

std::string CheckSettingsReader(std::span<const std::uint8_t> bytes) {
  // The return type is spelled out because the body returns both string literals and std::string,
  // which a lambda cannot deduce to one type.
  return Guarded([&]() -> std::string {
    const Bytes written = EncodeSettingsFile(DecodeSettingsFile(bytes));
    // Comes before the comparison below, which reads up to kSettingsFileSize bytes from written.
    // The size is the same for any input: 4 bytes in still give a full file, of which only the
    // first 4 are compared, and of 25 bytes in only the first 10 are.
    if (written.size() != kSettingsFileSize) return "settings: not 10 bytes written";
    // The bytes the reader looked at come back; the ones after are not read.
    const std::size_t seen = std::min(bytes.size(), kSettingsFileSize);
    if (!std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(seen),
                    written.begin())) {
      return "settings: the bytes read do not come back";
    }
    return CheckRewriteIsStable("settings", bytes);
  });
}

std::string CheckCareersReader(std::span<const std::uint8_t> bytes) {
  return Guarded([&] { return CheckRewriteIsStable("careers", bytes); });
}

std::string CheckKennelReader(std::span<const std::uint8_t> bytes) {
  return Guarded([&]() -> std::string {
    if (std::string broken = CheckRewriteIsStable("kennel", bytes); !broken.empty()) {
      return broken;
    }
    // What the kennel operations do with these entries: a deposit goes after
    // the entries and in front of the bytes no reader looks at, which stay.
    KennelContents kennel = DecodeKennelFile(bytes);
    // Owner 0 is in the range on purpose: nothing may be found for it, whatever the count says.
    // The entry number n counts from 1 and runs one past each end, so with 3 entries 1 to 3 must
    // be found, and 0 and 4 must not.
    for (int owner = -1; owner <= 5; ++owner) {
      const int count = CountKennelEntries(kennel, owner);
      for (int n = 0; n <= count + 1; ++n) {
        const auto index = FindKennelEntry(kennel, owner, n);
        if (index.has_value() != (owner != 0 && n >= 1 && n <= count)) {
          return "kennel: entry " + std::to_string(n) + " of owner " + std::to_string(owner) +
                 " found wrongly";
        }
        // at() throws on an index outside the entries, which Guarded turns into a report.
        if (index && kennel.entries.at(*index).owner != owner) return "kennel: wrong owner found";
      }
    }
    KennelEntry deposit;
    deposit.owner = 3;
    deposit.kibbix.Name = "DEPOSIT";
    deposit.kibbix.Breed = 1;
    KennelContents after = kennel;
    after.entries.push_back(deposit);
    const KennelContents reread = DecodeKennelFile(EncodeKennelFile(after));
    // The kennel without the deposit goes through the same encoding and decoding, so anything that
    // step alone changes is on both sides and only the deposit's effect is compared.
    KennelContents expected = DecodeKennelFile(EncodeKennelFile(kennel));
    expected.entries.push_back(deposit);
    if (reread != expected) return "kennel: a deposit changed other entries or the unread bytes";
    return "";
  });
}

std::string CheckTaskListReader(std::span<const std::uint8_t> bytes) {
  return Guarded([&]() -> std::string {
    // A view on the input itself, without a copy; the length is passed along, so zero bytes do not
    // end the text.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::string list = TaskListFromLines(SplitTextLines(text));
    // Tested for empty first, since front() and back() are undefined on an empty string. Input
    // without any lines must still give at least a bar.
    if (list.empty() || list.front() != '|' || list.back() != '|') {
      return "task list: not closed by bars";
    }
    return "";
  });
}

std::string CheckSpecialEncounterReader(std::span<const std::uint8_t> bytes) {
  return Guarded([&]() -> std::string {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::vector<SpecialEncounter> entries = ReadSpecialEncounters(text);
    // A line gives at most one entry, and blank lines give none, so the entries can be fewer than
    // the lines but not more.
    if (entries.size() > SplitTextLines(text).size()) return "special encounters: more than lines";
    for (const SpecialEncounter& e : entries) {
      if (e.condition != 0 && e.condition != '+' && e.condition != '-')
        return "special encounters: a condition of another character";
      if (e.description != TrimBlanks(e.description))
        return "special encounters: a description with blanks at its ends";
      // The "!" stays in condition_name, so an unspottable entry has at least that one character
      // there.
      if (e.unspottable && e.condition_name.empty()) return "special encounters: '!' without a key";
      // The answer is dropped: the call is made to see that it copes with any entry the reader
      // returns.
      SpecialEncounterAvailable(e, "|[-X]|[+Y]|");
    }
    return "";
  });
}

std::string CheckDeathTextReader(std::span<const std::uint8_t> bytes) {
  return Guarded([&]() -> std::string {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The name of the first bracketed key, and one that is nowhere.
    const std::size_t open = text.find('[');
    // Without an opening bracket, close is npos as well, and the search by name is skipped.
    const std::size_t close = open == std::string_view::npos ? open : text.find(']', open);
    if (close != std::string_view::npos) {
      // In "x[AB]c" open is 1 and close is 4, so the name is the 2 characters "AB". "[]" gives an
      // empty name, which must be found too.
      const std::string name(text.substr(open + 1, close - open - 1));
      // The search goes line by line, so a name that runs over a line break is not expected to be
      // found.
      if (name.find('\n') == std::string::npos && name.find('\r') == std::string::npos) {
        const std::optional<std::string> found = FindDeathText(text, name);
        if (!found) return "death texts: the first key is not found";
        if (*found != TrimBlanks(*found)) return "death texts: a text with blanks at its ends";
      }
    }
    // The result is not checked, as arbitrary input could hold even this name; the call only has
    // to return.
    FindDeathText(text, "NO SUCH BREED \x01");
    return "";
  });
}

// Stricter than the stability check: the first rewrite must already equal the input. The
// comparison is given both ends of both ranges, so a difference in length fails as well.
std::string CheckGameWrittenFile(std::string_view reader, std::span<const std::uint8_t> bytes) {
  return Guarded([&]() -> std::string {
    const Bytes written = RewriteSaved(reader, bytes);
    if (!std::equal(bytes.begin(), bytes.end(), written.begin(), written.end())) {
      return std::string(reader) + ": the file written from what was read differs";
    }
    return "";
  });
}

}  // namespace kv::testing
