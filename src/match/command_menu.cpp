/*
 * Runs the command menu of one fighter, frame by frame, until an action is confirmed. Each pass
 * draws the menu and registers its hot regions, turns what the pointer did into a highlight or a
 * key in Input.LastKey, and then acts on that key, so mouse and keyboard share one path.
 * Confirming goes through the legality checks or the retreat question, and a result of 0 keeps the
 * loop going. Region numbers are the link between drawing and pointer handling: 1 to 5 are the
 * move rows, 6 to 8 the bottom columns, and the help texts follow.
 */
#include "match/command_menu.h"

#include <string>

#include "breeds/breed_names.h"
#include "match/combat_state.h"
#include "match/command_legality.h"
#include "match/match_keys.h"
#include "match/target_offers.h"
#include "model/rules/abilities.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "ui/dialogs.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/screen_name.h"
#include "ui/screen_names.h"
#include "ui/screen_stack.h"
#include "ui/skill_bar.h"
#include "ui/text_layout.h"
#include "ui/text_panel.h"
#include "ui/text_render.h"
#include "ui/widget_sound.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr int kInjuriesRegion = 9;
constexpr int kStateRegion = 10;
constexpr int kFirstDetailsRegion = 11;  // 11..15, one per row the highlight stood on
constexpr int kRowPitch = 35;
// Bottom row columns. RECOVER is column 2 and is handled by the default case of Confirm.
constexpr int kPrepare = 1;
constexpr int kRetreat = 3;

struct Menu {
  PlayerTurn& turn;
  MatchContext& context;
  int breeder;
  int hand;
  CommandCursor cursor;
  // Filled once before the loop, then used for drawing and for stepping the highlight. Index 0 is
  // unused.
  bool filled[6] = {};  // [1..5]: the slot holds a move
};

KibbixRecord& Fighter(Menu& m) {
  return m.context.Kibbix(m.breeder, m.hand);
}

void DrawMenu(Menu& m) {
  Game& game = m.turn.game;
  Surface& gfx = game.platform.GFXPage;
  InputState& in = game.platform.Input;
  // The pulse colours the highlight frames. RunCommandMenu steps it once per frame.
  const int pulse = m.turn.pulse.value;
  const KibbixRecord& k = Fighter(m);
  DrawBox(gfx, {.x = 10,
                .y = 230,
                .width = 620,
                .height = 240,
                .fill = Rgb(252, 240, 180),
                .border = Rgb(170, 0, 0)});
  for (int slot = 1; slot <= kMoveSlotCount; ++slot) {
    // An empty slot gets no hot region, so the pointer cannot move the highlight onto it.
    if (!m.filled[slot]) continue;
    // Slot 1 is written at y = 245 and slot 5 at y = 385. The hot region starts 6 pixels above the
    // text and is 34 high, which leaves one pixel free between rows.
    const int y = 210 + kRowPitch * slot;
    DrawText(game, k.Moves[slot].Name, 20, y, {.font = 2, .glyph_op = rop::kSrcAnd});
    DrawSkillBar(game, k, slot, {.x = 340, .y = y, .width = 280, .height = 19});
    SetHotRegion(in, slot, 14, 204 + kRowPitch * slot, 615, 34);
  }
  DrawTextCentred(game, "PREPARE   RECOVER   RETREAT", 428, 0, kNoBound,
                  {.font = 2, .glyph_op = rop::kSrcAnd});
  for (int column = 1; column <= 3; ++column)
    SetHotRegion(in, 5 + column, 17 + 202 * (column - 1), 425, 205, 28);
  const int row = m.cursor.row;
  // A move row gets one frame and the key hint at its right end. The bottom row gets a frame
  // around the whole row and a second one around the chosen column, at x = 18, 220 or 422.
  if (row < kBottomRow) {
    const int y = 205 + kRowPitch * row;
    DrawBox(
        gfx,
        {.x = 15, .y = y, .width = 610, .height = 29, .border = Rgb(0, 0, pulse), .no_fill = true});
    DrawText(game, "1/F1", 582, 215 + kRowPitch * row, {.font = 1, .glyph_op = rop::kSrcAnd});
    SetHotRegion(in, 10 + row, 581, 215 + kRowPitch * row, 36, 12);
  } else {
    DrawBox(gfx, {.x = 15,
                  .y = 423,
                  .width = 610,
                  .height = 29,
                  .border = Rgb(0, 0, pulse),
                  .no_fill = true});
    DrawBox(gfx, {.x = 18 + 202 * (m.cursor.column - 1),
                  .y = 426,
                  .width = 200,
                  .height = 23,
                  .border = Rgb(0, pulse - 30, 0),
                  .no_fill = true});
  }
  // The hint and its region appear only for an injured fighter, the same condition under which
  // ShowInjuriesOf opens anything.
  if (HasInjury(k)) {
    DrawTextCentred(game, "3/F3: View Injuries", 198, 340, 630,
                    {.font = 1, .glyph_op = rop::kSrcAnd});
    SetHotRegion(in, kInjuriesRegion, 393, 198, 187, 11);
  }
  DrawText(game, "(2/F2)", 565, 105, {.font = 1, .glyph_op = rop::kSrcAnd});
  SetHotRegion(in, kStateRegion, 395, 105, 220, 10);
}

