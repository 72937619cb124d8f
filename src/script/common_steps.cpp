/*
 * Short helpers that verb handlers share for refusals, messages, yes-or-no questions, place music
 * and amounts. Refuse goes through Tell, so refusals land on the same row as other messages, and
 * both forms of AskYes count an answer other than kYes as no.
 */
#include "script/common_steps.h"

#include "model/files/careers_file.h"
#include "model/files/media_paths.h"
#include "model/model_state.h"
#include "model/rules/player_notices.h"
#include "model/world_tables/zone_tables.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/sound.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

void Refuse(Game& game, const std::string& message) {
  PlaySound(game, kNowaySound);
  Tell(game, message);
}

void Tell(Game& game, const std::string& message) {
  ShowMessage(game, message, "", kMessageRow);
}

bool AskYes(Game& game) {
  return AskYesNo(game, kYesNoRow) == kYes;
}

bool AskYes(Game& game, const std::function<void()>& put_question) {
  return AskQuestion(game, put_question, kYesNoRow) == kYes;
}

void ResumePlaceMusic(Game& game) {
  const ViduzirRecord& breeder = BreederInPlay(game.model);
  const int track =
      UpperCase(breeder.MapName) == "WORLD" ? ZoneMusic(breeder.Zone) : game.world.TownMusic;
  // A place without a track has no file to play: it keeps what plays.
  if (track < 1) return;
  const std::string file = media::ThemePath(track);
  // The test compares file paths, so two places that share a track let it play on without a
  // restart.
  if (file == game.audio.current_music_file() || IsFreeCareer(breeder)) return;
  PlayMusic(game, file, MusicRepeat::kLoop);
}

bool OnWorldMap(const ViduzirRecord& breeder) {
  return UpperCase(breeder.MapName) == "WORLD";
}

std::string Grouped(std::int64_t amount) {
  // The cast to double is exact up to 2 to the 53rd.
  return NumberText(static_cast<double>(amount), {.thousands = true});
}

}  // namespace kv
