#include "util/bar_list.h"

namespace kv {

std::vector<std::string> BarListEntries(std::string_view list) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = list.find('|', start);
    entries.emplace_back(list.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (entries.front().empty()) entries.erase(entries.begin());
  if (!entries.empty() && entries.back().empty()) entries.pop_back();
  return entries;
}

std::string BarListText(const std::vector<std::string>& entries) {
  std::string text = "|";
  for (const std::string& entry : entries) {
    text += entry;
    text += '|';
  }
  return text;
}

}  // namespace kv
