/*
 * Draws the tourney's three rounds as a bracket wider than the screen, and describes the current
 * match in words. Positions are fixed bracket coordinates less BracketScroll, which
 * DrawTourneyBracket works out from the current match and the player's pan before it draws the
 * boxes. BracketView carries the pan, pulse and backdrop position from frame to frame, while the
 * tourney state is only read. PanBracket changes just the pan, so a look to the side appears at
 * the next draw.
 */
#include "games/tourney_bracket.h"

#include <algorithm>

#include "breeds/breed_names.h"
#include "games/card_drawing.h"
#include "model/files/media_paths.h"
#include "model/model_state.h"
#include "platform/frame_pacing.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/sound.h"
#include "ui/text_layout.h"
#include "ui/text_panel.h"
#include "ui/text_render.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr Colour kLinkRed = Rgb(170, 0, 0);
constexpr Colour kCurrentFill = Rgb(255, 255, 255);
constexpr Colour kRoundFill = Rgb(240, 240, 208);
constexpr Colour kOtherRoundFill = Rgb(238, 238, 238);
constexpr int kBox = 120;
constexpr int kOutline = 130;
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kPulseTop = 255;
constexpr int kPulseBottom = 100;
constexpr int kPulseStep = 5;
constexpr int kBackdropPage = 3;
constexpr int kRoundOneY = 330;
constexpr int kRoundTwoY = 180;
constexpr int kFinalY = 30;
constexpr int kPromptWidth = 210;
constexpr int kPromptRightX = 420;
constexpr int kPromptLeftX = 10;
constexpr int kLineupWidth = 620;
constexpr int kUncontestedWidth = 9;
// The bracket runs from the first box's left edge at x 30 to the sixth
// box's right edge at x 900; a look to the side stops with that edge
// kPanMargin inside the screen.
constexpr int kBracketLeft = 30;
constexpr int kBracketRight = 900;
constexpr int kPanMargin = 10;
// One step is the distance between neighbouring round one boxes.
constexpr int kPanStep = 150;
constexpr int kFinalCentre = 465;
constexpr int kPanArrowSize = 10;
constexpr int kPanArrowY = 460;

const ViduzirRecord& CareerInPlay(const Game& game) {
  return game.model.Careers[static_cast<std::size_t>(game.model.CurrentSlot)];
}

TextStyle Dark(bool bold = false) {
  return {.font = 1, .glyph_op = rop::kSrcAnd, .mask_op = 0, .bold = bold};
}

void Centred(Game& game, const std::string& text, int left, int y, const TextStyle& style) {
  const int width = MeasureText(game, text, style.font, style.char_width);
  DrawText(game, text, left + (kBox - width) / 2, y, style);
}

// A seat of rounds two and three: undecided, empty, the player or a breeder.
void DrawSeat(Game& game, const TourneyState& state, int entrant, int left, int y) {
  // The two markers are handled before EntrantName, so only a real entrant is looked up here.
  if (entrant == kSeatOpen) {
    Centred(game, "? ? ?", left, y, Dark());
  } else if (entrant == kSeatEmpty) {
    TextStyle style = Dark();
    style.font = 4;
    style.char_width = kUncontestedWidth;
    Centred(game, "(Uncontested)", left, y, style);
  } else {
    Centred(game, EntrantName(game, state, entrant), left, y, Dark(entrant == kPlayerEntrant));
  }
}

// White marks the current match, cream the others of its round and grey the remaining rounds.
Colour BoxFill(const TourneyState& state, int round, int match) {
  if (state.CurrentRound != round) return kOtherRoundFill;
  return state.CurrentMatch == match ? kCurrentFill : kRoundFill;
}

void Box(Surface& gfx, int x, int y, Colour fill) {
  DrawBox(gfx, {.x = x, .y = y, .width = kBox, .height = kBox, .fill = fill, .border = kLinkRed});
}

// The outline is 10 pixels larger than the box, so callers place it 5 pixels up and to the left to
// leave an even margin.
void Outline(Surface& gfx, int x, int y, const BracketView& view) {
  DrawBox(gfx, {.x = x,
                .y = y,
                .width = kOutline,
                .height = kOutline,
                .border = Rgb(0, view.HighlightPulse, 0),
                .no_fill = true});
}

