/*
 * Runs the player's side of the card table as frame loops that draw, end the frame, then act on a
 * key or click. Each loop first resets the cursor and scroll values in the table's Screen, keeping
 * only the pulse, and returns once a choice is made or the game is quit. Selecting cards marks
 * them and keeps GroupRank, GroupCount and SevensJoined in step with the marks; playing them is
 * left to the caller, which gets the outcome back. Click regions are set before EndFrame and read
 * after it, and a click on the stack is turned into a key.
 */
#include "games/player_controls.h"

#include <algorithm>
#include <string>

#include "games/card_drawing.h"
#include "games/card_layout.h"
#include "games/card_rules.h"
#include "model/files/media_paths.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "ui/dialogs.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/menus.h"
#include "ui/sound.h"
#include "ui/text_layout.h"
#include "ui/text_panel.h"
#include "ui/text_render.h"
#include "util/concat.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr int kStripCardY = 380;
// A chosen card rises to the strip's top edge and is framed in gold, so a
// choice is plain at a glance.
constexpr int kChosenStripCardY = 368;
constexpr Colour kChosenFrame = Rgb(255, 200, 0);
constexpr int kStripCardWidth = 50;
constexpr int kStripCardHeight = 70;
constexpr int kStripRightEdge = 640;
// The count of cards beyond an edge of the screen, under an arrow.
constexpr int kBeyondArrowY = 395;
constexpr int kBeyondArrowSize = 10;
constexpr int kBeyondCountY = 410;
constexpr int kBeyondLeftX = 8;
constexpr int kBeyondRightX = 592;
constexpr int kBeyondWidth = 40;
// The cursor's card stays at this x and the strip moves under it, so at rest Offset is -(Cursor -
// 1) * kStripPitch.
constexpr int kStripCursorX = 295;
constexpr int kStripReach = 6;  // cards drawn either side of the cursor
constexpr int kTablePitch = 55;
constexpr int kPromptY = 460;
// Pixels a frame for both slides. The hand strip stops when Offset is a multiple of kStripPitch,
// so the pitch must be a multiple of this for a slide to end after one card.
constexpr int kSlideStep = 10;
constexpr int kSlideEnd = 50;
// Both the most cards that may be marked at the deal and the number Enter asks for.
constexpr int kTopCardLimit = 3;

void Move(Game& game) {
  PlaySound(game, media::kMenuMoveSound);
}

void Refuse(Game& game, const std::string& message) {
  PlaySound(game, media::kNoWaySound);
  ShowMessage(game, message, "", kMessageRow);
}

// During a slide Cursor still names the card being left, so the hand loops act on a choice only
// when this holds.
bool StripAtRest(const CardScreenValues& v) {
  return v.ScrollDirection == 0 && v.Offset % kStripPitch == 0;
}

// ScrollDirection is the way the cards move, not the cursor: -1 slides them left, and on arrival
// Cursor goes up by one, say from 3 to 4.
void AnimateStrip(CardScreenValues& v) {
  if (v.ScrollDirection == 0) return;
  v.Offset += v.ScrollDirection * kSlideStep;
  if (v.Offset % kStripPitch != 0) return;
  v.Cursor -= v.ScrollDirection;
  v.ScrollDirection = 0;
}

// The cursor frame's green falls to 155 and rises to 255 again, 5 a frame.
struct Pulse {
  bool falling = true;
  // The turn is decided after the step, so 160 goes to 155 and the next frame brings 160 again.
  void Step(int& level) {
    level += falling ? -5 : 5;
    if (level <= 155) falling = false;
    if (level >= 255) falling = true;
  }
};

void DrawPrompt(Game& game, const std::string& prompt) {
  DrawTextCentred(game, prompt, kPromptY, 0, kNoBound,
                  {.glyph_op = rop::kSrcAnd, .mask_op = rop::kSrcPaint, .bold = true});
}

