/*
 * Runs the status screen as a loop that holds control until the player closes it. Each pass draws
 * the frame, which also places the hot regions, and then reads the mouse against those regions.
 * Most mouse actions are not carried out directly but written to LastKey, so HandleKey, which
 * comes last, serves mouse and keyboard alike. The StatusScreen passed to every step carries the
 * mode, the highlighted slot, the press in progress and the glow.
 */
#include "screens/kibbix_status.h"

#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "screens/kibbix_status_draw.h"
#include "screens/kibbix_status_state.h"
#include "screens/shown_screen.h"
#include "screens/status_options.h"
#include "ui/game.h"
#include "ui/screen_names.h"
#include "ui/screen_stack.h"
#include "ui/widget_sound.h"

namespace kv {

ViduzirRecord& StatusScreen::Breeder() {
  return BreederInSlot(game.model, slot);
}

KibbixRecord& StatusScreen::Kibbix() {
  return Breeder().Kibbix[hand];
}

const ViduzirRecord& StatusScreen::Breeder() const {
  return BreederInSlot(game.model, slot);
}

const KibbixRecord& StatusScreen::Kibbix() const {
  return Breeder().Kibbix[hand];
}

bool IsEmptySlot(const KibbixRecord& kibbix, int slot) {
  // A slot is never removed; the name "NOTHING" marks it as empty.
  return kibbix.Moves[slot].Name == "NOTHING";
}

namespace {

// Swings the glow between 200 and 255 in steps of 5, eleven frames each way. The direction flips
// on reaching a bound, so a multiple of five within the range never leaves it.
void StepGlow(StatusScreen& s) {
  if (s.glow_rising) {
    s.glow += 5;
    if (s.glow >= 255) s.glow_rising = false;
  } else {
    s.glow -= 5;
    if (s.glow <= 200) s.glow_rising = true;
  }
}

void Highlight(StatusScreen& s, int slot) {
  PlayWidgetSound(s.game, ui_sound::kMove);
  s.highlighted = slot;
  // Only the overview changes mode here; in practise mode the highlight moves and practising goes
  // on.
  if (s.mode == StatusMode::kOverview) s.mode = StatusMode::kSlotHighlighted;
}

void FollowSlotRegions(StatusScreen& s) {
  Platform& p = s.game.platform;
  InputState& in = p.Input;
  const bool shift = IsKeyHeld(p, vk::kShift);
  // Region numbers 1 to kMoveSlotCount are the slot numbers themselves.
  for (int k = 1; k <= kMoveSlotCount; ++k) {
    HotRegion& r = in.HotRegions[k];
    if (!r.Enabled) continue;
    // Acts only on a change of slot or when coming from the overview, otherwise the sound would
    // repeat on every frame of hovering. During a press the highlight stays with the slot being
    // dragged.
    if (!shift && r.Hover && !s.press_active &&
        (k != s.highlighted || s.mode == StatusMode::kOverview))
      Highlight(s, k);
    if (r.Clicked) {
      // Cleared even with Shift held, so the click cannot start a press once Shift is released.
      r.Clicked = false;
      if (!shift) {
        s.press_active = true;
        s.dragged = false;
        s.press_x = in.MouseX;
        s.press_y = in.MouseY;
      }
    }
  }
}

void FollowPress(StatusScreen& s) {
  Platform& p = s.game.platform;
  InputState& in = p.Input;
  if (!s.press_active) return;
  // Measured against the starting point each frame, so a pointer brought back to that exact pixel
  // counts as not dragged.
  s.dragged = in.MouseX != s.press_x || in.MouseY != s.press_y;
  // Rows are 30 pixels apart: with slot 3 highlighted, the move goes up at y 325 or less and down
  // at 355 or more, at most one step a frame.
  if (in.MouseY <= 235 + 30 * s.highlighted && s.highlighted > 1)
    MoveHighlightedSlot(s, -1);
  else if (in.MouseY >= 265 + 30 * s.highlighted && s.highlighted < kMoveSlotCount)
    MoveHighlightedSlot(s, +1);
  if (!IsKeyHeld(p, vk::kLeftButton)) {
    // A release without a drag acts as Enter, which HandleKey picks up later in the same pass.
    if (!IsKeyHeld(p, vk::kShift) && !s.dragged) in.LastKey = vk::kEnter;
    s.press_active = false;
    s.dragged = false;
  }
}

void FollowOtherRegions(StatusScreen& s) {
  InputState& in = s.game.platform.Input;
  HotRegion& injuries = in.HotRegions[kInjuriesRegion];
  if (injuries.Enabled) {
    if (injuries.Hover) {
      // The latch limits the sound to the moment the pointer arrives. It also tells PressEnter
      // that Enter in the overview means the injuries.
      if (!s.injuries_latch) PlayWidgetSound(s.game, ui_sound::kMove);
      s.injuries_latch = true;
      s.mode = StatusMode::kOverview;
    } else {
      s.injuries_latch = false;
    }
    if (injuries.Clicked) {
      injuries.Clicked = false;
      in.LastKey = kViewInjuriesKey;
    }
  } else {
    // Without this, Enter could still open the injuries after their box has gone.
    s.injuries_latch = false;
  }
  const std::pair<int, int> keys[] = {{kNameRegion, kRenameKey},
                                      {kBreedRegion, kBreedDetailsKey},
                                      {kSpriteRegion, kViewConditionKey}};
  for (const auto& [region, key] : keys) {
    HotRegion& r = in.HotRegions[region];
    if (!r.Clicked) continue;
    r.Clicked = false;
    in.LastKey = key;
  }
}

// The nearest filled slot from `from` stepping by `step`, stopping at the
// last slot tried.
int SearchFilled(const KibbixRecord& k, int from, int step) {
  // The start must be a valid slot, as it is read first. The result may still be empty when no
  // filled slot lies that way, so callers check it again.
  int slot = from;
  while (IsEmptySlot(k, slot) && slot + step >= 1 && slot + step <= kMoveSlotCount) slot += step;
  return slot;
}

void StepHighlight(StatusScreen& s, int step) {
  const KibbixRecord& k = s.Kibbix();
  if (s.mode == StatusMode::kOverview) {
    // From the overview, down starts at the first slot and up at the last.
    const int slot = SearchFilled(k, step < 0 ? kMoveSlotCount : 1, step);
    s.highlighted = slot;
    if (!IsEmptySlot(k, slot)) {
      PlayWidgetSound(s.game, ui_sound::kMove);
      s.mode = StatusMode::kSlotHighlighted;
    }
    return;
  }
  const int edge = step < 0 ? 1 : kMoveSlotCount;
  // Stopping at the edge also keeps the search below from starting outside the slots.
  if (s.highlighted == edge) return;
  if (s.mode == StatusMode::kSlotHighlighted && IsKeyHeld(s.game.platform, vk::kShift)) {
    MoveHighlightedSlot(s, step);
    return;
  }
  const int slot = SearchFilled(k, s.highlighted + step, step);
  if (IsEmptySlot(k, slot)) return;
  s.highlighted = slot;
  PlayWidgetSound(s.game, ui_sound::kMove);
}

bool PointerOnHighlightedSlot(const StatusScreen& s) {
  const HotRegion& r = s.game.platform.Input.HotRegions[s.highlighted];
  return r.Enabled && r.Hover;
}

void PressEnter(StatusScreen& s) {
  InputState& in = s.game.platform.Input;
  switch (s.mode) {
    case StatusMode::kOverview:
      // HandleKey has already taken and cleared the current key, so this one waits for its next
      // call.
      if (s.injuries_latch) in.LastKey = kViewInjuriesKey;
      return;
    case StatusMode::kSlotHighlighted:
      if (IsEmptySlot(s.Kibbix(), s.highlighted)) {
        PlayWidgetSound(s.game, ui_sound::kNoWay);
        return;
      }
      PlayWidgetSound(s.game, ui_sound::kSpeak);
      s.game.seams.show_skill_details(s.game,
                                      {.slot = s.slot, .hand = s.hand, .move_slot = s.highlighted});
      return;
    case StatusMode::kPractise:
      PractiseSlot(s);
      return;
  }
}

bool IsCloseKey(int key, int hand) {
  return key == vk::FunctionKey(hand) || key == vk::Digit(hand);
}

void HandleKey(StatusScreen& s) {
  InputState& in = s.game.platform.Input;
  const int key = in.LastKey;
  switch (key) {
    case vk::kEscape:
      in.LastKey = vk::kNone;
      if (s.mode == StatusMode::kOverview) {
        PlayWidgetSound(s.game, ui_sound::kMove);
        ShowStatusOptionsMenu(s);
      } else if (!PointerOnHighlightedSlot(s)) {
        PlayWidgetSound(s.game, ui_sound::kMove);
        s.mode = StatusMode::kOverview;
      }
      return;
    case vk::kUp:
    case vk::Letter('W'):
      in.LastKey = vk::kNone;
      StepHighlight(s, -1);
      return;
    case vk::kDown:
    case vk::Letter('S'):
      in.LastKey = vk::kNone;
      StepHighlight(s, +1);
      return;
    case vk::kEnter:
    case vk::kSpace:
      in.LastKey = vk::kNone;
      PressEnter(s);
      return;
    default:
      break;
  }
  if (IsCloseKey(key, s.hand)) {
    in.LastKey = vk::kNone;
    s.closing = true;
    return;
  }
  // LastKey is still set here, so the option handler can read it.
  HandleStatusOptionKey(s);
}

}  // namespace

void ShowKibbixStatus(Game& game, int slot, int hand, bool restore_screen) {
  // Refused before anything is changed, so there is nothing to restore on this path.
  if (HasFlag(BreederInSlot(game.model, slot).Flags, "NO_INVENTORY")) {
    PlayWidgetSound(game, ui_sound::kNoWay);
    return;
  }
  ShownScreen shown(game, screen::kKibbixStatus);
  Platform& p = game.platform;
  InputState& in = p.Input;
  ClearHotRegions(in);
  const bool cursor_shown = in.CursorShown;
  ShowMouseCursor(p, true);
  StatusScreen s{.game = game, .slot = slot, .hand = hand};
  // The figures at opening; the drawing code compares against them to show what was gained during
  // this visit.
  s.snapshot = s.Kibbix();
  s.chrysalis = IsChrysalis(s.Kibbix());
  PlayWidgetSound(game, ui_sound::kMove);
  BorrowedScreen screen(game);
  StartFrame(p);
  while (!s.closing) {
    screen.Restore();
    DrawStatusFrame(s);
    EndFrame(p, kMenuFrameTime);
    StepGlow(s);
    FollowSlotRegions(s);
    FollowPress(s);
    FollowOtherRegions(s);
    HandleKey(s);
  }
  // Keeps the last key pressed here from reaching the caller's screen.
  in.LastKey = vk::kNone;
  if (!s.released) PlayWidgetSound(game, ui_sound::kMove);
  ClearHotRegions(in);
  if (restore_screen) screen.Restore();
  ShowMouseCursor(p, cursor_shown);
}

}  // namespace kv
