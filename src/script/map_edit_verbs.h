#pragma once

#include "script/command_runner.h"

namespace kv {

// The verbs that change the town in play, in memory: tiles, cell texts,
// characters, the title, and the redrawing of the view.
void ChangeVerb(Game& game, const CommandCall& call);
void ChangeSelfVerb(Game& game, const CommandCall& call);
void BulkChangeVerb(Game& game, const CommandCall& call);
void ToggleVerb(Game& game, const CommandCall& call);
void DoorVerb(Game& game, const CommandCall& call);
void UpdateEffectVerb(Game& game, const CommandCall& call);
void UpdateSelfEffectVerb(Game& game, const CommandCall& call);
void BulkUpdateEffectVerb(Game& game, const CommandCall& call);
void UpdateNpcVerb(Game& game, const CommandCall& call);
void UpdateMapNameVerb(Game& game, const CommandCall& call);
// REDRAW shows the view it draws; @REDRAW leaves it in the back buffer.
void RedrawVerb(Game& game, const CommandCall& call);

}  // namespace kv
