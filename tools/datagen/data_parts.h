#pragma once

#include "data_set.h"

namespace kv::datagen {

// The makers of the data set's parts; AllDataParts lists them.

// Copies the authored files under data/gmdat (text tables, scripts) as they
// are.
void MakeAuthoredFiles(const SourceFolder& sources, OutputFolder& out);

// The sound effects under sfx.
void MakeSoundFiles(const SourceFolder& sources, OutputFolder& out);

// The music under thm and the soundtrack list str\music.dat, from the
// manifest data/music/tracks.txt.
void MakeMusicFiles(const SourceFolder& sources, OutputFolder& out);

// The screen pictures under pxl\scr, each written as PNG.
void MakeTitlePicture(const SourceFolder& sources, OutputFolder& out);
void MakeCreditsPicture(const SourceFolder& sources, OutputFolder& out);
void MakeIntroPicture(const SourceFolder& sources, OutputFolder& out);
void MakeGamePicture(const SourceFolder& sources, OutputFolder& out);

// The kibbix sprite sheets under pxl\kib\Default: one per lineage (in two
// halves), the barding sheets under bdg and the chrysalis sheet 0.dat.
void MakeKibbixSheetsFirstHalf(const SourceFolder& sources, OutputFolder& out);
void MakeKibbixSheetsSecondHalf(const SourceFolder& sources, OutputFolder& out);
void MakeBardingAndChrysalisSheets(const SourceFolder& sources, OutputFolder& out);

// The breeders' portraits under pxl\ptt\Default (Player.dat, NPC.dat).
void MakePortraitPictures(const SourceFolder& sources, OutputFolder& out);

// The item pictures under pxl\itm\Default.
void MakeItemPictures(const SourceFolder& sources, OutputFolder& out);

// The world map map\world.dat, from the plan data/world/world.txt, and the
// world tiles pxl\tls\Default\World.dat it is drawn with.
void MakeWorldMap(const SourceFolder& sources, OutputFolder& out);
void MakeWorldTiles(const SourceFolder& sources, OutputFolder& out);

// The town maps map\<town>.dat from the layouts under data/towns, and the
// town tiles they are drawn with: pxl\tls\Default\Local_A.dat, Local_B.dat
// and the tile key Key.dat.
void MakeTownMaps(const SourceFolder& sources, OutputFolder& out);
// The town characters of data/npcs (npc\<id>.dat).
void MakeNpcFiles(const SourceFolder& sources, OutputFolder& out);
void MakeTownTiles(const SourceFolder& sources, OutputFolder& out);

// The people of the maps and the vavudod: pxl\tls\Default\Player.dat,
// NPC.dat, WorldPlayer.dat, Vavudod.dat and pxl\bdr\Default\Viduzir.dat.
void MakeCharacterSprites(const SourceFolder& sources, OutputFolder& out);

// The death texts str\death.dat: a line for every dangerous breed, by its
// name and by its Omega name, from the breed catalogue.
void MakeDeathTexts(const SourceFolder& sources, OutputFolder& out);

// The breed descriptions str\kib\<id>.dat for every breed, composed from
// the breed records around the sentences of data/breeds/lineages.txt.
void MakeBreedDescriptions(const SourceFolder& sources, OutputFolder& out);

// The encounter and match backgrounds pxl\bck\Default\<n>.dat, in two
// halves.
void MakeBackdropsEven(const SourceFolder& sources, OutputFolder& out);
void MakeBackdropsOdd(const SourceFolder& sources, OutputFolder& out);

}  // namespace kv::datagen
