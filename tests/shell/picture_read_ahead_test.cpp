/*
 * Writes small pictures to a temporary data folder, then takes each one through PictureReadAhead
 * and compares it with the same file decoded directly by ReadGraphic. The folder is built once and
 * shared, while each worker count gets a fresh read-ahead over the same path list. Takes run in
 * list order or reversed, and the absent file has to fail at its own Take.
 */
#include "shell/picture_read_ahead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/picture_file.h"
#include "ui/draw_kit.h"
#include "util/concat.h"
#include "util/game_error.h"
#include "util/temp_folder.h"

namespace kv {
namespace {

constexpr const char* kMissing = "gmdat\\pxl\\missing.dat";

// Pictures of differing sizes and colours, so that one handed over for
// another, or rows from two pictures mixed, shows; one file is missing.
class ReadAheadFolder {
 public:
  ReadAheadFolder() {
    std::filesystem::create_directories(temp.path() / "gmdat" / "pxl");
    for (int i = 0; i < 7; ++i) {
      // Sizes run from 40x3 for i = 0 to 262x177 for i = 6, so no two pictures share a width or
      // height.
      const int width = 40 + 37 * i, height = 3 + 29 * i;
      Surface picture(width, height);
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
          picture.SetPixel(x, y, static_cast<Colour>((x * 7 + y * 131 + i * 40503) & 0xFFFFFF));
      const std::string file = Concat({"p", std::to_string(i), ".dat"});
      SavePng(picture, (temp.path() / "gmdat" / "pxl" / file).string());
      paths.push_back("gmdat\\pxl\\" + file);
    }
    // Sits between p2.dat and p3.dat, so readable pictures come both before and after the failure
    // in either direction.
    paths.insert(paths.begin() + 3, kMissing);
  }

  DataFolder Data() const { return DataFolder(temp.path() / "gmdat"); }

  testing::TempFolder temp;
  std::vector<std::string> paths;
};

TEST(PictureReadAheadTest, EveryWorkerCountHandsOverThePicturesReadDirectly) {
  const ReadAheadFolder folder;
  const DataFolder data = folder.Data();
  struct Case {
    int workers;
    bool taken_backwards;  // the caller then decodes the last ones itself
  };
  // With eight paths, 12 workers means more workers than files, and 0 leaves none to read ahead.
  for (const Case c : {Case{1, false}, Case{2, false}, Case{3, false}, Case{3, true},
                       Case{0, false}, Case{12, false}}) {
    SCOPED_TRACE("workers " + std::to_string(c.workers) + (c.taken_backwards ? " backwards" : ""));
    std::vector<std::string> order = folder.paths;
    if (c.taken_backwards) std::reverse(order.begin(), order.end());
    // Built outside EXPECT_THROW, so an exception for the missing file here would fail the test.
    PictureReadAhead read_ahead(data, folder.paths, c.workers);
    for (const std::string& path : order) {
      SCOPED_TRACE(path);
      if (path == kMissing) {
        EXPECT_THROW(read_ahead.Take(path, data), GameError);
        continue;
      }
      const Surface taken = read_ahead.Take(path, data);
      const Surface direct = ReadGraphic(data, path);
      ASSERT_EQ(taken.width(), direct.width());
      ASSERT_EQ(taken.height(), direct.height());
      EXPECT_TRUE(taken.Pixels() == direct.Pixels());
    }
  }
}

}  // namespace
}  // namespace kv