void ShowSkillDetailsOf(Menu& m) {
  Game& game = m.turn.game;
  // The highlight starts on row 1 even when slot 1 is empty, so the row has to be tested for a
  // move as well as for being a move row.
  if (m.cursor.row >= kBottomRow || !m.filled[m.cursor.row]) return;
  PlayWidgetSound(game, ui_sound::kSpeak);
  PushScreen(game);
  game.seams.show_skill_details(game, {.slot = m.breeder,
                                       .hand = m.hand,
                                       .move_slot = m.cursor.row,
                                       .restore = false,
                                       .match_mode = true});
  PopScreen(game);
}

void ShowInjuriesOf(Menu& m) {
  Game& game = m.turn.game;
  if (!HasInjury(Fighter(m))) return;
  PushScreen(game);
  game.seams.show_injuries(
      game,
      {.slot = m.breeder, .hand = m.hand, .part_list = "", .details = true, .restore = false});
  PopScreen(game);
}

void ShowStatePanel(Menu& m) {
  Game& game = m.turn.game;
  const KibbixRecord& k = Fighter(m);
  // The fighter's own breeder decides whether a poisonous breed is mentioned.
  const bool known = KnowsBreed(m.context.Breeder(m.breeder), k.Breed);
  PlayWidgetSound(game, ui_sound::kSpeak);
  PushScreen(game);
  // Takes the menu's regions away while the panel is up. The next DrawMenu registers them again.
  ClearHotRegions(game.platform.Input);
  const std::string text =
      k.Name + " is " + DescribeCombatState(m.context.slots, m.breeder, m.hand, known, false) + ".";
  DrawTextPanel(game, text, 2, 358, 635, 119,
                {.fill = Rgb(85, 0, 102),
                 .border = Rgb(255, 255, 255),
                 .mask_op = rop::kSrcPaint,
                 .glyph_op = 0});
  WaitForKeysOptions wait;
  // The keys that open the panel, 2 and F2, also close it.
  wait.end_keys = vk::KeyList(
      {vk::kEnter, vk::kSpace, vk::kLeftClick, vk::kEscape, vk::Digit(2), vk::FunctionKey(2)});
  WaitForKeys(game.platform, wait);
  PlayWidgetSound(game, ui_sound::kSpeak);
  PopScreen(game);
}

// Returns true when the command was refused. It also plays the sound for either outcome, so it
// should be called once per confirmation.
bool Refused(Menu& m, const Refusal& refusal) {
  Game& game = m.turn.game;
  if (!refusal) {
    PlayWidgetSound(game, ui_sound::kSplut);
    return false;
  }
  game.transcript.Add("COMMAND REFUSED " + *refusal);
  PlayWidgetSound(game, ui_sound::kNoWay);
  ShowMessage(game, *refusal, "", kMessageRow);
  return true;
}

