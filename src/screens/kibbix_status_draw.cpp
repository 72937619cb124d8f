/*
 * Paints one frame of the status screen onto GFXPage and, along the way, places or disables the
 * hot regions that the input code reads afterwards. DrawStatusFrame lays a backing over the whole
 * page and then adds the panels from top to bottom, ending with the help text and the highlight.
 * Current figures come from the kibbix record and gains from comparing it with the snapshot taken
 * at opening. The pulsing colours follow the glow, which the screen's loop advances.
 */
#include "screens/kibbix_status_draw.h"

#include <string>

#include "breeds/breed_names.h"
#include "model/moves/talent_string.h"
#include "model/rules/abilities.h"
#include "model/rules/fielding_fitness.h"
#include "model/rules/flag_strings.h"
#include "model/rules/levelling.h"
#include "model/rules/skill_impairment.h"
#include "model/world_tables/zone_tables.h"
#include "platform/input_events.h"
#include "platform/rect.h"
#include "platform/virtual_keys.h"
#include "screens/kibbix_status_state.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/kibbix_sprite.h"
#include "ui/panel_colours.h"
#include "ui/skill_bar.h"
#include "ui/text_layout.h"
#include "ui/text_markup.h"
#include "ui/text_panel.h"
#include "ui/text_render.h"
#include "util/concat.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kStatX = 208;
// Shared by the energy bars and the state boxes, which therefore line up in one column.
constexpr int kStateX = 470;
constexpr Colour kBacking = Rgb(40, 0, 0);

std::string N(int value) {
  return NumberText(value);
}

// "/value" after a figure that differs from it, else nothing.
std::string SlashedIf(bool shown, int value) {
  return shown ? Concat({"/", N(value)}) : std::string();
}

void DrawStatusPanel(StatusScreen& s, int x, int y, int width, int height) {
  DrawBox(s.game.platform.GFXPage,
          {.x = x, .y = y, .width = width, .height = height, .fill = kPale, .border = kDarkRed});
}

void StatLine(StatusScreen& s, const std::string& text, int y) {
  DrawText(s.game, text, kStatX, y, {.font = 1, .glyph_op = rop::kSrcAnd, .char_width = 9});
}

std::string Label(const char* name) {
  // Narrows the space after the colon to 4 pixels, then returns to the 9 that StatLine draws with.
  return std::string(name) + ":{WIDTH:4} {WIDTH:9}";
}

void DrawTitle(StatusScreen& s) {
  KibbixRecord& k = s.Kibbix();
  InputState& in = s.game.platform.Input;
  DrawStatusPanel(s, 10, 10, 620, 40);
  DrawTextCentred(
      s.game, UpperCase(k.Name), 13, 0, kNoBound,
      {.font = 1, .glyph_op = rop::kSrcAnd, .bold = true, .char_width = 30, .char_height = 20});
  const int l = static_cast<int>(k.Name.size());
  // Letters are 30 pixels wide and centred on x 320, so half the name is 15 per letter: five
  // letters start at 245 and span 150.
  SetHotRegion(in, kNameRegion, 320 - 15 * l, 13, 30 * l, 20);
  const std::string breed = DisplayBreedName(k.Breed, k.Omega != kFalse, s.chrysalis, &s.Breeder());
  const std::string subtitle = "{BOLD:TRUE}" + breed + "{BOLD:FALSE}" + FightRecord(k);
  DrawTextCentred(s.game, subtitle, 37, 0, kNoBound, {.font = 1, .glyph_op = rop::kSrcAnd});
  // Tags take no room on screen, so they are stripped before measuring. The whole subtitle sets
  // the left edge, but only the breed can be clicked: a breed of 6 letters followed by " (2 KOs)"
  // makes 14 characters, so the region starts at 250 and is 61 wide.
  const int stripped = static_cast<int>(StripTags(subtitle).size());
  SetHotRegion(in, kBreedRegion, 320 - 5 * stripped, 37, 10 * static_cast<int>(breed.size()) + 1,
               10);
}

