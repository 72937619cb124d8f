#include "model/rules/item_lists.h"

#include "util/concat.h"
#include "util/text_edit.h"

namespace kv {

namespace {

std::string Entry(std::string_view item) {
  return Concat({"|", item, "|"});
}

}  // namespace

void NormaliseItemList(std::string& list) {
  if (list.empty() || list.front() != '|') list.insert(list.begin(), '|');
  if (list.back() != '|') list.push_back('|');
}

void PutItemInFront(std::string& list, std::string_view item) {
  NormaliseItemList(list);
  list = Concat({"|", UpperCase(item), list});
}

void AppendItem(std::string& list, std::string_view item) {
  NormaliseItemList(list);
  list += UpperCase(item) + "|";
}

bool HoldsItem(std::string_view list, std::string_view item) {
  return list.find(Entry(item)) != std::string_view::npos;
}

bool TakeLastItem(std::string& list, std::string_view item) {
  const std::string entry = Entry(item);
  const std::size_t at = list.rfind(entry);
  if (at == std::string::npos) return false;
  // The entry's leading bar stays: it closes the unit before.
  list.erase(at + 1, entry.size() - 1);
  return true;
}

int CountItem(std::string_view list, std::string_view item) {
  const std::string entry = Entry(item);
  int count = 0;
  // Entries share their bars, so the search goes on from the closing bar.
  for (std::size_t at = list.find(entry); at != std::string_view::npos;
       at = list.find(entry, at + entry.size() - 1))
    ++count;
  return count;
}

}  // namespace kv
