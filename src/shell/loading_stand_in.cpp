#include "shell/loading_stand_in.h"

#include "model/careers.h"
#include "platform/frame_pacing.h"
#include "shell/front_end.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/sound.h"

namespace kv {

namespace {

constexpr const char* kPlayerPortraitFile = "gmdat\\pxl\\ptt\\Default\\Player.dat";

}  // namespace

void LoadFrontEndDataStandIn(Game& game, FrontEnd& front) {
  Platform& p = game.platform;
  FillScreen(p, 0, false, 0);
  LoadCareers(game.model, game.data);
  SetMusicVolume(game, game.model.GameConfig.MusicVolume);
  // The career update scripts would run for each slot here, leaving the
  // last slot number behind.
  game.model.CurrentSlot = 5;
  // Character creation draws from this sheet; a data folder without it
  // shows the portrait frames empty.
  if (game.data.Exists(kPlayerPortraitFile))
    LoadGraphic(front.PlayerPortraits, game.data, kPlayerPortraitFile);
  LoadGraphic(p.Screens, game.data, "gmdat\\pxl\\scr\\Title.dat");
  p.Input.LastKey = 0;
}

}  // namespace kv