bool RetreatConfirmed(Menu& m) {
  Game& game = m.turn.game;
  const ViduzirRecord& breeder = m.context.Breeder(m.breeder);
  PushScreen(game);
  // The question is put by a SIGN script command at the breeder's town position. Any answer but
  // kYes leaves the fighter in the match.
  const int answer = AskQuestion(game, [&] {
    game.seams.run_script_command(game, std::string("SIGN ") + kRetreatQuestion, breeder.TownX,
                                  breeder.TownY);
  });
  // The screen is popped before the answer is judged, so push and pop stay paired on both paths.
  PopScreen(game);
  if (answer != kYes) return false;
  PlayWidgetSound(game, ui_sound::kSplut);
  return true;
}

// The action confirmed on the highlight, or 0 when the menu goes on.
int Confirm(Menu& m) {
  if (m.cursor.row < kBottomRow) {
    if (Refused(m, CommandChecks(m.context, m.breeder, m.hand, m.cursor.row))) return 0;
    // For a move row the row number is itself the action, so row 3 returns 3.
    return m.cursor.row;
  }
  switch (m.cursor.column) {
    case kPrepare:
      if (Refused(m, PrepareChecks(m.context.slots, m.breeder, m.hand))) return 0;
      return kMatchPrepare;
    case kRetreat:
      return RetreatConfirmed(m) ? kMatchRetreat : 0;
    default:
      PlayWidgetSound(m.turn.game, ui_sound::kSplut);
      return kMatchRecover;
  }
}

// The help regions act as their keys; the rows highlight on hover and
// confirm on a click.
void FollowPointer(Menu& m) {
  Game& game = m.turn.game;
  InputState& in = game.platform.Input;
  // Reading a click also resets it, so one click acts once.
  auto clicked = [&in](int n) {
    HotRegion& r = in.HotRegions[n];
    if (!r.Enabled || !r.Clicked) return false;
    r.Clicked = false;
    return true;
  };
  if (clicked(kInjuriesRegion)) {
    in.LastKey = kInjuriesKey;
    return;
  }
  if (clicked(kStateRegion)) {
    in.LastKey = vk::FunctionKey(2);
    return;
  }
  // A details region lies inside the region of its row: for row 1 it covers y 250 to 262 within
  // 239 to 273. It is therefore looked at before the rows.
  for (int n = kFirstDetailsRegion; n < kFirstDetailsRegion + kMoveSlotCount; ++n) {
    if (clicked(n)) {
      in.LastKey = vk::FunctionKey(1);
      return;
    }
  }
  for (int n = 1; n <= 8; ++n) {
    HotRegion& r = in.HotRegions[n];
    if (!r.Enabled) continue;
    if (r.Hover) {
      const bool current = n <= kMoveSlotCount
                               ? m.cursor.row == n
                               : m.cursor.row == kBottomRow && m.cursor.column == n - 5;
      // Without this test the sound would play on every frame the pointer rests on an entry.
      if (!current) {
        // Moving to a move row keeps the column, while regions 6, 7 and 8 set column 1, 2 and 3.
        m.cursor = n <= kMoveSlotCount ? CommandCursor{n, m.cursor.column}
                                       : CommandCursor{kBottomRow, n - 5};
        PlayWidgetSound(game, ui_sound::kMove);
      }
    }
    // The click is handled after the hover, so the highlight is already on the entry when Enter
    // confirms it.
    if (r.Clicked) {
      r.Clicked = false;
      in.LastKey = vk::kEnter;
    }
  }
}

