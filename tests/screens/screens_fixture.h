#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "breeds/skill_of_move.h"
#include "model/moves/move_eligibility.h"
#include "model/moves/move_prerequisites.h"
#include "model/rules/skill_impairment.h"
#include "platform/picture_file.h"
#include "screens/install.h"
#include "testing/careers_fixture.h"
#include "ui/ui_fixture.h"
#include "util/data_path.h"

namespace kv::testing {

// Damages one body part of the kibbix, the first that can, so that the
// skill's impairment is exactly the given percentage; false when no part of
// its breed gets there. The parts are given a large capacity first, so that
// every percentage is within reach.
inline bool ImpairExactly(KibbixRecord& k, int skill, int impairment) {
  constexpr std::int16_t kCapacity = 1000;
  for (BodyPart& part : k.BodyTable) part = {.Damage = 0, .Capacity = kCapacity};
  for (BodyPart& part : k.BodyTable) {
    for (std::int16_t damage = 1; damage < kCapacity; ++damage) {
      part.Damage = damage;
      const int now = SkillImpairment(k, skill);
      if (now == impairment) return true;
      if (now > impairment) break;
    }
    part.Damage = 0;
  }
  return false;
}

inline bool Knows(const KibbixRecord& k, const std::string& move) {
  for (const MoveSlot& slot : k.Moves)
    if (slot.Name == move) return true;
  return false;
}

// A move the kibbix may learn that needs no other move first and that its
// injuries could impair (its skill works through body parts); "" if none.
inline std::string LearnableMove(const KibbixRecord& k) {
  for (const MoveSkill& m : SkillOfMoveTable()) {
    const std::string move(m.move);
    KibbixRecord probe = k;
    if (!Knows(k, move) && PrerequisiteMove(move) == "NOTHING" && MayLearnMoves(k, move) &&
        ImpairExactly(probe, SkillOfMove(move), 1))
      return move;
  }
  return "";
}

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
