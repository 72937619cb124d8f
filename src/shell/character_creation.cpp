/*
 * Runs the character creation screen as a loop of its own and returns the finished record, leaving
 * it to the caller to store it in a career slot. Each pass draws the frame, ends it, moves the
 * pulse and then reads input. FollowPointer turns a click into Enter in LastKey, so mouse and
 * keyboard share one switch. Enter opens the name entry; a valid name ends the loop through
 * NewCareerRecord, and a cancelled one returns to the portraits with the selection kept.
 */
#include "shell/character_creation.h"

#include <string>

#include "model/files/careers_file.h"
#include "model/rules/world_position.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "ui/dialogs.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/screen_name.h"
#include "ui/screen_names.h"
#include "ui/screen_stack.h"
#include "ui/text_layout.h"
#include "ui/text_panel.h"
#include "ui/text_widgets.h"
#include "ui/widget_sound.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kPanelX = 150;
constexpr int kPanelY = 140;
constexpr int kPortraitY = kPanelY + 50;
constexpr int kPortraitSize = 100;
constexpr int kPortraitCell = 101;  // portraits lie 101 pixels apart on the sheet

// The two places lie evenly about x = 320, the middle of the panel: 210 to 310 and 330 to 430.
int PortraitX(int portrait) {
  return portrait == kFemalePortrait ? 210 : 330;
}

// The highlight frame's green swings between 200 and 255.
struct FramePulse {
  int level = 255;
  bool falling = true;

  // The direction turns when a limit is reached, and 55 divides evenly by 5, so the level never
  // leaves 200 to 255. A full swing takes 22 steps.
  void Step() {
    if (falling) {
      level -= 5;
      if (level <= 200) falling = false;
    } else {
      level += 5;
      if (level >= 255) falling = true;
    }
  }
};

void DrawCreationFrame(Game& game, BorrowedScreen& background, int selection,
                       const FramePulse& pulse) {
  Platform& p = game.platform;
  // The mask below darkens what is on the page, so each frame must start from the untouched
  // background.
  background.Restore();
  // Only the blue of the screen behind stays.
  FillRectangle(p.GFXPage, 0, 0, 640, 480, Rgb(0, 0, 255), pen::kMask);
  DrawTextPanel(game, "", kPanelX, kPanelY, 340, 200,
                {.title = "CREATE CHARACTER",
                 .fill = Rgb(252, 240, 180),
                 .border = Rgb(170, 0, 0),
                 .mask_op = rop::kSrcPaint,
                 .glyph_op = rop::kSrcAnd,
                 .centre = true});
  DrawTextCentred(
      game, selection % 2 == 1 ? "Female" : "Male", kPanelY + 167, 0, kNoBound,
      {.font = 1, .glyph_op = rop::kSrcAnd, .bold = true, .char_width = 10, .char_height = 20});
  for (int i = kFemalePortrait; i <= kMalePortrait; ++i) {
    const int x = PortraitX(i);
    const int column = (i - 1) * kPortraitCell;
    // The mask in the sheet's second row is ANDed first to clear the portrait's shape, then the
    // picture in the first row is ORed in. In the other order the mask would wipe out the picture.
    Blit(p.GFXPage, {x, kPortraitY, kPortraitSize, kPortraitSize}, game.pictures.PlayerPortraits,
         {column, kPortraitCell}, rop::kSrcAnd);
    Blit(p.GFXPage, {x, kPortraitY, kPortraitSize, kPortraitSize}, game.pictures.PlayerPortraits,
         {column, 0}, rop::kSrcPaint);
    DrawBox(p.GFXPage, {.x = x,
                        .y = kPortraitY,
                        .width = 99,
                        .height = 99,
                        .border = i == selection ? Rgb(0, pulse.level, 0) : Rgb(200, 0, 0),
                        .no_fill = true});
    // The region's index is the portrait number; FollowPointer relies on this when it sets the
    // selection.
    SetHotRegion(p.Input, i, x - 1, kPortraitY - 1, 104, 104);
  }
}

void FollowPointer(Game& game, int& selection) {
  InputState& in = game.platform.Input;
  for (int i = kFemalePortrait; i <= kMalePortrait; ++i) {
    HotRegion& r = in.HotRegions[i];
    if (!r.Enabled) continue;
    // Acts only on a change, so a pointer resting on a portrait does not repeat the sound every
    // frame and the arrow keys' sound is not doubled.
    if (r.Hover && selection != i) {
      selection = i;
      PlayWidgetSound(game, ui_sound::kMove);
    }
    if (r.Clicked) {
      // The click is used up here; left set, it would confirm again on the next pass, even after a
      // cancelled name entry.
      r.Clicked = false;
      in.LastKey = vk::kEnter;
    }
  }
}

