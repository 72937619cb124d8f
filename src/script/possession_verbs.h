#pragma once

namespace kv {

struct Game;
struct CommandCall;

// The command-runner verbs that give and take the breeder's large
// possessions, run the bank, chest and kennel club services, and carry out
// thefts.

void GiveHorseVerb(Game& game, const CommandCall& call);
void TakeHorseVerb(Game& game, const CommandCall& call);
void DockVerb(Game& game, const CommandCall& call);
void GiveShipVerb(Game& game, const CommandCall& call);
void TakeShipVerb(Game& game, const CommandCall& call);
void BoardShipVerb(Game& game, const CommandCall& call);
void HatchEggVerb(Game& game, const CommandCall& call);
void AccessStashVerb(Game& game, const CommandCall& call);
void BankVerb(Game& game, const CommandCall& call);
void KennelsVerb(Game& game, const CommandCall& call);
void RobChestVerb(Game& game, const CommandCall& call);
// STICKUP, ROBBERY and LOOTING.
void TheftVerb(Game& game, const CommandCall& call);

}  // namespace kv
