#pragma once

#include <cstdint>
#include <string>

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

// First aid never takes a part below one percent of its capacity, rounded up.
int PartFloor(const BodyPart& part);
// Not the mane, not treated before, above its floor, and regrowing or whole.
bool IsTreatablePart(const KibbixRecord& kibbix, int type);

}  // namespace kv
