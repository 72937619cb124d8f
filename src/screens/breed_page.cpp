/*
 * Shows one breed's page and holds it until a leaving key is pressed. ShowBreedPage gathers the
 * description, details, summed ratings and a scroll bar fitted to the wrapped text into a Page
 * once, then loops: DrawPage paints everything, EndFrame presents it and FollowScrolling moves the
 * bar for the next pass. The offset kept in the bar is what carries scrolling from one frame to
 * the next. Keys and hot regions live in the platform's shared input state, so both are cleared on
 * entry and again on leaving.
 */
#include "screens/breed_page.h"

#include <algorithm>
#include <cmath>

#include "breeds/breed_lookup.h"
#include "breeds/breed_names.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "screens/shown_screen.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/kibbix_sprite.h"
#include "ui/panel_colours.h"
#include "ui/screen_names.h"
#include "ui/scroll_bar.h"
#include "ui/text_layout.h"
#include "ui/text_render.h"
#include "ui/widget_sound.h"
#include "util/data_path.h"
#include "util/game_error.h"
#include "util/number_text.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

namespace {

constexpr Colour kSectionGrey = Rgb(240, 240, 240);
// Lines of description visible at once; the scroll range, the lines drawn and the choice of text
// width all follow from it.
constexpr int kShownLines = 6;
constexpr int kBreedTextLinePixels = 20;
constexpr int kBreedTextTrack = 169;

// Joins the lines of the breed's numbered text file, ending each one, the last included, with a
// CR. A file without lines throws GameError, so no page is ever drawn with an empty description.
std::string Description(const Game& game, int breed) {
  const std::string path = "gmdat\\str\\kib\\" + NumberText(breed) + ".dat";
  const std::vector<std::string> lines = ReadTextLines(game.data.Resolve(path));
  if (lines.empty()) throw GameError(Failure::ReadPastEnd, path + " holds no line");
  std::string text;
  for (const std::string& line : lines) text += line + "\r";
  return text;
}

// What the frame loop needs, worked out once before it starts. Text is already wrapped to width,
// and bar was sized from the line count at that same width, so the three must change together.
struct Page {
  Game& game;
  int breed;
  BreedDetails details;
  BreedPageRatings ratings;
  std::string text;
  int width = 400;
  ScrollBar bar;
};

}  // namespace

// With up to six lines max_offset stays 0, the thumb figures keep their defaults, and the page
// neither draws nor follows the bar.
ScrollBar BreedTextScrollBar(int lines) {
  ScrollGeometry g;
  g.max_offset = std::max(lines - kShownLines, 0);
  if (g.max_offset > 0) {
    // Hidden text in pixels. Ten lines leave 4 offsets, so range is 80 and the thumb is 175 / 255
    // of the 169 pixel track, cut to 115.
    const double range = kBreedTextLinePixels * g.max_offset;
    g.thumb_length =
        std::min(kBreedTextTrack, static_cast<int>(175.0 / (175.0 + range) * kBreedTextTrack));
    g.pixels_per_offset =
        kBreedTextLinePixels * static_cast<float>((kBreedTextTrack - g.thumb_length) / range);
  }
  return ScrollBar({.track_x = 605,
                    .track_y = 65,
                    .track_width = 10,
                    .track_height = 175,
                    .thumb_x = 608,
                    .thumb_top = 68,
                    .thumb_width = 4,
                    .region_x = 607,
                    .region_width = 9,
                    .above_top = 67,
                    .region_top = 67,
                    .below_extent = 175 - 6,
                    .regions = {1, 2, 3},
                    .drag_top = 67},
                   g);
}

