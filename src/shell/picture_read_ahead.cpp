#include "shell/picture_read_ahead.h"

#include <exception>
#include <utility>

#include "ui/draw_kit.h"

namespace kv {

PictureReadAhead::PictureReadAhead(DataFolder data, std::vector<std::string> game_paths)
    : data_(std::move(data)), entries_(game_paths.size()) {
  for (std::size_t i = 0; i < game_paths.size(); ++i) {
    entries_[i].path = std::move(game_paths[i]);
    entries_[i].picture = entries_[i].promise.get_future();
  }
  worker_ = std::async(std::launch::async, [this] { ReadAll(); });
}

PictureReadAhead::~PictureReadAhead() {
  stop_ = true;
  if (worker_.valid()) worker_.wait();
}

void PictureReadAhead::ReadAll() {
  for (Entry& entry : entries_) {
    // A loading that has failed already wants no more pictures; the entries
    // left without one are never taken.
    if (stop_) return;
    if (entry.claimed.exchange(true)) continue;
    try {
      entry.promise.set_value(ReadGraphic(data_, entry.path));
    } catch (...) {
      entry.promise.set_exception(std::current_exception());
    }
  }
}

Surface PictureReadAhead::Take(std::string_view game_path, const DataFolder& data) {
  for (Entry& entry : entries_) {
    if (entry.taken || entry.path != game_path) continue;
    entry.taken = true;
    if (entry.claimed.exchange(true)) return entry.picture.get();
    return ReadGraphic(data, game_path);
  }
  return ReadGraphic(data, game_path);
}

}  // namespace kv
