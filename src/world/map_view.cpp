#include "world/map_view.h"

#include "model/model_state.h"
#include "ui/game.h"
#include "util/text_edit.h"

namespace kv {

void DrawMapView(Game& game) {
  const ViduzirRecord& breeder = BreederInSlot(game.model, game.model.CurrentSlot);
  if (UpperCase(breeder.MapName) == "WORLD")
    DrawWorldView(game);
  else
    DrawTownView(game);
}

// STAND-INS until the views are built: the back buffer stays as it is.
void DrawTownView(Game& game) {
  game.transcript.Add("DRAWTOWNVIEW");
}

void DrawWorldView(Game& game) {
  game.transcript.Add("DRAWWORLDVIEW");
}

}  // namespace kv
