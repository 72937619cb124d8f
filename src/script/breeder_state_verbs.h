#pragma once

#include "script/command_runner.h"

namespace kv {

// The verbs that change the breeder's own state: flags, coins, the three
// item lists, luck bought with karma, bravado and the drink model.
void FlagVerb(Game& game, const CommandCall& call);
void UnflagVerb(Game& game, const CommandCall& call);
void AddCashVerb(Game& game, const CommandCall& call);
void TaxVerb(Game& game, const CommandCall& call);
void AddItemVerb(Game& game, const CommandCall& call);
void AddItemsVerb(Game& game, const CommandCall& call);
void RemoveItemVerb(Game& game, const CommandCall& call);
void RemoveItemsVerb(Game& game, const CommandCall& call);
void RemoveAllVerb(Game& game, const CommandCall& call);
void ReplaceAllVerb(Game& game, const CommandCall& call);
// FLOATITEM, FLOAT, and with a "?" only for the goods of str\floatable.dat.
void FloatVerb(Game& game, const CommandCall& call);
void StashVerb(Game& game, const CommandCall& call);
void RemoveSelfVerb(Game& game, const CommandCall& call);
void KarmaVerb(Game& game, const CommandCall& call);
void BoostVerb(Game& game, const CommandCall& call);
void DrinkVerb(Game& game, const CommandCall& call);
void SoberUpVerb(Game& game, const CommandCall& call);

// The flag steps other verbs share: FLAG notes a new task of the task file,
// UNFLAG takes the flag in every spelling held and also cuts the task's notes.
void SetBreederFlag(Game& game, std::string_view name);
void ClearBreederFlag(Game& game, std::string_view name);
// One unit out of the inventory after the item's removal script, if any.
void RemoveOneItem(Game& game, std::string_view item, int x, int y);
// One sobering step of the drink model.
void SoberUpOneLevel(Game& game);

}  // namespace kv
