#pragma once

#include <string>

namespace kv {

struct Game;
struct Platform;
struct ViduzirRecord;

// What the hot keys and the game menu of both map loops do.
enum class MapAction {
  kNone,
  kKibbix1,
  kKibbix2,
  kCharacter,
  kTasks,
  kInventory,
  kBreeds,
  kControls,
  kFish,
  kQuit,
};

enum class MapKind { kWorld, kTown };

// The action of a hot key (1, 2, 4..8, F1, F2, F4..F8, F); kNone for others.
MapAction HotKeyAction(int key);

// Opens the screen of a screen action (kibbix, character, tasks, inventory,
// breeds, controls); a kibbix of an empty hand plays the refusal sound.
void OpenMapScreen(Game& game, MapAction action, MapKind kind);

// The game menu over the view (Escape): fills MenuText, shows it, stores the
// choice in LastMenuResult and puts the screen back. Returns what was chosen.
MapAction ShowMapGameMenu(Game& game, MapKind kind);

bool HoldsRod(const ViduzirRecord& breeder);

// "Saving..." over the frame, presented, then SaveProgress, then the screen
// as it was.
void SaveWithNotice(Game& game, int right_x, int y);

// Waits out the rest of the 0.04 s frame from FrameStart and restamps it.
void PaceMapFrame(Platform& p);

}  // namespace kv
