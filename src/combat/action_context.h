#pragma once

#include <cstdint>
#include <string>

#include "breeds/breed_details.h"
#include "combat/turn_record.h"
#include "model/model_state.h"
#include "model/moves/move_record.h"
#include "records/kibbix_record.h"
#include "util/dice.h"

namespace kv {

// One action as the match asks for it.
struct ActionRequest {
  int slot = 0;  // 1..5 a move slot, 6 PREPARE, 7 RECOVER
  int attacker_breeder = 1;
  int attacker_hand = 1;
  int target_breeder = 2;
  int target_hand = 1;
  int zone = 0;
  int aimed_at = 0;  // the body-part type the player aimed at, 0 for none

  friend bool operator==(const ActionRequest&, const ActionRequest&) = default;
};

inline constexpr int kPrepareAction = 6;
inline constexpr int kRecoverAction = 7;

// The fighters that fell in this action: 0 none, 1 out of the fight, 2 dead;
// by breeder slot, then hand.
using FellTable = OneBased<OneBased<std::int16_t, kHandCount>, kBreederSlotCount>;
inline constexpr std::int16_t kFellOut = 1;
inline constexpr std::int16_t kFellDead = 2;

// The working state of one action. It lives for one call of ResolveMove
// only and is handed to every phase; nothing of it survives the call.
//
// The rules are written with short names, and so is the code:
//   A   the attacker: a private copy of the acting kibbix
//   T   the target: a private copy of the fighter it acts on
//   AD  the attacker's breed record, as its body stands (tucked up, barded)
//   TD  the target's breed record, likewise
//   M   the turn record the action fills and returns
//   X   the move's effectiveness 0..100: the slot's proficiency with its
//       talents (a leap scales it), 100 for PREPARE and RECOVER
// An area move adds its victim's copies in AreaVictim (V, VD).
struct ActionContext {
  ActionContext(const BreederSlots& breeders, Dice& rules_dice, const ActionRequest& action)
      : slots(breeders), dice(rules_dice), request(action) {}

  const BreederSlots& slots;  // the live records, read only
  Dice& dice;
  ActionRequest request;

  KibbixRecord A;
  KibbixRecord T;
  BreedDetails AD;
  BreedDetails TD;
  std::string MoveName;
  int X = 0;
  int Skill = 0;
  // The action's own move as fetched at set-up, before the set-up adapts
  // it: wherever the action's move is looked up again, this is used, so a
  // move with a chance part is performed and paid for as one kind.
  MoveRecord Definition;
  TurnRecord M;
  int Threshold = 0;
  bool Leaping = false;
  bool Parried = false;
  bool AllBlocked = false;
  bool TargetKilled = false;
  float Multiplier = 0;
  OneBased<bool, kHitListSize> AbsorbedBy;
  OneBased<bool, kHitListSize> Blocked;
  OneBased<bool, kBodyPartTypeCount> PartStruck;
  std::string DefenceList;
  std::string ArmourList;
  std::int16_t AbsorbedDamage = 0;
  std::int16_t AbsorbedCount = 0;
  bool EyeLost = false;
  bool AttackerKilled = false;
  FellTable FellThisTurn;

  const ViduzirRecord& Breeder(int slot) const { return slots[slot]; }
  const KibbixRecord& Live(int breeder, int hand) const { return Breeder(breeder).Kibbix[hand]; }
  bool IsSlotMove() const { return request.slot >= 1 && request.slot <= kMoveSlotCount; }
};

// Adds a sentence to a report page of the action.
inline void Say(ActionContext& c, int page, const std::string& text) {
  AddToPage(c.M, page, text + kSentenceBreak);
}

// The "out of the fight" test for the fighter (breeder, hand) that just fell:
// unless its partner can still fight, page 4 tells that the breeder is out.
void ReportOutOfFight(ActionContext& context, int breeder, int hand);

// The fighter (breeder, hand) fell in this action (kFellOut or kFellDead):
// recorded, then the "out of the fight" test.
void FighterFell(ActionContext& context, int breeder, int hand, std::int16_t how);

}  // namespace kv
