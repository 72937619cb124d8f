#pragma once

#include <functional>
#include <string>

#include "ui/scroll_bar.h"

namespace kv {

struct Game;
class DataFolder;

// The skeleton the document and glossary readers share; their differences
// (file, layout, unit, keys, sounds) stay in their own files.

// The file whole, each line followed by a carriage return. An empty file
// reads as one empty line; a missing one is the resolver's error naming it.
std::string ReadReaderText(const DataFolder& data, const std::string& game_path);

// The thumb of a reader's bar over `run` pixels, for a position running to
// `limit` with `shown` units in view: Int(shown / (limit + shown) x run),
// the quotient first, and the step (run - thumb) / limit in single
// precision (0 when nothing scrolls).
ScrollGeometry ReaderScrollGeometry(int shown, int run, int limit);

struct ReaderLoop {
  const char* screen_name = "";
  const char* sound = "";          // on opening and on closing
  std::function<void()> draw{};    // one frame over the saved picture, regions included
  std::function<bool()> follow{};  // the wheel, the bar and the keys; true closes
};

// Opens (regions cleared, the wheel's earlier turns dropped, the pointer
// shown, the sound), runs the frames at the menus' pace over the picture
// found at opening, and closes (LastKey cleared, regions cleared, the
// picture put back when asked, the pointer as it was, the sound).
void RunReader(Game& game, const ReaderLoop& loop, bool restore_background);

}  // namespace kv