// How many cards lie beyond one edge, with an arrow pointing that way.
void DrawBeyond(Game& game, int count, int x, bool left) {
  if (count < 1) return;
  DrawDirectionArrow(game, x + (kBeyondWidth - kBeyondArrowSize) / 2, kBeyondArrowY, left);
  const std::string text = Concat({"+", NumberText(count)});
  const TextStyle light{.font = 1, .glyph_op = 0, .mask_op = rop::kSrcPaint, .bold = true};
  DrawText(game, text, x + (kBeyondWidth - MeasureText(game, text, 1)) / 2, kBeyondCountY, light);
}

void DrawChosenFrame(Game& game, int x, int y) {
  // Two nested boxes, 52 by 72 and 54 by 74, both begin outside the card, so its face stays clear.
  for (int d = 1; d <= 2; ++d)
    DrawBox(game.platform.GFXPage, {.x = x - d,
                                    .y = y - d,
                                    .width = kStripCardWidth + 2 * d,
                                    .height = kStripCardHeight + 2 * d,
                                    .border = kChosenFrame,
                                    .no_fill = true});
}

// Only the cards that lie wholly on the screen are drawn (a card cut by an
// edge hides its rank); the others are counted at that edge.
void DrawHandStrip(Game& game, const CardTable& table) {
  const CardScreenValues& v = table.Screen;
  const int count = CountHand(table, 1);
  const bool rest = StripAtRest(v);
  int left = 0;
  int right = 0;
  for (int b = 1; b <= count; ++b) {
    const ShitheadCard& card = table.ShitheadSeats[1].Hand[b];
    const int x = (b - 1) * kStripPitch + kStripCursorX + v.Offset;
    // Cards too far from the cursor are counted as well as those off the screen. With the cursor
    // on card 10, cards 1 to 3 count as left whatever their x.
    if (x < 0 || b < v.Cursor - kStripReach) {
      ++left;
      continue;
    }
    if (x + kStripCardWidth > kStripRightEdge || b > v.Cursor + kStripReach) {
      ++right;
      continue;
    }
    const int y = card.IsSelected ? kChosenStripCardY : kStripCardY;
    DrawCard(game, x, y, card.Rank, card.Suit, false);
    if (card.IsSelected) DrawChosenFrame(game, x, y);
    // The slot doubles as the region number, which is how a click gives the loops its card.
    // Regions are set only at rest, so a sliding card cannot be clicked.
    if (rest) SetHotRegion(game.platform.Input, b, x, y, 51, 71);
  }
  DrawBeyond(game, left, kBeyondLeftX, true);
  DrawBeyond(game, right, kBeyondRightX, false);
  DrawBox(game.platform.GFXPage, {.x = 292,
                                  .y = 373,
                                  .width = 55,
                                  .height = 78,
                                  .border = Rgb(0, v.Pulse, 0),
                                  .no_fill = true});
  if (rest) SetHotRegion(game.platform.Input, kStackRegion, 290, 130, 61, 81);
}

// Arrows, A and D, Home, End and the wheel move the hand strip's cursor.
void FollowStripKeys(Game& game, CardScreenValues& v, int count, int key, int wheel) {
  const bool next = key == vk::kRight || key == 'D' || wheel < 0;
  const bool back = key == vk::kLeft || key == 'A' || wheel > 0;
  // Single steps start a slide that AnimateStrip finishes, while Home and End jump by setting
  // Cursor and Offset together. Call this only at rest: a jump during a slide would leave
  // ScrollDirection running.
  if (next && v.Cursor < count) {
    v.ScrollDirection = -1;
    Move(game);
  } else if (back && v.Cursor > 1) {
    v.ScrollDirection = 1;
    Move(game);
  } else if (key == vk::kHome && v.Cursor > 1) {
    v.Cursor = 1;
    v.Offset = 0;
    Move(game);
  } else if (key == vk::kEnd && v.Cursor != count && count > 0) {
    v.Cursor = count;
    v.Offset = -(count - 1) * kStripPitch;
    Move(game);
  }
}

