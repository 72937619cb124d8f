#include "util/bar_list.h"

namespace kv {

namespace {

// What stands between the outer bars, each there or not: every entry and
// the bars between them. `at` is where it starts in the list; `any` is false
// for a list of no entry ("" and "|"), whose body is empty as that of "||"
// (one empty entry) is.
struct Body {
  std::string_view text;
  std::size_t at = 0;
  bool any = false;
};

Body BodyOf(std::string_view list) {
  Body body;
  if (!list.empty() && list.front() == '|') body.at = 1;
  body.text = list.substr(body.at);
  body.any = !body.text.empty();
  if (body.any && body.text.back() == '|') body.text.remove_suffix(1);
  return body;
}

// Whether the text found at `at` in the body is whole entries: a bar or an
// end of the body on each side.
bool StandsWhole(std::string_view body, std::size_t at, std::size_t length) {
  const std::size_t end = at + length;
  return (at == 0 || body[at - 1] == '|') && (end == body.size() || body[end] == '|');
}

}  // namespace

BarListWalk::BarListWalk(std::string_view list) {
  const Body body = BodyOf(list);
  rest_ = body.text;
  done_ = !body.any;
}

bool BarListWalk::Next(std::string_view& entry) {
  if (done_) return false;
  const std::size_t bar = rest_.find('|');
  if (bar == std::string_view::npos) {
    entry = rest_;
    done_ = true;
  } else {
    entry = rest_.substr(0, bar);
    rest_.remove_prefix(bar + 1);
  }
  return true;
}

std::vector<std::string> BarListEntries(std::string_view list) {
  std::vector<std::string> entries;
  BarListWalk walk(list);
  for (std::string_view entry; walk.Next(entry);) entries.emplace_back(entry);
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

void MakeBarListSound(std::string& list) {
  if (list.empty() || list.front() != '|') list.insert(list.begin(), '|');
  if (list.size() == 1) return;
  if (list.back() != '|') list.push_back('|');
}

std::size_t FindBarListEntry(std::string_view list, std::string_view entries, std::size_t from) {
  const Body body = BodyOf(list);
  if (!body.any) return std::string_view::npos;
  for (std::size_t at = body.text.find(entries, from > body.at ? from - body.at : 0);
       at != std::string_view::npos; at = body.text.find(entries, at + 1)) {
    if (StandsWhole(body.text, at, entries.size())) return body.at + at;
  }
  return std::string_view::npos;
}

std::size_t FindLastBarListEntry(std::string_view list, std::string_view entries) {
  const Body body = BodyOf(list);
  if (!body.any) return std::string_view::npos;
  for (std::size_t at = body.text.rfind(entries); at != std::string_view::npos;
       at = body.text.rfind(entries, at - 1)) {
    if (StandsWhole(body.text, at, entries.size())) return body.at + at;
    if (at == 0) break;
  }
  return std::string_view::npos;
}

bool BarListHolds(std::string_view list, std::string_view entries) {
  return FindBarListEntry(list, entries) != std::string_view::npos;
}

int CountBarListEntry(std::string_view list, std::string_view entry) {
  int count = 0;
  for (std::size_t at = FindBarListEntry(list, entry); at != std::string_view::npos;
       at = FindBarListEntry(list, entry, at + 1))
    ++count;
  return count;
}

void EraseBarListEntry(std::string& list, std::size_t at, std::size_t length) {
  const bool closed = at + length < list.size() && list[at + length] == '|';
  list.erase(at, length + (closed ? 1 : 0));
  MakeBarListSound(list);
}

}  // namespace kv
