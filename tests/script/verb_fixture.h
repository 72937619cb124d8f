#pragma once

#include <string>
#include <vector>

#include "model/files/npc_file.h"
#include "model/world_tables/map_grid.h"
#include "platform/virtual_keys.h"
#include "script_fixture.h"
#include "util/atomic_file.h"

namespace kv::testing {

using Texts = std::vector<std::string>;

// A breeder with kibbix of real breeds, and the keys that answer YES.
struct VerbFixture : ScriptFixture {
  KibbixRecord& Hand(int hand) { return Breeder().Kibbix[hand]; }

  // A kibbix of the breed with whole parts of capacity 100, Endurance and
  // Stamina at 100.
  KibbixRecord& Give(int hand, int breed, const std::string& name, int prowess = 10) {
    KibbixRecord& k = Hand(hand);
    k = {};
    k.Breed = static_cast<std::int16_t>(breed);
    k.Name = name;
    k.Prowess = static_cast<std::int16_t>(prowess);
    k.Endurance = k.EnduranceBase = 100;
    k.Stamina = k.StaminaBase = 100;
    for (BodyPart& part : k.BodyTable) part.Capacity = 100;
    return k;
  }

  // The redrawn map (no key read), then a sign's question shown with its
  // answers: YES (Left, Enter).
  void SignThenYes() { keys.insert(keys.end(), {vk::kNone, vk::kLeft, vk::kEnter}); }

  Texts Messages() const { return Lines("MESSAGE "); }
  Texts Signs() const { return Lines("SIGN "); }
  // After the first YES, types the text and Enter into the next text entry;
  // once the entry has closed, the later keys answer from the next frame on.
  void TypeAfterFirstYes(std::string text, std::deque<int> later) {
    device.SetFrameHook([this, text, later, fed = false, queued = false](HeadlessBackend&) mutable {
      if (!queued && fed && !Lines("TYPED ").empty()) {
        queued = true;
        keys = later;
      }
      const int key = keys.empty() ? vk::kEnter : keys.front();
      if (!keys.empty()) keys.pop_front();
      InputState& in = game.platform.Input;
      in.LastKey = key;
      const std::string last = game.transcript.lines.empty() ? "" : game.transcript.lines.back();
      if (fed || last != "ASK YES") return;
      fed = true;
      in.LastKeyChar = text.front();
      for (std::size_t i = 1; i < text.size(); ++i) in.TypedAhead.push_back(text[i]);
      in.TypedAhead.push_back(vk::kEnter);
    });
  }
  bool Played(const std::string& sound) const {
    for (const std::string& l : Lines("SOUND "))
      if (l == "gmdat\\sfx\\" + sound + ".dat") return true;
    return false;
  }
};

constexpr int kWalkableTile = 2;

// A character, id 7, on town cell (10, 12) with two kibbix of breeds 4 and 5.
struct TalkVerbFixture : VerbFixture {
  TalkVerbFixture() {
    game.world.TownGrid.At(10, 12).Npc = 7;
    game.world.TownGrid.At(10, 12).Tile = kWalkableTile;
    Breeder().TownX = 10;
    Breeder().TownY = 11;
    npc.Name = "Old Tam";
    npc.Sprite = 3;
    npc.Kibbix[1].Breed = 4;
    npc.Kibbix[1].Name = "Squee";
    npc.Kibbix[1].Prowess = 11;
    npc.Kibbix[2].Breed = 5;
    npc.Kibbix[2].Name = "Moo";
    npc.Kibbix[2].Prowess = 20;
    SaveNpc();
  }
  void SaveNpc() { WriteFileAtomically(Gmdat() / "npc" / "7.dat", EncodeNpcFile(npc)); }
  void Talk(const std::string& text) {
    Script("npc/7.dat", text);
    Run("TALK 10,12");
  }
  NpcRecord npc;
};

}  // namespace kv::testing
