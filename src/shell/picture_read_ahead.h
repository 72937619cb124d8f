#pragma once

#include <atomic>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"
#include "util/data_path.h"

namespace kv {

// How many workers read ahead: one per core the caller leaves free, from
// one to three (more would contend for memory more than they decode).
int ReadAheadWorkerCount();

// Reads and decodes pictures on worker threads, each starting the next
// picture in the order given, while the loading goes on with its other
// steps. The workers touch nothing but the files; each picture is handed
// over once, and a picture that could not be read throws its error only when
// it is taken, at the step that uses it. Each picture is decoded whole by one
// thread, so what is handed over does not depend on how many workers there
// are. A picture no worker has started when it is asked for is read by the
// caller instead, so every thread decodes rather than one waiting.
class PictureReadAhead {
 public:
  PictureReadAhead(DataFolder data, std::vector<std::string> game_paths,
                   int workers = ReadAheadWorkerCount());
  // Reads no further pictures and waits for the ones being read.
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
    std::atomic<bool> claimed{false};  // by a worker or the caller
    bool taken = false;
  };

  void ReadAll();

  const DataFolder data_;
  std::vector<Entry> entries_;  // fixed once the workers run
  std::atomic<bool> stop_{false};
  std::vector<std::future<void>> workers_;
};

}  // namespace kv
