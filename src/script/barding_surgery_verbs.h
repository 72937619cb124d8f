#pragma once

#include <cstdint>

#include "script/file_runner.h"

namespace kv {

// The armourer's and surgeon's services: ARMOUR, REPAIRARMOUR, CASTRATE and
// FREECASTRATE, TRANSPLANT and FREETRANSPLANT, SETLIMB and FREESETLIMB.
FileFlow ArmourVerb(Game& game, ScriptFileCall& call);
FileFlow RepairArmourVerb(Game& game, ScriptFileCall& call);
FileFlow CastrateVerb(Game& game, ScriptFileCall& call);
FileFlow TransplantVerb(Game& game, ScriptFileCall& call);
FileFlow SetLimbVerb(Game& game, ScriptFileCall& call);

// The prices before haggling.
std::int32_t ArmourPrice(double rate, int prowess);
std::int32_t RepairArmourPrice(double rate, int prowess);
std::int32_t CastratePrice(int rarity);
std::int32_t TransplantPrice(int rarity, int prowess);
std::int32_t SetLimbPrice(int prowess);

}  // namespace kv
