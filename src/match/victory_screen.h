#pragma once

#include <string>

#include "match/match_view.h"

namespace kv {

struct Game;

// The human winner's victory screen: the breeder's panel and one panel per
// fielded kibbix still alive slide up from the bottom in 40 frames (keys
// swallowed meanwhile); on arrival a boom, then a fanfare for each kibbix
// whose Prowess rose; the gains shown once arrived. Ends on a click, Enter,
// Escape or Space, with a random wipe.
void RunVictoryScreen(Game& game, const MatchContext& context, const RewardSummary& summary);
// One frame of it onto GFXPage, not presented, with the panels slide pixels
// below their places (0: arrived, the gains shown).
void DrawVictoryFrame(Game& game, const MatchContext& context, const RewardSummary& summary,
                      int slide);

// The texts of the screen, for its drawing and its tests.
std::string VictoryHeadline(const std::string& breeder_name, int defeated);
std::string TrainingLine(const KibbixRecord& kibbix, int training_gain);
// The knock-outs, kills and stat gains of a kibbix against its snapshot, the
// lines parted by a carriage return; empty when there is none.
std::string GainsText(const KibbixRecord& now, const KibbixRecord& before, int knock_outs,
                      int kills);
inline constexpr const char* kOmegaLine = "{BOLD:TRUE}Omega*!{BOLD:FALSE}";

}  // namespace kv
