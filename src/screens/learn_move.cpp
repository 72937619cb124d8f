/*
 * Teaches a move in two stages. LearnMoveRefusal judges the kibbix as a whole and gives the first
 * objection as text; after that the callback passed to ChooseMoveSlot judges the slot the player
 * confirms. A false from the callback leaves the chooser open for another try, so a written slot
 * or Escape ends it. The record is changed at a single point, after the forget question has been
 * answered.
 */
#include "screens/learn_move.h"
#include "screens/screen_refusal.h"

#include "breeds/skill_of_move.h"
#include "model/files/media_paths.h"
#include "model/moves/move_eligibility.h"
#include "model/moves/move_lists.h"
#include "model/moves/move_prerequisites.h"
#include "model/rules/skill_impairment.h"
#include "screens/slot_chooser.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/widget_sound.h"
#include "util/number_text.h"

namespace kv {

namespace {

// In percent. It feeds the refusal's wording and the zero point of FirstMoveSkill;
// MastersAllOfList is not passed it, so a change here does not move that test.
constexpr int kMasteredEnough = 90;

bool AlreadyKnown(const KibbixRecord& k, const std::string& move) {
  for (int slot = 1; slot <= kMoveSlotCount; ++slot)
    if (k.Moves[slot].Name == move) return true;
  return false;
}

}  // namespace

std::string LearnMoveRefusal(const KibbixRecord& k, const std::string& move) {
  if (AlreadyKnown(k, move)) return k.Name + " already knows this move!";
  if (!MayLearnMoves(k, move)) return "This kibbix is not capable of learning this move!";
  const std::string prerequisites = PrerequisiteMove(move);
  if (!MastersAllOfList(prerequisites, k))
    return "Your kibbix must train in " + ListToText(prerequisites) +
           " to a skill level of at least " + NumberText(kMasteredEnough) +
           "% before it can learn " + move + "!";
  // An impairment of exactly 30 still passes.
  if (SkillImpairment(k, SkillOfMove(move)) > kWorstImpairmentToLearn)
    return k.Name + " is unable to train in this move with her current injuries!";
  return "";
}

// A proficiency of 95 and a roll of 12 give 5 * 3 + 12 = 27; at 90 the roll alone remains.
int FirstMoveSkill(int proficiency, int roll) {
  return (proficiency - kMasteredEnough) * 3 + roll;
}

bool LearnMove(Game& game, const std::string& move, int hand) {
  ViduzirRecord& breeder = BreederInPlay(game.model);
  KibbixRecord& k = breeder.Kibbix[hand];
  if (const std::string refusal = LearnMoveRefusal(k, move); !refusal.empty()) {
    RefuseWithMessage(game, refusal);
    return false;
  }
  // Runs inside ChooseMoveSlot, before LearnMove returns, so the captured references stay valid.
  auto pick = [&](int slot) {
    MoveSlot& m = k.Moves[slot];
    if (m.Locked != kFalse) {
      RefuseWithMessage(game, k.Name + " cannot forget this move!");
      return false;
    }
    if (m.Name != "NOTHING") {
      if (AskQuestion(game, [&] {
            game.seams.run_script_command(
                game, "SIGN Forget " + m.Name + " in order to learn " + move + "?", breeder.TownX,
                breeder.TownY);
          }) != kYes)
        return false;
    }
    // Taken before the slot is overwritten: a move replacing its own
    // prerequisite still counts it.
    const int proficiency = ListProficiency(PrerequisiteMove(move), k);
    // Fields not set below, Talents among them, take MoveSlot's defaults, so nothing of the
    // forgotten move carries over.
    MoveSlot learned;
    learned.Name = move;
    learned.Skill =
        static_cast<std::int16_t>(FirstMoveSkill(proficiency, game.dice.RollDice(30, 1)));
    learned.Training = 0;
    learned.Locked = kFalse;
    m = learned;
    PlayWidgetSound(game, media::kFanfareSound);
    game.seams.run_script_command(game,
                                  "SIGN " + k.Name + " has successfully learned " + move + "!",
                                  breeder.TownX, breeder.TownY);
    return true;
  };
  return ChooseMoveSlot(game, hand,
                        {.title = move,
                         .instruction = "Select slot using the UP and DOWN keys. Confirm choice "
                                        "with the ENTER key. To Cancel, press the ESC key.",
                         .show_empty = true,
                         .skip_empty = false},
                        pick);
}

}  // namespace kv
