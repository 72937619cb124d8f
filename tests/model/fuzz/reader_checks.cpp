#include "reader_checks.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "model/files/careers_file.h"
#include "model/files/kennel_file.h"
#include "model/files/settings_file.h"
#include "model/rules/task_list.h"
#include "util/text_file.h"

namespace kv::testing {

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Rewrite(std::string_view reader, std::span<const std::uint8_t> bytes) {
  if (reader == "settings") return EncodeSettingsFile(DecodeSettingsFile(bytes));
  if (reader == "careers") return EncodeCareersFile(DecodeCareersFile(bytes));
  if (reader == "kennel") return EncodeKennelFile(DecodeKennelFile(bytes));
  return Bytes(bytes.begin(), bytes.end());
}

// Whatever the reader made of the input, the game writes a file that it
// reads back to the same bytes.
std::string CheckRewriteIsStable(std::string_view reader, std::span<const std::uint8_t> bytes) {
  const Bytes written = Rewrite(reader, bytes);
  if (Rewrite(reader, written) != written) {
    return std::string(reader) + ": a file written from what was read does not read back the same";
  }
  return "";
}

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
  return Guarded([&]() -> std::string {
    const Bytes written = EncodeSettingsFile(DecodeSettingsFile(bytes));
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
    for (int owner = -1; owner <= 5; ++owner) {
      const int count = CountKennelEntries(kennel, owner);
      for (int n = 0; n <= count + 1; ++n) {
        const auto index = FindKennelEntry(kennel, owner, n);
        if (index.has_value() != (owner != 0 && n >= 1 && n <= count)) {
          return "kennel: entry " + std::to_string(n) + " of owner " + std::to_string(owner) +
                 " found wrongly";
        }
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
    KennelContents expected = DecodeKennelFile(EncodeKennelFile(kennel));
    expected.entries.push_back(deposit);
    if (reread != expected) return "kennel: a deposit changed other entries or the unread bytes";
    return "";
  });
}

std::string CheckTaskListReader(std::span<const std::uint8_t> bytes) {
  return Guarded([&]() -> std::string {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::string list = TaskListFromLines(SplitTextLines(text));
    if (list.empty() || list.front() != '|' || list.back() != '|') {
      return "task list: not closed by bars";
    }
    return "";
  });
}

std::string CheckGameWrittenFile(std::string_view reader, std::span<const std::uint8_t> bytes) {
  return Guarded([&]() -> std::string {
    const Bytes written = Rewrite(reader, bytes);
    if (!std::equal(bytes.begin(), bytes.end(), written.begin(), written.end())) {
      return std::string(reader) + ": the file written from what was read differs";
    }
    return "";
  });
}

}  // namespace kv::testing
