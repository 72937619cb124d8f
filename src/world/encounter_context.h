#pragma once

#include <array>
#include <string>

#include "breeds/breed_details.h"
#include "records/kibbix_record.h"
#include "records/viduzir_record.h"
#include "world/encounter.h"

namespace kv {

struct Game;

// What one encounter works on, from the roll to its end; nothing of it
// outlives the call.
struct EncounterContext {
  EncounterContext(Game& g, const EncounterSources& s, int encounter_zone)
      : game(g), sources(s), zone(encounter_zone) {}

  Game& game;
  const EncounterSources& sources;
  int zone = 0;
  int backdrop = 0;
  KibbixRecord wild;
  BreedDetails wild_details;
  bool mirror = false;
  std::array<BreedDetails, 2> player_details;  // hand 1, hand 2

  ViduzirRecord& Breeder() const;
  KibbixRecord& Hand(int hand) const;
  // DisplayBreedName of the wild kibbix for the breeder: "UNKNOWN KIBBIX"
  // for a breed the breeder does not know.
  std::string WildName() const;
  // Runs the line with the breeder's town cell (or world cell) as trigger cell.
  void Command(const std::string& line) const;
  void WorldCommand(const std::string& line) const;
  void Sign(const std::string& text) const { Command("SIGN " + text); }
};

// Adds delta to the breeder's Bravado, kept within 0..100.
void ChangeBravado(ViduzirRecord& breeder, int delta);

}  // namespace kv
