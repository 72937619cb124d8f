#pragma once

#include <string>

#include "records/kibbix_record.h"
#include "ui/game_seams.h"
#include "ui/scroll_bar.h"

namespace kv {

class DataFolder;
struct Game;

// The two texts of the skill details panel, with markup and CR line breaks:
// the bold heading ("Your kibbix ..." from Moves.dat) and the details (the
// description, speed, accuracy, proficiency, training and each talent).
struct SkillDetailsTexts {
  std::string heading;
  std::string detail;
};
SkillDetailsTexts BuildSkillDetailsTexts(const DataFolder& data, const KibbixRecord& kibbix,
                                         int move_slot);

// The panel's figures from the wrapped line counts of the details (b) and the
// heading (d): ten detail lines show at a time, and the panel stands at the
// bottom of the screen.
struct SkillDetailsPanel {
  int detail_lines = 0;   // b
  int heading_lines = 0;  // d
  int height = 0;         // H
  int top = 0;            // Y
  int max_offset = 0;
  int track = 0;       // S, the scroll track's height
  float per_line = 0;  // r, pixels of track a detail line
  int thumb = 0;       // L
};
SkillDetailsPanel MeasureSkillDetailsPanel(int detail_lines, int heading_lines);
ScrollBar SkillDetailsScrollBar(const SkillDetailsPanel& panel);

// The modal "Skill Details" panel of a move slot (never an empty one). It
// changes nothing; in match mode F1 and "1" close it as well.
void ShowSkillDetails(Game& game, const SkillDetailsRequest& request);

}  // namespace kv
