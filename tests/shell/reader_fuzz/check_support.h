#pragma once

// What the game reader checks share: the input as text or lines, a scratch
// data folder for readers that read files, and the guard that turns an
// error other than the one a reader documents into a broken property.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/data_path.h"
#include "util/game_error.h"

namespace kv::testing {

inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::vector<std::string> AsLines(std::span<const std::uint8_t> bytes);

// A gmdat folder of its own for the process, emptied of what a check wrote
// by the next Write; removed at exit.
class ScratchData {
 public:
  static ScratchData& Get();
  const DataFolder& data() const { return data_; }
  const std::filesystem::path& root() const { return root_; }
  // Writes the bytes at a path below gmdat ("str/maps.dat"), making folders.
  void Write(const std::string& relative, std::span<const std::uint8_t> bytes) const;
  void Remove(const std::string& relative) const;
  ~ScratchData();

 private:
  ScratchData();
  std::filesystem::path root_;
  DataFolder data_;
};

// Runs the check; a GameError of one of the allowed failures whose message
// names `name` is the documented refusal (""), any other exception is what
// broke.
template <typename Check>
std::string Guarded(std::string_view reader, std::initializer_list<Failure> allowed,
                    std::string_view name, Check check) {
  try {
    return check();
  } catch (const GameError& error) {
    for (const Failure failure : allowed) {
      if (error.failure() != failure) continue;
      if (std::string_view(error.what()).find(name) == std::string_view::npos) {
        return std::string(reader) + ": the error does not name " + std::string(name) + ": " +
               error.what();
      }
      return "";
    }
    return std::string(reader) + ": threw GameError " + std::to_string(error.number()) + ": " +
           error.what();
  } catch (const std::exception& error) {
    return std::string(reader) + ": threw " + error.what();
  }
}

}  // namespace kv::testing