// A click on region n at rest: cleared and reported.
bool TakeClick(Game& game, int n) {
  HotRegion& r = game.platform.Input.HotRegions[n];
  if (!r.Enabled || !r.Clicked) return false;
  r.Clicked = false;
  return true;
}

// Clearing LastKey makes a press act once. The loops take keys during a slide too and, Escape
// apart, drop them.
int TakeKey(Game& game) {
  int& key = game.platform.Input.LastKey;
  const int taken = key;
  key = vk::kNone;
  return taken;
}

// Returns 0 for a key that names no rank. A is one of those, so at the deal it still reaches
// FollowStripKeys and moves the cursor back.
int RankOfKey(int key) {
  if (key >= '2' && key <= '9') return key - '0';
  if (key == '1') return kTen;
  if (key == 'J') return 11;
  if (key == 'Q') return 12;
  if (key == 'K') return kKing;
  return 0;
}

// Marks and counts go together, because the select functions rely on the counts matching the
// marked cards.
void ClearGroup(CardTable& table) {
  DeselectCards(table, 1);
  table.GroupRank = table.GroupCount = table.SevensJoined = 0;
}

// One card fewer in the group; when the group empties, joined sevens
// become the group.
void DropFromGroup(CardTable& t, int rank) {
  // With one 9 and two joined sevens, dropping the 9 brings GroupCount to 0; the rank then becomes
  // 7 and the swap leaves GroupCount 2 and SevensJoined 0.
  if (rank == t.GroupRank) {
    if (--t.GroupCount > 0) return;
    if (t.SevensJoined == 0) {
      t.GroupRank = 0;
    } else {
      t.GroupRank = kSeven;
      std::swap(t.GroupCount, t.SevensJoined);
    }
  } else if (rank == kSeven) {
    --t.SevensJoined;
  }
}

// Toggles one hand card. A card joins the group if it has the same rank or, under the sevens rule,
// if sevens and the value to beat are being combined; otherwise it starts a new group. ValueToBeat
// must be up to date before the call.
void HandSelect(Game& game, CardTable& t, int slot) {
  ShitheadCard& c = t.ShitheadSeats[1].Hand[slot];
  const bool glass = t.SpecialCardRules[kSeven];
  if (c.IsSelected) {
    c.IsSelected = false;
    DropFromGroup(t, c.Rank);
  } else if (c.Rank == t.GroupRank) {
    c.IsSelected = true;
    // The test for GroupRank above 0 keeps an empty group from matching a value to beat of 0.
    ++t.GroupCount;
  } else if (glass && t.GroupRank > 0 && t.GroupRank == t.ValueToBeat && c.Rank == kSeven) {
    c.IsSelected = true;
    ++t.SevensJoined;
  } else if (glass && t.GroupRank == kSeven && c.Rank == t.ValueToBeat) {
    c.IsSelected = true;
    // The sevens were chosen first and now give up the lead. With 9 to beat, two sevens and then a
    // 9 give GroupRank 9, GroupCount 1 and SevensJoined 2.
    t.SevensJoined = t.GroupCount;
    t.GroupCount = 1;
    t.GroupRank = c.Rank;
  } else {
    // The old group goes before the test, so a refused card leaves nothing chosen.
    ClearGroup(t);
    if (!CanPlayCard(t, t.ValueToBeat, c.Rank)) {
      Refuse(game, RefusalText(t));
      return;
    }
    c.IsSelected = true;
    t.GroupRank = c.Rank;
    t.GroupCount = 1;
  }
  Move(game);
}

