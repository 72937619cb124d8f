#pragma once

#include <string>

namespace kv {

struct Game;
struct KibbixRecord;

struct SkillBarOptions {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int bonus = 0;  // percent shown beside the figures ("+12%!"); 0 for none
};

// Draws the proficiency of move slot 1..5 on GFXPage: a bar of its trained
// skill, a brighter bar of what injuries leave of it over that, the
// percentages centred on the bar, and the slot's talent icons at its left
// end. A locked move's bars are orange, others yellow.
void DrawSkillBar(Game& game, const KibbixRecord& kibbix, int slot, const SkillBarOptions& options);

// The text of the bar for a skill, its effective value and a bonus:
// "80%" when they agree, "{BOLD:TRUE}60%{BOLD:FALSE}/80%" when injuries
// lower it, with the bonus ("+12%!", "-5%!") after half-width spaces and
// as many blanks in front, so the figures stay centred.
std::string SkillBarText(int skill, int effective, int bonus);

}  // namespace kv
