/*
 * Judges a human's command and target against the state of the fighters, and answers with nothing
 * or with the text of a refusal. Most stages list their checks in a fixed order and take the first
 * that holds, so the order of the rows decides which reason the player reads. CommandChecks has to
 * run before TargetChecks for the same command, because it stores the move in context.command_move
 * and the target stage reads it there. PrepareChecks needs no move and stands by itself.
 */
#include "match/command_legality.h"

#include <initializer_list>
#include <string_view>

#include "breeds/part_types.h"
#include "breeds/skill_of_move.h"
#include "combat/body_tests.h"
#include "match/reach_tests.h"
#include "model/moves/move_catalogue.h"
#include "model/moves/talent_effectiveness.h"
#include "model/rules/body_part_words.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/skill_impairment.h"
#include "records/truth.h"
#include "util/text_edit.h"

namespace kv {

namespace {

// One check: whether it holds, and the text it refuses with.
struct Check {
  // True means the refusal applies, not that the command passed.
  bool holds;
  std::string text;
};

// The whole list is built before the loop starts, so each condition and text in it is evaluated
// even when the first row holds. An expression in a row must therefore be valid on its own, as
// holder.value_or("") is when nobody holds the fighter.
Refusal FirstHolding(std::initializer_list<Check> checks) {
  for (const Check& check : checks) {
    if (check.holds) return check.text;
  }
  return std::nullopt;
}

// A value other than kFalse counts as true, not just one particular true value.
bool Is(Truth value) {
  return value != kFalse;
}

bool Flag(const KibbixRecord& kibbix, ConditionFlag flag) {
  return Is(kibbix.ConditionFlags[flag]);
}

// The name of the fighter with the code; a code that names no fighter (a
// damaged record) gives the empty name rather than a read past the table.
std::string NameOfCode(const BreederSlots& slots, int code) {
  // Code 0, a grip on nobody, also ends here, so callers may build a text from it before they know
  // whether there is a grip.
  if (code < 1 || code > kBreederSlotCount * kHandCount) return "";
  const auto breeder = static_cast<std::size_t>(BreederOfCode(code));
  const auto hand = static_cast<std::size_t>(HandOfCode(code));
  return slots[breeder].Kibbix[hand].Name;
}

// The name of the fighter holding this one, or nothing when none does.
std::optional<std::string> HolderName(const BreederSlots& slots, int breeder, int hand) {
  // A holder whose name is empty still comes back as a value, so has_value() tells whether the
  // fighter is held, whatever the name is.
  const int code = FindPinner(slots, breeder, hand);
  if (code <= 0) return std::nullopt;
  return NameOfCode(slots, code);
}

std::string_view SlotMoveName(const KibbixRecord& kibbix, int slot) {
  // GripSlot comes through here too, and a value outside the move slots must not index Moves. It
  // is looked up as kNoMove instead.
  if (slot < 1 || slot > kMoveSlotCount) return kNoMove;
  return kibbix.Moves[slot].Name;
}

bool HasSated(const KibbixRecord& kibbix) {
  // Upper-casing first lets the flag match however the record's text is cased.
  return HasFlag(UpperCase(kibbix.Flags), flag::kSated.name());
}

// Stage one: the target itself, the first of its refusals.
Refusal TargetRefusal(const KibbixRecord& actor, int slot, const MoveRecord& move,
                      const KibbixRecord& target, const BreedDetails& target_breed) {
  // A sleeping target counts as out, so it satisfies a move that needs an unconscious target and
  // blocks a kMindMove.
  const bool out = Flag(target, kUnconscious) || Flag(target, kAsleep);
  const bool flying = Flag(target, kFlying);
  const bool prone = Flag(target, kProne);
  const bool folded = Flag(target, kWithdrawn) || Flag(target, kTuckedUp);
  // A low-slung breed is down by build alone, but not while it flies. Prone or folded targets are
  // down whatever their breed.
  const bool down = prone || folded || (target_breed.LowSlung && !flying);
  // Conditions come before reach, and reach before size: a flying target that is also too far away
  // is refused as airborne when the move forbids that. NotAgainstFlyer also refuses a target that
  // could take off now, while NotAgainstAirborne refuses only one already in flight.
  return FirstHolding({
      {out && move.Kind == kMindMove, "This move cannot be used against an unconscious target!"},
      {Is(move.NeedsUnconsciousTarget) && !out,
       "This move can only be used against an unconscious target!"},
      {Is(move.NeedsDownedTarget) && !down,
       "This move cannot be used against this kibbix while it is upright!"},
      {Is(move.NeedsBurrowedTarget) && !Flag(target, kBurrowed),
       "This move can only be used against a burrowed target!"},
      {Is(move.NotAgainstProne) && prone, "This move cannot be used against a prone target!"},
      {Is(move.NotAgainstProne) && folded, "This move cannot be used against a withdrawn target!"},
      {Is(move.NotAgainstFlyer) && (flying || CanFlyNow(target, target_breed)),
       "This move cannot be used against an airborne target!"},
      {Is(move.NotAgainstAirborne) && flying,
       "This move cannot be used against an airborne target!"},
      {!ReachTest(actor, slot, move, target), target.Name + " is out of reach!"},
      {Is(move.Hefts) && !LeverageTest(actor, target, slot),
       target.Name + " is too big for " + actor.Name + " to heft with her current ability!"},
      {Is(move.Swallows) && !CanSwallow(actor, target, slot),
       target.Name + " is too big for " + actor.Name + " to swallow!"},
  });
}

// Stage two: a move only for the fighter the actor holds, with a hold made
// by a physical move.
Refusal HeldVictimRefusal(const KibbixRecord& actor, int target_code) {
  if (actor.GripTarget != target_code)
    return "This move can only be used on an kibbix your kibbix is currently pinning!";
  // The kind of the hold comes from the move in the gripping slot, not from the move being
  // commanded.
  const MoveRecord hold = GetMoveDefinition(SlotMoveName(actor, actor.GripSlot));
  if (hold.Kind != kContactMove)
    return "This move can only be used on an kibbix your kibbix is physically pinning!";
  return std::nullopt;
}

// Stage three: the part the move must strike. A body stripped to its inner
// hit points is reached through its cover; a headless breed's body stands
// in for the head.
Refusal RequiredPartRefusal(int part, const KibbixRecord& target, const BreedDetails& breed) {
  // A catalogue part outside the body's types names nothing to look at.
  if (part < 1 || part > kBodyPartTypeCount) return std::nullopt;
  const std::string name(BodyPartName(part, true, false));
  // A missing head is let through here because the body is looked at in its place further down.
  if (!breed.Has[part] && part != part::kHead)
    return "This move can only target an kibbix with " + ArticleFor(name) + " " + name + "!";
  int looked_at = part;
  // With outer points 0 and inner points 20 on the body, the part named by Cover is examined: 15
  // outer points there let the move through, 0 refuse it.
  if (part == part::kBody && breed.OuterHP[part::kBody] == 0 && breed.InnerHP[part::kBody] > 0)
    looked_at = breed.Cover[part::kBody];
  if (part == part::kHead && !breed.Has[part::kHead]) looked_at = part::kBody;
  // The range test must stay ahead of the table read, since looked_at may come from the breed's
  // Cover entry.
  if (looked_at < 1 || looked_at > kBodyPartTypeCount || breed.OuterHP[looked_at] == 0)
    return target.Name + "'s " + name + " is out of reach!";
  return std::nullopt;
}

}  // namespace

Refusal CommandChecks(MatchContext& context, int breeder, int hand, int slot) {
  const KibbixRecord& kibbix = context.Kibbix(breeder, hand);
  context.command_move = GetMoveDefinition(SlotMoveName(kibbix, slot));
  const MoveRecord& move = context.command_move;
  // The skill indexes context.actor_breed, which must already describe this fighter, as nothing
  // here sets it.
  const int skill = SkillOfMove(move.MoveName);
  // While prone, a fighter may still use a mind move or an untargeted move, unless that move takes
  // flight.
  const bool prone_blocked =
      Is(move.TakesFlight) ||
      ((move.Kind == kContactMove || move.Kind == kRangedMove) && !Is(move.Untargeted));
  const std::optional<std::string> holder = HolderName(context.slots, breeder, hand);
  // The texts start with a space because the fighter's name is put in front of the chosen one at
  // the end.
  const Refusal refusal = FirstHolding({
      {Flag(kibbix, kAsleep), " is asleep! Recover first!"},
      {context.actor_breed.SkillRating[skill] == 0,
       " is currently incapable of performing this move!"},
      {MoveEffectiveness(kibbix, context.actor_breed, slot) == 0,
       " cannot perform this move with her current injuries!"},
      {Flag(kibbix, kFlying) && Is(move.TakesFlight), " is already flying!"},
      {Flag(kibbix, kBurrowed) && Is(move.Burrows), " is already burrowed!"},
      {Flag(kibbix, kWithdrawn) && Is(move.Withdraws), " is already withdrawn!"},
      {HasSated(kibbix) && Is(move.Swallows),
       " is too full from her last meal to swallow another opponent!"},
      {Flag(kibbix, kTuckedUp) && Is(move.TucksUp), " is already tucked up!"},
      {Flag(kibbix, kProne) && prone_blocked, " cannot perform this move while prone!"},
      {holder.has_value(),
       " cannot perform this move while still pinned by " + holder.value_or("") + "!"},
      {Flag(kibbix, kEnsnared), " cannot perform this move while ensnared!"},
  });
  if (!refusal) return std::nullopt;
  return kibbix.Name + *refusal;
}

Refusal PrepareChecks(const BreederSlots& slots, int breeder, int hand) {
  const KibbixRecord& kibbix = slots[breeder].Kibbix[hand];
  const std::optional<std::string> holder = HolderName(slots, breeder, hand);
  const bool gripping = kibbix.GripTarget > 0;
  return FirstHolding({
      {Flag(kibbix, kBurrowed), "A burrowed kibbix cannot prepare!"},
      {Flag(kibbix, kWithdrawn), "A withdrawn kibbix cannot prepare!"},
      {Flag(kibbix, kTuckedUp), "A tucked up kibbix cannot prepare!"},
      {gripping, kibbix.Name + " is too busy pinning " + NameOfCode(slots, kibbix.GripTarget) +
                     " to prepare!"},
      {holder.has_value(),
       kibbix.Name + " is currently pinned by " + holder.value_or("") + ", and cannot prepare!"},
      {Flag(kibbix, kEnsnared), kibbix.Name + " is ensnared, and cannot prepare!"},
  });
}

Refusal TargetChecks(const MatchContext& context, int breeder, int hand, int slot,
                     int target_breeder, int target_hand) {
  const KibbixRecord& actor = context.Kibbix(breeder, hand);
  const KibbixRecord& target = context.Kibbix(target_breeder, target_hand);
  const MoveRecord& move = context.command_move;
  const BreedDetails& target_breed = GetKibbixBreedDetails(target);
  Refusal refusal;
  // Aiming at itself skips the first stage, so reach and size are not measured between a fighter
  // and itself.
  if (breeder == target_breeder && hand == target_hand)
    refusal = "Kibbix cannot attack themselves!";
  else
    refusal = TargetRefusal(actor, slot, move, target, target_breed);
  // Only a refusal is copied over. When this stage or the next finds nothing, an earlier refusal
  // still stands.
  if (Is(move.NeedsPinnedTarget)) {
    if (Refusal held = HeldVictimRefusal(actor, CombatantCode(target_breeder, target_hand)))
      refusal = held;
  }
  if (Is(move.AimIsFixed)) {
    if (Refusal part = RequiredPartRefusal(move.AimedPart, target, target_breed)) refusal = part;
  }
  return refusal;
}

}  // namespace kv
