/*
 * Edits unit lists by restoring their outer bars before adding, and by whole-entry search when
 * counting or taking.
 */
#include "model/rules/item_lists.h"

#include "util/bar_list.h"
#include "util/text_edit.h"

namespace kv {

void NormaliseItemList(std::string& list) {
  MakeBarListSound(list);
}

void PutItemInFront(std::string& list, std::string_view item) {
  NormaliseItemList(list);
  // The sound list supplies the bar after the name: NET before "|ROPE|" gives "|NET|ROPE|".
  list.insert(0, "|" + UpperCase(item));
}

void AppendItem(std::string& list, std::string_view item) {
  NormaliseItemList(list);
  list += UpperCase(item) + "|";
}

bool HoldsItem(std::string_view list, std::string_view item) {
  return BarListHolds(list, item);
}

bool TakeLastItem(std::string& list, std::string_view item) {
  const std::size_t at = FindLastBarListEntry(list, item);
  if (at == std::string::npos) return false;
  // The match is exact, so the item's length is the entry's.
  EraseBarListEntry(list, at, item.size());
  return true;
}

int CountItem(std::string_view list, std::string_view item) {
  return CountBarListEntry(list, item);
}

}  // namespace kv
