#include "shell/world_loop_stand_in.h"

#include <cmath>

#include "model/files/careers.h"
#include "platform/frame_pacing.h"
#include "shell/front_end.h"
#include "shell/music_cues.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "util/rounding.h"

namespace kv {

void RunWorldLoopStandIn(Game& game, FrontEnd& front) {
  Platform& p = game.platform;
  game.ui.ScreenName = "world (not open yet)";
  ViduzirRecord& breeder = BreederInSlot(game.model, game.model.CurrentSlot);
  // As the world's own save does: whole seconds since the career went into
  // play, then the clock starts again.
  const std::int64_t now = PerformanceCounter(p);
  const double seconds =
      static_cast<double>(now - front.SessionClock) / static_cast<double>(p.QpcFrequency);
  breeder.PlayTime += NearestInt(seconds);
  front.SessionClock = now;
  SaveCareers(game.model, game.data);

  DrawScreenPage(p, 1);
  ShowMessage(game, kWorldNotOpenText);
  FadeOutMusic(game);
}

void PrepareStartingTownStandIn(Game& /*game*/, FrontEnd& /*front*/) {}

}  // namespace kv
