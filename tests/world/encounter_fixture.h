#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "model/rules/kibbix_generation.h"
#include "platform/virtual_keys.h"
#include "shell/front_end_fixture.h"
#include "ui/game.h"
#include "util/dice.h"
#include "world/encounter.h"

namespace kv::testing {

// A loaded game with career slot 1 in play on the world map near Jasper.
// Script lines are recorded, not run; every wait is answered frame by frame
// by the next queued key, else by Enter. The resolver's kibbix come from the
// test: a wild kibbix of `wild_breed` and fellows of `fellow_prowess`, made
// on dice of their own so that forced rolls meet only the encounter's.
struct EncounterFixture : FrontEndFixture {
  EncounterFixture() {
    WriteCareers(NamedCareers({"Ada"}));
    Load();
    game.transcript.on = true;
    game.model.CurrentSlot = 1;
    ViduzirRecord& b = Breeder();
    b.MapName = "WORLD";
    b.Zone = 1;
    b.WorldX = 250;
    b.WorldY = 250;
    b.TownX = 3;
    b.TownY = 4;
    b.Bravado = 50;
    b.Luck = 3;
    b.Catching = 40;
    b.Taming = 40;
    b.Coins = 500;
    b.InventoryList = "|NET_REGULAR|";
    game.platform.Input.CursorShown = true;
    game.seams.run_script_command = [this](Game& g, const std::string& line, int x, int y) {
      lines.push_back(line + " @" + std::to_string(x) + "," + std::to_string(y));
      sign_texts_seen.push_back(g.session.StartSignText);
    };
    game.seams.run_match = [this](Game&, const MatchRequest& request) {
      match_arenas.push_back(request.arena);
      return match_winner;
    };
    sources.wild_kibbix = [this](Game&, const WildKibbixOptions&) { return Wild(); };
    sources.fellow_kibbix = [this](Game&, const GenerateKibbixOptions& options) {
      KibbixRecord k = MakeKibbix(options.breed == 0 ? 1 : options.breed, fellow_prowess);
      return k;
    };
    device.SetFrameHook([this](HeadlessBackend&) { game.platform.Input.LastKey = NextKey(); });
  }
  ~EncounterFixture() { device.SetFrameHook(nullptr); }

  ViduzirRecord& Breeder() { return game.model.Careers[1]; }

  bool MenuShowing() { return ListMenuEntries(game.platform.Input) > 0; }

  // A yes/no strip takes the next answer (NO when none is queued), a list
  // menu the next menu key (Enter when none); anything else gets Enter.
  int NextKey() {
    if (YesNoShowing()) {
      const bool yes = !answers.empty() && answers.front();
      if (yes && !moved_to_yes) {
        moved_to_yes = true;
        return vk::kLeft;
      }
      if (!answers.empty()) answers.pop_front();
      moved_to_yes = false;
      return vk::kEnter;
    }
    if (MenuShowing() && !menu_keys.empty()) {
      const int key = menu_keys.front();
      menu_keys.pop_front();
      return key;
    }
    return vk::kEnter;
  }

  KibbixRecord MakeKibbix(int breed, int prowess) {
    Dice own(static_cast<std::uint32_t>(breed * 7 + prowess));
    GenerateKibbixOptions options;
    options.breed = breed;
    options.extra_levels = 3;
    options.natural_moves = true;
    KibbixRecord k = GenerateKibbix(game.data, options, own);
    k.Breed = static_cast<std::int16_t>(breed);
    k.Prowess = static_cast<std::int16_t>(prowess);
    k.Name = "Wild" + std::to_string(breed);
    return k;
  }
  KibbixRecord Wild() {
    if (wild_breed == 0) return {};
    KibbixRecord k = MakeKibbix(wild_breed, wild_prowess);
    k.Agility = static_cast<std::int16_t>(wild_agility);
    return k;
  }
  void GiveHand(int hand, int breed, int prowess, const std::string& name) {
    KibbixRecord k = MakeKibbix(breed, prowess);
    k.Name = name;
    Breeder().Kibbix[hand] = k;
  }

  // Runs the encounter on exactly these rolls of the rules' dice.
  void Run(std::vector<ForcedRoll> rolls, EncounterCall call = {.zone = 1}) {
    game.dice.SetStrict(true);
    game.dice.ForceScript(std::move(rolls));
    RunEncounter(game, call, sources);
    EXPECT_EQ(game.dice.ForcedLeft(), 0u) << "rolls left over";
    game.dice.SetStrict(false);
  }

  // The same, the rolls after these coming from the seeded dice.
  void RunLoose(std::vector<ForcedRoll> rolls, EncounterCall call = {.zone = 1}) {
    game.dice.ForceScript(std::move(rolls));
    RunEncounter(game, call, sources);
    EXPECT_EQ(game.dice.ForcedLeft(), 0u) << "rolls left over";
  }

  bool Sent(const std::string& prefix) const {
    for (const std::string& l : lines)
      if (l.rfind(prefix, 0) == 0) return true;
    return false;
  }

  EncounterSources sources;
  int wild_breed = 1;  // BEASTIE, not dangerous
  int wild_prowess = 5;
  int wild_agility = 10;
  int fellow_prowess = 4;
  int match_winner = 1;
  std::vector<int> match_arenas;
  std::vector<std::string> lines;
  std::vector<std::string> sign_texts_seen;
  std::deque<bool> answers;  // true: YES
  bool moved_to_yes = false;
  std::deque<int> menu_keys;
};

inline ForcedRoll D(int sides, int value) {
  return ForcedRoll::Of(sides, value);
}

}  // namespace kv::testing
