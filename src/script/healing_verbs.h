#pragma once

#include <cstdint>
#include <string>

#include "model/rules/first_aid.h"
#include "records/kibbix_record.h"
#include "script/file_runner.h"

namespace kv {

// HEAL, SELFHEAL, FREEHEAL and FIXEDRATEHEAL with a kind: INJURIES, INJURY,
// ENDURANCE, STAMINA, POISON, BLEEDING or COAGULANT. The verb holds a saved
// screen for its whole run and lets the player try the other kibbix after a
// refusal, a NO or a shortage.
FileFlow HealVerb(Game& game, ScriptFileCall& call);

// Whether the word (any case) is one of the kinds.
bool IsHealKind(const std::string& word);

}  // namespace kv
