#pragma once

#include <string>
#include <vector>

#include "records/viduzir_record.h"

namespace kv {

struct Game;

// The profile of the breeder in play: portrait, name and rank, career,
// resources, property, skills and the existential values. From it the
// horse, ship and cottage are renamed and the inventory and glossary open.
void ShowViduzirProfile(Game& game, bool restore_screen);

// The parts of the page that follow from the record alone.
// The rank title, its arena line and "Master Catcher", parted by CR.
std::string ProfileRankTitle(const ViduzirRecord& breeder);
// Victories out of all matches in whole percent, halves to even; 0 with none.
int ProfileWinPercent(const ViduzirRecord& breeder);
// The PROPERTY block ("No Additional Property" without any).
std::string ProfilePropertyText(const ViduzirRecord& breeder);
// The SKILLS lines, each value right-aligned in 6 characters.
std::vector<std::string> ProfileSkillLines(const ViduzirRecord& breeder, int tracking);
// The three EXISTENTIAL lines.
std::vector<std::string> ProfileExistentialLines(const ViduzirRecord& breeder);

}  // namespace kv
