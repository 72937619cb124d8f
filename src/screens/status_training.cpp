/*
 * Spends the breeder's Experience on a kibbix, either on its general Training and levels or on one
 * move or talent, and reorders the move slots. TransferExperience is the way in: its menu either
 * runs the general path at once or puts the screen into practise mode with a slot highlighted, for
 * PractiseSlot to work on. Both paths ask for an amount and then for a yes, and copy the kibbix
 * into the snapshot before they change it. The general path takes the whole amount at once, while
 * practise pays point by point and can stop early.
 */
#include <algorithm>
#include <limits>
#include <string>

#include "breeds/skill_of_move.h"
#include "model/files/media_paths.h"
#include "model/moves/talent_string.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/levelling.h"
#include "model/rules/saturating.h"
#include "model/rules/skill_impairment.h"
#include "model/rules/viduzir_progress.h"
#include "screens/kibbix_status_state.h"
#include "screens/status_options.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/menus.h"
#include "ui/player_notice_steps.h"
#include "ui/widget_sound.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace {

// The largest 16-bit signed value, 32767.
constexpr int kMostPerChoice = std::numeric_limits<std::int16_t>::max();
constexpr int kMastered = 100;
// An impairment of exactly 50 still allows practise; 51 does not.
constexpr int kWorstImpairmentToPractise = 50;

// The amount picker offers at most what the breeder has and what one
// choice can hold.
int AskExperience(StatusScreen& s, const std::string& prompt) {
  // With 200 Experience the picker offers 1 to 200, with 50000 it offers 1 to 32767. Callers turn
  // away a breeder with 0 first, as the range would otherwise end below its start.
  const int most = std::min(s.Breeder().Experience, kMostPerChoice);
  return AskAmount(s.game, prompt, 1, most, 0, {.fill = Rgb(238, 238, 238)});
}

// One point of practise: doubled when the breeder can teach the lesson and
// the roll falls within the breeder's Training.
int PointGain(StatusScreen& s, bool can_teach) {
  // The point is paid whether or not it counts double. With a breeder's Training of 30, a roll of
  // 30 gives 2 and a roll of 31 gives 1. The die is rolled even when the lesson cannot be taught,
  // so each point uses one roll.
  ViduzirRecord& b = s.Breeder();
  b.Experience -= 1;
  const int roll = s.game.dice.RollDice(100, 1);
  return can_teach && roll <= b.Training ? 2 : 1;
}

void TrainTalent(StatusScreen& s, int slot, int amount) {
  KibbixRecord& k = s.Kibbix();
  MoveSlot& m = k.Moves[slot];
  const std::string name = LastTalentNameIn(m.Talents);
  const bool can_teach = HasFlag(UpperCase(s.Breeder().Flags), "TALENT_AVAILABLE:" + name);
  // Worked out anew at each call, because RaiseLastTalent changes the level it depends on.
  auto need = [&] { return MoveXpNeeded(LastTalentLevel(k, slot), TalentCount(k, slot) + 1); };
  bool levelled = false;
  for (int point = 0; point < amount; ++point) {
    m.Training += PointGain(s, can_teach);
    if (m.Training < need()) continue;
    levelled = true;
    // What exceeds the cost is carried over: if a level needs 10 and Training goes from 9 to 11, 1
    // is left towards the next. The loop allows for several levels at once and stops at mastery.
    do {
      m.Training -= need();
      RaiseLastTalent(k, slot);
    } while (LastTalentLevel(k, slot) != kMastered && m.Training >= need());
    if (LastTalentLevel(k, slot) == kMastered) {
      m.Training = 0;
      // Completion is recorded only for a talent the breeder cannot teach yet.
      if (!can_teach)
        AddViduzirFlag(s.game.model, s.slot, "Talent_Completed:" + TalentName(k, slot, false));
      break;
    }
  }
  const ViduzirRecord& b = s.Breeder();
  // The talent is named from the snapshot, which PractiseSlot took before the training altered the
  // record.
  s.game.seams.run_script_command(s.game,
                                  "SIGN You spend some time training " + k.Name + " in " +
                                      LastTalentNameIn(s.snapshot.Moves[slot].Talents) + "...",
                                  b.WorldX, b.WorldY);
  if (levelled) PlayWidgetSound(s.game, media::kFanfareSound);
}

// Follows the same course as TrainTalent, but raises the move's own Skill. Once that reaches 100,
// the next practise of this slot goes to its talent instead.
void TrainMove(StatusScreen& s, int slot, int amount) {
  KibbixRecord& k = s.Kibbix();
  MoveSlot& m = k.Moves[slot];
  const bool can_teach = HasFlag(UpperCase(s.Breeder().Flags), "MOVE_AVAILABLE:" + m.Name);
  bool levelled = false;
  for (int point = 0; point < amount; ++point) {
    m.Training += PointGain(s, can_teach);
    if (m.Training < MoveXpNeeded(m.Skill, 1)) continue;
    levelled = true;
    do {
      m.Training -= MoveXpNeeded(m.Skill, 1);
      m.Skill = static_cast<std::int16_t>(m.Skill + 1);
    } while (m.Skill != kMastered && m.Training >= MoveXpNeeded(m.Skill, 1));
    if (m.Skill == kMastered) {
      m.Training = 0;
      if (!can_teach) AddViduzirFlag(s.game.model, s.slot, "Move_Completed:" + m.Name);
      // Points are charged one by one in PointGain, so the rest stay with the breeder: if 50 were
      // chosen and the 20th brings mastery, 30 are kept.
      break;
    }
  }
  const ViduzirRecord& b = s.Breeder();
  s.game.seams.run_script_command(
      s.game, "SIGN You spend some time training " + k.Name + " in " + m.Name + "...", b.WorldX,
      b.WorldY);
  if (levelled) PlayWidgetSound(s.game, media::kFanfareSound);
}

