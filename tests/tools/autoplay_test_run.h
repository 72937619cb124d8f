#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "autoplay_run.h"
#include "util/temp_folder.h"

namespace kv::testing {

// The transcript's last lines a failure message shows.
inline constexpr int kShownTranscriptLines = 30;

// A test's run of the real program (RunAutoplay) in a folder of its own,
// deleted with the run. A run is played once: a failure that comes once in
// many runs must tell why the first time, as its folder goes. So while the
// run is in scope every failing check's message names the screen the run
// stopped on, the transcript's last lines and where its evidence is kept,
// and once a check has failed the evidence (the last frame, the whole
// transcript) is copied there: to <test>/<label> in the folder the
// environment's KV_TEST_EVIDENCE_DIR names, else in the build's
// Testing/autoplay-evidence.
class AutoplayTestRun {
 public:
  // Plays the run; its work folder is the run's own.
  AutoplayTestRun(AutoplayRunOptions options, const std::string& label);
  ~AutoplayTestRun();
  AutoplayTestRun(const AutoplayTestRun&) = delete;
  AutoplayTestRun& operator=(const AutoplayTestRun&) = delete;

  const AutoplayRunResult& result() const { return result_; }

 private:
  void KeepEvidence() const;

  TempFolder work_;
  std::filesystem::path kept_;
  AutoplayRunResult result_;
  int failures_before_ = 0;
  std::optional<::testing::ScopedTrace> trace_;
};

}  // namespace kv::testing
