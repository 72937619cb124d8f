/*
 * Plays the run in the constructor and decides in the destructor whether to keep its evidence. The
 * constructor counts the test's failures once the run is over and sets a trace telling where it
 * stopped; the destructor counts again and copies the files out if the number has grown. Both need
 * a running test, since current_test_info() is null outside one.
 */
#include "autoplay_test_run.h"

#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>

namespace kv::testing {

namespace fs = std::filesystem;

namespace {

// What RunAutoplay leaves in the run's folder.
constexpr const char* kLastFrame = "last_frame.png";
constexpr const char* kTranscript = "transcript.txt";

fs::path EvidenceRoot() {
  if (const char* folder = std::getenv("KV_TEST_EVIDENCE_DIR"); folder != nullptr && *folder != 0)
    return folder;
  return KV_TEST_EVIDENCE_DEFAULT_DIR;
}

// <test suite>.<test>/<label>: a later failing run of the same test and
// label replaces it.
fs::path KeptFolder(const std::string& label) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return EvidenceRoot() / (std::string(test->test_suite_name()) + "." + test->name()) / label;
}

// The failures the running test has met so far, fatal or not.
int FailuresSoFar() {
  const ::testing::TestResult* result =
      ::testing::UnitTest::GetInstance()->current_test_info()->result();
  int failures = 0;
  for (int i = 0; i < result->total_part_count(); ++i)
    failures += result->GetTestPartResult(i).failed() ? 1 : 0;
  return failures;
}

std::string TranscriptTail(const fs::path& transcript) {
  std::ifstream in(transcript);
  std::deque<std::string> tail;
  for (std::string line; std::getline(in, line);) {
    tail.push_back(std::move(line));
    // Keeps memory to the last lines while the whole file is read: the 31st line pushes out the
    // first. A transcript that cannot be opened gives an empty text.
    if (tail.size() > static_cast<std::size_t>(kShownTranscriptLines)) tail.pop_front();
  }
  std::string text;
  for (const std::string& line : tail) text += "  " + line + "\n";
  return text;
}

std::string WhereItStopped(const AutoplayRunResult& r, const fs::path& kept) {
  std::ostringstream out;
  out << "the run (seed " << r.seed << ") ended " << r.outcome << (r.why.empty() ? "" : ": ")
      << r.why << "\n  on screen \"" << r.screen << "\" at " << r.step << ", frame " << r.frames
      << "\n  its evidence, kept once a check fails: " << (kept / kLastFrame).string()
      << (fs::exists(r.folder / kLastFrame) ? "" : " (none: the run presented no frame)") << " and "
      << (kept / kTranscript).string() << "\n  the transcript's last " << kShownTranscriptLines
      << " lines:\n"
      << TranscriptTail(r.folder / kTranscript);
  return out.str();
}

}  // namespace

AutoplayTestRun::AutoplayTestRun(AutoplayRunOptions options, const std::string& label)
    : kept_(KeptFolder(label)) {
  options.work_folder = work_.path();
  result_ = RunAutoplay(options);
  // Taken after the run, so earlier failures of the test do not count: with 2 here, a third by the
  // end has the evidence kept.
  failures_before_ = FailuresSoFar();
  // An optional, as the text can only be written once the result is known.
  trace_.emplace(__FILE__, __LINE__, WhereItStopped(result_, kept_));
}

AutoplayTestRun::~AutoplayTestRun() {
  // This body runs before the members are destroyed, so the work folder is still there to copy
  // from.
  if (FailuresSoFar() > failures_before_) KeepEvidence();
}

void AutoplayTestRun::KeepEvidence() const {
  // A destructor throws nothing: a folder that cannot be written is told.
  std::error_code failed;
  // Cleared first, or a run without a frame would leave an earlier run's picture beside its own
  // transcript.
  fs::remove_all(kept_, failed);
  fs::create_directories(kept_, failed);
  for (const char* file : {kLastFrame, kTranscript}) {
    std::error_code absent;
    // A file the run did not make is passed over without counting as a failure; a failed copy
    // stops the next one, so its error is the one told.
    if (!failed && fs::exists(result_.folder / file, absent))
      fs::copy_file(result_.folder / file, kept_ / file, failed);
  }
  std::cerr << (failed ? "the evidence of the failed run could not be kept in "
                       : "the evidence of the failed run is kept in ")
            << kept_.string() << (failed ? ": " + failed.message() : "") << '\n';
}

}  // namespace kv::testing
