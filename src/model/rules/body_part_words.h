#pragma once

#include <string_view>

#include "breeds/breed_details.h"
#include "records/kibbix_record.h"

namespace kv {

// What the body-part types 1..60 are: their nouns, the classes of parts the
// rules test, and the words for a wrecked part. Types 51..60 have no noun;
// any type outside 1..60 is answered as the tables say for "no such type"
// and never indexes a table.

// The noun of the type: singular or plural, the short form where the type
// has one and short is asked for. "" for types outside 1..50.
std::string_view BodyPartName(int type, bool singular, bool short_form = false);

// The word for a wrecked part in the match report; "crippled" by default.
std::string_view WoundWord(int type);
// The word for a wrecked part on the injury screens; "crippled" by default.
// A castrated kibbix's metamorphic gland is "removed".
std::string_view InjuryWord(int type, bool castrated);

bool IsVitalPart(int type);      // its destruction kills
bool IsBreathingPart(int type);  // its injuries lower the maximum Stamina
// Its injuries lower the maximum Endurance; a castrated kibbix's
// metamorphic gland does not count.
bool IsFleshPart(int type, bool castrated);
bool IsRegrowingPart(int type);  // heals even when destroyed
bool IsTransplantableOrgan(int type);
bool IsLimb(int type);
bool IsNotMane(int type);

// How fast a part of the type heals: its base factor, raised by the first-aid
// percentage for a part that is neither hard in the breed record nor
// regrowing. Single precision, as the healing rolls use it.
float PartHealingFactor(const BreedDetails& breed, int type, int percentage);
// The same with the breed record of the kibbix.
float PartHealingFactor(const KibbixRecord& kibbix, int type, int percentage);

}  // namespace kv
