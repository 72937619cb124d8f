#include "shell/music_cues.h"

#include "ui/game.h"
#include "ui/sound.h"

namespace kv {

void FadeOutMusic(Game& game) {
  const int volume = game.model.GameConfig.MusicVolume;
  FadeMusic(game, volume, 0, 5, volume);
}

void PlayGrowl(Game& game) {
  PlaySound(game, "gmdat\\sfx\\msc\\Growl.dat", {.dedicated = true, .channel = 1});
}

}  // namespace kv
