#pragma once

// The match screen on the headless device with the data folder the build
// makes: the match picture, a backdrop and the portraits loaded, the
// engine's small arena (Rex of Ann against Spot of Bob) as the match.
#include <filesystem>
#include <string>
#include <vector>

#include "match/match_fixture.h"
#include "platform/audio_recording_backend.h"
#include "platform/display_mode.h"
#include "platform/picture_file.h"
#include "ui/draw_kit.h"
#include "ui/game_pictures.h"
#include "ui/sound.h"
#include "ui/ui_fixture.h"

namespace kv::testing {

struct MatchScreenFixture : UiFixture {
  MatchArena arena;
  MatchContext& context = arena.context;

  MatchScreenFixture() {
    game.data = DataFolder(KV_DATA_DIR);
    ConnectAudio(game, game.data);
    InitDirectX(game.platform);
    LoadGraphic(game.platform.Screens, game.data, "gmdat\\pxl\\scr\\Game.dat");
    LoadGraphic(game.pictures.PlayerPortraits, game.data, game.pictures.Paths.PlayerPortraitFile);
    LoadBackingPicture(game, context.arena);
    arena.Ann().Portrait = 2;
    context.last_actor = {1, 1};
    context.action_threshold = 2400;
    for (int b = 1; b <= 2; ++b) {
      MatchContext::At(context.start_agility, b, 1) = 10;
      MatchContext::At(context.start_max_endurance, b, 1) = 60;
      MatchContext::At(context.start_max_stamina, b, 1) = 40;
    }
  }

  // The sounds started so far, in order (music not among them).
  std::vector<std::string> Played() {
    std::vector<std::string> paths;
    for (const AudioRecord& r : RecordedAudio(game)->Records(AudioCall::kPlaySound))
      paths.push_back(r.path);
    return paths;
  }
  int CountPlayed(const std::string& path) {
    int n = 0;
    for (const std::string& p : Played()) n += p == path;
    return n;
  }

  // Saves the back buffer for a look (test-output/match_screen/<name>.png).
  void Save(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "match_screen";
    std::filesystem::create_directories(folder);
    SavePng(game.platform.GFXPage, (folder / (name + ".png")).string());
  }
};

}  // namespace kv::testing
