/*
 * Paints the card table into the back buffer from the state in game.card_table, which it reads and
 * leaves unchanged. DrawCardTable works from back to front: the page, then each seat's cards and
 * labels, the turn arrow, the stack, the deck and last the bottom strip, so later pieces cover
 * earlier ones. Cards and arrows are each cut out of a picture sheet in two blits, a mask and then
 * the picture. Nothing here presents the page.
 */
#include "games/card_drawing.h"

#include "games/card_layout.h"
#include "games/card_rules.h"
#include "platform/frame_pacing.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/text_layout.h"
#include "ui/text_render.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kCardWidth = 50;
constexpr int kCardHeight = 70;
// One pixel more than the card each way, so neighbouring cards in the sheet are a pixel apart.
constexpr int kCardPitchX = 51;
constexpr int kCardPitchY = 71;
// The sheet row under the four suits (4 x 71). The mask lies at its left edge, and the card backs
// lie on the same row, CardBackStyle steps of 51 along.
constexpr int kMaskRowY = 284;
constexpr int kCaptionY = 215;
constexpr int kDeckOffset = 5;
constexpr int kArrowSize = 10;
constexpr int kLeftArrowX = 22;
constexpr int kRightArrowX = 33;
constexpr int kArrowMaskY = 11;

}  // namespace

// The built-in arrow sheet's right arrow (x 33) or left one (x 22), mask at
// y 11 with AND, then the picture at y 0 with OR.
void DrawDirectionArrow(Game& game, int x, int y, bool pointing_left) {
  Surface& gfx = game.platform.GFXPage;
  const int sx = pointing_left ? kLeftArrowX : kRightArrowX;
  const Rect to{x, y, kArrowSize, kArrowSize};
  Blit(gfx, to, game.pictures.ArrowPics, {sx, kArrowMaskY}, rop::kSrcAnd);
  Blit(gfx, to, game.pictures.ArrowPics, {sx, 0}, rop::kSrcPaint);
}

void DrawCard(Game& game, int x, int y, int rank, int suit, bool face_down) {
  Surface& gfx = game.platform.GFXPage;
  const Surface& cards = game.pictures.CardPics;
  const Rect to{x, y, kCardWidth, kCardHeight};
  Blit(gfx, to, cards, {0, kMaskRowY}, rop::kSrcAnd);
  // Rank picks the column and suit the row, both counted from 1: rank 12 of suit 3 is cut from x
  // 561, y 142. Face down, rank and suit have no effect on the picture.
  const Point from = face_down ? Point{game.card_table.CardBackStyle * kCardPitchX, kMaskRowY}
                               : Point{(rank - 1) * kCardPitchX, (suit - 1) * kCardPitchY};
  Blit(gfx, to, cards, from, rop::kSrcPaint);
}

void DrawBottomStrip(Game& game) {
  DrawBox(game.platform.GFXPage, {.x = -2,
                                  .y = 366,
                                  .width = 644,
                                  .height = 125,
                                  .fill = Rgb(0, 0, 10),
                                  .border = Rgb(70, 0, 0)});
}

void DrawCardTable(Game& game) {
  const CardTable& table = game.card_table;
  DrawScreenPage(game.platform, kTablePage);
  // The two styles work as a pair: a name is first painted with lit, and the current seat's name
  // is painted over in the same place with darkened, whose glyphs are combined with AND.
  const TextStyle lit{.mask_op = rop::kSrcPaint, .bold = true};
  const TextStyle darkened{.glyph_op = rop::kSrcAnd, .bold = true};
  for (int s = 1; s <= kShitheadSeatCount; ++s) {
    const ShitheadSeat& seat = table.ShitheadSeats[s];
    if (!seat.InGame) continue;
    for (int k = 1; k <= kTableCardSlots; ++k) {
      const ShitheadCard& down = seat.FaceDown[k];
      if (down.Rank > 0) DrawCard(game, down.X, down.Y, down.Rank, down.Suit, true);
      const ShitheadCard& top = seat.TopCards[k];
      // A selected top card is drawn 10 pixels higher. Its stored Y stays as it was, so
      // deselecting it needs no move back.
      if (top.Rank > 0)
        DrawCard(game, top.X, top.IsSelected ? top.Y - 10 : top.Y, top.Rank, top.Suit, false);
    }
    const std::string name = UpperCase(seat.Name);
    DrawTextCentred(game, name, seat.LabelY, seat.LabelX, seat.LabelX + 50, lit);
    if (s == table.CurrentSeat)
      DrawTextCentred(game, name, seat.LabelY, seat.LabelX, seat.LabelX + 50, darkened);
    const int in_hand = CountHand(table, s);
    if (in_hand > 0)
      DrawTextCentred(game, "(Hand x " + NumberText(in_hand) + ")", seat.LabelY + 16, seat.LabelX,
                      seat.LabelX + 50, {.mask_op = rop::kSrcPaint});
  }
  if (table.CurrentSeat == 1 && table.ShitheadSeats[1].InGame) {
    if (table.PlayDirection < 0) {
      DrawDirectionArrow(game, 406, 337, false);
    } else {
      DrawDirectionArrow(game, 220, 337, true);
    }
  }
  // The stack is filled from slot 1 without gaps, so the first empty slot ends it, and drawing in
  // slot order leaves the newest card on top.
  for (const ShitheadCard& card : table.ShitheadStack) {
    if (card.Rank == 0) break;
    DrawCard(game, card.X, card.Y, card.Rank, card.Suit, false);
  }
  const int top_value = StackTopValue(table);
  const std::string caption = top_value > 0
                                  ? "STACK x " + NumberText(CountStack(table)) + "{BOLD:FALSE} (" +
                                        CardName(top_value, 1, true) + " to beat)"
                                  : std::string("CLEAR TABLE!");
  DrawTextCentred(game, caption, kCaptionY, 0, kNoBound,
                  {.mask_op = rop::kSrcPaint, .bold = true, .char_width = 9});
  const int in_deck = CountDeck(table);
  // The deck is shown while it can still be drawn from: under NoDraw hands are not refilled, but a
  // gamble still takes a card from it.
  if (in_deck > 0 && (!table.NoDraw || table.GamblingRule)) {
    for (const ShitheadCard& card : table.ShitheadDeck) {
      if (card.Rank == 0) break;
      DrawCard(game, card.X + kDeckOffset, card.Y + kDeckOffset, card.Rank, card.Suit, true);
    }
    DrawTextCentred(game, "DECK", 90, 6, 66, {.mask_op = rop::kSrcPaint, .bold = true});
    DrawTextCentred(game, "(x" + NumberText(in_deck) + ")", 106, 6, 66,
                    {.mask_op = rop::kSrcPaint});
  }
  DrawBottomStrip(game);
}

}  // namespace kv