namespace {

void Label(Game& game, const char* text, int left, int right, int y) {
  DrawTextCentred(game, text, y, left, right, {.font = 1, .glyph_op = rop::kSrcAnd, .bold = true});
}

void Rating(Game& game, const char* label, int x, int w, int y, Colour fill, int maximum,
            int value) {
  Label(game, label, x, x + w, y);
  DrawBar(game.platform.GFXPage, {.x = x,
                                  .y = y + 20,
                                  .width = w,
                                  .height = 10,
                                  .border = kBlack,
                                  .bar = fill,
                                  .maximum = maximum,
                                  .value = value});
}

void DrawRatings(Page& p) {
  Game& game = p.game;
  const BreedPageRatings& r = p.ratings;
  // Lineage totals grow with each instar, so their bars are scaled by stage: a third instar is
  // measured against 15. Agility and stamina are the breed's own and keep a maximum of 5.
  const int most = 5 * r.stage;
  // A row has three bars only when its third rating is above zero. Either way it fills x 30 to 610
  // with gaps of 20: three bars of 180 start at 30, 230 and 430, two of 280 at 30 and 330.
  const int w1 = r.power > 0 ? 180 : 280;
  Rating(game, "Agility", 30, w1, 270, Rgb(200, 200, 200), 5, r.agility);
  Rating(game, "Strength", w1 + 50, w1, 270, Rgb(140, 0, 240), most, r.strength);
  if (r.power > 0) Rating(game, "Power", 2 * w1 + 70, w1, 270, Rgb(60, 0, 240), most, r.power);
  const int w2 = r.psyche > 0 ? 180 : 280;
  Rating(game, "Endurance", 30, w2, 330, Rgb(220, 0, 0), most, r.endurance);
  Rating(game, "Stamina", w2 + 50, w2, 330, Rgb(0, 160, 0), 5, r.stamina);
  if (r.psyche > 0)
    Rating(game, "Psyche", 2 * w2 + 70, w2, 330, Rgb(180, 180, 240), most, r.psyche);
  Label(game, "Rarity", 220, 420, 390);
  DrawBar(game.platform.GFXPage, {.x = 230,
                                  .y = 410,
                                  .width = 180,
                                  .height = 10,
                                  .border = kBlack,
                                  .bar = Rgb(220, 220, 0),
                                  .maximum = 12,
                                  .value = r.rarity});
  DrawTextCentred(game, "Designer: " + p.details.DesignerCredit, 437, 0, kNoBound,
                  {.font = 4, .glyph_op = rop::kSrcAnd, .bold = true, .char_width = 8});
}

// Repaints the whole page each frame, background box first, since later boxes, text and sprite are
// laid over it.
void DrawPage(Page& p) {
  Game& game = p.game;
  Surface& gfx = game.platform.GFXPage;
  auto box = [&](int x, int y, int w, int h, Colour fill) {
    DrawBox(gfx, {.x = x, .y = y, .width = w, .height = h, .fill = fill, .border = kDarkRed});
  };
  box(10, 10, 620, 460, kPale);
  DrawTextCentred(game, UpperCase(p.details.Name), 17, 0, kNoBound,
                  {.font = 1, .glyph_op = rop::kSrcAnd, .char_width = 20, .char_height = 20});
  DrawTextCentred(game, "(Instar No." + NumberText(p.ratings.stage) + ")", 42, 0, kNoBound,
                  {.font = 1, .glyph_op = rop::kSrcAnd, .char_width = 9});
  box(20, 60, 180, 185, kSectionGrey);
  DrawKibbixSprite(game, {.breed = p.breed, .x = 25, .y = 65});
  box(210, 60, 410, 185, kSectionGrey);
  DrawTextBlock(game, p.text, 217, 70, p.width,
                {.font = 1,
                 .bold = true,
                 .glyph_op = rop::kSrcAnd,
                 .spacing = 3,
                 .first_line = p.bar.offset(),
                 .last_line = p.bar.offset() + kShownLines - 1,
                 .char_width = 9});
  // Hot regions are set only when there is something to scroll; a short text leaves them as
  // cleared on entry.
  if (p.bar.geometry().max_offset > 0) {
    p.bar.Draw(gfx);
    p.bar.SetRegions(game.platform.Input);
  }
  box(20, 255, 600, 205, kSectionGrey);
  DrawRatings(p);
}

// Runs once a frame after the page is shown, so a held key goes on scrolling and the new offset
// appears with the next frame. Wheel and drag are applied first and the keys then start from the
// offset these left.
void FollowScrolling(Page& p) {
  Platform& pl = p.game.platform;
  if (p.bar.geometry().max_offset <= 0) return;
  p.bar.FollowWheel(p.game, ReadMouseWheel(pl.Input));
  p.bar.FollowDrag(p.game);
  const int most = p.bar.geometry().max_offset;
  auto held = [&](int key) { return IsKeyHeld(pl, key); };
  int offset = p.bar.offset();
  if (held(vk::kUp) || held(vk::Letter('W'))) offset -= 1;
  if (held(vk::kDown) || held(vk::Letter('S'))) offset += 1;
  if (held(vk::kPageUp)) offset -= 4;
  if (held(vk::kPageDown)) offset += 4;
  // Tested after the stepping keys, so End overrides them, and Home, tested last, overrides End.
  if (held(vk::kEnd)) offset = most;
  if (held(vk::kHome)) offset = 0;
  // The steps above may overshoot, as Page Down at the last offset does, and are brought back into
  // range here.
  p.bar.set_offset(std::clamp(offset, 0, most));
}

bool IsLeavingKey(int key) {
  return key == vk::kEnter || key == vk::kSpace || key == vk::kEscape ||
         key == vk::FunctionKey(5) || key == vk::Digit(5);
}

}  // namespace

