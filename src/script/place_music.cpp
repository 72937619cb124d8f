/*
 * Picks the track from the breeder's map and starts it only if its file differs from the current
 * one, since playing it again would start the music over.
 */
#include "script/place_music.h"

#include "model/careers_file.h"
#include "model/model_state.h"
#include "model/zone_tables.h"
#include "ui/game.h"
#include "ui/sound.h"
#include "util/text_edit.h"

namespace kv {

void ResumePlaceMusic(Game& game) {
  const ViduzirRecord& breeder = BreederInSlot(game.model, game.model.CurrentSlot);
  const int track =
      UpperCase(breeder.MapName) == "WORLD" ? ZoneMusic(breeder.Zone) : game.world.TownMusic;
  const std::string file = "gmdat\\thm\\" + std::to_string(track) + ".dat";
  if (file == game.audio.current_music_file() || IsFreeCareer(breeder)) return;
  PlayMusic(game, file, true, true);
}

}  // namespace kv
