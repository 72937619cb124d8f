#pragma once

#include "platform/surface.h"

namespace kv::datagen {

// pxl\ptt\Default\Player.dat: the two breeders a new player chooses from
// (1 female, 2 male), 100 x 100 in 101-pixel cells side by side, each
// picture on black with its mask below it (black over the figure).
Surface DrawPlayerPortraits();

// pxl\ptt\Default\NPC.dat: townsfolk for the speech box, four to a row in
// 101-pixel cells, each picture on white with its mask four cells to the
// right (white over the figure, black elsewhere).
Surface DrawNpcPortraits();
int NpcPortraitCount();

}  // namespace kv::datagen