// Stage, stamina, agility and rarity are taken from this breed alone; the four lineage ratings
// start with its own values and are added to below.
BreedPageRatings BreedRatings(const Game& game, int breed) {
  const BreedDetails d = GetBreedDetails(breed, {}, game.model.RarityClass);
  BreedPageRatings r{.stage = BreedStage(breed),
                     .strength = d.StrengthRating,
                     .power = d.PowerRating,
                     .psyche = d.PsycheRating,
                     .endurance = d.EnduranceRating,
                     .stamina = d.StaminaRating,
                     .agility = d.AgilityRating,
                     .rarity = d.Rarity};
  // Relies on the instars of a lineage having consecutive ids: breed 12 at stage 3 adds breeds 10
  // and 11. A first instar starts the loop at its own id and adds nothing.
  for (int earlier = breed - r.stage + 1; earlier < breed; ++earlier) {
    const BreedDetails& e = BreedRecord(earlier);
    r.strength += e.StrengthRating;
    r.power += e.PowerRating;
    r.psyche += e.PsycheRating;
    r.endurance += e.EnduranceRating;
  }
  return r;
}

void ShowBreedPage(Game& game, int breed) {
  ShownScreen shown(game, screen::kBreedPage);
  Platform& pl = game.platform;
  InputState& in = pl.Input;
  // Forgets the key that opened the page; Enter or Space left here would close it after one frame.
  in.LastKey = vk::kNone;
  ClearHotRegions(in);
  ReadMouseWheel(in);
  PlayWidgetSound(game, ui_sound::kMove);
  const std::string text = Description(game, breed);
  // The width tag is part of the text while lines are counted, because the character width decides
  // where they break. The same string is wrapped for the page below.
  const std::string measured = text + "{WIDTH:9}";
  int width = 400;
  int lines = DrawTextBlock(game, measured, 0, 0, width, {.font = 1, .run_below_screen = true});
  // Narrows the text to clear the bar: from x 217, 400 pixels would reach 617, past the bar's left
  // edge at 605, while 380 ends at 597. The narrower text may need more lines, so it is counted
  // again before the bar is sized.
  if (lines > kShownLines) {
    width = 380;
    lines = DrawTextBlock(game, measured, 0, 0, width, {.font = 1, .run_below_screen = true});
  }
  Page p{.game = game,
         .breed = breed,
         .details = GetBreedDetails(breed, {}, game.model.RarityClass),
         .ratings = BreedRatings(game, breed),
         .text = WrapText(game, measured, width, 1),
         .width = width,
         .bar = BreedTextScrollBar(lines)};
  StartFrame(pl);
  for (;;) {
    DrawPage(p);
    EndFrame(pl, kMenuFrameTime);
    FollowScrolling(p);
    if (IsLeavingKey(in.LastKey)) break;
  }
  // Uses up the leaving key so that the screen underneath does not act on it too.
  in.LastKey = vk::kNone;
  ClearHotRegions(in);
  PlayWidgetSound(game, ui_sound::kMove);
}

}  // namespace kv