void DrawSprite(StatusScreen& s) {
  KibbixRecord& k = s.Kibbix();
  DrawStatusPanel(s, 10, 60, 180, 185);
  SetHotRegion(s.game.platform.Input, kSpriteRegion, 11, 61, 181, 186);
  // Without a breed the panel stays empty, though its region is already set.
  if (k.Breed < 1) return;
  int column = 0;
  // During metamorphosis the flag's value picks the sprite column; text that is not a number gives
  // column 0.
  if (s.chrysalis) column = std::atoi(KibbixFlagValue(k, "Chrysalis").c_str());
  DrawKibbixSprite(s.game, {.breed = k.Breed,
                            .x = 15,
                            .y = 70,
                            .prone = IsCrippled(k),
                            .grounded = UsesGroundPose(k),
                            .column = column,
                            .colour_tags = k.ColourTags,
                            .barding = k.Barding});
}

void DrawStats(StatusScreen& s) {
  const KibbixRecord& k = s.Kibbix();
  const KibbixRecord& was = s.snapshot;
  DrawStatusPanel(s, 200, 60, 430, 125);
  // The leading spaces in these labels pad each name to eight characters so that the colons line
  // up.
  StatLine(s,
           Concat({" ", Label("Prowess"), N(k.Prowess), k.Omega != kFalse ? "*" : "",
                   GainSuffix(k.Prowess, was.Prowess)}),
           70);
  if (k.Omega == kFalse)
    StatLine(s, Concat({Label("Training"), N(k.Training), "/", N(k.TrainingNeeded)}), 87);
  // The effective figure comes first and the record's own follows a slash only when they differ,
  // as in 12/20. A chrysalis never shows the second one.
  const int agility = EffectiveAgility(k, true);
  StatLine(s,
           Concat({" ", Label("Agility"), N(agility),
                   SlashedIf(agility != k.Agility && !s.chrysalis, k.Agility)}),
           110);
  StatLine(s,
           Concat({Label("Strength"), s.chrysalis ? "0" : N(k.Strength),
                   GainSuffix(k.Strength, was.Strength)}),
           132);
  // Psyche and Power appear only above zero, and each moves down 17 pixels from the line before.
  // With both, Power is at 166; without Psyche it takes 149.
  int y = 132;
  if (k.Psyche > 0) {
    y += 17;
    const int psyche = EffectivePsyche(k);
    StatLine(s,
             Concat({"  ", Label("Psyche"), s.chrysalis ? "0" : N(psyche),
                     SlashedIf(psyche != k.Psyche, k.Psyche), GainSuffix(k.Psyche, was.Psyche)}),
             y);
  }
  if (k.Power > 0) {
    y += 17;
    StatLine(s,
             Concat({"   ", Label("Power"), s.chrysalis ? "0" : N(k.Power),
                     GainSuffix(k.Power, was.Power)}),
             y);
  }
}

// One energy figure with its bar. The base is the full amount, the maximum is what the kibbix can
// reach at present, and base_before is the base at opening. The shades run from dark to bright and
// match base, maximum and value in that order.
struct EnergyLine {
  const char* label;
  int value;
  int maximum;
  int base;
  int base_before;
  int y;
  int bar_y;
  Colour shades[3];
};

void DrawEnergyLine(StatusScreen& s, const EnergyLine& e) {
  // The base is added only when the present maximum falls short of it: value 30, maximum 50 and
  // base 80 read 30/50/80.
  StatLine(s,
           Concat({Label(e.label), N(e.value), "/", N(e.maximum),
                   SlashedIf(e.maximum < e.base, e.base), GainSuffix(e.base, e.base_before)}),
           e.y);
  Surface& gfx = s.game.platform.GFXPage;
  const DrawBarOptions bar{
      .x = kStateX, .y = e.bar_y, .width = 150, .height = 10, .border = kBlack};
  // Three bars are painted over each other on the same scale, longest first, so that the shorter
  // and brighter ones stay visible. With 30, 50 and 80 they fill three eighths, five eighths and
  // all of the width; another order would hide them.
  const int values[3] = {e.base, e.maximum, e.value};
  for (int i = 0; i < 3; ++i) {
    DrawBarOptions b = bar;
    b.bar = e.shades[i];
    b.maximum = e.base;
    b.value = values[i];
    DrawBar(gfx, b);
  }
}

