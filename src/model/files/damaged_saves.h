#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/data_path.h"

namespace kv {

// The saved files' layouts have no room for a checksum, so a damaged file
// shows only in that its records do not read back as its bytes: shorter or
// longer than its records, or a text running past its record. The game
// reads such a file as best it can, and the first save of the run would
// make the damage permanent; so its bytes are kept aside first.

// A saved file kept aside, both as game paths.
struct KeptAsideFile {
  std::string file;     // e.g. "gmdat\sdf\Career.dat"
  std::string kept_as;  // e.g. "gmdat\sdf\Career.dat.damaged-20261212-154022"

  friend bool operator==(const KeptAsideFile&, const KeptAsideFile&) = default;
};

// Whether the bytes read back whole as the file at that game path (the
// settings, careers or kennel file, or the kennel rewrite Temp.dat); no
// bytes at all are a file not yet written, and whole. The kennel's bytes
// after its last entry count as whole (every save keeps them as they are);
// Temp.dat must be entries only.
bool ReadsBackWhole(std::string_view game_path, std::span<const std::uint8_t> bytes);

// Copies each damaged saved file (settings, careers, kennel) to
// "<file>.damaged-<stamp>" beside it, never over an earlier copy, and moves
// a kennel rewrite that start-up did not adopt (see RecoverKennelFile) there
// too. The stamp is the local date and time, e.g. "20261212-154022".
std::vector<KeptAsideFile> KeepDamagedSavesAside(const DataFolder& data, std::string_view stamp);

// The local date and time as a stamp for KeepDamagedSavesAside.
std::string DamagedCopyStamp();

// The one message that tells the player which files were kept and where.
std::string KeptAsideMessage(const std::vector<KeptAsideFile>& kept);

}  // namespace kv
