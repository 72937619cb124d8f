#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "records/kibbix_record.h"
#include "util/data_path.h"
#include "util/temp_folder.h"

namespace kv::testing {

// A data folder of its own, with the empty gmdat\sdf and gmdat\sdf\Map a
// fresh installation ships.
class SavedFolder {
 public:
  SavedFolder() : data_(temp_.path() / "gmdat") {
    std::filesystem::create_directories(temp_.path() / "gmdat" / "sdf" / "Map");
  }

  const DataFolder& data() const { return data_; }
  std::filesystem::path Gmdat() const { return temp_.path() / "gmdat"; }
  std::filesystem::path Sdf(const std::string& name) const {
    return temp_.path() / "gmdat" / "sdf" / name;
  }

  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::filesystem::create_directories(Sdf(name).parent_path());
    std::ofstream out(Sdf(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<std::uint8_t> Read(const std::string& name) const {
    std::ifstream in(Sdf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool Has(const std::string& name) const { return std::filesystem::exists(Sdf(name)); }

 private:
  TempFolder temp_;
  DataFolder data_;
};

inline KibbixRecord TestKibbix(const std::string& name, std::int16_t breed) {
  KibbixRecord kibbix;
  kibbix.Name = name;
  kibbix.Breed = breed;
  return kibbix;
}

// The number an environment variable sizes a long sweep with, or the
// fallback when it is not set.
inline int EnvNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::atoi(text) : fallback;
}

}  // namespace kv::testing