void DrawEnergy(StatusScreen& s) {
  const KibbixRecord& k = s.Kibbix();
  DrawStatusPanel(s, 200, 195, 430, 50);
  // The maximums depend on the climate of the zone the breeder is in, so they can differ from zone
  // to zone.
  const int climate = ZoneClimate(s.Breeder().Zone);
  DrawEnergyLine(s, {"Endurance",
                     k.Endurance,
                     MaxEndurance(k, climate, false),
                     k.EnduranceBase,
                     s.snapshot.EnduranceBase,
                     206,
                     205,
                     {Rgb(68, 0, 0), Rgb(136, 0, 0), Rgb(204, 0, 0)}});
  DrawEnergyLine(s, {"  Stamina",
                     k.Stamina,
                     MaxStamina(k, climate, false),
                     k.StaminaBase,
                     s.snapshot.StaminaBase,
                     225,
                     225,
                     {Rgb(0, 68, 0), Rgb(0, 136, 0), Rgb(0, 204, 0)}});
}

// A state box's height and the block its words are centred in.
struct StateBoxShape {
  int height = 19;
  int text_x = 480;
  int text_width = 140;
};
constexpr StateBoxShape kOneLineBox{};
// Two lines centred across the whole box, as the injuries box's words are:
// fifteen letters a line.
constexpr StateBoxShape kTwoLineBox{.height = 34, .text_x = kStateX, .text_width = 150};

// Draws one box of the state column and moves the offset past it, so the next box lands below
// whatever was drawn before. The look supplies only fill and border; position and size are set
// here.
void StateBox(StatusScreen& s, int& offset, const char* word, const DrawBoxOptions& look,
              const StateBoxShape& shape = kOneLineBox) {
  DrawBoxOptions box = look;
  box.x = kStateX;
  box.y = 70 + offset;
  box.width = 150;
  box.height = shape.height;
  box.border = look.border;
  DrawBox(s.game.platform.GFXPage, box);
  DrawTextBlock(s.game, word, shape.text_x, 75 + offset, shape.text_width,
                {.font = 1, .centre = true, .glyph_op = rop::kSrcAnd, .spacing = 1.5f});
  // Leaves a gap of 9 pixels: a one-line box advances the offset by 28, a two-line box by 43.
  offset += shape.height + 9;
}

bool PointerOver(const StatusScreen& s, int region) {
  const HotRegion& r = s.game.platform.Input.HotRegions[region];
  return r.Enabled && r.Hover;
}

void DrawStates(StatusScreen& s) {
  const KibbixRecord& k = s.Kibbix();
  const DrawBoxOptions white{.fill = kWhite, .border = kDarkRed};
  int offset = 0;
  if (s.chrysalis) StateBox(s, offset, "Metamorphing!", white);
  // Shown only if the kibbix became Omega while this screen was open.
  if (k.Omega != kFalse && s.snapshot.Omega == kFalse) StateBox(s, offset, "Omega!", white);
  if (k.Bleeding > 0)
    StateBox(s, offset, "Bleeding!", {.border = Rgb(s.glow, 0, 0), .no_fill = true});
  if (k.Poison > 0)
    StateBox(s, offset, "Poisoned!", {.border = Rgb(0, s.glow, 0), .no_fill = true});
  const int climate = ZoneClimate(s.Breeder().Zone);
  // At most one of the two recovery boxes appears. The plain one needs a figure below its present
  // maximum and is held back while the kibbix bleeds or is poisoned, whereas the "Too Weak" one is
  // not. A chrysalis skips the first test but can still reach the second.
  if (IsRecovering(k) && !s.chrysalis) {
    // Too weak to be fielded: View Condition says what brings it back.
    StateBox(s, offset, "Recovering! 7/F7: Too Weak", {.fill = kWhite, .border = kDarkRed},
             kTwoLineBox);
  } else if (k.Bleeding <= 0 && k.Poison <= 0 &&
             (k.Endurance < MaxEndurance(k, climate, false) ||
              k.Stamina < MaxStamina(k, climate, false))) {
    StateBox(s, offset, "Recovering!", white);
  }
  InputState& in = s.game.platform.Input;
  if (!HasInjury(k)) {
    // Disabling the region makes FollowOtherRegions drop its latch, so Enter no longer leads to
    // the injuries.
    in.HotRegions[kInjuriesRegion].Enabled = false;
    return;
  }
  // Inverts the glow: 200 to 255 becomes 55 to 0, a dark grey pulse. Under the pointer the border
  // pulses red instead.
  const int g = 255 - s.glow;
  const Colour border = PointerOver(s, kInjuriesRegion) ? Rgb(s.glow, 0, 0) : Rgb(g, g, g);
  DrawBox(s.game.platform.GFXPage, {.x = kStateX,
                                    .y = 70 + offset,
                                    .width = 150,
                                    .height = 34,
                                    .border = border,
                                    .no_fill = true});
  // Placed anew each frame because the box moves with the number of states above it. The hover
  // test above therefore still reads the region from an earlier frame.
  SetHotRegion(in, kInjuriesRegion, 469, 69 + offset, 155, 39);
  DrawTextBlock(s.game, "3/F3 To View Injuries", kStateX, 75 + offset, 150,
                {.font = 1, .centre = true, .glyph_op = rop::kSrcAnd, .spacing = 1.5f});
}

