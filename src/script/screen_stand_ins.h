#pragma once

#include <string>

#include "ui/game_seams.h"

namespace kv {

// Plain stand-ins for the screens above the interpreter that the care,
// teaching and trade verbs open, until those screens install their own.
// Each notes its call in the transcript ("SERVICE <name> <detail>").

// Writes the move into the first move slot holding "NOTHING"; refuses with
// the sorry sound a move the kibbix's body cannot learn. True when learned.
bool StandInLearnMove(Game& game, const std::string& move, int hand);
// Starts the talent in the first slot whose move allows it and that has no
// talent in training. True when started.
bool StandInLearnTalent(Game& game, const std::string& talent, int hand);
// A message naming the breed.
void StandInBreedPage(Game& game, int breed);
// A list menu of the kibbix's damaged parts, "<noun> <damage>/<capacity>",
// only the listed types when a list is given, at most 20; the picked type,
// or -1 on Escape or when nothing is damaged.
int StandInInjuryList(Game& game, const InjuryListRequest& request);
// A message listing the distinct goods of the trader's stock or of the
// inventory; nothing changes hands.
void StandInBuyGoods(Game& game, int flag);
void StandInSellGoods(Game& game, int flag);

}  // namespace kv