void DrawBackdrop(Game& game, BracketView& view) {
  const int bx = view.BackdropX;
  const int by = view.BackdropY;
  // Four copies of the page cover the screen at every offset while BackdropX stays within -639 to
  // 0 and BackdropY within 0 to 479. The steps below move the picture left and down by one pixel
  // and wrap it to keep those ranges.
  for (const auto& [x, y] : {std::pair{bx, by}, std::pair{bx + kScreenWidth, by - kScreenHeight},
                             std::pair{bx + kScreenWidth, by}, std::pair{bx, by - kScreenHeight}})
    DrawScreenPage(game.platform, kBackdropPage, {.x = x, .y = y});
  if (--view.BackdropX <= -kScreenWidth) view.BackdropX = 0;
  if (++view.BackdropY >= kScreenHeight) view.BackdropY = 0;
}

void DrawRoundOne(Game& game, const TourneyState& state, const BracketView& view) {
  Surface& gfx = game.platform.GFXPage;
  const int scroll = view.BracketScroll;
  for (int m = 1; m <= kRoundOneMatches; ++m) {
    const int x0 = 30 + 150 * (m - 1) - scroll;
    Box(gfx, x0, kRoundOneY, BoxFill(state, 1, m));
    const bool odd = m % 2 == 1;
    const int d = odd ? -1 : 1;
    // Each pair of matches leads to the lower corners of one round two box. Matches 1 and 2 end at
    // 105 and 225, the edges of the first box; matches 3 and 4 end at 405 and 525.
    const int x2 = (odd ? 105 : 225) + 300 * ((m - 1) / 2) - scroll;
    DrawLine(gfx, x0 + 60, 328, x2, 300, kLinkRed);
    // A second line, one pixel to the outer side, thickens the link.
    DrawLine(gfx, x0 + 60 + d, 328, x2 + d, 302, kLinkRed);
    if (state.CurrentRound == 1 && state.CurrentMatch == m) Outline(gfx, x0 - 5, 325, view);
    Centred(game, "ROUND 1-" + NumberText(m), x0, 340, Dark(true));
    for (int s = 1; s <= 3; ++s) {
      const int entrant =
          state.Round1Seats[static_cast<std::size_t>(m)][static_cast<std::size_t>(s)];
      Centred(game, EntrantName(game, state, entrant), x0, 340 + 26 * s,
              Dark(entrant == kPlayerEntrant));
    }
  }
}

void DrawRoundTwo(Game& game, const TourneyState& state, const BracketView& view) {
  Surface& gfx = game.platform.GFXPage;
  const int scroll = view.BracketScroll;
  for (int k = 1; k <= kRoundTwoMatches; ++k) {
    const int x0 = 105 + 300 * (k - 1) - scroll;
    Box(gfx, x0, kRoundTwoY, BoxFill(state, 2, k));
    // The outer boxes link from their inner top corners, 225 and 705, to the final's lower
    // corners, 405 and 525. The middle one runs straight up at 465.
    const int from = 225 + 240 * (k - 1) - scroll;
    const int to = 405 + 60 * (k - 1) - scroll;
    DrawLine(gfx, from, 178, to, 151, kLinkRed);
    DrawLine(gfx, from, 179, to, 151, kLinkRed);
    if (state.CurrentRound == 2 && state.CurrentMatch == k) Outline(gfx, x0 - 5, 175, view);
    if (k == 2) {
      // Two more lines start either side of the middle link and meet it at the final, so it
      // narrows upwards.
      DrawLine(gfx, 464 - scroll, 178, 465 - scroll, 151, kLinkRed);
      DrawLine(gfx, 466 - scroll, 178, 465 - scroll, 151, kLinkRed);
    }
    Centred(game, "ROUND 2-" + NumberText(k), x0, 190, Dark(true));
    for (int s = 1; s <= 2; ++s)
      DrawSeat(game, state,
               state.Round2Seats[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)], x0,
               200 + 30 * s);
  }
}

void DrawFinal(Game& game, const TourneyState& state, const BracketView& view) {
  Surface& gfx = game.platform.GFXPage;
  const int x0 = 405 - view.BracketScroll;
  const bool current = state.CurrentRound == kFinalRound;
  Box(gfx, x0, kFinalY, current ? kCurrentFill : kOtherRoundFill);
  if (current) Outline(gfx, 400 - view.BracketScroll, 25, view);
  Centred(game, "FINAL", 406 - view.BracketScroll, 40, Dark(true));
  for (int s = 1; s <= 3; ++s)
    DrawSeat(game, state, state.FinalSeats[static_cast<std::size_t>(s)], x0, 40 + 26 * s);
}