int SlotProgress(const KibbixRecord& k, int slot) {
  // Skill and talent level are added so that a gain in either one shows up as the bar's bonus:
  // skill 40 at opening and 43 now gives 3. The difference is taken by slot number, so it means
  // something only while both records hold the same move there.
  return k.Moves[slot].Skill + LastTalentLevel(k, slot);
}

void DrawSlots(StatusScreen& s) {
  const KibbixRecord& k = s.Kibbix();
  InputState& in = s.game.platform.Input;
  DrawStatusPanel(s, 10, 255, 620, 160);
  for (int slot = 1; slot <= kMoveSlotCount; ++slot) {
    const int y = 235 + 30 * slot;
    if (IsEmptySlot(k, slot)) {
      // A disabled region keeps the mouse from highlighting an empty slot.
      in.HotRegions[slot].Enabled = false;
      continue;
    }
    DrawText(s.game, k.Moves[slot].Name, 16, y,
             {.font = 2, .glyph_op = rop::kSrcAnd, .char_width = 16});
    DrawSkillBar(s.game, k, slot,
                 {.x = 340,
                  .y = y,
                  .width = 280,
                  .height = 19,
                  .bonus = SlotProgress(k, slot) - SlotProgress(s.snapshot, slot)});
    // Each region is as high as the row spacing, so neighbours meet without gap or overlap: slot 1
    // covers y 261 to 290 and slot 2 starts at 291.
    SetHotRegion(in, slot, 14, 231 + 30 * slot, 615, 30);
  }
}

std::string PractiseText(const KibbixRecord& k, int slot) {
  const MoveSlot& m = k.Moves[slot];
  // Training goes to the skill until it reaches 100, then to a talent if the slot names one. Both
  // stages show the same Training counter, but the talent's target depends on its last level and
  // on one more than the talents already held.
  if (m.Skill < 100)
    return "{BOLD:TRUE}Skill Training: " + N(m.Training) + "/" + N(MoveXpNeeded(m.Skill, 1)) +
           "{BOLD:FALSE}&NEWLINE&{BOLD:TRUE}ENTER{BOLD:FALSE}: Practise Move / "
           "{BOLD:TRUE}ESC{BOLD:FALSE}: Back";
  if (!TalentName(k, slot, true).empty())
    return "{BOLD:TRUE}Talent Training: " + N(m.Training) + "/" +
           N(MoveXpNeeded(LastTalentLevel(k, slot), TalentCount(k, slot) + 1)) +
           "{BOLD:FALSE}&NEWLINE&{BOLD:TRUE}ENTER{BOLD:FALSE}: Practise Talent / "
           "{BOLD:TRUE}ESC{BOLD:FALSE}: Back";
  return "Skill Level already 100%!&NEWLINE&{BOLD:TRUE}ESC:{BOLD:FALSE} Back";
}

// The frame follows the highlighted row, one pixel below the top of its hot region: slot 2 is
// outlined from y 292.
void Outline(StatusScreen& s, int height, Colour colour) {
  DrawBox(s.game.platform.GFXPage, {.x = 15,
                                    .y = 232 + 30 * s.highlighted,
                                    .width = 610,
                                    .height = height,
                                    .border = colour,
                                    .no_fill = true});
}

