#include "games/card_autoplayer.h"

#include "games/card_layout.h"
#include "games/card_rules.h"
#include "games/computer_player.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "ui/game.h"
#include "ui/screen_names.h"

namespace kv {

namespace {

constexpr int kWheelNotch = 120;
constexpr int kMenuEntryHeight = 14;  // a list menu's entry region

int FindInHand(const CardTable& t, int rank, int suit) {
  for (int i = 1; i <= kCardCount; ++i) {
    const ShitheadCard& c = t.ShitheadSeats[1].Hand[i];
    if (c.Rank == rank && c.Suit == suit) return i;
  }
  return 0;
}

}  // namespace

void CardAutoplayer::Press(int key) {
  game_.platform.Input.LastKey = key;
  if (on_input) on_input("key " + std::to_string(key));
}

void CardAutoplayer::Click(int region) {
  InputState& in = game_.platform.Input;
  const HotRegion& r = in.HotRegions[region];
  const int x = r.X + r.W / 2;
  const int y = r.Y + r.H / 2;
  OnMouseDown(in, MouseButton::Left, x, y, game_.platform.Device->TickCount() + 100);
  if (on_input) on_input("click left " + std::to_string(x) + " " + std::to_string(y));
}

void CardAutoplayer::Wheel(int notches) {
  game_.platform.Input.MouseWheel += notches * kWheelNotch;
  if (on_input) on_input("wheel " + std::to_string(notches * kWheelNotch));
}

void CardAutoplayer::Plan() {
  // The computer's choice for seat 1, made on a copy with the computer's
  // values so that the live table and the game's dice stay untouched.
  CardTable copy = game_.card_table;
  copy.PlainValueSeat = 0;
  SortHand(copy, 1);
  cards_.clear();
  top_slots_.clear();
  phase_ = Phase::kChoosing;
  yes_pressed_ = false;
  if (copy.Screen.Loop == CardLoop::kDeal) {
    ComputerChooseTopCards(copy, 1, dice_);
    for (const ShitheadCard& c : copy.ShitheadSeats[1].TopCards) cards_.push_back({c.Rank, c.Suit});
    return;
  }
  action_ = ComputerChooseAction(copy, 1, dice_);
  const ShitheadSeat& me = copy.ShitheadSeats[1];
  // The group first, then the sevens that join it: the order in which the
  // player's selection rule accepts them.
  for (const bool sevens : {false, true})
    for (const ShitheadCard& c : me.Hand)
      if (c.Rank > 0 && c.IsSelected && (c.Rank == kSeven && c.Rank != copy.GroupRank) == sevens)
        cards_.push_back({c.Rank, c.Suit});
  for (int k = 1; k <= kTableCardSlots; ++k)
    if (me.TopCards[k].Rank > 0 && me.TopCards[k].IsSelected) top_slots_.push_back(k);
}

bool CardAutoplayer::OnFrame() {
  if (game_.ui.ScreenName != screen::kCardTable) return false;
  const CardLoop loop = game_.card_table.Screen.Loop;
  if (loop != seen_loop_ && loop != CardLoop::kNone) Plan();
  seen_loop_ = loop;
  if (MessageOverLoop()) {
    Press(vk::kEnter);
    return true;
  }
  switch (loop) {
    case CardLoop::kNone:
      AceMenu();
      break;
    case CardLoop::kDeal:
      Deal();
      break;
    case CardLoop::kHand:
      Hand();
      break;
    case CardLoop::kTable:
      Table();
      break;
  }
  return true;
}

// A loop at rest marks the stack as a hot region every frame; when it is
// not marked, a message (a refusal, or one caused by a key left over from
// the messages before the turn) waits over the loop for a key. A wheel
// notch or a click on a card would not dismiss it.
bool CardAutoplayer::MessageOverLoop() const {
  const CardScreenValues& v = game_.card_table.Screen;
  if (v.Loop == CardLoop::kNone || phase_ == Phase::kAnswering) return false;
  const bool rest = v.Loop == CardLoop::kTable
                        ? v.Offset == 0
                        : v.ScrollDirection == 0 && v.Offset % kStripPitch == 0;
  return rest && !game_.platform.Input.HotRegions[kStackRegion].Enabled;
}

// Between the loops only messages wait, and the menu of the player's ace,
// which is answered as the computer would choose.
void CardAutoplayer::AceMenu() {
  const HotRegion& first = game_.platform.Input.HotRegions[1];
  const bool menu = first.Enabled && first.H == kMenuEntryHeight;
  if (!menu) {
    ace_downs_ = -1;
    Press(vk::kEnter);
    return;
  }
  if (ace_downs_ < 0) {
    const CardTable& t = game_.card_table;
    const int seat = ComputerChooseAceSeat(t, 1, dice_);
    ace_downs_ = 0;
    for (int s = 1; s < seat; ++s) ace_downs_ += t.ShitheadSeats[s].InGame ? 1 : 0;
  }
  if (ace_downs_ > 0) {
    --ace_downs_;
    Press(vk::kDown);
    return;
  }
  Press(vk::kEnter);
}

bool CardAutoplayer::ReachStripSlot(int slot) {
  const CardScreenValues& v = game_.card_table.Screen;
  if (v.ScrollDirection != 0 || v.Offset % kStripPitch != 0) return false;
  if (v.Cursor == slot) return true;
  if (use_mouse_) {
    const HotRegion& r = game_.platform.Input.HotRegions[slot];
    if (r.Enabled) {
      Click(slot);
      return false;
    }
    Wheel(slot > v.Cursor ? -1 : 1);
    return false;
  }
  Press(slot > v.Cursor ? vk::kRight : vk::kLeft);
  return false;
}

// Takes the next planned card not yet chosen a step nearer: a click on it, or
// the cursor moved along the strip and Space once it is there. False when
// every planned card is chosen.
bool CardAutoplayer::ChooseNextPlannedCard() {
  const CardTable& t = game_.card_table;
  for (const Planned& p : cards_) {
    const int slot = FindInHand(t, p.rank, p.suit);
    if (slot == 0 || t.ShitheadSeats[1].Hand[slot].IsSelected) continue;
    if (use_mouse_ && game_.platform.Input.HotRegions[slot].Enabled) {
      Click(slot);
      return true;
    }
    if (ReachStripSlot(slot)) Press(vk::kSpace);
    return true;
  }
  return false;
}

void CardAutoplayer::Deal() {
  if (ChooseNextPlannedCard()) return;
  if (use_mouse_) {
    Click(kStackRegion);
  } else {
    Press(vk::kEnter);
  }
}

// The gambling question shows NO first: YES is one key to the left.
void CardAutoplayer::AnswerGambling() {
  if (action_.kind == CardActionKind::kGamble && !yes_pressed_) {
    yes_pressed_ = true;
    Press(vk::kLeft);
    return;
  }
  Press(vk::kEnter);
}

void CardAutoplayer::Hand() {
  const CardTable& t = game_.card_table;
  if (phase_ == Phase::kAnswering) {
    AnswerGambling();
    return;
  }
  const bool play = action_.kind == CardActionKind::kPlayHand;
  if (play && ChooseNextPlannedCard()) return;
  const CardScreenValues& v = t.Screen;
  if (v.ScrollDirection != 0 || v.Offset % kStripPitch != 0) return;
  if (!play && CountDeck(t) > 0 && t.GamblingRule) phase_ = Phase::kAnswering;
  if (use_mouse_ && game_.platform.Input.HotRegions[kStackRegion].Enabled) {
    Click(kStackRegion);
  } else {
    Press(play ? vk::kEnter : vk::kTab);
  }
}

void CardAutoplayer::Table() {
  const CardTable& t = game_.card_table;
  const CardScreenValues& v = t.Screen;
  if (phase_ == Phase::kAnswering) {
    AnswerGambling();
    return;
  }
  if (v.Offset != 0) return;
  const ShitheadSeat& me = t.ShitheadSeats[1];
  auto reach = [&](int k) {
    if (v.Cursor == k) return true;
    Press(k > v.Cursor ? vk::kRight : vk::kLeft);
    return false;
  };
  switch (action_.kind) {
    case CardActionKind::kTurnFaceDown:
      if (use_mouse_) {
        Click(action_.face_down_slot);
      } else if (reach(action_.face_down_slot)) {
        Press(vk::kEnter);
      }
      return;
    case CardActionKind::kPlayTop:
    case CardActionKind::kRefusedTop:
      if (action_.kind == CardActionKind::kPlayTop || t.TopCardDraw) {
        for (int k : top_slots_) {
          if (me.TopCards[k].IsSelected) continue;
          if (use_mouse_) {
            Click(k);
          } else if (reach(k)) {
            Press(vk::kSpace);
          }
          return;
        }
        if (use_mouse_) {
          Click(kStackRegion);
        } else {
          Press(vk::kEnter);
        }
        return;
      }
      break;
    default:
      break;
  }
  if (CountDeck(t) > 0 && t.GamblingRule) phase_ = Phase::kAnswering;
  if (use_mouse_) {
    Click(kStackRegion);
  } else {
    Press(vk::kTab);
  }
}

}  // namespace kv
