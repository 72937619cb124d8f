/*
 * Runs the modal screen on which the player picks one of a kibbix's move slots. Each pass of
 * ChooseMoveSlot draws the whole page, waits out the frame, moves the glow, turns the pointer's
 * doings into a selection or an Enter, and then handles the key. What a confirmed slot means is
 * left to the caller's pick; its true or an Escape ends the loop. The record is looked up in the
 * model for each draw and step, not kept in Chooser.
 */
#include "screens/slot_chooser.h"
#include "screens/panel_drawing.h"

#include "breeds/breed_names.h"
#include "model/model_state.h"
#include "model/rules/abilities.h"
#include "model/rules/skill_impairment.h"
#include "model/world_tables/zone_tables.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "screens/shown_screen.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/kibbix_sprite.h"
#include "ui/panel_colours.h"
#include "ui/screen_names.h"
#include "ui/skill_bar.h"
#include "ui/text_layout.h"
#include "ui/text_panel.h"
#include "ui/text_render.h"
#include "ui/widget_sound.h"
#include "util/concat.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr int kBackdropPage = 3;

struct Chooser {
  Game& game;
  int hand;
  // Held by reference: the caller's options have to last until ChooseMoveSlot returns, as a
  // temporary in the call does.
  const SlotChooserOptions& options;
  // The starting slot even when it is empty and skip_empty is set, so a pick has to cope with an
  // empty slot.
  int selected = 1;
  int glow = 255;
  bool rising = false;
};

bool Empty(const KibbixRecord& k, int slot) {
  return k.Moves[slot].Name == "NOTHING";
}

void Text(Game& game, const std::string& text, int x, int y) {
  DrawText(game, text, x, y, {.font = 1, .glyph_op = rop::kSrcAnd});
}

void DrawKibbixFigures(Chooser& c, const KibbixRecord& k) {
  Game& game = c.game;
  DrawPanelBox(game, 10, 100, 620, 170, kPale);
  DrawKibbixSprite(game, {.breed = k.Breed,
                          .x = 10,
                          .y = 100,
                          .prone = IsCrippled(k),
                          .grounded = UsesGroundPose(k),
                          .colour_tags = k.ColourTags,
                          .barding = k.Barding});
  DrawPanelBox(game, 200, 110, 420, 150, kPanelGrey);
  DrawTextCentred(
      game, k.Name, 120, 200, 620,
      {.font = 1, .glyph_op = rop::kSrcAnd, .bold = true, .char_width = 20, .char_height = 20});
  DrawTextCentred(
      game,
      Concat({"(", DisplayBreedName(k.Breed, k.Omega != kFalse, false, &BreederInPlay(game.model)),
              ", Prowess ", NumberText(k.Prowess), ")"}),
      150, 200, 620, {.font = 1, .glyph_op = rop::kSrcAnd});
  DrawPanelBox(game, 210, 180, 195, 70, kPanelGrey);
  Text(game, "Strength: " + NumberText(k.Strength), 220, 190);
  // Psyche and Power are left out at 0; the other lines keep their places, so a gap remains.
  if (k.Psyche > 0) Text(game, "  Psyche: " + NumberText(EffectivePsyche(k)), 220, 210);
  if (k.Power > 0) Text(game, "   Power: " + NumberText(k.Power), 220, 230);
  DrawPanelBox(game, 415, 180, 195, 70, kPanelGrey);
  // Endurance and stamina both depend on the climate of the zone the breeder is in.
  const int climate = ZoneClimate(BreederInPlay(game.model).Zone);
  Text(game, "  Agility: " + NumberText(EffectiveAgility(k, true)), 425, 190);
  Text(game, "Endurance: " + NumberText(MaxEndurance(k, climate, false)), 425, 210);
  Text(game, "  Stamina: " + NumberText(MaxStamina(k, climate, false)), 425, 230);
}

void DrawSlotRows(Chooser& c, const KibbixRecord& k) {
  Game& game = c.game;
  InputState& in = game.platform.Input;
  DrawPanelBox(game, 10, 280, 620, 190, kPale);
  for (int slot = 1; slot <= kMoveSlotCount; ++slot) {
    const int y = 260 + 35 * slot;
    if (!Empty(k, slot)) {
      DrawText(game, k.Moves[slot].Name, 20, y,
               {.font = 2, .glyph_op = rop::kSrcAnd, .char_width = 16});
      DrawSkillBar(game, k, slot, {.x = 340, .y = y, .width = 280, .height = 19});
    } else if (c.options.show_empty) {
      DrawText(game, "(NOTHING)", 20, y, {.font = 2, .mask_op = rop::kSrcPaint, .char_width = 16});
    } else {
      // The regions are not cleared between frames, so a hidden row has to be switched off here
      // for FollowPointer to pass over it.
      in.HotRegions[slot].Enabled = false;
      continue;
    }
    // Rows are 35 apart and regions 30 high, so neighbours do not overlap: slot 1 covers 291 to
    // 320 and slot 2 starts at 326.
    SetHotRegion(in, slot, 14, 256 + 35 * slot, 615, 30);
  }
  // Drawn after the rows and without a fill, so the selected row's text and bar stay visible
  // inside the frame.
  DrawBox(game.platform.GFXPage, {.x = 15,
                                  .y = 257 + 35 * c.selected,
                                  .width = 610,
                                  .height = 25,
                                  .border = Rgb(0, c.glow, 0),
                                  .no_fill = true});
}

