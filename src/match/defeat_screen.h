#pragma once

#include <string>

#include "match/match_view.h"

namespace kv {

struct Game;

// The result screen of a human breeder beaten by a computer's: its panel
// says by whom and what the match cost in Bravado; one panel per fielded
// kibbix says how it ended, its knock-outs and kills shown once arrived.
// The panels slide up as the victory screen's do; a noway sound on arrival.
void RunDefeatScreen(Game& game, const MatchContext& context, const DefeatSummary& summary);
// One frame of it onto GFXPage, not presented, slide pixels low.
void DrawDefeatFrame(Game& game, const MatchContext& context, const DefeatSummary& summary,
                     int slide);

// The texts of the screen, for its drawing and its tests.
std::string DefeatHeadline(const std::string& loser, const std::string& winner, bool surrendered);
// Empty when the match left Bravado where it was.
std::string BravadoLine(int change);
std::string DefeatKibbixLine(const KibbixRecord& kibbix);

}  // namespace kv