// Works like HandSelect but does not test whether the card can be played; TableLoop does that on
// Enter, where a refusal may end the turn. With OneAtATime set no group forms, and a new card
// replaces the old one.
void TopSelect(Game& game, CardTable& t, int slot) {
  ShitheadCard& c = t.ShitheadSeats[1].TopCards[slot];
  const bool glass = t.SpecialCardRules[kSeven];
  const bool grouping = !t.OneAtATime;
  if (c.IsSelected) {
    c.IsSelected = false;
    DropFromGroup(t, c.Rank);
  } else if (grouping && c.Rank == t.GroupRank) {
    c.IsSelected = true;
    ++t.GroupCount;
  } else if (grouping && glass && t.GroupRank == kSeven && c.Rank == t.ValueToBeat) {
    c.IsSelected = true;
    t.SevensJoined = t.GroupCount;
    t.GroupCount = 1;
    t.GroupRank = c.Rank;
  } else if (grouping && glass && t.GroupRank > 0 && t.GroupRank == t.ValueToBeat &&
             c.Rank == kSeven) {
    c.IsSelected = true;
    ++t.SevensJoined;
  } else {
    DeselectCards(t, 1);
    c.IsSelected = true;
    t.GroupCount = 1;
    t.SevensJoined = 0;
    t.GroupRank = c.Rank;
  }
  Move(game);
}

// Both words lead to the same kPickUpOrPass action; with an empty stack there is nothing to pick
// up.
std::string PickUpWord(const CardTable& t) {
  return CountStack(t) > 0 ? "pick up" : "pass";
}

// Tab: everything unchosen, then the gamble when it is offered.
CardAction TabAction(Game& game, CardTable& t) {
  ClearGroup(t);
  // The gamble needs a card in the deck as well as the rule, otherwise Tab ends the choice without
  // a question. Once asked, any answer but yes also picks up or passes.
  if (CountDeck(t) == 0 || !t.GamblingRule) return {CardActionKind::kPickUpOrPass};
  DrawTextPanel(game,
                "The {BOLD:TRUE}Gambling Rule{BOLD:FALSE} is in play! Turn over the top card of "
                "the deck and play it as if from your hand?",
                20, 345, 600, 120,
                {.fill = Rgb(85, 0, 102),
                 .border = Rgb(255, 255, 255),
                 .mask_op = rop::kSrcPaint,
                 .glyph_op = 0});
  const int answer = AskYesNo(game, kYesNoRow);
  game.session.LastMenuResult = static_cast<std::int16_t>(answer);
  return {answer == kYes ? CardActionKind::kGamble : CardActionKind::kPickUpOrPass};
}

}  // namespace

std::string RefusalText(const CardTable& t) {
  // Under the nines rule a 9 on top turns the order round, so the usual "or higher" would mislead.
  if (t.ValueToBeat == kNine && t.SpecialCardRules[kNine]) return "You must play a 9 or lower!";
  return "You must play " + CardName(t.ValueToBeat, 1) + " or higher!";
}

bool ShowCardPauseMenu(Game& game) {
  game.ui.Menu.MenuText[1] = "Resume Game";
  game.ui.Menu.MenuText[2] = "Quit Game";
  // The menu arrays are shared, so help text left by another menu has to be cleared.
  game.ui.Menu.MenuHelp[1].clear();
  game.ui.Menu.MenuHelp[2].clear();
  return ShowListMenu(game, 2, 1, {.title = "SHITHEAD"}) == 2;
}

