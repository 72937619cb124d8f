#pragma once

#include "model/model_state.h"
#include "records/kibbix_record.h"
#include "records/viduzir_record.h"

namespace kv {

struct Game;

enum class StatusMode { kOverview, kSlotHighlighted, kPractise };

// What one visit of the status screen keeps between frames.
struct StatusScreen {
  Game& game;
  int slot = 1;
  int hand = 1;
  // The record as it was when the latest action began: the gains are
  // measured against it.
  KibbixRecord snapshot{};
  bool chrysalis = false;
  StatusMode mode = StatusMode::kOverview;
  int highlighted = 1;
  int glow = 255;
  bool glow_rising = false;
  bool press_active = false;
  bool dragged = false;
  int press_x = 0;
  int press_y = 0;
  bool injuries_latch = false;
  bool closing = false;
  bool released = false;  // closes without the closing sound

  ViduzirRecord& Breeder();
  KibbixRecord& Kibbix();
  const ViduzirRecord& Breeder() const;
  const KibbixRecord& Kibbix() const;
};

// Slot k's region and the other regions the screen sets.
inline constexpr int kInjuriesRegion = 6;
inline constexpr int kNameRegion = 7;
inline constexpr int kBreedRegion = 8;
inline constexpr int kSpriteRegion = 9;

bool IsEmptySlot(const KibbixRecord& kibbix, int slot);

}  // namespace kv
