#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/picture_file.h"
#include "screens/install.h"
#include "testing/careers_fixture.h"
#include "ui/ui_fixture.h"
#include "util/data_path.h"

namespace kv::testing {

// A game on the headless device over the built data folder (read only), with
// the creature screens installed and a carried kibbix in breeder slot 1,
// hand 1. The script seam is a recorder: a sign shown by a screen is noted,
// not drawn.
struct ScreensFixture : UiFixture {
  ScreensFixture() {
    game.data = DataFolder(KV_DATA_DIR);
    InstallScreens(game);
    game.model.CurrentSlot = 1;
    Breeder().Name = "Ada";
    Breeder().TownX = 12;
    Breeder().TownY = 34;
    Kibbix() = PreparedKibbix(7, "Biter", 10);
    game.seams.run_script_command = [this](Game&, const std::string& line, int x, int y) {
      commands.push_back(line + " @" + std::to_string(x) + "," + std::to_string(y));
    };
  }

  ViduzirRecord& Breeder() { return game.model.Careers[1]; }
  KibbixRecord& Kibbix() { return Breeder().Kibbix[1]; }

  // The frame last presented, saved for people to look at.
  void SaveFrame(const std::string& name) const {
    const std::filesystem::path folder = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "screens";
    std::filesystem::create_directories(folder);
    SavePng(device.LastFrame(), (folder / (name + ".png")).string());
  }

  std::vector<std::string> commands;
};

}  // namespace kv::testing
