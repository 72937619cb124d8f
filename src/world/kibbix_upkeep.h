#pragma once

#include <functional>
#include <string>

namespace kv {

struct Game;
struct ViduzirRecord;

// The kinds of damage the upkeep reports, 1 and 2 as the town's notices keep
// them.
enum class DamageKind { kBleeding = 1, kPoison = 2 };

// How one run of the upkeep treats the carried kibbix. The two presets are the
// world map's and the town's values.
struct UpkeepOptions {
  int bleed_rounds = 150;  // most bleeding rounds per run
  int poison_rounds = 150;
  int heal_die = 100;     // a treated part heals on 1..heal_die <= 3
  int wear_off_die = 10;  // a coating or pill wears off on 1..wear_off_die = 1
  int chrysalis_die = 1;  // the metamorphosis step runs on 1..chrysalis_die = 1 (1: no roll)
  int regain = 150;       // Endurance and Stamina given back
  bool stop_at_death = false;
  int cell_x = 0;  // trigger cell of the messages
  int cell_y = 0;
  // Empty: the damage reports are signs like every other message. Set (the
  // town): the report goes to it with the hand, the kind and its text.
  std::function<void(int hand, DamageKind kind, const std::string& text)> damage_report;
};

UpkeepOptions WorldUpkeepOptions(const ViduzirRecord& breeder);
UpkeepOptions TownUpkeepOptions(const ViduzirRecord& breeder);

// One run over hand 1 and then hand 2 of the career in play: bleeding,
// poison, recovery and healing, wear-offs, chrysalis and metamorphosis, then a
// lone kibbix moves up into hand 1. Returns UpkeepEvent: a death, a healed
// part, anything worn off, a chrysalis begun or a metamorphosis (the damage
// reports alone do not count).
bool RunKibbixUpkeep(Game& game, const UpkeepOptions& options);

}  // namespace kv
