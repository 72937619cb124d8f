/*
 * Draws the acting fighter's panel from the match context: name, breed, state and three gauges.
 * The gauges measure current values against the start values RunMatch's set-up stored, so lost
 * capacity shows as a shorter bar. Each gauge is painted in layers from back to front, then its
 * text on top. Nothing in the records or the context is changed.
 */
#include "match/status_panel.h"

#include <algorithm>
#include <string>

#include "breeds/breed_names.h"
#include "match/arena_scene.h"
#include "match/combat_state.h"
#include "match/match_look.h"
#include "match/target_offers.h"
#include "model/rules/abilities.h"
#include "model/world_tables/zone_tables.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/text_layout.h"
#include "ui/text_render.h"
#include "util/number_text.h"
#include "util/numeric.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr Rect kPanel{340, 50, 290, 168};
constexpr int kLabelX = 345;
// 120 pixels right of the labels, which are padded to 12 characters so that their colons line up.
constexpr int kStateX = 465;
constexpr int kBarX = 468;
constexpr int kBarWidth = 146;
constexpr int kBarHeight = 13;
constexpr int kBarTextLeft = 469;
// The text runs from 469 to 613, one pixel inside the bar at each end; those 144 pixels hold 16
// characters of 9.
constexpr int kBarTextRight = 613;
constexpr int kBarTextWidth = 9;

struct Gauge {
  const char* label;
  int y;  // of the label; the bars sit 2 above it
  Colour track, allowed, current;
  int maximum, allowed_value, value;
  std::string text;
};

// The drawing order matters, as each layer covers part of the one before. With a maximum of 80, 60
// allowed and a value of 30, the track fills the bar, the allowed layer three quarters of it and
// the current one three eighths.
void DrawGauge(Game& game, const Gauge& g) {
  Surface& gfx = game.platform.GFXPage;
  DrawText(game, g.label, kLabelX, g.y, kPanelInk);
  const int bar_y = g.y - 2;
  // A value of 1 out of 1 fills the whole width, whatever the gauge's own maximum.
  DrawBar(gfx, {.x = kBarX,
                .y = bar_y,
                .width = kBarWidth,
                .height = kBarHeight,
                .border = 0,
                .bar = g.track,
                .maximum = 1,
                .value = 1});
  DrawBar(gfx, {.x = kBarX,
                .y = bar_y,
                .width = kBarWidth,
                .height = kBarHeight,
                .border = 0,
                .bar = g.allowed,
                .maximum = g.maximum,
                .value = g.allowed_value});
  DrawBar(gfx, {.x = kBarX,
                .y = bar_y,
                .width = kBarWidth,
                .height = kBarHeight,
                .border = 0,
                .bar = g.current,
                .maximum = g.maximum,
                .value = g.value});
  DrawTextCentred(game, g.text, g.y, kBarTextLeft, kBarTextRight,
                  {.mask_op = rop::kSrcPaint, .char_width = kBarTextWidth});
}

std::string OutOf(int value, int maximum) {
  return NumberText(value) + "/" + NumberText(maximum);
}

}  // namespace

int SpeedPercent(int effective_agility, int start_agility) {
  const int start = std::max(1, start_agility);
  return static_cast<int>(RoundUpTo(static_cast<double>(effective_agility) / start * 100, 1));
}

void DrawStatusPanel(Game& game, const MatchContext& context) {
  const FighterRef actor = context.last_actor;
  const KibbixRecord& k = context.Kibbix(actor);
  const ViduzirRecord& breeder = context.Breeder(actor.breeder);
  DrawBox(game.platform.GFXPage, {.x = kPanel.x,
                                  .y = kPanel.y,
                                  .width = kPanel.width,
                                  .height = kPanel.height,
                                  .fill = kPanelFill,
                                  .border = kPanelBorder});
  DrawTextCentred(game, k.Name, 60, kPanel.x, kPanel.x + kPanel.width,
                  {.glyph_op = rop::kSrcAnd, .bold = true, .char_width = 20, .char_height = 20});
  // The breed's name as the breeder in play knows it, whoever acts.
  const int in_play = game.model.CurrentSlot;
  // CurrentSlot is checked against the slot range before it is used as an index; outside it the
  // name is asked for with no breeder at all.
  const ViduzirRecord* player =
      in_play >= 1 && in_play <= kBreederSlotCount ? &context.Breeder(in_play) : nullptr;
  DrawText(game, "     Breed: " + DisplayBreedName(k.Breed, k.Omega != kFalse, false, player),
           kLabelX, 90, kPanelInk);
  DrawText(game, "     State: ", kLabelX, 105, kPanelInk);
  // Here the acting breeder's knowledge counts, unlike the breed's name above, which goes by the
  // breeder in play.
  const bool known = KnowsBreed(breeder, k.Breed);
  const std::string state =
      DescribeCombatState(context.slots, actor.breeder, actor.hand, known, false);
  // These two states are written as words; the others are drawn as icons at the same place.
  if (state == "healthy" || state == "injured")
    DrawText(game, TitleCase(state), kStateX, 105, kPanelInk);
  else
    DrawCombatStateIcons(game, context.slots, actor.breeder, actor.hand, kStateX, 105, known,
                         false);

  const int climate = ZoneClimate(context.zone);
  // These are today's maxima, while the bars are scaled by the start ones. A fighter that began at
  // 80 and can now reach 60 with 30 left reads 30/60 on a bar scaled to 80.
  const int max_endurance = MaxEndurance(k, climate, false);
  const int max_stamina = MaxStamina(k, climate, false);
  const int start_agility = MatchContext::At(context.start_agility, actor.breeder, actor.hand);
  const int agility = EffectiveAgility(k, false);
  DrawGauge(game, {" Endurance: ", 129, Rgb(68, 0, 0), Rgb(136, 0, 0), Rgb(204, 0, 0),
                   MatchContext::At(context.start_max_endurance, actor.breeder, actor.hand),
                   max_endurance, k.Endurance, OutOf(k.Endurance, max_endurance)});
  DrawGauge(game, {"   Stamina: ", 151, Rgb(0, 68, 0), Rgb(0, 136, 0), Rgb(0, 204, 0),
                   MatchContext::At(context.start_max_stamina, actor.breeder, actor.hand),
                   max_stamina, k.Stamina, OutOf(k.Stamina, max_stamina)});
  // The scale gets the same floor of 1 as SpeedPercent, so a start Agility of 0 gives no zero
  // maximum.
  DrawGauge(game, {"     Speed: ", 173, Rgb(68, 68, 0), Rgb(136, 136, 0), Rgb(204, 204, 0),
                   std::max(1, start_agility), EffectiveAgility(k, true), agility,
                   NumberText(SpeedPercent(agility, start_agility)) + "%"});
}

}  // namespace kv
