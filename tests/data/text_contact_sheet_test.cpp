// The glossary pages and a few breed descriptions laid out as their readers
// lay them out (the glossary's 280-pixel column at a line pitch of 1.5, the
// breed page's bold 400-pixel block at 9-pixel characters), drawn into PNG
// sheets under the build folder so that the wording can be looked at.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data_folder_fixture.h"
#include "platform/headless_backend.h"
#include "platform/picture_file.h"
#include "ui/game.h"
#include "ui/text_layout.h"

namespace kv {
namespace {

using testing::DataLines;

std::string WholeText(const std::string& path) {
  std::string text;
  for (const std::string& line : DataLines(path)) text += line + "\r";
  return text;
}

TEST(TextContactSheet, GlossaryPagesAndBreedDescriptions) {
  Game game(std::make_unique<HeadlessBackend>(HeadlessOptions{}));
  const char* pages[] = {
      "WorldControls", "FishWorldControls", "LocalControls", "FishLocalControls", "kib", "psykib",
      "char",          "fishingchar",       "seamanchar",    "fishingseamanchar", "Move"};
  // Each page in screenfuls of 28 lines side by side, as the reader scrolls
  // through it.
  constexpr int kPageWidth = 300, kScreen = 28, kPitch = 15, kScreens = 3;
  const int height = kScreen * kPitch + 20;
  Surface sheet(std::size(pages) * (kPageWidth + 4), kScreens * (height + 4), Rgb(40, 40, 48));
  int index = 0;
  for (const char* page : pages) {
    const std::string text = WholeText(std::string("gmdat\\str\\gsy\\") + page + ".dat");
    const int lines = DrawTextBlock(game, text, 0, 0, 280, {.spacing = 1.5f});
    EXPECT_LE(lines, kScreens * kScreen) << page << " is longer than the sheet shows";
    for (int screen = 0; screen < kScreens; ++screen) {
      Surface column(640, 480, Rgb(252, 240, 180));
      DrawTextBlock(game, text, 10, 10, 280,
                    {.glyph_op = rop::kSrcAnd,
                     .target = &column,
                     .spacing = 1.5f,
                     .first_line = screen * kScreen,
                     .last_line = screen * kScreen + kScreen - 1});
      Blit(sheet, {index * (kPageWidth + 4), screen * (height + 4), kPageWidth, height}, column,
           {0, 0}, rop::kSrcCopy);
    }
    ++index;
  }
  const auto folder = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "data";
  std::filesystem::create_directories(folder);
  SavePng(sheet, (folder / "glossary_pages.png").string());

  Surface breeds(420, 5 * 200, Rgb(240, 240, 240));
  int row = 0;
  for (int id : {1, 8, 111, 154, 246}) {
    Surface block(640, 480, Rgb(240, 240, 240));
    DrawTextBlock(game, WholeText("gmdat\\str\\kib\\" + std::to_string(id) + ".dat"), 7, 5, 400,
                  {.bold = true, .glyph_op = rop::kSrcAnd, .target = &block, .char_width = 9});
    Blit(breeds, {0, row * 200, 420, 196}, block, {0, 0}, rop::kSrcCopy);
    ++row;
  }
  SavePng(breeds, (folder / "breed_descriptions.png").string());
}

}  // namespace
}  // namespace kv