// An arrow where more of the bracket lies beyond the screen's edge.
void DrawPanArrows(Game& game, int scroll) {
  if (kBracketLeft - scroll < 0) DrawDirectionArrow(game, 4, kPanArrowY, true);
  if (kBracketRight - scroll > kScreenWidth)
    DrawDirectionArrow(game, kScreenWidth - 4 - kPanArrowSize, kPanArrowY, false);
}

// Centred on the current match, the prompts keep their usual place
// beside it; a look to the side moves them off the final's box.
int PromptX(const TourneyState& state, const BracketView& view) {
  // This works only after BracketScroll is set for the frame. Once panned, the prompts take the
  // side of the screen away from the final's centre.
  if (view.Pan == 0) return BracketPromptX(state.CurrentRound, state.CurrentMatch);
  const int final_centre = kFinalCentre - view.BracketScroll;
  return final_centre < kScreenWidth / 2 ? kPromptRightX : kPromptLeftX;
}

void DrawPrompts(Game& game, const TourneyState& state, const BracketView& view) {
  const int x = PromptX(state, view);
  TextPanelOptions o;
  o.fill = Rgb(0, 0, 0);
  o.centre = true;
  o.bold = true;
  o.glyph_op = 0;
  o.mask_op = rop::kSrcPaint;
  o.border = kLinkRed;
  DrawTextPanel(game,
                "PRESS ENTER&NEWLINE&TO START ROUND " + NumberText(state.CurrentRound) + "-" +
                    NumberText(state.CurrentMatch),
                x, 10, kPromptWidth, 0, o);
  o.border = Rgb(0, 170, 0);
  DrawTextPanel(game, "SPACE&NEWLINE&TO VIEW MATCH LINEUP", x, 70, kPromptWidth, 0, o);
}

// Starts with a space because the caller puts an article or "another" directly before it.
std::string HandText(const KibbixRecord& k, const std::string& breed) {
  return " {BOLD:TRUE}" + breed + "{BOLD:FALSE} with a prowess rating of {BOLD:TRUE}" +
         NumberText(k.Prowess) + "{BOLD:FALSE}";
}

}  // namespace

int BracketScrollFor(int round, int match) {
  // The centre of the match's box less 320, half the screen. Round one's first centre is 90, which
  // gives -230; a negative scroll moves the bracket to the right.
  if (round == 1) return 150 * (match - 1) - 230;
  if (round == 2) return 300 * (match - 1) - 155;
  return 145;
}

int BracketScrollWithPan(int round, int match, int pan) {
  const int centred = BracketScrollFor(round, match);
  // The limits are widened to take in the centred position, so a pan of 0 always leaves the match
  // centred. For match 1-1 the scroll may run from -230 to 270, and for 1-6 from 20 to 520.
  const int first = std::min(centred, kBracketLeft - kPanMargin);
  const int last = std::max(centred, kBracketRight + kPanMargin - kScreenWidth);
  return std::clamp(centred + pan, first, last);
}

bool PanBracket(BracketView& view, const TourneyState& state, int direction) {
  const int round = state.CurrentRound;
  const int match = state.CurrentMatch;
  // A pan belongs to the match it was made on, so a new match starts centred again.
  if (view.PannedRound != round || view.PannedMatch != match) view.Pan = 0;
  view.PannedRound = round;
  view.PannedMatch = match;
  const int before = BracketScrollWithPan(round, match, view.Pan);
  const int after = BracketScrollWithPan(round, match, view.Pan + direction * kPanStep);
  // Stores the pan after clamping, so presses against the edge do not pile up. At match 1-1 the
  // fourth step right asks for 600 but keeps 500, as -230 + 500 is the limit of 270; a fifth
  // returns false.
  view.Pan = after - BracketScrollFor(round, match);
  return after != before;
}

int BracketPromptX(int round, int match) {
  // Keeps the prompts clear of the final's box. At match 1-3 that box spans x 335 to 455, so they
  // go left; at 1-4 it spans 185 to 305, so they go right.
  const bool left = (round == 1 && match < 4) || (round == 2 && match < 3) || round == kFinalRound;
  return left ? kPromptLeftX : kPromptRightX;
}

