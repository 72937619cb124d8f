#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "model/files/careers_file.h"
#include "model/files/settings_file.h"
#include "platform/audio_recording_backend.h"
#include "platform/headless_backend.h"
#include "shell/front_end.h"
#include "shell/loading_sequence.h"
#include "shell/script_stand_ins.h"
#include "shell/startup.h"
#include "ui/game.h"
#include "ui/sound.h"
#include "util/atomic_file.h"
#include "util/temp_folder.h"

namespace kv::testing {

// The headless device, calling back after every presented frame so that a
// test can answer what the screen shows, as a player would.
class DrivenBackend : public HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  std::function<void()> on_present;

  void Present(const Surface& frame) override {
    HeadlessBackend::Present(frame);
    if (on_present) on_present();
  }
};

inline HeadlessOptions FrontEndBudget() {
  HeadlessOptions o;
  o.max_frames = 30000;
  o.max_seconds = 4 * 3600;
  return o;
}

// A player at the keyboard: steps run in order, each once its condition holds
// at a presented frame; the input it gives arrives over the next frames.
class Player {
 public:
  explicit Player(DrivenBackend& device) : device_(device) {
    device_.on_present = [this] { OnFrame(); };
  }
  ~Player() { device_.on_present = nullptr; }

  // Once ready() holds, act() runs.
  void When(std::string what, std::function<bool()> ready, std::function<void()> act) {
    steps_.push_back({std::move(what), std::move(ready), std::move(act), false});
  }
  // Clicks every few frames, away from anything clickable, until ready()
  // holds; then act() runs. A click moves a story or a message on as Enter
  // does, while a menu leaves it unanswered.
  void ClickUntil(
      std::string what, std::function<bool()> ready, std::function<void()> act = [] {}) {
    steps_.push_back({std::move(what), std::move(ready), std::move(act), true});
  }

  // Keys on every other frame from the next one.
  void Keys(const std::vector<int>& keys) {
    std::int64_t at = device_.FramesPresented() + 1;
    for (int vk : keys) {
      device_.Script().AddKey(at, vk);
      at += 2;
    }
  }
  // Typed characters, one a frame, after `after` frames.
  void Type(const std::string& text, int after = 2) {
    std::int64_t at = device_.FramesPresented() + after;
    for (char c : text) device_.Script().AddChar(at++, static_cast<unsigned char>(c));
  }

  bool Finished() const { return steps_.empty(); }
  std::string Waiting() const { return steps_.empty() ? "nothing" : steps_.front().what; }

 private:
  struct Step {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
    bool clicking;
  };

  void OnFrame() {
    if (steps_.empty()) return;
    Step& step = steps_.front();
    if (step.ready()) {
      Step done = std::move(step);
      steps_.pop_front();
      done.act();
      return;
    }
    if (step.clicking && device_.FramesPresented() % 4 == 0)
      device_.Script().AddClick(device_.FramesPresented() + 1, MouseButton::Left, 2, 2);
  }

  DrivenBackend& device_;
  std::deque<Step> steps_;
};