// The name entry over the finished creation frame: a typed name, or the
// Escape character when the player went back to the portraits.
std::string AskForName(Game& game) {
  Platform& p = game.platform;
  // Drops the Enter that led here, so it is not still the last key when the name entry opens or
  // when the portraits return.
  p.Input.LastKey = vk::kNone;
  PlayWidgetSound(game, ui_sound::kSplut);
  BorrowedScreen creation_frame(game);
  std::string name;
  // An empty entry asks again, and a refused name is cleared to get the same effect.
  while (name.empty()) {
    creation_frame.Restore();
    name = InputTextBox(game, "Please enter your new character's name:", 200, 190, 240,
                        {.title = "NAME",
                         .fill = Rgb(240, 240, 208),
                         .border = Rgb(170, 0, 0),
                         .max_length = 12,
                         .allow_digits = false,
                         .allow_punctuation = false});
    // Compared as it will be saved, so that "bo bubble" meets "Bo Bubble".
    for (int slot = 1; slot <= kCareerSlotCount; ++slot) {
      if (SavedCareerName(name) != game.model.Careers[slot].Name) continue;
      PlayWidgetSound(game, ui_sound::kNoWay);
      ShowMessage(game, "There is already a character with that name!");
      name.clear();
      // The name is empty now, so comparing it with the remaining slots would mean nothing.
      break;
    }
  }
  return name;
}

}  // namespace

// Used for both the duplicate test and the new record, so the name that was tested is the name
// that is kept.
std::string SavedCareerName(std::string_view typed_name) {
  return TrimBlanks(TitleCase(typed_name, false));
}

// Fields not set here keep the defaults of ViduzirRecord.
ViduzirRecord NewCareerRecord(std::string_view typed_name, int portrait) {
  ViduzirRecord r;
  r.Name = SavedCareerName(typed_name);
  r.Portrait = static_cast<std::int16_t>(portrait);
  r.Bravado = 90;
  r.Luck = 3;
  r.Coins = 100;
  r.MapLevel = 0;
  r.MapName = std::string(kFirstTown);
  r.Zone = 1;
  r.TownX = 26;
  r.TownY = 22;
  r.WorldX = kFirstTownWorldX;
  r.WorldY = kFirstTownWorldY;
  r.ShipX = 329;
  r.ShipY = 356;
  r.Facing = 1;
  // These list texts have a bar before, between and after their entries; an added entry should
  // keep that form.
  r.Flags = "|ALCOHOL_TOLERANCE:2|";
  r.InventoryList = "|CAMPINGEQUIPMENT|NET_REGULAR|";
  r.FloatingItems =
      "|ELIXIR_STRENGTH|ELIXIR_POWER|ELIXIR_PSYCHE|ELIXIR_STAMINA|ELIXIR_ENDURANCE|ELIXIR_"
      "AGILITY|ELIXIR_PROWESS|";
  return r;
}

ViduzirRecord CreateCharacter(Game& game, ScreenAfterCreation after) {
  Platform& p = game.platform;
  InputState& in = p.Input;
  const ScreenNameScope screen(game.ui, screen::kCharacterCreation);
  ClearHotRegions(in);
  const bool cursor_shown = in.CursorShown;
  ShowMouseCursor(p, true);
  // A key pressed before the screen opened would otherwise be acted on in the first pass.
  in.LastKey = vk::kNone;
  ReadMouseWheel(in);  // wheel turns from before the screen opened are dropped

  // Taken before anything is drawn, since this copy serves as the backdrop of each frame and for
  // the restore at the end.
  BorrowedScreen background(game);
  int selection = kFemalePortrait;
  FramePulse pulse;
  ViduzirRecord result;
  StartFrame(p);
  for (bool done = false; !done;) {
    DrawCreationFrame(game, background, selection, pulse);
    EndFrame(p, kMenuFrameTime);
    pulse.Step();
    FollowPointer(game, selection);
    switch (in.LastKey) {
      case vk::kEnter: {
        const std::string name = AskForName(game);
        // A one-letter name also has size 1, so the character itself is compared. The break leaves
        // only the switch, and the loop goes on with the portraits.
        if (name.size() == 1 && name[0] == kEntryCancelled) break;
        result = NewCareerRecord(name, selection);
        PlayWidgetSound(game, ui_sound::kSelect);
        done = true;
        break;
      }
      case vk::kEscape:
        in.LastKey = vk::kNone;
        PlayWidgetSound(game, ui_sound::kBack);
        result = FreeCareer();
        done = true;
        break;
      case vk::kLeft:
      case vk::kRight:
        in.LastKey = vk::kNone;
        // Swaps 1 and 2, so with two portraits Left and Right do the same.
        selection = 3 - selection;
        PlayWidgetSound(game, ui_sound::kMove);
        break;
      default:
        break;
    }
  }
  // Puts the entry screen back on the page after either outcome, a new career or a cancel.
  if (after == ScreenAfterCreation::kRestored) background.Restore();
  ClearHotRegions(in);
  ShowMouseCursor(p, cursor_shown);
  return result;
}

}  // namespace kv
