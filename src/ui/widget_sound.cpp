/*
 * Builds the path of a numbered typing sound and plays interface sounds, noting each path first
 * when recording is on.
 */
#include "ui/widget_sound.h"

#include "ui/game.h"
#include "ui/sound.h"

namespace kv {

std::string WriteSoundPath(int n) {
  return "gmdat\\sfx\\mnu\\write" + std::to_string(n) + ".dat";
}

void PlayWidgetSound(Game& game, const std::string& path) {
  if (game.ui.RecordSounds) game.ui.SoundsPlayed.push_back(path);
  PlaySound(game, path);
}

}  // namespace kv
