#pragma once

#include "match/match_context.h"

namespace kv {

// The turn clock of a match: who may act, in what order, and when.

// MatchAgility of every kibbix record, fielded or not.
void RefreshMatchAgility(MatchContext& context);
// The fighters by effective Agility, highest first; equal Agility keeps the
// order of their codes and the last actor sinks to row 16, below the empty
// rows.
void BuildTurnOrder(MatchContext& context);
// Whether the fighter may take a turn: it is in the match, alive, and
// conscious, or knocked out while its partner stands and something keeps
// hurting it.
bool ActingRule(const MatchContext& context, int breeder, int hand);
// Before the first turn: ticks until a clock reaches the threshold; that
// fighter acts first, with no decay and no acting rule.
void FirstTicks(MatchContext& context);
// One pass of ticks between turns; true when a fighter became due (it is
// then the last actor).
bool TickPass(MatchContext& context);

}  // namespace kv
