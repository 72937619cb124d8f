// The breed descriptions the breed page reads whole (a missing or empty one
// ends the game) and the authored lines they and the death texts are made of.

#include <gtest/gtest.h>

#include <string>

#include "breed_texts.h"
#include "breeds/breed_count.h"
#include "breeds/breed_lookup.h"
#include "breeds/breed_names.h"
#include "data_folder_fixture.h"

namespace kv {
namespace {

using testing::DataLines;

TEST(BreedTexts, EveryBreedHasAShowableDescriptionNamingItsLineage) {
  for (int id = 1; id <= kBreedCount; ++id) {
    SCOPED_TRACE(id);
    const std::vector<std::string> lines =
        DataLines("gmdat\\str\\kib\\" + std::to_string(id) + ".dat");
    ASSERT_FALSE(lines.empty());
    std::string text;
    for (const std::string& line : lines) text += line + " ";
    for (char c : text) {
      // The renderer's characters only: no markup braces, no "@" (drawn blank).
      EXPECT_TRUE(c >= 32 && c <= 122 && c != '@') << "character " << int(c);
    }
    const std::string name = datagen::TitleName(GetBreedDetails(id).Name);
    EXPECT_NE(text.find("The " + name + " "), std::string::npos) << text;
    if (BreedStage(id) > 1) {
      const std::string first =
          datagen::TitleName(GetBreedDetails(FirstStageOfLineage(LineageNumber(id))).Name);
      EXPECT_NE(text.find("starts with the " + first), std::string::npos) << text;
    }
    // Six lines at a time show on the page, which scrolls; keep it short
    // enough to read without much scrolling.
    EXPECT_LT(text.size(), 700u) << text;
  }
}

TEST(BreedTexts, EveryDeathTextNamesItsBreed) {
  int lines = 0;
  for (const std::string& line : DataLines("gmdat\\str\\death.dat")) {
    const std::size_t close = line.find(']');
    ASSERT_NE(close, std::string::npos) << line;
    std::string name = line.substr(1, close - 1);
    if (name.back() == '*') name = "Omega " + name.substr(0, name.size() - 1);
    EXPECT_NE(line.find(datagen::TitleName(name), close), std::string::npos) << line;
    EXPECT_EQ(line.find('{'), std::string::npos) << line;
    ++lines;
  }
  EXPECT_GT(lines, 0);
}

TEST(BreedTexts, TheInstarsOfALineageShareItsAuthoredSentence) {
  const std::string sentence = "She rolls. That is most of what she does.";
  for (int id : {145, 146, 147}) {
    const std::string text = datagen::DescribeBreed(id, sentence);
    EXPECT_NE(text.find(sentence), std::string::npos) << id;
  }
  EXPECT_NE(datagen::DescribeBreed(145, sentence), datagen::DescribeBreed(147, sentence));
}

TEST(BreedTexts, TheLineageTableRefusesWhatItCannotPlace) {
  struct Case {
    const char* text;
    bool good;
  };
  const Case cases[] = {
      {"# a comment\n1 She rolls.\r\n87 She hops.\n", true},
      {"0 Nobody.\n", false},
      {"88 Nobody.\n", false},
      {"5 One.\n5 Two.\n", false},
      {"5\n", false},
      {"five She rolls.\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.good) {
      const auto texts = datagen::ReadLineageTexts("test.txt", c.text);
      EXPECT_EQ(texts.size(), 2u);
      EXPECT_EQ(texts.at(1), "She rolls.");
    } else {
      EXPECT_THROW(datagen::ReadLineageTexts("test.txt", c.text), std::runtime_error);
    }
  }
}

}  // namespace
}  // namespace kv