// Returns true with exactly three cards still marked in the hand for the caller to use, or false
// if the player quits.
bool PlayerSeat::ChooseTopCards(CardTable& t, int seat) {
  Game& game = game_;
  CardScreenValues& v = t.Screen;
  // Everything but the pulse returns to its default, ChosenCount included, so the marks are
  // cleared with it on the next line.
  v = CardScreenValues{.Loop = CardLoop::kDeal, .Pulse = v.Pulse};
  DeselectCards(t, seat);
  Pulse pulse;
  StartFrame(game.platform);
  for (;;) {
    ClearHotRegions(game.platform.Input);
    AnimateStrip(v);
    DrawCardTable(game);
    DrawHandStrip(game, t);
    DrawPrompt(game, "SPACE selects cards, ENTER starts game");
    EndFrame(game.platform, kMenuFrameTime);
    pulse.Step(v.Pulse);
    const int wheel = ReadMouseWheel(game.platform.Input);
    const int count = CountHand(t, seat);
    int chosen_slot = 0;
    if (StripAtRest(v)) {
      for (int b = 1; b <= count; ++b)
        if (TakeClick(game, b)) chosen_slot = b;
      // Put into LastKey before TakeKey reads it, so the click follows the same path as Enter.
      if (TakeClick(game, kStackRegion)) game.platform.Input.LastKey = vk::kEnter;
    }
    const int key = TakeKey(game);
    if (key == vk::kEscape) {
      if (ShowCardPauseMenu(game)) {
        v.Loop = CardLoop::kNone;
        return false;
      }
      continue;
    }
    if (!StripAtRest(v)) continue;
    if (key == vk::kSpace) chosen_slot = v.Cursor;
    if (chosen_slot > 0) {
      ShitheadCard& card = t.ShitheadSeats[seat].Hand[chosen_slot];
      if (card.IsSelected) {
        card.IsSelected = false;
        --v.ChosenCount;
        Move(game);
      } else if (v.ChosenCount >= kTopCardLimit) {
        Refuse(game, "You may only select three Top-Cards!");
      } else {
        card.IsSelected = true;
        ++v.ChosenCount;
        Move(game);
      }
      continue;
    }
    if (key == vk::kEnter) {
      if (v.ChosenCount == kTopCardLimit) break;
      Refuse(game, "You must select three Top-Cards!");
      continue;
    }
    if (const int rank = RankOfKey(key); rank > 0) {
      // Searches from the slot after the cursor, wraps past kCardCount to 1 and stops on returning
      // to the cursor. From slot 3 it tries 4, 5 and so on, then 1 and 2, so repeated presses step
      // through cards of equal rank.
      for (int i = v.Cursor % kCardCount + 1; i != v.Cursor; i = i % kCardCount + 1) {
        if (t.ShitheadSeats[seat].Hand[i].Rank != rank) continue;
        v.Cursor = i;
        v.Offset = -(i - 1) * kStripPitch;
        Move(game);
        break;
      }
      continue;
    }
    FollowStripKeys(game, v, count, key, wheel);
  }
  v.Loop = CardLoop::kNone;
  return true;
}

CardAction PlayerSeat::ChooseAction(CardTable& t, int /*seat*/) {
  const CardAction action = CountHand(t, 1) > 0 ? HandLoop(t) : TableLoop(t);
  t.Screen.Loop = CardLoop::kNone;
  return action;
}

