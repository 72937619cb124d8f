// Every item picture drawn the way the inventory draws it (mask ORed, then
// the picture ANDed) on a coloured panel, into one PNG contact sheet under
// the build folder, so that the items can be looked at side by side.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "data_folder_fixture.h"
#include "platform/picture_file.h"
#include "platform/surface.h"

namespace kv {
namespace {

using testing::BuiltData;
using testing::DataPicture;

TEST(ItemContactSheet, EveryItemPictureOnOnePanel) {
  std::vector<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(BuiltData().Resolve("gmdat\\pxl\\itm\\Default")))
    names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  constexpr int kColumns = 10, kCell = 110;
  const int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
  Surface sheet(kColumns * kCell, rows * kCell, Rgb(120, 150, 110));
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Surface picture = DataPicture("gmdat\\pxl\\itm\\Default\\" + names[i] + ".dat");
    const int x = static_cast<int>(i % kColumns) * kCell + 5;
    const int y = static_cast<int>(i / kColumns) * kCell + 5;
    Blit(sheet, {x, y, 100, 100}, picture, {0, 101}, rop::kSrcPaint);
    Blit(sheet, {x, y, 100, 100}, picture, {0, 0}, rop::kSrcAnd);
  }
  const auto folder = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "data";
  std::filesystem::create_directories(folder);
  SavePng(sheet, (folder / "items.png").string());
  EXPECT_GT(names.size(), 40u);
}

}  // namespace
}  // namespace kv
