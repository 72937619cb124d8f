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

}  // namespace kv::datagen
