#pragma once

#include <string>

#include "model/files/media_paths.h"

namespace kv {

// Where the program's sheets and picture folders lie in the data folder.
// The loading sequence sets the defaults once; nothing changes them later.
// A fresh record already holds the defaults, so screens drawn in tests
// without the loading sequence find their pictures too.
struct GraphicsPaths {
  std::string LocalATiles = media::kTownTileSheet;
  std::string LocalBTiles = "gmdat\\pxl\\tls\\Default\\Local_B.dat";
  std::string TileKeyFile = "gmdat\\pxl\\tls\\Default\\Key.dat";
  std::string NPCSprites = "gmdat\\pxl\\tls\\Default\\NPC.dat";
  std::string PlayerSprites = "gmdat\\pxl\\tls\\Default\\Player.dat";
  std::string WorldPlayerSprites = "gmdat\\pxl\\tls\\Default\\WorldPlayer.dat";
  std::string VavudodSprites = "gmdat\\pxl\\tls\\Default\\Vavudod.dat";
  std::string WorldTiles = "gmdat\\pxl\\tls\\Default\\World.dat";
  std::string BackingFolder = "gmdat\\pxl\\bck\\Default\\";  // LoadBackingPicture
  std::string KibbixFolder = "gmdat\\pxl\\kib\\Default\\";   // kibbix sprite sheets
  std::string ViduzirSprites = "gmdat\\pxl\\bdr\\Default\\Viduzir.dat";
  std::string NPCPortraitFile = "gmdat\\pxl\\ptt\\Default\\NPC.dat";
  std::string PlayerPortraitFile = "gmdat\\pxl\\ptt\\Default\\Player.dat";
  std::string ItemFolder = "gmdat\\pxl\\itm\\Default\\";  // item pictures

  friend bool operator==(const GraphicsPaths&, const GraphicsPaths&) = default;
};

// Puts every path back to its default.
void SetDefaultGraphicsPaths(GraphicsPaths& paths);

}  // namespace kv
