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
#include "platform/frame_player.h"
#include "platform/headless_backend.h"
#include "platform/input_event.h"
#include "script/install.h"
#include "shell/front_end.h"
#include "shell/loading_sequence.h"
#include "shell/startup.h"
#include "testing/careers_fixture.h"
#include "ui/game.h"
#include "ui/sound.h"
#include "ui/unseen_menu_input.h"
#include "ui/widget_on_show.h"
#include "util/atomic_file.h"
#include "util/temp_folder.h"

namespace kv::testing {

inline HeadlessOptions FrontEndBudget() {
  HeadlessOptions o;
  o.max_frames = 30000;
  o.max_seconds = 4 * 3600;
  return o;
}

// The one per-frame driver of tests, tools and the autoplayer.
using Player = ScriptedPlayer;

// A game on the headless device over a data folder of its own: the built
// pictures, sounds and music, a copy of the text tables (tests may change
// them) and an empty gmdat\sdf. Started up as the program starts. Its
// scripted keys wait to see a menu, as a player's do (LetKeysHurry: not).
struct FrontEndFixture {
  explicit FrontEndFixture(const HeadlessOptions& options = FrontEndBudget())
      : owned(std::make_unique<HeadlessBackend>(options)), device(*owned), game(std::move(owned)) {
    HoldScriptForMenus(game);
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
    // The same run every time.
    StartUp(game, 20240601);
    game.session.SecondsOfDay = [this] { return seconds_of_day + device.VirtualSeconds(); };
    InstallScriptInterpreter(game);
  }

  std::filesystem::path Gmdat() const { return temp.path() / "gmdat"; }

  void WriteText(const std::string& game_relative, const std::string& text) const {
    temp.Write("gmdat/" + game_relative, text);
  }

  // The careers file with these names in slots 1 to 4 ("" for a free slot)
  // and their play times.
  void WriteCareers(const std::vector<std::string>& names,
                    const std::vector<std::int32_t>& play_times = {}) const {
    testing::WriteCareers(Gmdat(), NamedCareers(names, play_times));
  }
  // The careers file with these whole records.
  void WriteCareers(const CareerRecords& careers) const { testing::WriteCareers(Gmdat(), careers); }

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
    return game.ui.Menu.MenuText[1] == first_entry &&
           TitleMenuEntries(game.platform.Input) == count && !Region(count + 1).Enabled;
  }
  bool MainMenuShowing() { return TitleMenuShowing("Career", 3); }
  bool YesNoShowing() { return kv::YesNoShowing(game.platform.Input); }
  bool SignShowing() { return kv::SignShowing(game.platform.Input); }
  bool CreationShowing() { return Region(1).Enabled && Region(1).W == 104; }

  TempFolder temp;
  // The scripted keys reach a menu in its first frames, which drops them.
  void LetKeysHurry() { device.HoldScriptWhile({}); }

  std::unique_ptr<HeadlessBackend> owned;
  HeadlessBackend& device;
  Game game;
  FrontEnd front;
  double seconds_of_day = 3600;
};

// The front end's howl and the credits' tune, as the sound and music
// recordings name them.
inline const std::string kHowl = "gmdat\\sfx\\msc\\howl.dat";
inline const std::string kCreditsTheme = "gmdat\\thm\\10.dat";

// The career slots' menu, by its first entry and its four slots and Back.
inline bool CareerMenuShowing(FrontEndFixture& f) {
  return f.game.ui.Menu.MenuText[5] == "Back" && f.TitleMenuShowing(f.game.ui.Menu.MenuText[1], 5);
}

// Closes the window a frame from now, as a player would.
inline void QuitNow(FrontEndFixture& f) {
  InputEvent quit;
  quit.kind = InputEvent::Kind::Quit;
  f.device.Script().Add(f.device.FramesPresented() + 1, quit);
}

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
