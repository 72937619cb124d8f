#pragma once

#include <array>
#include <cstdint>

#include "breeds/breed_details.h"
#include "combat/action_context.h"
#include "model/match_report.h"
#include "model/model_state.h"
#include "model/moves/move_record.h"
#include "records/one_based_array.h"
#include "util/dice.h"

namespace kv {

// The actions a turn can take: a move slot 1..5, then these; the engine
// resolves all but RETREAT.
inline constexpr int kMatchPrepare = kPrepareAction;
inline constexpr int kMatchRecover = kRecoverAction;
inline constexpr int kMatchRetreat = kRecoverAction + 1;

// Turns a match may run while no human breeder has a standing fighter it
// commands (all knocked out, disobedient, or none at all) before it is ended
// as if the last standing breeder had won. Far above the longest match the
// soak plays to its end.
inline constexpr int kUnattendedTurnBound = 10000;

// A value per fighter, by breeder slot 1..8 and hand 1..2; 32 bits, so sums
// and clocks never wrap inside a match.
using FighterInts = OneBased<OneBased<std::int32_t, kHandCount>, kBreederSlotCount>;

struct FighterRef {
  int breeder = 0;
  int hand = 0;
  friend bool operator==(const FighterRef&, const FighterRef&) = default;
};

// One row of the turn order: a fighter's code 1..16 and its Agility.
struct TurnOrderRow {
  int code = 0;
  int agility = 0;
  friend bool operator==(const TurnOrderRow&, const TurnOrderRow&) = default;
};
inline constexpr int kTurnOrderRows = kBreederSlotCount * kHandCount;

// What the caller of a match asks for.
struct MatchSettings {
  int arena = 0;
  int zone = 0;
  bool no_redraw = false;
  bool quiet = false;
};

// The action of one turn, however it was chosen.
struct TurnChoice {
  int action = 0;  // 1..5 move slot, 6 PREPARE, 7 RECOVER, 8 RETREAT
  FighterRef actor;
  FighterRef target;
  int aimed_part = 0;
};

// The state of one match, held by one RunMatch call and dropped when it
// returns. The records themselves are the breeder slots it refers to.
struct MatchContext {
  MatchContext(BreederSlots& breeder_slots, Dice& rules_dice, const MatchSettings& settings)
      : slots(breeder_slots),
        dice(rules_dice),
        arena(settings.arena),
        zone(settings.zone),
        no_redraw(settings.no_redraw),
        quiet(settings.quiet) {}

  BreederSlots& slots;
  Dice& dice;
  int arena = 0;
  int zone = 0;
  bool no_redraw = false;
  bool quiet = false;  // only ever goes from true to false
  bool watching = true;
  // Report pages turn by themselves; the page wait alone switches it, so a
  // view may change it on a context it otherwise only reads.
  mutable bool auto_advance = false;

  std::array<TurnOrderRow, kTurnOrderRows> turn_order{};  // rows 1..16 at 0..15
  // The clocks and their threshold in 32 bits; each kibbix's TurnClock holds
  // its clock saturated to 16 bits, so the saved layout stays.
  std::int32_t action_threshold = 0;
  FighterInts clock;
  FighterInts match_agility;
  FighterInts start_agility;
  FighterInts start_max_endurance;
  FighterInts start_max_stamina;
  FighterInts match_kos;
  FighterInts match_kills;
  // Each breeder's Bravado as the match began: a beaten player is told what
  // the whole match cost, a surrender included.
  OneBased<std::int32_t, kBreederSlotCount> start_bravado{};

  FighterRef last_actor;
  BreedDetails actor_breed;
  // The move of the slot the player last confirmed; the target checks judge
  // the chosen target against it.
  MoveRecord command_move;
  TurnChoice choice;
  int match_winner = 0;
  int please_wait_frame = 0;

  int turns_played = 0;
  int unattended_turns = 0;  // turns played while no human could command a fighter
  bool guard_ended = false;

  ViduzirRecord& Breeder(int breeder) { return slots[breeder]; }
  const ViduzirRecord& Breeder(int breeder) const { return slots[breeder]; }
  KibbixRecord& Kibbix(int breeder, int hand) { return Breeder(breeder).Kibbix[hand]; }
  const KibbixRecord& Kibbix(int breeder, int hand) const { return Breeder(breeder).Kibbix[hand]; }
  KibbixRecord& Kibbix(FighterRef f) { return Kibbix(f.breeder, f.hand); }
  const KibbixRecord& Kibbix(FighterRef f) const { return Kibbix(f.breeder, f.hand); }
  static std::int32_t& At(FighterInts& table, int breeder, int hand) {
    return table[breeder][hand];
  }
  static std::int32_t At(const FighterInts& table, int breeder, int hand) {
    return table[breeder][hand];
  }
};

// Whether the fighter's body (BodyTable entry 1) is destroyed.
bool IsDead(const KibbixRecord& kibbix);
bool Flag(const KibbixRecord& kibbix, int flag);
void SetFlag(KibbixRecord& kibbix, int flag, bool on);

}  // namespace kv
