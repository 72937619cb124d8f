#pragma once

#include <optional>

#include "match/match_context.h"
#include "match/match_view.h"
#include "model/match_report.h"

namespace kv {

// Settles the match for MatchWinner: every defeated participant a defeat
// and Bravado; a human winner its victory, Bravado, training for each
// conscious fielded kibbix (with level-ups) and experience. Returns what the
// victory screen shows when the winner is human, nothing otherwise. A
// winner whose fielded Prowess sums to 0 counts it as 1; a match with
// nobody defeated is a GameError.
std::optional<RewardSummary> MatchRewards(MatchContext& context);

// After the rewards, before the closing: the human breeder the match beat,
// when its winner is a computer's. Nothing when no human took part or the
// human won.
std::optional<DefeatSummary> HumanDefeat(const MatchContext& context);

// Clears the match from every record: the won or lost flag (in place of the
// one a match before left), stances and coatings, the conditions (prone
// again when crippled), the InMatch flags; dead kibbix go, a surviving hand
// 2 moving up. Deaths, knock-outs and kills
// go into the report under the hands as they stood at set-up.
void MatchClosing(MatchContext& context, MatchReport* report);

}  // namespace kv
