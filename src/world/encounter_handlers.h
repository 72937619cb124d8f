#pragma once

namespace kv {

struct EncounterContext;

// The three kinds of encounter the roll hands on, each to its end.
void RunWildKibbixEncounter(EncounterContext& encounter);
void RunFellowBreederEncounter(EncounterContext& encounter);
void RunAmbush(EncounterContext& encounter);
// A dangerous wild kibbix that got away from a catching attempt attacks.
// Returns false when the breeder died.
bool RunAttackAfterFailedAttempt(EncounterContext& encounter);

}  // namespace kv