void DrawArrow(StatusScreen& s, int source_x, int x, int y) {
  Surface& gfx = s.game.platform.GFXPage;
  const Surface& arrows = s.game.pictures.ArrowPics;
  // The mask from row 11 is combined with AND to clear the arrow's shape, then the picture from
  // row 0 is added with OR. In the other order the mask would cut into the arrow just drawn.
  Blit(gfx, {x, y, 10, 10}, arrows, {source_x, 11}, rop::kSrcAnd);
  Blit(gfx, {x, y, 10, 10}, arrows, {source_x, 0}, rop::kSrcPaint);
}

void DrawHelpAndHighlight(StatusScreen& s) {
  const std::string hand = N(s.hand);
  switch (s.mode) {
    case StatusMode::kOverview:
      DrawTextPanel(s.game,
                    "ESC:{WIDTH:5} {WIDTH:10}OPTIONS&NEWLINE&" + hand + "/F" + hand +
                        ":{WIDTH:5} {WIDTH:10}EXIT",
                    10, 425, 620, 40);
      return;
    case StatusMode::kSlotHighlighted: {
      DrawTextPanel(s.game, "ENTER: View Details, SHIFT: Rearrange&NEWLINE&ESC: Back", 10, 425, 620,
                    40);
      // Holding Shift and dragging with the mouse look the same: a blue outline instead of a green
      // one, plus the arrows.
      const bool moving = IsKeyHeld(s.game.platform, vk::kShift) || s.dragged;
      Outline(s, 25, moving ? Rgb(0, 0, s.glow) : Rgb(0, s.glow, 0));
      if (!moving) return;
      // An arrow appears only where a move is possible, so the first slot has none above and the
      // last none below. For slot 2 they sit at y 280 and 320, on either side of the outline.
      if (s.highlighted > 1) DrawArrow(s, 0, 310, 220 + 30 * s.highlighted);
      if (s.highlighted < kMoveSlotCount) DrawArrow(s, 11, 310, 260 + 30 * s.highlighted);
      return;
    }
    case StatusMode::kPractise:
      // An empty slot has nothing to practise, so the help panel is left out while the outline is
      // still drawn.
      if (!IsEmptySlot(s.Kibbix(), s.highlighted))
        DrawTextPanel(s.game, PractiseText(s.Kibbix(), s.highlighted), 10, 425, 620, 40);
      Outline(s, 26, Rgb(0, 0, s.glow));
      return;
  }
}

// The panels leave gaps between them; a backing under the whole screen
// keeps the map behind from showing through them.
void DrawBacking(StatusScreen& s) {
  DrawBox(s.game.platform.GFXPage,
          {.x = 0, .y = 0, .width = 640, .height = 480, .fill = kBacking, .border = kBacking});
}

}  // namespace

std::string GainSuffix(int now, int before) {
  // Losses show nothing; only a rise, such as 10 to 12, gives a bold "+2!".
  if (now <= before) return "";
  return Concat({" {BOLD:TRUE}+", N(now - before), "!"});
}

std::string FightRecord(const KibbixRecord& k) {
  // Kills are mentioned only beside KOs, so without a KO the record is empty. Three KOs and one
  // kill read " (3 KOs, 1 Kill)", with the leading space parting it from the breed.
  if (k.KOs <= 0) return "";
  std::string text = " (" + N(k.KOs) + " KO" + (k.KOs > 1 ? "s" : "");
  if (k.Kills > 0) text += ", " + N(k.Kills) + " Kill" + (k.Kills > 1 ? "s" : "");
  return text + ")";
}

void DrawStatusFrame(StatusScreen& s) {
  // The backing covers the whole page and has to come first. The highlight comes last because its
  // outline and arrows lie on top of the slot rows.
  DrawBacking(s);
  DrawTitle(s);
  DrawSprite(s);
  DrawStats(s);
  DrawEnergy(s);
  DrawStates(s);
  DrawSlots(s);
  DrawHelpAndHighlight(s);
}

}  // namespace kv
