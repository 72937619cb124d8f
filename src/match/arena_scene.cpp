/*
 * Draws the layers of the arena view: backdrop, target, actor and border. A frame starts with the
 * backdrop, which wipes the last one, and closes with EndArenaFrame, which presents and times it;
 * the fighters are drawn between the two.
 */
#include "match/arena_scene.h"

#include "match/match_context.h"
#include "platform/frame_pacing.h"
#include "records/kibbix_record.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/kibbix_sprite.h"

namespace kv {

void DrawArenaBackdrop(Game& game) {
  Blit(game.platform.GFXPage, kArenaView, game.pictures.BackingPic, Point{0, 0}, rop::kSrcCopy);
}

void DrawArenaFrame(Game& game) {
  DrawBox(game.platform.GFXPage, {.x = kArenaView.x,
                                  .y = kArenaView.y,
                                  .width = kArenaView.width - 1,
                                  .height = kArenaView.height - 1,
                                  .fill = kPanelFill,
                                  .border = kPanelBorder,
                                  .no_fill = true});
}

void DrawArenaTarget(Game& game, const KibbixRecord& target, int x, int y, int clip_right) {
  if (target.Breed <= 0) return;
  KibbixSprite sprite = FighterSprite(target, x, y);
  sprite.clip_right = clip_right;
  DrawKibbixSprite(game, sprite);
}

void DrawArenaActor(Game& game, const KibbixRecord& actor, const ActorPlace& place) {
  if (actor.Breed <= 0) return;
  KibbixSprite sprite = FighterSprite(actor, place.x, place.y);
  sprite.back_view = true;
  // The record's pose is dropped, so an actor whose kProne or kWithdrawn flag is still set during
  // its entrance is drawn upright.
  sprite.withdrawn = false;
  sprite.prone = false;
  sprite.grounded = false;
  sprite.clip_bottom = place.clip_bottom;
  sprite.clip_left = place.clip_left;
  DrawKibbixSprite(game, sprite);
}

bool ActorShows(const KibbixRecord& actor) {
  return actor.Breed > 0 && !Flag(actor, kBurrowed) && !Flag(actor, kProne) &&
         !Flag(actor, kInvisible) && !Flag(actor, kWithdrawn) && !Flag(actor, kTuckedUp);
}

// A prone, withdrawn or tucked-up target still shows, unlike an actor in the same state.
bool TargetShows(const KibbixRecord& target) {
  return target.Breed > 0 && !Flag(target, kInvisible) && !Flag(target, kBurrowed);
}

void EndArenaFrame(Game& game) {
  // The border goes on last, so it covers fighters that reach the view's edge.
  DrawArenaFrame(game);
  EndFrame(game.platform, kArenaFrameTime);
}

}  // namespace kv