// The action, or 0 when the menu goes on.
int FollowKey(Menu& m) {
  Game& game = m.turn.game;
  InputState& in = game.platform.Input;
  int key = in.LastKey;
  if (key == vk::kNone) return 0;
  // The key is emptied before it is acted on, so the next pass does not handle it again.
  in.LastKey = vk::kNone;
  if (key == vk::kEscape) {
    // The highlight really moves to RETREAT and stays there if the player then declines.
    m.cursor = {kBottomRow, kRetreat};
    key = vk::kEnter;
  }
  auto step = [&](CommandKey k) {
    if (StepCommandCursor(m.cursor, k, m.filled)) PlayWidgetSound(game, ui_sound::kMove);
  };
  switch (key) {
    case vk::kUp:
    case vk::Letter('W'):
      step(CommandKey::kUp);
      return 0;
    case vk::kDown:
    case vk::Letter('S'):
      step(CommandKey::kDown);
      return 0;
    case vk::kLeft:
    case vk::Letter('A'):
      step(CommandKey::kLeft);
      return 0;
    case vk::kRight:
    case vk::Letter('D'):
      step(CommandKey::kRight);
      return 0;
    case vk::FunctionKey(1):
    case vk::Digit(1):
      ShowSkillDetailsOf(m);
      return 0;
    case vk::FunctionKey(2):
    case vk::Digit(2):
      ShowStatePanel(m);
      return 0;
    case kInjuriesKey:
    case vk::Digit(3):
      ShowInjuriesOf(m);
      return 0;
    case vk::kEnter:
    case vk::kSpace:
      return Confirm(m);
    default:
      return 0;
  }
}

}  // namespace

bool StepCommandCursor(CommandCursor& cursor, CommandKey key, const bool (&filled)[6]) {
  switch (key) {
    case CommandKey::kUp: {
      // The bottom row counts as row 6, so the search starts at slot 5. With slots 1 and 3 filled,
      // going up from the bottom stops at 3, then at 1, and then returns false.
      const int from = cursor.row == kBottomRow ? kMoveSlotCount + 1 : cursor.row;
      for (int row = from - 1; row >= 1; --row) {
        if (filled[row]) {
          cursor.row = row;
          return true;
        }
      }
      return false;
    }
    case CommandKey::kDown: {
      if (cursor.row == kBottomRow) return false;
      // With slots 1 and 3 filled, going down from 1 gives 3 and then 6. Running past the last
      // slot lands on the bottom row because kBottomRow is one more than the number of slots.
      int row = cursor.row + 1;
      while (row <= kMoveSlotCount && !filled[row]) ++row;
      cursor.row = row;
      cursor.column = 1;
      return true;
    }
    case CommandKey::kLeft:
    case CommandKey::kRight: {
      if (cursor.row != kBottomRow) return false;
      const int to = cursor.column + (key == CommandKey::kLeft ? -1 : 1);
      // The columns do not wrap around at either end.
      if (to < 1 || to > 3) return false;
      cursor.column = to;
      return true;
    }
  }
  return false;
}

int RunCommandMenu(PlayerTurn& turn, MatchContext& context, int breeder, int hand) {
  Game& game = turn.game;
  ScreenNameScope shown(game.ui, screen::kCommandMenu);
  Platform& p = game.platform;
  Menu m{.turn = turn, .context = context, .breeder = breeder, .hand = hand, .cursor = {}};
  for (int slot = 1; slot <= kMoveSlotCount; ++slot)
    m.filled[slot] = Fighter(m).Moves[slot].Name != "NOTHING";
  // A key pressed before the menu shows must not answer it, as none answers
  // a question put after it: what the window still holds from the clock and
  // the turn screen is taken in now and dropped with what waits.
  WaitSeconds(p, 0);
  p.Input.LastKey = vk::kNone;
  ClearTypedChars(p.Input);
  ClearHotRegions(p.Input);
  StartFrame(p);
  MenuOpening opening(p, game.ui);
  while (true) {
    DrawMenu(m);
    EndFrame(p, kMenuFrameTime);
    turn.pulse.Step();
    // Has to come before FollowPointer and FollowKey, so that answers dropped during the opening
    // frames reach neither.
    opening.AfterFrame();
    FollowPointer(m);
    if (const int action = FollowKey(m); action != 0) {
      // The menu's regions must not stay active for whatever is shown next.
      ClearHotRegions(p.Input);
      return action;
    }
  }
}

}  // namespace kv
