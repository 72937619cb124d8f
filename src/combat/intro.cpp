/*
 * Builds the sentence that opens an action, piece by piece on the intro page: exhaustion or aim,
 * the attacker, how it moves, what becomes of its grip, the verb, then the target. Several pieces
 * look at how the page ends so far to choose their joining words, so they cannot be reordered
 * freely.
 */
#include <string>

#include "combat/body_tests.h"
#include "combat/engine_math.h"
#include "combat/engine_phases.h"
#include "model/moves/move_catalogue.h"
#include "model/rules/body_part_words.h"

namespace kv {

namespace {

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.ends_with(tail);
}

}  // namespace

void WriteIntro(ActionContext& c) {
  const int slot = c.request.slot;
  if (slot < 1 || slot > kPrepareAction) return;
  TurnRecord& m = c.M;
  std::string& page = m.Messages[kIntroPage];
  const auto part_name = [&](int type) {
    return std::string(BodyPartName(type, c.TD.SinglePart[type]));
  };
  const bool exhausted = m.AttackerStaminaCost > c.A.Stamina;
  const int aimed = c.request.aimed_at;
  const int target_code = CombatantCode(c.request.target_breeder, c.request.target_hand);

  if (exhausted) {
    page += "Exhausted, ";
  } else if (aimed > 0) {
    page += "Aiming for the " + part_name(aimed) + ", ";
  }
  page += c.A.Name;
  if (IsSet(m.Leaped)) {
    page += " leaps high into the air";
  } else if (IsTrue(c.A, kFlying) && m.Kind == kContactMove &&
             (c.T.ConditionFlags[kFlying] == 0 || IsSet(m.AreaEffect))) {
    page += " swoops down from the sky";
  }
  // An exhausted attacker's aim comes after its name, since "Exhausted, " has taken the opening.
  if (exhausted && aimed > 0) {
    if (!EndsWith(page, c.A.Name)) page += ",";
    page += " aims for the " + part_name(aimed);
  }
  if (!EndsWith(page, c.A.Name)) page += " and";

  if (IsSet(m.KeepsGrip)) {
    const std::string& grip_move = c.A.Moves[c.A.GripSlot].Name;
    page += " continues to " + GetMoveDefinition(grip_move).GripVerb + " " + c.T.Name + " and " +
            m.VerbText;
  } else if (c.A.GripTarget < 1) {
    page += " " + m.VerbText;
  } else if (c.A.GripTarget == target_code && c.A.GripSlot == slot) {
    page += " continues to " + m.GripVerb;
  } else {
    const KibbixRecord& held = c.Live(BreederOfCode(c.A.GripTarget), HandOfCode(c.A.GripTarget));
    // Avoids a second "and": "leaps high into the air and releases Bea, then bites", but "releases
    // Bea and bites".
    const std::string joint = page.ends_with("and") ? ", then" : " and";
    page += " releases " + held.Name + joint + " " + m.VerbText;
  }

  if (!IsSet(m.Untargeted)) {
    // The target has just been named as the one gripped or released, so "her" is enough.
    const bool pronoun =
        IsSet(m.KeepsGrip) || (c.A.GripTarget == target_code && c.A.GripSlot != slot);
    page += pronoun ? " her" : " " + c.T.Name;
    if (m.AimedPart > 0 && m.AimIsFixed == kTrue && IsSet(m.NamesAimedPart)) {
      // Gives "Bea's head" after the name and "her head" after the pronoun.
      if (EndsWith(page, c.T.Name)) page += "'s";
      page.append(" ").append(part_name(m.AimedPart));
    }
  }
  page += std::string("!") + kSentenceBreak;
}

}  // namespace kv
