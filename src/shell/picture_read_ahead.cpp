#include "shell/picture_read_ahead.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <utility>

#include "ui/draw_kit.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace kv {

namespace {

// The cores this process may run on: a program held to some of them (by
// taskset or a container) has fewer than the machine. Zero when unknown.
int UsableCores() {
#if defined(__linux__)
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return CPU_COUNT(&cores);
#endif
  return static_cast<int>(std::thread::hardware_concurrency());
}

}  // namespace

int ReadAheadWorkerCount() {
  constexpr int kMostWorkers = 3;
  // With the count of cores unknown, one worker, as on two cores.
  return std::clamp(UsableCores() - 1, 1, kMostWorkers);
}

PictureReadAhead::PictureReadAhead(DataFolder data, std::vector<std::string> game_paths,
                                   int workers)
    : data_(std::move(data)), entries_(game_paths.size()) {
  for (std::size_t i = 0; i < game_paths.size(); ++i) {
    entries_[i].path = std::move(game_paths[i]);
    entries_[i].picture = entries_[i].promise.get_future();
  }
  // No more workers than pictures, and at least one.
  const auto count = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(workers, 1)), 1,
                                             std::max<std::size_t>(entries_.size(), 1));
  workers_.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    workers_.push_back(std::async(std::launch::async, [this] { ReadAll(); }));
  }
}

PictureReadAhead::~PictureReadAhead() {
  stop_ = true;
  for (std::future<void>& worker : workers_) worker.wait();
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
