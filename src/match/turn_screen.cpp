#include "match/turn_screen.h"

#include "match/report_pages.h"
#include "match/status_panel.h"
#include "platform/frame_pacing.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/kibbix_sprite.h"
#include "ui/text_layout.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kMatchPicturePage = 3;
constexpr int kNameBandY = 15;
constexpr Rect kArenaView{10, 50, 320, 169};
constexpr int kActorX = 10;
constexpr int kActorY = 60;
constexpr int kActorClip = 10;

void DrawArenaBackdropOnly(Game& game) {
  Blit(game.platform.GFXPage, kArenaView, game.pictures.BackingPic, {0, 0}, rop::kSrcCopy);
}

void DrawArenaBorder(Game& game) {
  DrawBox(game.platform.GFXPage, {.x = kArenaView.x,
                                  .y = kArenaView.y,
                                  .width = kArenaView.width - 1,
                                  .height = kArenaView.height - 1,
                                  .fill = Rgb(252, 240, 180),
                                  .border = Rgb(170, 0, 0),
                                  .no_fill = true});
}

}  // namespace

bool ActorShownOnTurnScreen(const KibbixRecord& actor) {
  for (int flag : {kBurrowed, kProne, kWithdrawn, kTuckedUp, kFlying, kInvisible})
    if (Flag(actor, flag)) return false;
  return true;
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
  DrawArenaBackdropOnly(game);
  const KibbixRecord& actor = context.Kibbix(context.last_actor);
  if (ActorShownOnTurnScreen(actor)) {
    KibbixSprite sprite = FighterSprite(actor, kActorX, kActorY);
    sprite.back_view = true;
    sprite.clip_bottom = kActorClip;
    sprite.clip_left = kActorClip;
    DrawKibbixSprite(game, sprite);
  }
  DrawArenaBorder(game);
  DrawReportBox(game);
  DrawStatusPanel(game, context);
}

}  // namespace kv
