/*
 * Runs the screen on which a player picks whom a move is aimed at, frame by frame until an outcome
 * is reached. Each pass of the loop rebuilds the offered lists from the match, draws them, waits
 * out the frame, then lets the pointer and after it the waiting key move the cursor. Drawing also
 * places the hot regions, so it has to come before the pointer is read. A click is turned into
 * Enter, which leaves one path for both mouse and keyboard. A chosen kibbix must pass the target
 * checks and then the aiming prompt before the screen ends with it.
 */
#include "match/target_selection.h"

#include <optional>
#include <string>
#include <vector>

#include "breeds/breed_names.h"
#include "match/aiming_prompt.h"
#include "match/combat_state.h"
#include "match/command_legality.h"
#include "match/match_keys.h"
#include "match/status_panel.h"
#include "match/target_keys.h"
#include "match/target_offers.h"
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
#include "ui/text_render.h"
#include "ui/widget_sound.h"
#include "util/number_text.h"

namespace kv {

namespace {

// Breeder row j uses hot region j, so regions 1 to 8 are left to that list and kibbix row j takes
// 8 + j.
constexpr int kFirstKibbixRegion = 9;  // 9 and 10
constexpr int kKibbixEntryStep = 70;
constexpr Colour kListFill = Rgb(239, 239, 239);
constexpr Colour kDarkRed = Rgb(170, 0, 0);

// What the helpers below share for one run of the screen. The breeder, hand and slot are those of
// the acting side; the target lives in the cursor. The cursor carries over from frame to frame,
// while the two lists are refilled at the top of each pass. Rows and highlight count from 1, so an
// index into a list is the row less one.
struct Screen {
  PlayerTurn& turn;
  MatchContext& context;
  int breeder;
  int hand;
  int slot;
  int zone;
  TargetCursor cursor;
  std::vector<int> breeders;
  std::vector<int> kibbix;
};

const TextStyle kDark{.font = 1, .glyph_op = rop::kSrcAnd};

void DrawBreederList(Screen& s) {
  Game& game = s.turn.game;
  Surface& gfx = game.platform.GFXPage;
  InputState& in = game.platform.Input;
  DrawBox(gfx,
          {.x = 30, .y = 280, .width = 180, .height = 170, .fill = kListFill, .border = kDarkRed});
  for (int j = 1; j <= static_cast<int>(s.breeders.size()); ++j) {
    const int b = s.breeders[static_cast<std::size_t>(j - 1)];
    const std::string& name = s.context.Breeder(b).Name;
    DrawTextCentred(game, name, 270 + 20 * j, 30, 210, kDark);
    // The same name one pixel further right thickens the strokes.
    DrawTextCentred(game, name, 270 + 20 * j, 31, 211, kDark);
    // The highlight belongs to whichever list is active. Once the kibbix list has it, the frame
    // here stays on the breeder that was chosen.
    const bool lit = s.cursor.active == TargetList::kBreeders ? j == s.cursor.highlight
                                                              : b == s.cursor.chosen_breeder;
    if (lit) {
      DrawBox(gfx, {.x = 34,
                    .y = 268 + 20 * j,
                    .width = 172,
                    .height = 12,
                    .border = Rgb(0, s.turn.pulse.value, 0),
                    .no_fill = true});
    }
    // Rows are 20 pixels apart and the region is 17 high, so neighbours do not overlap: row 1
    // covers 287 to 303 and row 2 starts at 307.
    SetHotRegion(in, j, 34, 267 + 20 * j, 175, 17);
  }
}

// Draws row j of the chosen breeder's kibbix; the tops lie at 290 and 360. The order within the
// entry matters: text and bars first, then the state panel that covers them, then the pulsing
// frame on top.
void DrawKibbixEntry(Screen& s, int j, bool space_held) {
  Game& game = s.turn.game;
  Surface& gfx = game.platform.GFXPage;
  const int b = s.cursor.chosen_breeder;
  const int h = s.kibbix[static_cast<std::size_t>(j - 1)];
  const KibbixRecord& k = s.context.Kibbix(b, h);
  const ViduzirRecord& actor = s.context.Breeder(s.breeder);
  const bool known = KnowsBreed(actor, k.Breed);
  const int y = 290 + kKibbixEntryStep * (j - 1);
  const bool lit = j == s.cursor.highlight;
  // Entries are drawn from the top down, so a lower one that was not skipped would be painted over
  // the state panel of the entry above.
  if (!EntryHidden(space_held, s.cursor.highlight, j)) {
    DrawText(game,
             k.Name + " {BOLD:FALSE}(" +
                 DisplayBreedName(k.Breed, k.Omega != kFalse, false, &actor) + ")",
             240, y + 1, {.font = 1, .glyph_op = rop::kSrcAnd, .bold = true});
    const EnduranceShown endurance = TargetEndurance(k, s.zone);
    // A full bar, 1 of 1, lays the darker ground; the next one draws the Endurance left over it.
    DrawBar(gfx, {.x = 243,
                  .y = y + 18,
                  .width = 355,
                  .height = 15,
                  .border = 0,
                  .bar = Rgb(68, 0, 0),
                  .maximum = 1,
                  .value = 1});
    DrawBar(gfx, {.x = 243,
                  .y = y + 18,
                  .width = 355,
                  .height = 15,
                  .border = 0,
                  .bar = Rgb(136, 0, 0),
                  .maximum = endurance.maximum,
                  .value = endurance.bar});
    // The number is the record's own Endurance, not the clamped one of the bar: 120 against a
    // maximum of 100 reads "120/100" beside a bar value of 100.
    DrawTextCentred(game, NumberText(k.Endurance) + "/" + NumberText(endurance.maximum), y + 21,
                    243, 598, {.font = 1, .mask_op = rop::kSrcPaint});
    DrawCombatStateIcons(game, s.context.slots, b, h, 588, y + 1, known, true);
    if (lit) {
      std::string help = "{BOLD:TRUE}SPACE:{BOLD:FALSE} State";
      if (TargetInjuryView(s.context.slots, s.breeder, b, h).offered)
        help += ", {BOLD:TRUE}3/F3:{BOLD:FALSE} Injuries";
      DrawTextCentred(game, help, y + 42, 243, 597, kDark);
    }
  }
  const int frame_height = EntryFrameHeight(space_held, s.cursor.highlight, j);
  if (space_held && lit) {
    DrawTextPanel(
        game,
        k.Name + "{BOLD:FALSE} is " + DescribeCombatState(s.context.slots, b, h, known, true) + ".",
        240, y, 361, StatePanelHeight(j), {.fill = kListFill, .border = kDarkRed, .bold = true});
  }
  if (lit) {
    DrawBox(gfx, {.x = 237,
                  .y = y - 3,
                  .width = 367,
                  .height = frame_height,
                  .border = Rgb(0, s.turn.pulse.value, 0),
                  .no_fill = true});
  }
  // Set for a hidden entry as well, and as tall as the frame plus a margin, so the highlighted
  // entry's region grows together with its state panel.
  SetHotRegion(game.platform.Input, kFirstKibbixRegion - 1 + j, 236, y - 4, 372, frame_height + 5);
}

void DrawKibbixList(Screen& s) {
  Game& game = s.turn.game;
  DrawBox(game.platform.GFXPage,
          {.x = 230, .y = 280, .width = 380, .height = 170, .fill = kListFill, .border = kDarkRed});
  // Space is read as a held key rather than through LastKey, so the panel lasts as long as the key
  // is down. One reading serves the whole list, which keeps its entries in agreement within a
  // frame.
  const bool space_held = IsKeyHeld(game.platform, vk::kSpace);
  for (int j = 1; j <= static_cast<int>(s.kibbix.size()); ++j) DrawKibbixEntry(s, j, space_held);
}

void DrawScreen(Screen& s) {
  Game& game = s.turn.game;
  // Regions of the last frame go first; otherwise those of the kibbix list would linger after the
  // cursor has gone back to the breeders.
  ClearHotRegions(game.platform.Input);
  DrawStatusPanel(game, s.context);
  DrawBox(game.platform.GFXPage, {.x = 10,
                                  .y = 230,
                                  .width = 620,
                                  .height = 240,
                                  .fill = Rgb(252, 240, 180),
                                  .border = kDarkRed});
  DrawText(game, "SELECT TARGET:", 20, 240, {.font = 2, .glyph_op = rop::kSrcAnd});
  DrawBreederList(s);
  if (s.cursor.active == TargetList::kKibbix) DrawKibbixList(s);
}

// Turns hovering into cursor moves and clicks into Enter, using the regions DrawScreen has just
// placed. Hovering comes before clicking on each row, so a click on a row not yet highlighted
// moves there and chooses it in the same frame.
void FollowPointer(Screen& s) {
  Game& game = s.turn.game;
  InputState& in = game.platform.Input;
  for (int n = 1; n <= static_cast<int>(s.breeders.size()); ++n) {
    HotRegion& r = in.HotRegions[n];
    if (!r.Enabled) continue;
    const int b = s.breeders[static_cast<std::size_t>(n - 1)];
    const bool current = s.cursor.active == TargetList::kBreeders ? n == s.cursor.highlight
                                                                  : b == s.cursor.chosen_breeder;
    // Pointing at a breeder other than the chosen one leaves the kibbix list. Resting on the
    // chosen one changes nothing, so the pointer may cross it.
    if (r.Hover && !current) {
      s.cursor.active = TargetList::kBreeders;
      s.cursor.highlight = n;
      PlayWidgetSound(game, ui_sound::kMove);
    }
    // The click is used up even when it has no effect, as on the chosen breeder while the kibbix
    // list is active; left set, it could act in a later frame.
    if (r.Clicked) {
      r.Clicked = false;
      if (s.cursor.active == TargetList::kBreeders) in.LastKey = vk::kEnter;
    }
  }
  // Tested after the breeder rows, because a hover there may just have taken the cursor out of the
  // kibbix list.
  if (s.cursor.active != TargetList::kKibbix) return;
  for (int j = 1; j <= static_cast<int>(s.kibbix.size()); ++j) {
    HotRegion& r = in.HotRegions[kFirstKibbixRegion - 1 + j];
    if (!r.Enabled) continue;
    if (r.Hover && j != s.cursor.highlight) {
      s.cursor.highlight = j;
      PlayWidgetSound(game, ui_sound::kMove);
    }
    if (r.Clicked) {
      r.Clicked = false;
      in.LastKey = vk::kEnter;
    }
  }
}

// Gives several keys one meaning, W and S beside the arrows and 3 beside the injuries key. Keys
// without a meaning here yield nothing and are dropped by FollowKey.
std::optional<TargetKey> KeyOf(int key) {
  switch (key) {
    case vk::kUp:
    case vk::Letter('W'):
      return TargetKey::kUp;
    case vk::kDown:
    case vk::Letter('S'):
      return TargetKey::kDown;
    case vk::kEnter:
      return TargetKey::kEnter;
    case vk::kEscape:
      return TargetKey::kEscape;
    case kInjuriesKey:
    case vk::Digit(3):
      return TargetKey::kInjuries;
    default:
      return std::nullopt;
  }
}

// Opens the injuries view over this screen and puts the screen back afterwards. The highlight must
// be a row of the kibbix list, since it is used as an index.
void ShowTargetInjuries(Screen& s) {
  Game& game = s.turn.game;
  const int b = s.cursor.chosen_breeder;
  const int h = s.kibbix[static_cast<std::size_t>(s.cursor.highlight - 1)];
  const InjuryView view = TargetInjuryView(s.context.slots, s.breeder, b, h);
  // Decided by `opens`; the help line goes by `offered`, so the two can differ.
  if (!view.opens) return;
  PushScreen(game);
  game.seams.show_injuries(
      game, {.slot = b, .hand = h, .part_list = "", .details = view.details, .restore = false});
  PopScreen(game);
}

// The checks and the aiming prompt on the chosen kibbix: the outcome when
// they accept it, nothing when the player stays in the kibbix list.
std::optional<TargetOutcome> TryTarget(Screen& s) {
  Game& game = s.turn.game;
  const int b = s.cursor.chosen_breeder;
  const int h = s.cursor.chosen_kibbix;
  if (h == 0) return std::nullopt;
  // The checks come before the prompt, so the player is not asked to aim at a kibbix that will be
  // refused. Returning nothing keeps the main loop running with the cursor where it is.
  if (const Refusal refusal = TargetChecks(s.context, s.breeder, s.hand, s.slot, b, h)) {
    game.transcript.Add("TARGET REFUSED " + *refusal);
    PlayWidgetSound(game, ui_sound::kNoWay);
    ShowMessage(game, *refusal, "", kMessageRow);
    return std::nullopt;
  }
  PlayWidgetSound(game, ui_sound::kSplut);
  const std::optional<int> aimed = AimingPrompt(game, s.context, s.breeder, s.hand, s.slot, b, h);
  if (!aimed) return std::nullopt;  // the highlight stays on the kibbix just chosen
  return TargetOutcome{TargetOutcome::End::kTarget, b, h, *aimed};
}

// The outcome when the key ends the screen.
std::optional<TargetOutcome> FollowKey(Screen& s) {
  Game& game = s.turn.game;
  InputState& in = game.platform.Input;
  // Taken and cleared before it is acted on: one press counts once, and the aiming prompt or
  // injuries view does not find it still waiting in LastKey.
  const std::optional<TargetKey> key = KeyOf(in.LastKey);
  in.LastKey = vk::kNone;
  if (!key) return std::nullopt;
  switch (StepTargetKey(s.cursor, *key, s.breeders, s.kibbix)) {
    case TargetStep::kMoved:
      PlayWidgetSound(game, ui_sound::kMove);
      break;
    case TargetStep::kBreederChosen:
      PlayWidgetSound(game, ui_sound::kSplut);
      break;
    case TargetStep::kKibbixChosen:
      return TryTarget(s);
    case TargetStep::kBackToMenu:
      PlayWidgetSound(game, ui_sound::kSpeak);
      // The defaults of the outcome already mean going back, with no target.
      return TargetOutcome{};
    case TargetStep::kBackToBreeders:
      PlayWidgetSound(game, ui_sound::kSpeak);
      break;
    case TargetStep::kInjuriesWanted:
      ShowTargetInjuries(s);
      break;
    case TargetStep::kNothing:
      break;
  }
  return std::nullopt;
}

void EndWithoutOthers(Screen& s) {
  Game& game = s.turn.game;
  const ViduzirRecord& actor = s.context.Breeder(s.breeder);
  PlayWidgetSound(game, ui_sound::kSpeak);
  game.seams.run_script_command(game, "SIGN There are no other players left in this fight!",
                                actor.TownX, actor.TownY);
}

}  // namespace

// Loops until FollowKey gives an outcome or nobody else is left. The match is read anew in each
// pass, so the lists follow its present state.
TargetOutcome TargetSelection(PlayerTurn& turn, MatchContext& context, int breeder, int hand,
                              int slot, int zone) {
  Game& game = turn.game;
  ScreenNameScope shown(game.ui, screen::kTargetSelection);
  Platform& p = game.platform;
  Screen s{.turn = turn,
           .context = context,
           .breeder = breeder,
           .hand = hand,
           .slot = slot,
           .zone = zone,
           .cursor = {},
           .breeders = {},
           .kibbix = {}};
  StartFrame(p);
  for (;;) {
    s.breeders = TargetBreeders(context.slots, breeder);
    // Breeder 0 stands for none chosen yet, which leaves the kibbix list empty.
    s.kibbix = s.cursor.chosen_breeder != 0 ? TargetKibbix(context.slots, s.cursor.chosen_breeder)
                                            : std::vector<int>{};
    DrawScreen(s);
    // Tested after drawing, so that the sign appears over the finished screen.
    if (s.cursor.active == TargetList::kBreeders && NoOtherBreeders(s.breeders)) {
      EndWithoutOthers(s);
      ClearHotRegions(p.Input);
      return {.end = TargetOutcome::End::kMatchOver};
    }
    EndFrame(p, kMenuFrameTime);
    turn.pulse.Step();
    // The pointer goes first, since a click writes the Enter that FollowKey reads in the same
    // frame; it replaces a key already waiting there.
    FollowPointer(s);
    if (const std::optional<TargetOutcome> outcome = FollowKey(s)) {
      // Both ways out clear the regions, so that none of them stays active for the screen that
      // follows.
      ClearHotRegions(p.Input);
      return *outcome;
    }
  }
}

}  // namespace kv
