#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "output_folder.h"

namespace kv::datagen {

// The authored sources: the data/ folder of the repository.
class SourceFolder {
 public:
  explicit SourceFolder(std::filesystem::path root) : root_(std::move(root)) {}
  const std::filesystem::path& root() const { return root_; }
  // Throws std::runtime_error naming the file when it cannot be read.
  std::string ReadText(const std::filesystem::path& relative) const;

 private:
  std::filesystem::path root_;
};

// One part of the data set: a named step that writes its files. Steps share
// nothing and may run at the same time.
struct DataPart {
  std::string name;
  std::function<void(const SourceFolder&, OutputFolder&)> make;
};

// Every part, in a fixed order. A later data set adds its parts here.
std::vector<DataPart> AllDataParts();

struct GenerateOptions {
  std::filesystem::path sources;  // the repository's data/ folder
  std::filesystem::path gmdat;    // the data folder to build
  int threads = 2;
  std::vector<std::string> only;  // part names; empty for all
};

struct GenerateReport {
  OutputFolder::Counts counts;
  std::vector<std::string> files;
  std::vector<std::pair<std::string, double>> seconds_per_part;
  double seconds = 0;
};

// Builds the data folder. Throws std::runtime_error on any failure, naming
// the part and the file.
GenerateReport GenerateDataSet(const GenerateOptions& options);

}  // namespace kv::datagen