// A game on the headless device over a data folder of its own: the built
// pictures, sounds and music, a copy of the text tables (tests may change
// them) and an empty gmdat\sdf. Started up as the program starts.
struct FrontEndFixture {
  explicit FrontEndFixture(const HeadlessOptions& options = FrontEndBudget())
      : owned(std::make_unique<DrivenBackend>(options)), device(*owned), game(std::move(owned)) {
    namespace fs = std::filesystem;
    const fs::path built(KV_DATA_DIR);
    fs::create_directories(Gmdat());
    for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_directory() || name == "sdf") continue;
      if (name == "str")
        fs::copy(entry.path(), Gmdat() / name, fs::copy_options::recursive);
      else
        fs::create_directory_symlink(entry.path(), Gmdat() / name);
    }
    fs::create_directories(Gmdat() / "sdf" / "Map");
    game.data = DataFolder(Gmdat());
    game.ui.RecordSounds = true;
    StartUp(game);
    // The same run every time.
    SeedRunDice(game.dice, game.cosmetic_dice, 20240601);
    front.SecondsOfDay = [this] { return seconds_of_day + device.VirtualSeconds(); };
    InstallScriptStandIns(game);
  }

  std::filesystem::path Gmdat() const { return temp.path() / "gmdat"; }

  void WriteText(const std::string& game_relative, const std::string& text) const {
    temp.Write("gmdat/" + game_relative, text);
  }

  // The careers file with these names in slots 1 to 4 ("" for a free slot)
  // and their play times.
  void WriteCareers(const std::vector<std::string>& names,
                    const std::vector<std::int32_t>& play_times = {}) const {
    CareerRecords careers;
    for (int slot = 1; slot <= 4; ++slot) {
      const std::size_t i = static_cast<std::size_t>(slot - 1);
      careers[slot] = FreeCareer();
      if (i < names.size() && !names[i].empty()) {
        careers[slot].Name = names[i];
        careers[slot].PlayTime = i < play_times.size() ? play_times[i] : 0;
      }
    }
    WriteFileAtomically(Gmdat() / "sdf" / "Career.dat", EncodeCareersFile(careers));
  }

  bool HasSaved(const std::string& name) const {
    return std::filesystem::exists(Gmdat() / "sdf" / name);
  }
  CareerRecords SavedCareers() const {
    return DecodeCareersFile(ReadWholeFile(Gmdat() / "sdf" / "Career.dat"));
  }
  SettingsFile SavedSettings() const {
    return DecodeSettingsFile(ReadWholeFile(Gmdat() / "sdf" / "Config.dat"));
  }

  // The loading the program does before the logo.
  void Load() { LoadGameData(game); }

  RecordingAudioBackend& Audio() { return *RecordedAudio(game); }
  int SoundsOf(const std::string& path) {
    int n = 0;
    for (const AudioRecord& r : Audio().Records(AudioCall::kPlaySound)) n += r.path == path;
    return n;
  }
  // The tracks started, in order, a track restarted by its loop counted once.
  std::vector<std::string> TracksStarted() {
    std::vector<std::string> out;
    for (const AudioRecord& r : Audio().Records(AudioCall::kLoadMusic))
      if (out.empty() || out.back() != r.path) out.push_back(r.path);
    return out;
  }

  // What is on screen, told by the hot regions the running widget has set.
  const HotRegion& Region(int n) { return game.platform.Input.HotRegions[n]; }
  bool TitleMenuShowing(const std::string& first_entry, int count) {
    if (game.ui.Menu.MenuText[1] != first_entry) return false;
    for (int i = 1; i <= count; ++i)
      if (!Region(i).Enabled || Region(i).H != 20) return false;
    return !Region(count + 1).Enabled;
  }
  bool MainMenuShowing() { return TitleMenuShowing("Career", 3); }
  bool YesNoShowing() { return Region(1).Enabled && Region(1).W == 33 && Region(1).H == 16; }
  bool SignShowing() { return Region(1).Enabled && Region(1).W == 640 && Region(1).H == 480; }
  bool CreationShowing() { return Region(1).Enabled && Region(1).W == 104; }

  TempFolder temp;
  std::unique_ptr<DrivenBackend> owned;
  DrivenBackend& device;
  Game game;
  FrontEnd front;
  double seconds_of_day = 3600;
};

// Pixels of the rectangle (corners included) that are not the colour.
inline int CountNot(const Surface& s, int x1, int y1, int x2, int y2, Colour colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += s.Pixel(x, y) != colour;
  return n;
}

// Runs the call until the run ends through ProgramExit, which it returns.
template <typename Call>
ProgramExit RunUntilExit(Call call) {
  try {
    call();
  } catch (const ProgramExit& exit) {
    return exit;
  }
  ADD_FAILURE() << "the run did not end";
  return ProgramExit{-1};
}

}  // namespace kv::testing
