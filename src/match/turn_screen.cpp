/*
 * Paints a turn's picture in layers, back to front, reading the match and changing none of it: the
 * picture page and the breeder's name come first, the arena view goes over them, and the report
 * box and status panel come last.
 */
#include "match/turn_screen.h"

#include "match/arena_scene.h"
#include "match/match_look.h"
#include "match/report_pages.h"
#include "match/status_panel.h"
#include "platform/frame_pacing.h"
#include "ui/game.h"
#include "ui/text_layout.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kNameBandY = 15;

}  // namespace

bool ActorShownOnTurnScreen(const KibbixRecord& actor) {
  // A flyer waits in the air until its action brings it in.
  return ActorShows(actor) && !Flag(actor, kFlying);
}

void DrawTurnScreen(Game& game, const MatchContext& context) {
  DrawScreenPage(game.platform, kMatchPicturePage);
  DrawTextCentred(game, UpperCase(context.Breeder(context.last_actor.breeder).Name), kNameBandY, 0,
                  kNoBound,
                  {.glyph_op = rop::kSrcAnd,
                   .mask_op = rop::kSrcPaint,
                   .bold = true,
                   .char_width = 20,
                   .char_height = 20});
  DrawArenaBackdrop(game);
  const KibbixRecord& actor = context.Kibbix(context.last_actor);
  // Between backdrop and frame: drawn any sooner, the actor would be painted over by the backdrop.
  if (ActorShownOnTurnScreen(actor)) DrawArenaActor(game, actor);
  DrawArenaFrame(game);
  DrawReportBox(game);
  DrawStatusPanel(game, context);
}

}  // namespace kv