// Moves the outline's green between 100 and 255, turning after the step that reaches a limit, so
// one sweep takes 31 frames.
void StepPulse(BracketView& view) {
  if (view.PulseRising) {
    view.HighlightPulse += kPulseStep;
    if (view.HighlightPulse >= kPulseTop) view.PulseRising = false;
  } else {
    view.HighlightPulse -= kPulseStep;
    if (view.HighlightPulse <= kPulseBottom) view.PulseRising = true;
  }
}

// Draws one frame, back to front. The scroll comes first because the rounds, arrows and prompts
// all read it; the backdrop covers the whole screen, so it must precede the boxes, and the prompts
// go on top.
void DrawTourneyBracket(Game& game, const TourneyState& state, BracketView& view) {
  if (view.PannedRound != state.CurrentRound || view.PannedMatch != state.CurrentMatch)
    view.Pan = 0;
  view.BracketScroll = BracketScrollWithPan(state.CurrentRound, state.CurrentMatch, view.Pan);
  StepPulse(view);
  DrawBackdrop(game, view);
  DrawRoundOne(game, state, view);
  DrawRoundTwo(game, state, view);
  DrawFinal(game, state, view);
  DrawPanArrows(game, view.BracketScroll);
  DrawPrompts(game, state, view);
}

std::string MatchLineupText(const Game& game, const TourneyState& state) {
  const ViduzirRecord* player = &CareerInPlay(game);
  std::string text;
  const std::array<int, 3> seats = CurrentSeats(state);
  for (int s = 0; s < SeatCount(state.CurrentRound); ++s) {
    const int entrant = seats[static_cast<std::size_t>(s)];
    // Skips the player and anything numbered below, so only higher entrant numbers index
    // TourneyEntrants.
    if (entrant <= kPlayerEntrant) continue;
    const ViduzirRecord& b = state.TourneyEntrants[static_cast<std::size_t>(entrant)];
    const KibbixRecord& k1 = b.Kibbix[1];
    const std::string b1 = DisplayBreedName(k1.Breed, k1.Omega != 0, false, player);
    text +=
        "{BOLD:TRUE}" + b.Name + "{BOLD:FALSE} is fielding " + ArticleFor(b1) + HandText(k1, b1);
    const KibbixRecord& k2 = b.Kibbix[2];
    // The second one is optional, and a Breed of 0 leaves it out.
    if (k2.Breed > 0) {
      const std::string b2 = DisplayBreedName(k2.Breed, k2.Omega != 0, false, player);
      // Omega is compared as zero or not zero, so two different nonzero values still read as
      // "another".
      const bool same = k2.Breed == k1.Breed && (k2.Omega != 0) == (k1.Omega != 0);
      text += ", and " + (same ? std::string("another") : ArticleFor(b2)) + HandText(k2, b2);
    }
    text += ".\r\r";
  }
  // Only a match with a computer breeder in it is described, so the text
  // always ends in the two returns; an empty one stays empty.
  if (text.size() >= 2) text.resize(text.size() - 2);
  return text;
}

void ShowMatchLineup(Game& game, const TourneyState& state) {
  const std::string text = WrapText(game, "{WIDTH:9}" + MatchLineupText(game, state), kLineupWidth);
  // The line count is needed before either panel, since both are placed upwards from the bottom by
  // 15 pixels a line. Four lines put the header at y 372 and the body at 402, just below the
  // header's 29 pixels.
  const int lines = DrawTextBlock(game, text, 0, 0, kLineupWidth, {.spacing = 1.5f});
  PlaySound(game, media::kSpeakSound);
  TextPanelOptions header;
  header.fill = Rgb(170, 0, 0);
  header.border = Rgb(255, 255, 255);
  header.centre = true;
  header.bold = true;
  header.glyph_op = 0;
  header.mask_op = rop::kSrcPaint;
  DrawTextPanel(game, "{WIDTH:9}MATCH DETAILS", 6, 432 - 15 * lines, 180, 29, header);
  TextPanelOptions body = header;
  body.fill = Rgb(85, 0, 102);
  body.centre = false;
  body.bold = false;
  DrawTextPanel(game, text, 2, 462 - 15 * lines, 635, 0, body);
  WaitForKeys(game.platform);  // Enter, Space or a click
  PlaySound(game, media::kMenuMoveSound);
}

}  // namespace kv
