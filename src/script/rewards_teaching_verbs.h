#pragma once

#include "script/file_runner.h"

namespace kv {

// REWARDKIB, PREENHANCE, TEACH, TEACHTALENT, CHARGE and @CHARGE: the
// trainer's and the shopkeeper's tools.
FileFlow RewardKibbixVerb(Game& game, ScriptFileCall& call);
FileFlow PreenhanceVerb(Game& game, ScriptFileCall& call);
// TEACH and TEACHTALENT.
FileFlow TeachVerb(Game& game, ScriptFileCall& call);
// CHARGE and @CHARGE.
FileFlow ChargeVerb(Game& game, ScriptFileCall& call);

// Levels the kibbix up out of its Training until it falls below what the
// next level needs, the kibbix becomes Omega, or a level gain is refused;
// then announces the rise and, for a new Omega, hands the leftover Training
// to the breeder as Experience (the word as the verb spells it).
void SpendTrainingOnLevels(Game& game, int hand, const char* experience_word);

}  // namespace kv
