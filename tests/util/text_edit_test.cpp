/*
 * Checks small text helpers on fixed inputs: cutting, trimming, counting, searching, escaping,
 * articles and title case. The cases concentrate on the edges, such as empty text, counts outside
 * the text, overlapping matches and bytes beyond ASCII. Searching with ContainsInUpperCase is
 * compared with a plain search of an upper-cased copy instead of a written answer.
 */
#include "util/text_edit.h"

#include <gtest/gtest.h>

#include "util/game_error.h"

namespace kv {
namespace {

TEST(IsLetter, OnlyPlainAsciiLetters) {
  for (int code = 0; code < 256; ++code) {
    const bool expected = (code >= 65 && code <= 90) || (code >= 97 && code <= 122);
    EXPECT_EQ(IsLetter(code), expected) << code;
  }
  // A negative code is what a byte of 0xFF becomes when it passes through a signed char.
  EXPECT_FALSE(IsLetter(-1));
}

// The two sides treat bad counts differently: DropLeft accepts more than the length and refuses a
// negative count, while DropRight accepts a negative count as nothing to cut and refuses more than
// the length.
TEST(DropLeftRight, CutsAndBounds) {
  EXPECT_EQ(DropLeft("abc", 0), "abc");
  EXPECT_EQ(DropLeft("abc", 1), "bc");
  EXPECT_EQ(DropLeft("abc", 3), "");
  EXPECT_EQ(DropLeft("abc", 5), "");
  EXPECT_EQ(DropRight("abc", 0), "abc");
  EXPECT_EQ(DropRight("abc", -2), "abc");
  EXPECT_EQ(DropRight("abc", 1), "ab");
  EXPECT_EQ(DropRight("abc", 3), "");
}

TEST(DropLeftRight, OutOfRangeCountsAreRefused) {
  try {
    DropLeft("abc", -1);
    FAIL();
  } catch (const GameError& e) {
    EXPECT_EQ(e.failure(), Failure::InvalidCall);
  }
  EXPECT_THROW(DropRight("abc", 4), GameError);
}

TEST(TrimBlanks, MixedTabsAndSpacesAtBothEndsOnly) {
  EXPECT_EQ(TrimBlanks(" \t a \t b\t  "), "a \t b");
  EXPECT_EQ(TrimBlanks(" \t "), "");
  EXPECT_EQ(TrimBlanks(""), "");
  EXPECT_EQ(TrimBlanks("\na\n"), "\na\n");  // only spaces and tabs are blanks
}

TEST(CountOccurrences, ExactInexactAndOverlapping) {
  EXPECT_EQ(CountOccurrences("banana", "A", true), 0);
  EXPECT_EQ(CountOccurrences("banana", "A", false), 3);
  // Matches may overlap: "aa" is found in "aaa" at the first and at the second character.
  EXPECT_EQ(CountOccurrences("aaa", "aa", true), 2);
  EXPECT_EQ(CountOccurrences("banana", "ana", true), 2);
  EXPECT_EQ(CountOccurrences("|a|b|", "|", true), 3);
  EXPECT_EQ(CountOccurrences("abc", "", true), 0);
  EXPECT_EQ(CountOccurrences("", "a", true), 0);
}

// The flag tests that skip the upper-cased copy find what a search of the
// copy finds.
TEST(ContainsInUpperCase, AsTheUpperCasedCopyWouldFind) {
  struct Case {
    std::string_view text, part;
  };
  // The last case needs the search to start again after a partial match: in "|aa|" the first a
  // fits but is not followed by a bar, and the second is. An empty part is found even in empty
  // text, and a part longer than the text is not.
  const Case cases[] = {
      {"|chrysalis:12|", "|CHRYSALIS:"},
      {"|Slobbery|", "|SLOBBERY|"},
      {"|SLOBBERY", "|SLOBBERY|"},
      {"x|slobbery|slobbery|", "|SLOBBERY|"},
      {"", ""},
      {"abc", ""},
      {"", "|A|"},
      {"\xe9|dodge|", "|DODGE|"},
      {"|parry|", "|PARRY|DODGE|"},
      {"|aa|", "A|"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ContainsInUpperCase(c.text, c.part),
              UpperCase(c.text).find(c.part) != std::string::npos)
        << c.text << " / " << c.part;
  }
}

TEST(EscapeControlBytes, WritesOutEachControlByteAndKeepsTheRest) {
  struct Case {
    std::string text;
    std::string shown;
  };
  // The explicit length of 3 is needed because the string would otherwise end at the zero byte.
  // Backslashes already in the text are not doubled, and byte E9 stays as it is.
  const Case cases[] = {
      {"NET_REGULAR", "NET_REGULAR"},
      {"BELL\a\x1B[2J", "BELL\\x07\\x1B[2J"},
      {std::string("A\0B", 3), "A\\x00B"},
      {"line\r\nnext\x7F", "line\\x0D\\x0Anext\\x7F"},
      {"..\\..\\SDF\\CAREER \xE9", "..\\..\\SDF\\CAREER \xE9"},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeControlBytes(c.text), c.shown) << c.shown;
}

TEST(EscapeNonAsciiBytes, WritesOutControlBytesAndEveryByteFrom128) {
  struct Case {
    std::string text;
    std::string shown;
  };
  // Bytes are escaped one by one without decoding, so the pair C3 A9 gives two escapes. The tilde,
  // 126, is the last code kept.
  const Case cases[] = {
      {"NET_REGULAR ~", "NET_REGULAR ~"},
      {"BELL\a\x1B[2J\x7F", "BELL\\x07\\x1B[2J\\x7F"},
      {"CAF\xC3\xA9 \xE9\x80\xFF", "CAF\\xC3\\xA9 \\xE9\\x80\\xFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeNonAsciiBytes(c.text), c.shown) << c.shown;
}

TEST(FindNth, PositionsFromOneAndMisses) {
  // A miss gives the length plus one, so the fourth bar of the five-character text is at 6; a
  // number below 1 gives 0.
  EXPECT_EQ(FindNth("|a|b|", "|", 1), 1);
  EXPECT_EQ(FindNth("|a|b|", "|", 2), 3);
  EXPECT_EQ(FindNth("|a|b|", "|", 3), 5);
  EXPECT_EQ(FindNth("|a|b|", "|", 4), 6);
  EXPECT_EQ(FindNth("|a|b|", "|", 0), 0);
  EXPECT_EQ(FindNth("|a|b|", "|", -3), 0);
  EXPECT_EQ(FindNth("aaa", "aa", 2), 2);
  EXPECT_EQ(FindNth("abc", "A", 1), 4);  // exact search
}

TEST(ArticleFor, VowelsAndEight) {
  // The first character decides, not the sound: "unicorn" takes "an" and "hour" takes "a". A
  // leading 8 counts as a vowel, but "18" starts with 1.
  for (const char* word : {"apple", "Egg", "unicorn", "80", "8", "Ice", "ox"}) {
    EXPECT_EQ(ArticleFor(word), "an") << word;
  }
  for (const char* word : {"hour", "18", "", "kibbix", "yak"}) {
    EXPECT_EQ(ArticleFor(word), "a") << word;
  }
}

TEST(TitleCase, WordStartsAndSmallWords) {
  struct Case {
    const char* text;
    bool small_words;
    const char* expected;
  };
  // A digit does not belong to the word, so the n in "2nd" is capitalised, while an apostrophe
  // does, so "Don't" keeps its small t. A small word that ends the text is capitalised, yet "of."
  // with its full stop stays small. Outer blanks are dropped.
  const Case cases[] = {
      {"the KING of the hill", false, "The King Of The Hill"},
      {"the KING of the hill", true, "The King of the Hill"},
      {"a tale of", true, "A Tale Of"},
      {"a tale of.", true, "A Tale of."},
      {"  bo bUBBLE ", false, "Bo Bubble"},
      {"o'neil", false, "O'neil"},
      {"DON'T", false, "Don't"},
      {"2nd", false, "2Nd"},
      {"mary-jane \"sly\" smith", false, "Mary-Jane \"Sly\" Smith"},
      {"and then", true, "And Then"},  // the first position is always capitalised
      {"", false, ""},
      {"   ", false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TitleCase(c.text, c.small_words), c.expected) << '"' << c.text << '"';
  }
}

TEST(SwapValues, ExchangesAnyType) {
  int a = 1, b = 2;
  SwapValues(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  std::string s = "x", t = "yz";
  SwapValues(s, t);
  EXPECT_EQ(s, "yz");
  EXPECT_EQ(t, "x");
}

}  // namespace
}  // namespace kv
