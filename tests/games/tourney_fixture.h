#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "games/install_games.h"
#include "games/tourney_screen.h"
#include "line_lists.h"
#include "script/match_fixture.h"
#include "testing/careers_fixture.h"

namespace kv::testing {

// A tourney over the script fixture: computer entrants whose kibbix are
// BEASTIEs (breed 4) of exactly the level asked, and a match that records
// who fought, lets the test hurt them, and returns the winner the test
// picks (by default the player when fielded, else the first working slot).
// Every wait is answered by Enter unless keys are queued: the player fights,
// declines to watch, closes every message.
struct TourneyFixture : MatchFixture {
  struct Fought {
    std::vector<int> slots;               // breeders InMatch, by slot
    std::vector<std::string> names;       // and their names
    std::vector<int> endurance_at_start;  // of every fielded kibbix of slots 5..7
    MatchRequest request;
  };

  TourneyFixture() {
    InstallGames(game);
    Breeder().Bravado = 100;
    Breeder().Kibbix[1] = PreparedKibbix(4, "Pip", 20);
    game.seams.run_match = [this](Game& g, const MatchRequest& r) { return Match(g, r); };
    // The queued keys wait for the bracket: until its music starts, the
    // opening's waits see none.
    device.SetFrameHook([this](HeadlessBackend&) {
      const HotRegion& first = game.platform.Input.HotRegions[1];
      const bool yes_no_showing = first.Enabled && first.W == 33 && first.H == 16;
      if (yes_no_showing && !answers.empty()) {
        // A YES first moves the choice from NO, then confirms it.
        if (answers.front() && !moved_to_yes) {
          moved_to_yes = true;
          game.platform.Input.LastKey = vk::kLeft;
          return;
        }
        answers.pop_front();
        moved_to_yes = false;
        game.platform.Input.LastKey = vk::kEnter;
        return;
      }
      const bool bracket = Has(Lines("MUSIC "), "gmdat\\thm\\60.dat");
      const int key = keys.empty() || !bracket ? vk::kEnter : keys.front();
      if (!keys.empty() && bracket) keys.pop_front();
      game.platform.Input.LastKey = key;
    });
  }

  int Match(Game& g, const MatchRequest& r) {
    Fought f;
    f.request = r;
    for (int slot = 1; slot <= 8; ++slot) {
      const ViduzirRecord& b = BreederInSlot(g.model, slot);
      if (b.InMatch == 0) continue;
      f.slots.push_back(slot);
      f.names.push_back(b.Name);
      if (slot < 5) continue;
      for (const KibbixRecord& k : b.Kibbix)
        if (k.Breed > 0) f.endurance_at_start.push_back(k.Endurance);
    }
    fought.push_back(f);
    const int w = pick ? pick(f) : f.slots.front();
    if (hurt) hurt(f, w);
    for (int slot : f.slots) {
      ViduzirRecord& b = BreederInSlot(g.model, slot);
      b.InMatch = kFalse;
      for (KibbixRecord& k : b.Kibbix) k.InMatch = kFalse;
    }
    return w;
  }

  bool Play(int level = 30, int fielding = 1) {
    return RunTourneyWithMaker(game, {.level = level, .arena = 1, .fielding = fielding, .zone = 1},
                               [](Game&, int p) { return PreparedKibbix(4, "UNNAMED", p); });
  }

  // The match fought as the n-th (from 0) in which the player did not fight.
  std::vector<Fought> Others() const {
    std::vector<Fought> out;
    for (const Fought& f : fought)
      if (f.slots.front() != 1) out.push_back(f);
    return out;
  }

  // The answers to the questions (watch, concede) in turn; then NO.
  std::deque<bool> answers;
  bool moved_to_yes = false;
  std::function<int(const Fought&)> pick;
  std::function<void(const Fought&, int winner)> hurt;
  std::vector<Fought> fought;
};

// Every part of each kibbix of the breeder destroyed: it can no longer move.
inline void Cripple(ViduzirRecord& breeder) {
  for (KibbixRecord& k : breeder.Kibbix)
    for (BodyPart& part : k.BodyTable) part.Damage = part.Capacity;
}

}  // namespace kv::testing
