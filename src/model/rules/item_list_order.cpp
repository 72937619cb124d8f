#include "model/rules/item_list_order.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "util/bar_list.h"

namespace kv {

namespace {

// Whether token i is the first token of its name in the list.
bool StartsGroup(const std::vector<std::string>& tokens, std::size_t i) {
  return std::find(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(i), tokens[i]) ==
         tokens.begin() + static_cast<std::ptrdiff_t>(i);
}

// Index of the entry's first token, or the token count.
std::size_t FirstOf(const std::vector<std::string>& tokens, std::string_view entry) {
  return static_cast<std::size_t>(std::find(tokens.begin(), tokens.end(), entry) - tokens.begin());
}

bool StepRight(std::vector<std::string>& tokens, std::string_view entry) {
  const std::size_t at = FirstOf(tokens, entry);
  if (at == tokens.size()) return false;
  std::size_t next = at + 1;
  while (next < tokens.size() && !StartsGroup(tokens, next)) ++next;
  if (next == tokens.size()) return false;
  // The tokens at..next-1 (the entry's group) and the token at next swap
  // places: rotating moves that one token in front of the group.
  const auto begin = tokens.begin();
  std::rotate(begin + static_cast<std::ptrdiff_t>(at), begin + static_cast<std::ptrdiff_t>(next),
              begin + static_cast<std::ptrdiff_t>(next + 1));
  return true;
}

bool StepLeft(std::vector<std::string>& tokens, std::string_view entry) {
  const std::size_t at = FirstOf(tokens, entry);
  if (at == tokens.size() || at == 0) return false;
  std::size_t group = at - 1;
  while (group > 0 && !StartsGroup(tokens, group)) --group;
  const auto begin = tokens.begin();
  std::rotate(begin + static_cast<std::ptrdiff_t>(group), begin + static_cast<std::ptrdiff_t>(at),
              begin + static_cast<std::ptrdiff_t>(at + 1));
  return true;
}

void Repeat(std::string& list, std::string_view entry, int count,
            bool (*step)(std::vector<std::string>&, std::string_view)) {
  if (count < 1) return;
  std::vector<std::string> tokens = BarListEntries(list);
  bool changed = false;
  for (int i = 0; i < count; ++i) {
    if (!step(tokens, entry)) break;
    changed = true;
  }
  if (changed) list = BarListText(tokens);
}

}  // namespace

void MoveListEntryRight(std::string& list, std::string_view entry, int count) {
  Repeat(list, entry, count, StepRight);
}

void MoveListEntryLeft(std::string& list, std::string_view entry, int count) {
  Repeat(list, entry, count, StepLeft);
}

}  // namespace kv
