#pragma once

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "games/card_autoplayer.h"
#include "games/install_games.h"
#include "platform/input_events.h"
#include "platform/picture_file.h"
#include "script/match_fixture.h"
#include "ui/draw_kit.h"

namespace kv::testing {

// The real card table behind its seams, over the built data set. Keys reach
// the screens only when they can act on them: while a hand strip or cursor
// frame slides, the fixture waits. With an autoplayer the player's seat is
// played by the computer's policy.
struct CardScreenFixture : MatchFixture {
  CardScreenFixture() {
    InstallGames(game);
    LoadGraphic(game.platform.Screens, game.data, "gmdat\\pxl\\scr\\Game.dat");
    device.SetFrameHook([this](HeadlessBackend&) { OnFrame(); });
    // The pointer rests in a corner, over nothing, so that it hovers no
    // menu entry while keys choose.
    OnMouseMove(game.platform.Input, 639, 479);
  }

  bool Sliding() const {
    const CardScreenValues& v = game.card_table.Screen;
    if (v.Loop == CardLoop::kNone) return false;
    if (v.Loop == CardLoop::kTable) return v.Offset != 0;
    return v.ScrollDirection != 0 || v.Offset % 60 != 0;
  }

  void OnFrame() {
    ++frames;
    if (shot) shot();
    for (auto& [name, when] : shots) {
      if (when == nullptr || !when()) continue;
      SaveShot(name);
      when = nullptr;
    }
    if (autoplayer && autoplayer->OnFrame()) return;
    if (Sliding()) {
      game.platform.Input.LastKey = vk::kNone;
      return;
    }
    int key = keys_then_enter ? vk::kEnter : vk::kNone;
    if (!keys.empty()) {
      key = keys.front();
      keys.pop_front();
    }
    game.platform.Input.LastKey = key;
  }

  void SaveShot(const std::string& name) const {
    std::filesystem::create_directories(KV_TEST_OUTPUT_DIR);
    SavePng(game.platform.GFXPage, std::string(KV_TEST_OUTPUT_DIR) + "/" + name + ".png");
  }

  std::optional<CardAutoplayer> autoplayer;
  std::function<void()> shot;
  // Frames saved as PNG for looking at: the first frame at which each
  // condition holds.
  std::vector<std::pair<std::string, std::function<bool()>>> shots;
  bool keys_then_enter = true;
  int frames = 0;
};

}  // namespace kv::testing