CardAction PlayerSeat::HandLoop(CardTable& t) {
  Game& game = game_;
  CardScreenValues& v = t.Screen;
  v = CardScreenValues{.Loop = CardLoop::kHand, .Pulse = v.Pulse};
  ClearGroup(t);
  Pulse pulse;
  StartFrame(game.platform);
  for (;;) {
    ClearHotRegions(game.platform.Input);
    AnimateStrip(v);
    DrawBottomStrip(game);
    DrawHandStrip(game, t);
    const bool any = AnyHandCardSelected(t, 1);
    DrawPrompt(game, std::string("SPACE to select cards, ") + (any ? "ENTER to play, " : "") +
                         "TAB to " + PickUpWord(t));
    EndFrame(game.platform, kMenuFrameTime);
    pulse.Step(v.Pulse);
    const int wheel = ReadMouseWheel(game.platform.Input);
    const int count = CountHand(t, 1);
    int chosen_slot = 0;
    if (StripAtRest(v)) {
      for (int b = 1; b <= count; ++b)
        if (TakeClick(game, b)) chosen_slot = b;
      // The stack serves as both answers: it plays the chosen cards if there are some, otherwise
      // it acts as Tab.
      if (TakeClick(game, kStackRegion))
        game.platform.Input.LastKey = AnyHandCardSelected(t, 1) ? vk::kEnter : vk::kTab;
    }
    const int key = TakeKey(game);
    if (key == vk::kEscape) {
      if (ShowCardPauseMenu(game)) return {CardActionKind::kQuit};
      // This loop redraws only the bottom strip each frame, so the menu would stay on the table
      // without a full redraw.
      DrawCardTable(game);
      continue;
    }
    if (!StripAtRest(v)) continue;
    if (key == vk::kSpace) chosen_slot = v.Cursor;
    if (chosen_slot > 0) {
      // HandSelect and RefusalText both read ValueToBeat, so it is refreshed first.
      t.ValueToBeat = StackTopValue(t);
      HandSelect(game, t, chosen_slot);
      continue;
    }
    if (key == vk::kEnter) {
      if (AnyHandCardSelected(t, 1)) return {CardActionKind::kPlayHand};
      Refuse(game, "You must first select cards to play!");
      continue;
    }
    if (key == vk::kTab) return TabAction(game, t);
    FollowStripKeys(game, v, count, key, wheel);
  }
}

