#pragma once

#include <atomic>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"
#include "util/data_path.h"

namespace kv {

// Reads and decodes pictures on a worker thread, in the order given, while
// the loading goes on with its other steps. The worker touches nothing but
// the files; each picture is handed over once, and a picture that could not
// be read throws its error only when it is taken, at the step that uses it.
// A picture the worker has not started when it is asked for is read by the
// caller instead, so both threads decode rather than one waiting.
class PictureReadAhead {
 public:
  PictureReadAhead(DataFolder data, std::vector<std::string> game_paths);
  // Reads no further pictures and waits for the one being read.
  ~PictureReadAhead();
  PictureReadAhead(const PictureReadAhead&) = delete;
  PictureReadAhead& operator=(const PictureReadAhead&) = delete;

  // The picture at the game path: the one read ahead (waited for if the
  // worker is reading it), else read now from data.
  Surface Take(std::string_view game_path, const DataFolder& data);

 private:
  struct Entry {
    std::string path;
    std::promise<Surface> promise;
    std::future<Surface> picture;
    std::atomic<bool> claimed{false};  // by the worker or the caller
    bool taken = false;
  };

  void ReadAll();

  const DataFolder data_;
  std::vector<Entry> entries_;  // fixed once the worker runs
  std::atomic<bool> stop_{false};
  std::future<void> worker_;
};

}  // namespace kv
