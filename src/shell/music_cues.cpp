/*
 * Plays the growl by handing one fixed file to PlaySound.
 */
#include "shell/music_cues.h"

#include "ui/game.h"
#include "ui/sound.h"

namespace kv {

void PlayGrowl(Game& game) {
  PlaySound(game, "gmdat\\sfx\\msc\\Growl.dat", {.dedicated = true, .channel = 1});
}

}  // namespace kv
