/*
 * Composes the heading and the detail text of the skill details panel as strings with markup.
 * BuildSkillDetailsTexts appends the parts in the order they are read and adds one TalentParagraph
 * for each talent of the slot. Figures switch to font 1 and must switch back to font 4, or the
 * words after them would stay in the figures' font.
 */
#include <algorithm>
#include <string>

#include "model/moves/move_catalogue.h"
#include "model/moves/move_description.h"
#include "model/moves/talent_effectiveness.h"
#include "model/moves/talent_string.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/levelling.h"
#include "screens/skill_details.h"
#include "screens/text_tables.h"
#include "ui/text_markup.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace {

// Ends in font 1, so whoever uses it has to append "{FONT:4}" after the number.
constexpr const char* kFigure = "{WIDTH:5} {WIDTH:10}{FONT:1}";

std::string Plain(double value) {
  return NumberText(value);
}

// "|SPEED:25|FORCE:100|": the i-th name, 1-based.
std::string NthTalentName(const std::string& talents, int i) {
  const int bar = FindNth(talents, "|", i);
  // For the second name the rest is "FORCE:100|", which the colon cuts to "FORCE". The bound keeps
  // substr from throwing when the position lies past the end.
  const std::string rest = talents.substr(std::min(talents.size(), static_cast<std::size_t>(bar)));
  return rest.substr(0, rest.find(':'));
}

std::string TalentParagraph(const DataFolder& data, const KibbixRecord& kibbix, int slot,
                            const std::string& name) {
  const MoveSlot& move = kibbix.Moves[slot];
  const int effective = EffectiveTalentLevel(kibbix, slot, name);
  const int level = TalentLevel(kibbix, slot, name);
  std::string text = std::string(kCr) + kCr + "{BOLD:TRUE}" + TitleCase(name) + "{BOLD:FALSE}";
  // An effective level of 60 out of 80 reads "(60%/80%)", an unreduced 80 reads "(80%)", and a
  // full 100 gets no bracket.
  if (effective < 100) {
    text += " ({FONT:1}" + Plain(effective) + "%{FONT:4}";
    if (effective < level) text += "/{FONT:1}" + Plain(level) + "%{FONT:4}";
    text += ")";
  }
  text += ": " + TalentSummary(data, name);
  if (level < 100) {
    // The slot has one Training counter, shown here for a talent and below for the move's own
    // skill. The move asks for its need with 1, a talent with the talent count plus one.
    text += " (training: {FONT:1}" + Plain(move.Training) + "{FONT:4}/{FONT:1}" +
            Plain(MoveXpNeeded(level, TalentCount(kibbix, slot) + 1)) + "{FONT:4})";
  } else {
    text += ".";
  }
  return text;
}

}  // namespace

SkillDetailsTexts BuildSkillDetailsTexts(const DataFolder& data, const KibbixRecord& kibbix,
                                         int move_slot) {
  const MoveSlot& slot = kibbix.Moves[move_slot];
  SkillDetailsTexts texts;
  texts.heading = "{BOLD:TRUE}Your kibbix " + MovePhrase(data, slot.Name) + ".{BOLD:FALSE}";

  std::string& d = texts.detail;
  const std::string description = MoveDescription(slot.Name);
  if (!description.empty()) d += description + kCr + kCr;
  // The definition draws no dice, unlike the record a turn is resolved with.
  const MoveRecord move = GetMoveDefinition(slot.Name);
  // Talent levels count in hundredths: a SPEED level of 25 adds 0.25.
  d += "Attack Speed:" + std::string(kFigure) +
       Plain(move.AttackSpeed + TalentLevel(kibbix, move_slot, "SPEED") / 100.0) + "{FONT:4}";
  d += std::string(kCr) + "Accuracy:" + kFigure +
       Plain(move.Accuracy + TalentLevel(kibbix, move_slot, "ACCURACY") / 100.0) + "{FONT:4}";
  const int effective = MoveEffectiveness(kibbix, move_slot);
  d += std::string(kCr) + kCr + "Current Skill: {FONT:1}" + Plain(effective) + "%{FONT:4}";
  if (effective < slot.Skill) {
    d += "/{FONT:1}" + Plain(slot.Skill) + "%{FONT:4}";
    // A chrysalis gets both figures but not the explanation by injury.
    if (!IsChrysalis(kibbix))
      d += " (effectiveness with this skill is currently reduced due to injury)";
  }
  if (slot.Skill < 100) {
    d += std::string(kCr) + "Training: {FONT:1}" + Plain(slot.Training) + "{FONT:4}/{FONT:1}" +
         Plain(MoveXpNeeded(slot.Skill, 1)) + "{FONT:4}";
  }
  const int talents = TalentCount(kibbix, move_slot);
  for (int i = 1; i <= talents; ++i)
    d += TalentParagraph(data, kibbix, move_slot, NthTalentName(slot.Talents, i));
  return texts;
}

}  // namespace kv
