/*
 * Cuts, recases, escapes and searches single-byte texts, returning new strings and keeping no
 * state. Letter tests compare with A-Z and a-z directly, so the locale plays no part and other
 * bytes pass through case changes untouched. Counting and the n-th search share one overlapping
 * scan whose callback decides when to stop, and the two escape functions share one byte loop.
 * Offsets are zero-based inside; FindNth turns them into positions from 1 in its result.
 */
#include "util/text_edit.h"

#include <algorithm>

#include "util/game_error.h"

namespace kv {

namespace {

char ToUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
char ToLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
bool IsSpaceOrTab(char c) {
  return c == ' ' || c == '\t';
}

// Calls on_find with the zero-based offset of every overlapping occurrence in
// order, until it answers false.
template <typename OnFind>
void ForEachFind(std::string_view text, std::string_view part, OnFind on_find) {
  // An empty part would be found at every offset, so it is turned away here for all callers.
  if (part.empty()) return;
  std::size_t from = 0;
  while (from <= text.size()) {
    const std::size_t at = text.find(part, from);
    if (at == std::string_view::npos) return;
    if (!on_find(at)) return;
    // Moves on by one character, not by the length of part, which is what lets finds overlap: "aa"
    // in "aaa" is met at 0 and at 1.
    from = at + 1;
  }
}

}  // namespace

bool IsLetter(int code) {
  return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

std::string DropLeft(std::string_view text, int n) {
  // Must come before the cast below, which would turn a negative n into a huge count and quietly
  // return an empty text.
  if (n < 0) {
    throw GameError(Failure::InvalidCall, "cannot drop " + std::to_string(n) + " characters");
  }
  if (static_cast<std::size_t>(n) >= text.size()) return {};
  return std::string(text.substr(static_cast<std::size_t>(n)));
}

std::string DropRight(std::string_view text, int n) {
  if (n <= 0) return std::string(text);
  if (static_cast<std::size_t>(n) > text.size()) {
    throw GameError(Failure::InvalidCall, "cannot drop " + std::to_string(n) +
                                              " characters from a text of " +
                                              std::to_string(text.size()));
  }
  return std::string(text.substr(0, text.size() - static_cast<std::size_t>(n)));
}

std::string TrimBlanks(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && IsSpaceOrTab(text[first])) ++first;
  // One past the last character kept. It never moves below first, so a text of blanks alone gives
  // a length of 0.
  std::size_t last = text.size();
  while (last > first && IsSpaceOrTab(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), ToUpper);
  return result;
}

std::string LowerCase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), ToLower);
  return result;
}

namespace {

std::string EscapeBytesAbove(std::string_view text, unsigned char last_kept) {
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    // Plain char may be signed, in which case bytes from 128 up would compare as negative and be
    // taken for control bytes.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte != 127 && byte <= last_kept) {
      result += c;
      continue;
    }
    result += "\\x";
    // The high four bits give the first digit and the low four the second: byte 27 is 1 and 11,
    // written "\x1B".
    result += kHexDigits[byte >> 4];
    result += kHexDigits[byte & 15];
  }
  return result;
}

}  // namespace

std::string EscapeControlBytes(std::string_view text) {
  return EscapeBytesAbove(text, 255);
}

std::string EscapeNonAsciiBytes(std::string_view text) {
  return EscapeBytesAbove(text, 126);
}

bool ContainsInUpperCase(std::string_view text, std::string_view upper_part) {
  // Agrees with find, which meets an empty part at offset 0 even in an empty text; the search
  // below would report no match there.
  if (upper_part.empty()) return true;
  // Only the text's side is raised, so a lower-case letter in upper_part would match nothing.
  const auto same = [](char a, char b) { return ToUpper(a) == b; };
  return std::search(text.begin(), text.end(), upper_part.begin(), upper_part.end(), same) !=
         text.end();
}

int CountOccurrences(std::string_view text, std::string_view part, bool exact) {
  int count = 0;
  auto count_one = [&count](std::size_t) {
    ++count;
    return true;
  };
  if (exact) {
    ForEachFind(text, part, count_one);
  } else {
    // The two upper-cased copies are temporaries that live until this call returns, so the views
    // ForEachFind holds on them stay valid throughout the scan.
    ForEachFind(UpperCase(text), UpperCase(part), count_one);
  }
  return count;
}

int FindNth(std::string_view text, std::string_view part, int n) {
  if (n <= 0) return 0;
  int seen = 0;
  // This answer stands when the scan runs out before the n-th find; otherwise the callback
  // replaces it and returns false to end the scan.
  int position = static_cast<int>(text.size()) + 1;
  ForEachFind(text, part, [&](std::size_t at) {
    if (++seen < n) return true;
    position = static_cast<int>(at) + 1;
    return false;
  });
  return position;
}

std::string ArticleFor(std::string_view word) {
  if (word.empty()) return "a";
  switch (ToUpper(word.front())) {
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
    case '8':
      return "an";
    default:
      return "a";
  }
}

std::string TitleCase(std::string_view text, bool small_words) {
  // The bars make only whole words match: "th" is looked up as "|th|" and not found, though its
  // letters occur in the list.
  static constexpr std::string_view kSmallWords = "|the|in|of|and|a|";
  std::string result(text);
  for (std::size_t i = 0; i < result.size(); ++i) {
    // Read from the original text, not from result, so the tests on neighbouring characters do not
    // depend on what has already been recased. Both have the same length, so one index serves.
    const char c = text[i];
    bool upper = false;
    if (i == 0) {
      upper = true;
    } else if (IsLetter(static_cast<unsigned char>(c)) &&
               !IsLetter(static_cast<unsigned char>(text[i - 1])) && text[i - 1] != '\'') {
      // A letter opens a word when the character before it is neither a letter nor an apostrophe,
      // so "don't" becomes "Don't" and not "Don'T".
      upper = true;
      if (small_words) {
        std::size_t end = i;
        while (end < text.size() && IsLetter(static_cast<unsigned char>(text[end]))) ++end;
        std::string word;
        for (std::size_t k = i; k < end; ++k) word += ToLower(text[k]);
        const bool ends_text = end == text.size();
        if (!ends_text && kSmallWords.find("|" + word + "|") != std::string_view::npos) {
          upper = false;
        }
      }
    }
    result[i] = upper ? ToUpper(c) : ToLower(c);
  }
  // Only spaces are trimmed here, tabs stay as the player typed them.
  const std::size_t first = result.find_first_not_of(' ');
  // Nothing but spaces, or an empty text: there is no first character to cut from.
  if (first == std::string::npos) return {};
  const std::size_t last = result.find_last_not_of(' ');
  return result.substr(first, last - first + 1);
}

}  // namespace kv