CardAction PlayerSeat::TableLoop(CardTable& t) {
  Game& game = game_;
  CardScreenValues& v = t.Screen;
  ShitheadSeat& me = t.ShitheadSeats[1];
  v = CardScreenValues{.Loop = CardLoop::kTable, .Pulse = v.Pulse};
  t.ValueToBeat = StackTopValue(t);
  t.GroupRank = t.GroupCount = t.SevensJoined = 0;
  // Fixed for the whole call: top cards are chosen and then played with Enter, while face-down
  // cards are turned one at a time unseen.
  const bool tops = HasTopCards(t, 1);
  // Counting down leaves the cursor on the lowest slot that still holds a card.
  for (int k = kTableCardSlots; k >= 1; --k)
    if ((tops ? me.TopCards[k] : me.FaceDown[k]).Rank > 0) v.Cursor = k;
  Pulse pulse;
  StartFrame(game.platform);
  for (;;) {
    ClearHotRegions(game.platform.Input);
    if (v.Offset != 0) {
      // A key press sets Offset to 10 or -10, and the frames after it draw the box 20, 30, 40 and
      // 50 pixels along. At 60 the cursor changes slot and Offset returns to 0, which puts the box
      // the full 55 along.
      v.Offset += v.Offset > 0 ? kSlideStep : -kSlideStep;
      if (v.Offset >= kSlideEnd + kSlideStep || v.Offset <= -kSlideEnd - kSlideStep) {
        v.Cursor += v.Offset > 0 ? 1 : -1;
        v.Offset = 0;
      }
    }
    DrawCardTable(game);
    const bool any = AnyTopCardSelected(t, 1);
    DrawPrompt(game, tops ? std::string("SPACE to select cards, ") +
                                (any ? "ENTER to play, " : "") + "TAB to " + PickUpWord(t)
                          : "ENTER to play selected card, TAB to " + PickUpWord(t));
    DrawBox(game.platform.GFXPage, {.x = (v.Cursor - 1) * kTablePitch + 237 + v.Offset,
                                    .y = 249,
                                    .width = 51,
                                    .height = 73,
                                    .border = Rgb(0, v.Pulse, 0),
                                    .no_fill = true});
    const bool rest = v.Offset == 0;
    if (rest) {
      for (int k = 1; k <= kTableCardSlots; ++k) {
        const ShitheadCard& top = me.TopCards[k];
        const ShitheadCard& down = me.FaceDown[k];
        if (top.Rank > 0) {
          SetHotRegion(game.platform.Input, k, top.X, top.Y, 51, 71);
        } else if (down.Rank > 0) {
          SetHotRegion(game.platform.Input, k, down.X, down.Y, 51, 71);
        }
      }
      SetHotRegion(game.platform.Input, kStackRegion, 290, 130, 61, 81);
    }
    EndFrame(game.platform, kMenuFrameTime);
    pulse.Step(v.Pulse);
    const int wheel = ReadMouseWheel(game.platform.Input);
    int clicked = 0;
    if (rest) {
      for (int k = 1; k <= kTableCardSlots; ++k)
        if (TakeClick(game, k)) clicked = k;
      if (TakeClick(game, kStackRegion))
        game.platform.Input.LastKey = tops && AnyTopCardSelected(t, 1) ? vk::kEnter : vk::kTab;
    }
    int key = TakeKey(game);
    if (key == vk::kEscape) {
      if (ShowCardPauseMenu(game)) return {CardActionKind::kQuit};
      continue;
    }
    if (!rest) continue;
    // A click on a face-down card both moves the cursor there and plays it, with no second press.
    if (!tops && clicked > 0) {
      v.Cursor = clicked;
      key = vk::kEnter;
    }
    if (tops && (clicked > 0 || key == vk::kSpace)) {
      const int k = clicked > 0 ? clicked : v.Cursor;
      // A slot whose top card is gone can still be reached, by the cursor or by a click on its
      // face-down card.
      if (me.TopCards[k].Rank == 0) {
        Refuse(game, "You must play your top cards first!");
      } else {
        TopSelect(game, t, k);
      }
      continue;
    }
    if (key == vk::kEnter) {
      if (!tops) {
        if (me.FaceDown[v.Cursor].Rank > 0) return {CardActionKind::kTurnFaceDown, v.Cursor};
        PlaySound(game, media::kNoWaySound);
        continue;
      }
      if (!AnyTopCardSelected(t, 1)) {
        Refuse(game, "You must first select cards to play!");
      } else if (CanPlayCard(t, t.ValueToBeat, t.GroupRank)) {
        // Testing GroupRank covers joined sevens too, since they are only joined to a group that
        // equals the value to beat.
        return {CardActionKind::kPlayTop};
      } else if (t.TopCardDraw) {
        // With TopCardDraw set, a failed top card ends the choice and is reported to the caller;
        // without it the player may choose again.
        return {CardActionKind::kRefusedTop};
      } else {
        Refuse(game, RefusalText(t));
      }
      continue;
    }
    if (key == vk::kTab) {
      DeselectCards(t, 1);
      return TabAction(game, t);
    }
    const bool left = key == vk::kLeft || key == 'A' || wheel > 0;
    const bool right = key == vk::kRight || key == 'D' || wheel < 0;
    if (left && v.Cursor > 1) {
      v.Offset = -kSlideStep;
      Move(game);
    } else if (right && v.Cursor < kTableCardSlots) {
      v.Offset = kSlideStep;
      Move(game);
    }
  }
}

// Menu rows skip seats that are out, so seats[] maps a row back to its seat. With only seats 1 and
// 3 in the game, row 2 gives seat 3.
int PlayerSeat::ChooseAceSeat(CardTable& t, int /*seat*/) {
  int seats[kShitheadSeatCount + 1] = {};
  int n = 0;
  for (int s = 1; s <= kShitheadSeatCount; ++s) {
    if (!t.ShitheadSeats[s].InGame) continue;
    ++n;
    seats[n] = s;
    game_.ui.Menu.MenuText[At(n)] = t.ShitheadSeats[s].Name;
    game_.ui.Menu.MenuHelp[At(n)].clear();
  }
  const int choice = ShowListMenu(game_, n, 1, {.title = "Ace whom?", .cancel_disabled = true});
  // The clamp keeps an unexpected menu result inside the filled rows. It needs n of at least 1, so
  // some seat must be in the game.
  return seats[std::clamp(choice, 1, n)];
}

}  // namespace kv
