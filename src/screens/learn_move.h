#pragma once

#include <string>

namespace kv {

struct Game;
struct KibbixRecord;

// A kibbix more impaired than this in the skill of a move learns neither the
// move nor a talent on it.
inline constexpr int kWorstImpairmentToLearn = 30;

// Teaches the move to the breeder's kibbix in the hand (never a chrysalis):
// the checks first, then the slot chooser and the forget question. True
// when the move was written into a slot.
bool LearnMove(Game& game, const std::string& move, int hand);

// The refusal of the checks before the chooser, in their order; "" when the
// kibbix may learn the move.
std::string LearnMoveRefusal(const KibbixRecord& kibbix, const std::string& move);

// The first proficiency of a new move: three points for each point the
// prerequisites stand above 90, and a thirty-sided die.
int FirstMoveSkill(int prerequisite_proficiency, int roll);

// Starts the talent on a mastered move of the kibbix in the hand. True when
// it was appended to a slot.
bool LearnTalent(Game& game, const std::string& talent, int hand);

// The talents string with the talent appended at level 1.
std::string AppendTalent(std::string talents, const std::string& talent);
// The talents string without its last entry.
std::string DropLastTalent(const std::string& talents);

}  // namespace kv
