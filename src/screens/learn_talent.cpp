/*
 * Starts a talent on one of a kibbix's moves and edits the bar-separated string in which a slot
 * keeps its talents. LearnTalent hands ChooseMoveSlot a callback that refuses the slot or, after a
 * question, swaps an unfinished talent for the new one. The swap relies on the newest entry being
 * the last: AppendTalent writes there and DropLastTalent cuts there.
 */
#include <algorithm>

#include "breeds/skill_of_move.h"
#include "model/files/media_paths.h"
#include "model/moves/talent_rules.h"
#include "model/moves/talent_string.h"
#include "model/rules/skill_impairment.h"
#include "screens/learn_move.h"
#include "screens/screen_refusal.h"
#include "screens/slot_chooser.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/widget_sound.h"

namespace kv {

namespace {

bool HasAnyMove(const KibbixRecord& k) {
  for (int slot = 1; slot <= kMoveSlotCount; ++slot)
    if (k.Moves[slot].Name != "NOTHING") return true;
  return false;
}

// The refusal of a slot on Enter; "" when the talent may be begun there.
// An empty slot is refused without words.
std::string SlotRefusal(const KibbixRecord& k, int slot, const std::string& talent) {
  const MoveSlot& m = k.Moves[slot];
  if (!TalentAllowed(m.Name, talent, m.Talents, k))
    return k.Name + " cannot learn this talent for this move!";
  if (TalentName(k, slot, true) == talent)
    return k.Name + " " +
           (TalentLevel(k, slot, talent) == 100 ? "has already learned" : "is already learning") +
           " this talent for this move!";
  // Stricter than the prerequisites of a move: 99 percent is still refused.
  if (m.Skill < 100)
    return k.Name + " must achieve 100% skill at this move before learning " + talent + "!";
  if (SkillImpairment(k, SkillOfMove(m.Name)) > kWorstImpairmentToLearn)
    return k.Name + " cannot practise " + m.Name + " with her current injuries!";
  return "";
}

}  // namespace

// For "|SPEED:100|FORCE:1|" there are three bars, so the loop steps past two of them and 11
// characters remain: "|SPEED:100|". A single entry leaves just "|", which AppendTalent accepts as
// it is.
std::string DropLastTalent(const std::string& talents) {
  const auto bars = std::count(talents.begin(), talents.end(), '|');
  std::size_t at = 0;
  for (long n = 0; n < bars - 1; ++n) at = talents.find('|', at) + 1;
  return talents.substr(0, at);
}

// A talent already held, and complete, is appended once more: its level is
// then read from the first entry while training raises the last.
std::string AppendTalent(std::string talents, const std::string& talent) {
  if (talents.empty() || talents.front() != '|') talents.insert(talents.begin(), '|');
  // back() has a character to read even for an empty string, since the line above has put a bar
  // in.
  if (talents.back() != '|') talents += '|';
  return talents + talent + ":1|";
}

bool LearnTalent(Game& game, const std::string& talent, int hand) {
  ViduzirRecord& breeder = BreederInPlay(game.model);
  KibbixRecord& k = breeder.Kibbix[hand];
  // Checked before the chooser opens, which with skip_empty would have no slot to step to.
  if (!HasAnyMove(k)) {
    RefuseWithMessage(game, "This kibbix does not have any Skills!");
    return false;
  }
  auto pick = [&](int slot) {
    MoveSlot& m = k.Moves[slot];
    // Reachable although the chooser skips empty slots: it opens on slot 1 whatever that holds,
    // and the skipping applies to steps.
    if (m.Name == "NOTHING") {
      PlayWidgetSound(game, ui_sound::kNoWay);
      return false;
    }
    if (const std::string refusal = SlotRefusal(k, slot, talent); !refusal.empty()) {
      RefuseWithMessage(game, refusal);
      return false;
    }
    if (const std::string unfinished = TalentName(k, slot, true); !unfinished.empty()) {
      if (AskQuestion(game, [&] {
            game.seams.run_script_command(game,
                                          "SIGN Only one talent can be learned at a time. Forget " +
                                              unfinished + " in order to learn " + talent +
                                              " for this move?",
                                          breeder.TownX, breeder.TownY);
          }) != kYes)
        return false;
      // Done only after a yes; a declined question returns above with the string untouched and the
      // chooser still open.
      m.Talents = DropLastTalent(m.Talents);
    }
    // With "|SPEED:100|FORCE:40|" and a new talent ACCURACY, the drop leaves "|SPEED:100|" and
    // this makes "|SPEED:100|ACCURACY:1|".
    m.Talents = AppendTalent(m.Talents, talent);
    PlayWidgetSound(game, media::kFanfareSound);
    game.seams.run_script_command(game, "SIGN " + k.Name + " has begun to learn " + talent + "!",
                                  breeder.TownX, breeder.TownY);
    return true;
  };
  return ChooseMoveSlot(game, hand,
                        {.title = talent,
                         .instruction = "Select move using the UP and DOWN keys. Confirm choice "
                                        "with the ENTER key. To Cancel, press the ESC key.",
                         .show_empty = false,
                         .skip_empty = true},
                        pick);
}

}  // namespace kv
