#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace kv {

// Texts are single-byte strings; positions count from 1, as the game's own
// screens and scripts count them.

// Only plain A-Z and a-z count: accented letters, digits and punctuation do not.
bool IsLetter(int code);

// The text without its first n characters. n at or above the length gives "".
// A negative n is a caller's mistake and throws GameError(InvalidCall).
std::string DropLeft(std::string_view text, int n);

// The text without its last n characters; n of 0 or less keeps it whole.
// n above the length throws GameError(InvalidCall).
std::string DropRight(std::string_view text, int n);

// Removes spaces and tabs from both ends.
std::string TrimBlanks(std::string_view text);

// Upper-cases the letters a-z only.
std::string UpperCase(std::string_view text);

// Lower-cases the letters A-Z only.
std::string LowerCase(std::string_view text);

// Whether the text, upper-cased, holds upper_part (which has no letters
// a-z): UpperCase(text).find(upper_part) without making the copy, for the
// flag tests the combat engine makes many times an action.
bool ContainsInUpperCase(std::string_view text, std::string_view upper_part);

// How many times part occurs in text, overlapping finds included ("aa" is in
// "aaa" twice). With exact false both sides are upper-cased first. An empty
// part occurs nowhere.
int CountOccurrences(std::string_view text, std::string_view part, bool exact = true);

// Position (from 1) of the n-th exact, possibly overlapping, occurrence of part;
// length + 1 when there are fewer than n; 0 when n is 0 or less. An empty
// part occurs nowhere.
int FindNth(std::string_view text, std::string_view part, int n);

// The text with each control byte (below 32, and 127) written as \x and two
// hex digits ("\x07"), so that a value read from a file prints as one
// line that rings and moves nothing. Every other byte stays as it is.
std::string EscapeControlBytes(std::string_view text);
// The same, and every byte from 128 up written out too: the game's fonts
// have no glyph there, so a value shown on screen keeps no byte that would
// show as a blank.
std::string EscapeNonAsciiBytes(std::string_view text);

// "an" before a word starting with a vowel or "8", else "a".
std::string ArticleFor(std::string_view word);

// Capitalises every word. With small_words, "the", "in", "of", "and" and "a"
// stay lower-case unless they open the text or end it. The result is trimmed
// of spaces at both ends.
std::string TitleCase(std::string_view text, bool small_words = false);

template <typename T>
void SwapValues(T& a, T& b) {
  using std::swap;
  swap(a, b);
}

}  // namespace kv