void EnhanceTraining(StatusScreen& s) {
  KibbixRecord& k = s.Kibbix();
  if (k.Omega != kFalse)
    return RefuseOnStatus(s, k.Name + " is OMEGA* and cannot be trained further!");
  const int amount =
      AskExperience(s, "Transfer how much Experience to increase " + k.Name + "'s Training?");
  if (amount < 1) return;
  ViduzirRecord& b = s.Breeder();
  if (!AskOnStatus(
          s, "Use " + NumberText(amount) + " Experience to increase " + k.Name + "'s Training?",
          b.WorldX, b.WorldY))
    return;
  s.snapshot = k;
  b.Experience -= amount;
  AddSaturating(k.Training, amount);
  // Short of a level, the added Training simply stays on the kibbix, with no fanfare and no flag.
  if (k.Training < k.TrainingNeeded) return;
  PlayWidgetSound(s.game, media::kFanfareSound);
  const LevelUpOptions options{
      .zone = b.Zone, .pay_training = true, .allow_metamorphosis = false, .quality = b.Training};
  // LevelUp refuses an Omega kibbix, which also ends the loop of a damaged record.
  while (k.Training >= k.TrainingNeeded && k.Omega == kFalse)
    if (!LevelUp(k, options, s.game.dice)) break;
  AddViduzirFlag(s.game.model, s.slot, "Had_Prowess_Increase");
  // If levelling has made the kibbix Omega, it can use no more Training, so what is left goes back
  // to the breeder as Experience.
  if (k.Omega == kFalse) return;
  AddSaturating(b.Experience, k.Training);
  k.Training = 0;
}

}  // namespace

void TransferExperience(StatusScreen& s) {
  KibbixRecord& k = s.Kibbix();
  if (IsChrysalis(k)) return RefuseOnStatus(s, k.Name + " cannot train while a chrysalis!");
  if (s.Breeder().Experience == 0) return RefuseOnStatus(s, "You have no Experience to transfer!");
  MenuList& menu = s.game.ui.Menu;
  menu.MenuText[1] = "Enhance Training";
  menu.MenuText[2] = "Enhance Skills";
  menu.MenuText[3] = "Back";
  const int chosen = ShowListMenu(s.game, 3, 1);
  if (chosen == 1) {
    EnhanceTraining(s);
  } else if (chosen == 2) {
    // Looks for the first filled slot and stops at the last one without reading past it. With
    // slots 1 and 2 empty and 3 filled it highlights 3; with all empty it falls back to 1, which
    // PractiseSlot then refuses.
    int slot = 1;
    while (slot < kMoveSlotCount && IsEmptySlot(k, slot)) ++slot;
    s.highlighted = IsEmptySlot(k, slot) ? 1 : slot;
    s.mode = StatusMode::kPractise;
  }
}

void PractiseSlot(StatusScreen& s) {
  KibbixRecord& k = s.Kibbix();
  const int slot = s.highlighted;
  if (IsEmptySlot(k, slot)) return RefuseOnStatus(s, "");
  ViduzirRecord& b = s.Breeder();
  if (b.Experience == 0) return RefuseOnStatus(s, "You have no more Experience to transfer!");
  const MoveSlot& m = k.Moves[slot];
  if (SkillImpairment(k, SkillOfMove(m.Name)) > kWorstImpairmentToPractise)
    return RefuseOnStatus(s, k.Name + " cannot practise " + m.Name + " with her current injuries!");
  // A move at full Skill has nothing more to gain itself, so practise goes to the slot's talent,
  // and is refused when TalentName gives none.
  const bool talent = m.Skill == kMastered;
  if (talent && TalentName(k, slot, true).empty())
    return RefuseOnStatus(s, k.Name + " is already fully trained in this skill!");
  const int amount = AskExperience(
      s, "Transfer how much Experience to increase " + k.Name + "'s training in this skill?");
  if (amount < 1) return;
  const bool yes =
      AskOnStatus(s,
                  "Use " + NumberText(amount, {.thousands = true}) + " Experience to increase " +
                      k.Name + "'s training in this skill?",
                  b.WorldX, b.WorldY);
  if (yes) {
    // Must come before the training, since TrainTalent reads the old talent name from it.
    s.snapshot = k;
    if (talent)
      TrainTalent(s, slot, amount);
    else
      TrainMove(s, slot, amount);
    // Only a yes ends practise mode; after a no the slot stays highlighted for another try.
    s.mode = StatusMode::kOverview;
  }
  ShowPlayerNotices(s.game, CheckPostMatchGains(s.Breeder(), true, s.game.dice));
}

void MoveHighlightedSlot(StatusScreen& s, int step) {
  const int from = s.highlighted;
  const int to = from + step;
  if (to < 1 || to > kMoveSlotCount) return;
  PlayWidgetSound(s.game, ui_sound::kMove);
  KibbixRecord& k = s.Kibbix();
  std::swap(k.Moves[from], k.Moves[to]);
  // Both copies are swapped, so that each snapshot slot still shows the earlier state of the move
  // now in the same place.
  std::swap(s.snapshot.Moves[from], s.snapshot.Moves[to]);
  s.highlighted = to;
}

}  // namespace kv
