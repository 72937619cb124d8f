#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/files/npc_file.h"
#include "model/model_state.h"
#include "model/rules/fielding_fitness.h"
#include "script_fixture.h"
#include "ui/widget_on_show.h"
#include "util/atomic_file.h"

namespace kv::testing {

// A talk partner with id 7 on cell (10, 12), more characters to call, and a
// match that returns a chosen winner, knocks out and kills chosen kibbix, taking the dead
// out of the working slots as the real match's closing does.
struct MatchFixture : ScriptFixture {
  MatchFixture() {
    game.world.TownGrid.At(10, 12).Npc = 7;
    game.world.TownGrid.At(10, 12).Tile = 2;
    Character(7, "Old Tam", {{4, 40}, {5, 20}});
    Breeder().KnownBreeds = "|4|5|9|";
    Breeder().Coins = 500;
    Hand(1, 4, 30, "Pip");
    game.seams.run_match = [this](Game& g, const MatchRequest& request) {
      ++matches;
      last_request = request;
      for (int slot = 1; slot <= 8; ++slot) {
        const ViduzirRecord& b = BreederInSlot(g.model, slot);
        if (b.InMatch == 0) continue;
        std::string side = std::to_string(slot) + ":" + b.Name;
        for (const KibbixRecord& k : b.Kibbix)
          if (k.InMatch != 0 && k.Breed > 0) side += " " + std::to_string(k.Prowess);
        sides.push_back(side);
      }
      for (const auto& [slot, hand] : knocked_out)
        BreederInSlot(g.model, slot).Kibbix[hand].Endurance = kKnockedOutEndurance;
      for (const auto& [slot, hand] : deaths) {
        if (request.report) request.report->MarkDead(slot, hand);
        auto& kibbix = BreederInSlot(g.model, slot).Kibbix;
        kibbix[hand].Breed = 0;
      }
      for (const auto& [slot, hand] : deaths) {
        auto& kibbix = BreederInSlot(g.model, slot).Kibbix;
        if (kibbix[1].Breed == 0 && kibbix[2].Breed > 0) {
          kibbix[1] = kibbix[2];
          kibbix[2].Breed = 0;
        }
      }
      return winner;
    };
    start_coins = Breeder().Coins;
  }

  struct Kib {
    int breed;
    int prowess;
  };
  void Character(int id, const std::string& name, std::vector<Kib> kibbix) {
    NpcRecord npc;
    npc.Name = name;
    npc.Sprite = 3;
    for (std::size_t i = 0; i < kibbix.size(); ++i) {
      npc.Kibbix[i + 1].Breed = static_cast<std::int16_t>(kibbix[i].breed);
      npc.Kibbix[i + 1].Prowess = static_cast<std::int16_t>(kibbix[i].prowess);
      npc.Kibbix[i + 1].Name = name + " kibbix " + std::to_string(i + 1);
    }
    WriteFileAtomically(Gmdat() / "npc" / (std::to_string(id) + ".dat"), EncodeNpcFile(npc));
  }
  void Hand(int hand, int breed, int prowess, const std::string& name) {
    KibbixRecord& k = Breeder().Kibbix[hand];
    k.Breed = static_cast<std::int16_t>(breed);
    k.Prowess = static_cast<std::int16_t>(prowess);
    k.Name = name;
    k.EnduranceBase = 100;
    k.Endurance = 100;  // rested: a kibbix below half of it is recovering
  }
  void Talk(const std::string& text) {
    Script("npc/7.dat", text);
    start_coins = Breeder().Coins;
    Run("TALK 10,12", 10, 13);
  }

  // From now on every question is answered YES and the fielding menu left
  // by its last entry, Decline Match (Up wraps round to it); every other
  // wait gets Enter. Each widget's first key goes to it as it shows.
  void DeclineTheFielding() {
    enum Shown { kOther, kQuestion, kFielding };
    device.SetFrameHook([this, last = kOther, frames = 0](HeadlessBackend&) mutable {
      InputState& input = game.platform.Input;
      const Shown shown = ListMenuEntries(input) > 0 ? kFielding
                          : YesNoShowing()           ? kQuestion
                                                     : kOther;
      frames = shown == last ? frames + 1 : 0;
      last = shown;
      const int first_key = shown == kFielding ? vk::kUp : vk::kLeft;
      input.LastKey = shown != kOther && frames % 2 == 0 ? first_key : vk::kEnter;
    });
  }

  // The coins the verbs added or took, by the purse.
  long long CashChange() const { return Breeder0().Coins - start_coins; }
  // The flags the talk raised, as the breeder's flags hold them.
  std::set<std::string> FlagsRaised() const {
    std::set<std::string> out;
    const std::string& flags = Breeder0().Flags;
    std::size_t at = 0;
    while ((at = flags.find('|', at)) != std::string::npos) {
      const std::size_t end = flags.find('|', at + 1);
      if (end == std::string::npos) break;
      if (end > at + 1 && flags_at_start.find(flags.substr(at, end - at + 1)) == std::string::npos)
        out.insert(flags.substr(at + 1, end - at - 1));
      at = end;
    }
    return out;
  }
  void SetFlags(const std::string& flags) {
    Breeder().Flags = flags;
    flags_at_start = flags;
  }
  const ViduzirRecord& Breeder0() const { return game.model.Careers[1]; }

  int winner = 1;
  std::vector<std::pair<int, int>> deaths;
  // Kibbix that end the match knocked out, left where the closing leaves them.
  std::vector<std::pair<int, int>> knocked_out;
  int matches = 0;
  MatchRequest last_request;
  std::vector<std::string> sides;
  long long start_coins = 0;
  std::string flags_at_start;
};

// What the player is told of a kibbix still recovering: its Endurance, the
// Endurance it needs, and what brings it back; no final mark.
inline std::string Recovering(const std::string& name, int endurance, int needed) {
  return name + " is still recovering and cannot fight yet (Endurance " +
         std::to_string(endurance) + " of the " + std::to_string(needed) +
         " needed). A night's rest or a walk on the road brings " + name + " back";
}

using Flags = std::set<std::string>;
using Lines = std::vector<std::string>;

}  // namespace kv::testing