void DrawChooser(Chooser& c) {
  Game& game = c.game;
  const KibbixRecord& k = BreederInPlay(game.model).Kibbix[c.hand];
  DrawScreenPage(game.platform, kBackdropPage);
  DrawTextPanel(game, c.options.instruction, 10, 10, 620, 80,
                {.title = c.options.title, .fill = kPale});
  DrawKibbixFigures(c, k);
  DrawSlotRows(c, k);
}

// The green swings between 255 and 200 in steps of 5, eleven frames each way. The limit is tested
// after the step, so the value turns round on the limit itself and stays a valid colour.
void StepGlow(Chooser& c) {
  if (c.rising) {
    c.glow += 5;
    if (c.glow >= 255) c.rising = false;
  } else {
    c.glow -= 5;
    if (c.glow <= 200) c.rising = true;
  }
}

// Enough for steps of one: below the first slot comes the last, above the last the first.
int Wrap(int slot) {
  return slot < 1 ? kMoveSlotCount : slot > kMoveSlotCount ? 1 : slot;
}

void Step(Chooser& c, int step) {
  const KibbixRecord& k = BreederInPlay(c.game.model).Kibbix[c.hand];
  int slot = Wrap(c.selected + step);
  if (c.options.skip_empty) {
    // Goes on in the direction of the step: Down from slot 1 with slot 2 empty tries slot 3. The
    // count of tries ends the search when every slot is empty.
    for (int tries = 0; tries < kMoveSlotCount && Empty(k, slot); ++tries) slot = Wrap(slot + step);
    // With a single filled slot the search comes back to where it began, and no sound is played.
    if (slot == c.selected) return;
  }
  c.selected = slot;
  PlayWidgetSound(c.game, ui_sound::kMove);
}

void FollowPointer(Chooser& c) {
  InputState& in = c.game.platform.Input;
  for (int slot = 1; slot <= kMoveSlotCount; ++slot) {
    HotRegion& r = in.HotRegions[slot];
    if (!r.Enabled) continue;
    // Hover is handled before the click, so a click on another row confirms that row and not the
    // one selected before.
    if (r.Hover && slot != c.selected) {
      c.selected = slot;
      PlayWidgetSound(c.game, ui_sound::kMove);
    }
    if (r.Clicked) {
      // Reset so that one click gives one Enter; ChooseMoveSlot reads LastKey right after this and
      // handles it like the key itself.
      r.Clicked = false;
      in.LastKey = vk::kEnter;
    }
  }
}

}  // namespace

bool ChooseMoveSlot(Game& game, int hand, const SlotChooserOptions& options, const SlotPick& pick) {
  ShownScreen shown(game, screen::kSlotChooser);
  Platform& p = game.platform;
  InputState& in = p.Input;
  const bool cursor_shown = in.CursorShown;
  ShowMouseCursor(p, true);
  // Drops the caller's regions, which would otherwise still answer to the pointer under this page.
  ClearHotRegions(in);
  Chooser c{.game = game, .hand = hand, .options = options};
  bool learned = false;
  StartFrame(p);
  for (;;) {
    DrawChooser(c);
    EndFrame(p, kMenuFrameTime);
    StepGlow(c);
    FollowPointer(c);
    const int key = in.LastKey;
    if (key == vk::kEnter || key == vk::kSpace) {
      // Cleared before pick runs, since pick may ask a question of its own and must not find this
      // Enter waiting.
      in.LastKey = vk::kNone;
      PlayWidgetSound(game, ui_sound::kSelect);
      // A false, from a refused slot or a declined question, keeps the chooser open with the same
      // selection.
      if (pick(c.selected)) {
        learned = true;
        break;
      }
    } else if (key == vk::kEscape) {
      in.LastKey = vk::kNone;
      PlayWidgetSound(game, ui_sound::kBack);
      break;
    } else if (key == vk::kUp || key == vk::Letter('W')) {
      in.LastKey = vk::kNone;
      Step(c, -1);
    } else if (key == vk::kDown || key == vk::Letter('S')) {
      in.LastKey = vk::kNone;
      Step(c, +1);
    }
  }
  ClearHotRegions(in);
  // Puts the pointer back to shown or hidden as it was at opening.
  ShowMouseCursor(p, cursor_shown);
  return learned;
}

}  // namespace kv
