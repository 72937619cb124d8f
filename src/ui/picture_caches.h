#pragma once

#include <array>
#include <string>

#include "platform/surface.h"

namespace kv {

// The kibbix and item picture caches the Game keeps, apart from the drawing
// routines that fill them (kibbix_sprite.h, item_pictures.h), so the Game's
// header does not pull those in.

// One recoloured sheet and the look it was recoloured for.
struct SpriteCacheSlot {
  Surface KibPic;
  // The breed id, 0 for a sheet chosen by column, -1 while the slot is
  // unfilled so that no request matches it.
  int BreedKey = -1;
  std::string ColourTags;
  int BardingKey = 0;
  int Column = 0;
};

// Sixteen recoloured sheets, filled round robin on misses only: recolouring
// a sheet is slow, drawing from one is two block copies.
struct SpriteCache {
  static constexpr int kSlots = 16;
  std::array<SpriteCacheSlot, kSlots> Slots;  // slot n is element n - 1
  int LastSlot = 0;                           // the slot filled last, 0 before the first

  SpriteCacheSlot& Slot(int n) { return Slots.at(static_cast<std::size_t>(n - 1)); }
  const SpriteCacheSlot& Slot(int n) const { return Slots.at(static_cast<std::size_t>(n - 1)); }
};

// Nine loaded item pictures, filled round robin on misses only.
struct ItemPictureCache {
  static constexpr int kSlots = 9;
  std::array<Surface, kSlots> ItemPics;   // slot n is element n - 1
  std::array<std::string, kSlots> Names;  // the item each slot holds, "" while unfilled
  int LastSlot = 0;                       // the slot filled last, 0 before the first
};

}  // namespace kv
