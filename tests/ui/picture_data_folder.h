#pragma once

#include <filesystem>
#include <string>

#include "platform/picture_file.h"
#include "platform/surface.h"
#include "util/data_path.h"
#include "util/temp_folder.h"

namespace kv::testing {

// A data folder of the test's own pictures, written as PNG files under
// their game names ("pxl/kib/Default/1.dat").
struct PictureDataFolder {
  PictureDataFolder() { std::filesystem::create_directories(temp.path() / "gmdat"); }

  DataFolder Data() const { return DataFolder(temp.path() / "gmdat"); }

  void Save(const std::string& relative, const Surface& picture) const {
    const std::filesystem::path file = temp.path() / "gmdat" / relative;
    std::filesystem::create_directories(file.parent_path());
    SavePng(picture, file.string());
  }

  TempFolder temp;
};

}  // namespace kv::testing
