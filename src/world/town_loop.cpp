/*
 * Runs the breeder's stay in a town: RunTownLoop calls EnterTownLoop once and then RunTownFrame
 * until that returns false on a request to quit or leave. A frame draws, shows waiting signs,
 * presents, saves if the record changed and waits out its time; then it advances a step, handles
 * the cell reached, starts the next step and reads the key. A step lives in the record's
 * StepOffsetX or StepOffsetY, and zero in both means the breeder stands. TownLoopState carries the
 * step count, the step_done mark and the damage notices between frames.
 */
#include "world/town_loop.h"

#include <cstdint>
#include <string>
#include <utility>

#include "model/files/media_paths.h"
#include "model/model_state.h"
#include "model/rules/flag_strings.h"
#include "model/world_tables/tile_tables.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/program_end.h"
#include "platform/virtual_keys.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/screen_name.h"
#include "ui/screen_names.h"
#include "ui/screen_transition.h"
#include "ui/sound.h"
#include "ui/text_panel.h"
#include "ui/time_of_day.h"
#include "util/number_text.h"
#include "util/text_edit.h"
#include "world/autosave.h"
#include "world/kibbix_upkeep.h"
#include "world/map_loop_common.h"
#include "world/map_view.h"

namespace kv {

namespace {

constexpr int kCellPixels = 40;
// The same limit at which DrawMapTitleBanner stops drawing; the two have to agree, or the Controls
// script would start too early or too late.
constexpr int kBannerHidden = -45;

// A direction of a step: the key that starts it, the cell it goes to and the
// facing it takes. Directions 1 up, 2 down, 3 left, 4 right, as the
// footstep table counts them.
struct TownDirection {
  int arrow;
  int letter;
  int facing;
  int dx;
  int dy;
  int direction;
};

// The order settles which key wins when several are held: left, then up, right and down. Each
// facing is the first of eight walking pictures, so up uses 2 to 9 and down 10 to 17.
constexpr TownDirection kTownDirections[] = {
    {vk::kLeft, vk::Letter('A'), 18, -1, 0, 3},
    {vk::kUp, vk::Letter('W'), 2, 0, -1, 1},
    {vk::kRight, vk::Letter('D'), 26, 1, 0, 4},
    {vk::kDown, vk::Letter('S'), 10, 0, 1, 2},
};

void RunTownLine(Game& game, const std::string& line) {
  const ViduzirRecord& b = BreederInPlay(game.model);
  game.seams.run_script_command(game, line, b.TownX, b.TownY);
}

// Compares the beginning of the text in any case; upper_word itself must be given in capitals.
bool StartsWithWord(const std::string& text, const std::string& upper_word) {
  return UpperCase(text.substr(0, upper_word.size())) == upper_word;
}

bool Paralytic(const ViduzirRecord& b) {
  return HasFlag(b.Flags, "PARALYTIC");
}

void PlayFootstep(Game& game, int tile, int direction, int foot) {
  PlaySound(game, "gmdat\\sfx\\stp\\" + FootstepSurface(tile, direction, foot) + ".dat");
}

// The first-kibbix rule: a bought first kibbix, no map yet and hand 1 empty.
void FirstKibbixRule(Game& game) {
  const ViduzirRecord& b = BreederInPlay(game.model);
  if (HasFlag(b.Flags, "BOUGHT_FIRST_KIBBIX") && !HasFlag(b.Flags, "GOT_MAP_1") &&
      b.Kibbix[1].Breed == 0)
    RunTownLine(game, "SCRIPT JasperFail");
}

// Scans row by row without stopping at a match, so the last START cell counts. "START LEFT" gives
// facing 18, and a START without a known direction gives 1, which Interact treats as facing down.
void PlaceOnStart(Game& game) {
  ViduzirRecord& b = BreederInPlay(game.model);
  const TownCells& grid = game.world.TownGrid;
  bool placed = false;
  for (int y = 1; y <= kTownSize; ++y) {
    for (int x = 1; x <= kTownSize; ++x) {
      const std::string& text = grid.At(x, y).Text;
      if (!StartsWithWord(text, "START")) continue;
      const std::string rest = UpperCase(TrimBlanks(text.substr(5)));
      b.TownX = static_cast<std::int16_t>(x);
      b.TownY = static_cast<std::int16_t>(y);
      b.Facing = rest == "UP" ? 2 : rest == "LEFT" ? 18 : rest == "RIGHT" ? 26 : 1;
      placed = true;
    }
  }
  if (placed) return;
  // No START cell: the first cell a breeder can stand on, in the same order.
  for (int y = 1; y <= kTownSize; ++y)
    for (int x = 1; x <= kTownSize; ++x)
      if (!IsTownTileBlocked(grid.At(x, y).Tile) && grid.At(x, y).Npc <= 0) {
        b.TownX = static_cast<std::int16_t>(x), b.TownY = static_cast<std::int16_t>(y);
        b.Facing = 1;
        return;
      }
  // Every cell is blocked or occupied, so the corner is used to keep the position inside the grid.
  b.TownX = 1, b.TownY = 1, b.Facing = 1;
}

void DrawNotices(Game& game, TownLoopState& state, double now) {
  for (int k = 0; k < 2; ++k) {
    for (int j = 0; j < 2; ++j) {
      DamageNotice& n = state.notices[k][j];
      if (n.text.empty()) continue;
      // A notice lasts one second. It is also dropped when the clock reads earlier than its time
      // stamp, so it cannot hang on after the clock starts over.
      if (!(now >= n.time && now <= n.time + 1.0)) {
        n.text.clear();
        continue;
      }
      // Bleeding is handled first in each hand, so an expired bleeding notice is already empty
      // here and the poison notice takes the upper place.
      const bool below_bleeding = j == 1 && !state.notices[k][0].text.empty();
      DrawTextPanel(game, n.text, 30 + k * 380, below_bleeding ? 100 : 30, 200, 60,
                    {.fill = 0,
                     .border = j == 0 ? Rgb(200, 0, 0) : Rgb(0, 200, 0),
                     .bold = true,
                     .mask_op = rop::kSrcPaint,
                     .glyph_op = 0,
                     .centre = true});
    }
  }
}

void Upkeep(Game& game, TownLoopState& state) {
  UpkeepOptions options = TownUpkeepOptions(BreederInPlay(game.model));
  // The callback holds references to game and state, so it must not be kept beyond this run.
  // Poison in hand 1 lands in notices[0][1], and a newer report replaces the older text and
  // restarts its second.
  options.damage_report = [&game, &state](int hand, DamageKind kind, const std::string& text) {
    PlaySound(game, media::kSpeakSound);
    state.notices[hand - 1][static_cast<int>(kind) - 1] = {text, TimeOfDay(game)};
  };
  RunKibbixUpkeep(game, options);
}

void SlideTownBanner(Game& game) {
  SessionState& s = game.session;
  if (TrimBlanks(game.world.TownTitle).empty() || s.TitleBannerY <= kBannerHidden) return;
  const double now = TimeOfDay(game);
  if (now >= s.TitleBannerTime && now < s.TitleBannerTime + 3.0) return;
  // From 1 the banner moves up 5 pixels a frame and reaches -49 on the tenth. Passing the limit
  // runs the script once, because later frames return at the top; bringing the banner back with
  // Space leads to another run.
  s.TitleBannerY = static_cast<std::int16_t>(s.TitleBannerY - 5);
  if (s.TitleBannerY <= kBannerHidden) RunTownLine(game, "SCRIPT Controls");
}

// Moves a running step on by one frame. TownX and TownY keep the old cell until the step ends, so
// the cell walked to is worked out from the sign of the offset. Called only while an offset is not
// zero.
void AdvanceStep(Game& game, TownLoopState& state) {
  ViduzirRecord& b = BreederInPlay(game.model);
  const bool along_x = b.StepOffsetX != 0;
  float& offset = along_x ? b.StepOffsetX : b.StepOffsetY;
  const int sign = offset > 0 ? 1 : -1;
  const int direction = along_x ? (sign > 0 ? 4 : 3) : (sign > 0 ? 2 : 1);
  const int tx = b.TownX + (along_x ? sign : 0), ty = b.TownY + (along_x ? 0 : sign);
  const int target_tile = TownCells::Holds(tx, ty) ? game.world.TownGrid.At(tx, ty).Tile : 0;
  const int f = b.Facing;
  // The second and sixth pictures of each walking row put a foot down, the first foot and then the
  // other, with the sound of the cell being entered.
  if (f == 3 || f == 11 || f == 19 || f == 27) PlayFootstep(game, target_tile, direction, 1);
  if (f == 7 || f == 15 || f == 23 || f == 31) PlayFootstep(game, target_tile, direction, 2);
  // At the normal pace a step starts at 5, reaches 40 after seven calls and ends on the eighth. At
  // the paralytic pace it starts at 2 and ends on the twentieth.
  if (offset * static_cast<float>(sign) < kCellPixels) {
    offset += static_cast<float>(sign * (Paralytic(b) ? 2 : 5));
    int next = b.Facing + 1;
    // Each test sends the picture back to the start of its own row, as 9 + 1 goes back to 2.
    if (next == 10) next = 2;
    if (next == 18) next = 10;
    if (next == 26) next = 18;
    if (next == 34) next = 26;
    b.Facing = static_cast<std::int16_t>(next);
    return;
  }
  // The step ends where the offset reaches or passes a whole cell, even when
  // the pace changed on the way.
  offset = 0;
  if (TownCells::Holds(tx, ty))
    b.TownX = static_cast<std::int16_t>(tx), b.TownY = static_cast<std::int16_t>(ty);
  b.Facing = static_cast<std::int16_t>(direction == 1   ? 2
                                       : direction == 2 ? 10
                                       : direction == 3 ? 18
                                                        : 26);
  state.step_done = true;
}

void StepDone(Game& game, TownLoopState& state) {
  state.step_done = false;
  // The count runs 1, 2, 3 and back to 1, so the upkeep comes with every third step, before the
  // trigger of the cell reached.
  state.TownStepCount = state.TownStepCount >= 3 ? 1 : state.TownStepCount + 1;
  if (state.TownStepCount == 3) Upkeep(game, state);
  const ViduzirRecord& b = BreederInPlay(game.model);
  const std::string text = game.world.TownGrid.At(b.TownX, b.TownY).Text;
  if (StartsWithWord(text, "TRIGGER")) {
    // The 7 letters of TRIGGER are cut off: "TRIGGER SIGN Hello" runs "SIGN Hello".
    RunTownLine(game, TrimBlanks(text.substr(7)));
    FirstKibbixRule(game);
  }
}

void Turn(Game& game, const TownDirection& d) {
  ViduzirRecord& b = BreederInPlay(game.model);
  // Without this return, a key held against a wall would play a footstep every frame.
  if (b.Facing == d.facing) return;
  PlayFootstep(game, game.world.TownGrid.At(b.TownX, b.TownY).Tile, d.direction,
               game.cosmetic_dice.RollDice(2, 1));
  b.Facing = static_cast<std::int16_t>(d.facing);
}

void StartStepOrTurn(Game& game) {
  Platform& p = game.platform;
  for (const TownDirection& d : kTownDirections) {
    if (!IsKeyHeld(p, d.arrow) && !IsKeyHeld(p, d.letter)) continue;
    ViduzirRecord& b = BreederInPlay(game.model);
    // With Alt held the breeder turns on the spot, even where the way is free.
    if (IsKeyHeld(p, vk::kAlt)) {
      Turn(game, d);
      return;
    }
    // Tested before the neighbour cell is read, since a step from the edge would look outside the
    // grid.
    const bool at_edge = (d.dx < 0 && b.TownX < 2) || (d.dy < 0 && b.TownY < 2) ||
                         (d.dx > 0 && b.TownX > 49) || (d.dy > 0 && b.TownY > 49);
    if (at_edge) {
      if (b.MapLevel != 0) {
        ScreenTransition(game, 0);
        FadeMusic(game, game.model.GameConfig.MusicVolume, 0, 5, 0);
        RunTownLine(game, "LEAVETOWN");
      } else {
        RunTownLine(game, "SIGN Before leaving town, you need a map!");
      }
      return;
    }
    const MapCell& next = game.world.TownGrid.At(b.TownX + d.dx, b.TownY + d.dy);
    // A blocked or occupied cell still turns the breeder towards it, which is what lets Interact
    // reach the character or object there.
    if (IsTownTileBlocked(next.Tile) || next.Npc != 0) {
      Turn(game, d);
      return;
    }
    const float pace = Paralytic(b) ? 2.0F : 5.0F;
    // Only the offset is set here; AdvanceStep takes it up in the next frame.
    if (d.dx != 0) b.StepOffsetX = pace * static_cast<float>(d.dx);
    if (d.dy != 0) b.StepOffsetY = pace * static_cast<float>(d.dy);
    b.Facing = static_cast<std::int16_t>(d.facing);
    return;
  }
}

void Interact(Game& game) {
  const ViduzirRecord& b = BreederInPlay(game.model);
  int x = b.TownX, y = b.TownY;
  switch (b.Facing) {
    case 1:
    case 10:
      ++y;
      break;
    case 2:
      --y;
      break;
    case 18:
      --x;
      break;
    case 26:
      ++x;
      break;
    // The pictures in the middle of a walk have no cell in front, so nothing happens.
    default:
      return;
  }
  if (!TownCells::Holds(x, y)) return;
  const MapCell& cell = game.world.TownGrid.At(x, y);
  // A character comes before the cell's text, which is run only where no one stands.
  if (cell.Npc > 0) {
    game.seams.run_script_command(game, "TALK " + std::to_string(x) + "," + std::to_string(y), x,
                                  y);
  } else {
    const std::string text = TrimBlanks(cell.Text);
    if (!text.empty()) game.seams.run_script_command(game, text, x, y);
  }
  FirstKibbixRule(game);
}

void HandleKey(Game& game) {
  // A reference to LastKey itself. It is cleared before an action runs, so a key that arrives
  // during the action is not wiped afterwards.
  std::int32_t& key = game.platform.Input.LastKey;
  const ViduzirRecord& b = BreederInPlay(game.model);
  const bool standing = b.StepOffsetX == 0 && b.StepOffsetY == 0;
  const MapAction action = HotKeyAction(key);
  if (action == MapAction::kFish) {
    // In the middle of a step the key is left in LastKey, so it can still act once the breeder
    // stands; Enter, click and Escape wait in the same way. The other hot keys open their screens
    // even while walking.
    if (standing && HoldsRod(b)) {
      key = 0;
      RunTownLine(game, "GOFISH");
    }
    return;
  }
  if (action != MapAction::kNone) {
    key = 0;
    OpenMapScreen(game, action, MapKind::kTown);
    return;
  }
  if ((key == vk::kEnter || key == vk::kLeftClick) && standing) {
    key = 0;
    Interact(game);
  } else if (key == vk::kEscape && standing) {
    key = 0;
    const MapAction chosen = ShowMapGameMenu(game, MapKind::kTown);
    if (chosen == MapAction::kQuit) {
      PlaySound(game, media::kMenuSelectSound);
      game.session.QuitRequest = true;
    } else if (chosen == MapAction::kFish) {
      if (standing) RunTownLine(game, "GOFISH");
    } else {
      OpenMapScreen(game, chosen, MapKind::kTown);
    }
  } else if (key == vk::kSpace) {
    key = 0;
    // Also true while the banner is sliding out, so Space can pull it back down.
    if (game.session.TitleBannerY < 1) {
      game.session.TitleBannerTime = static_cast<float>(TimeOfDay(game));
      game.session.TitleBannerY = 1;
      PlaySound(game, media::kSpeakSound);
    }
  }
}

}  // namespace

void EnterTownLoop(Game& game, TownLoopState& state) {
  state = TownLoopState{};
  SessionState& s = game.session;
  s.TownScrollX = s.TownScrollY = 0;
  if (game.world.TownMusic > 0)
    PlayMusic(game, "gmdat\\thm\\" + NumberText(game.world.TownMusic) + ".dat", MusicRepeat::kLoop);
  s.TitleBannerTime = static_cast<float>(TimeOfDay(game));
  s.TitleBannerY = 1;
  ViduzirRecord& b = BreederInPlay(game.model);
  // A position read from a file is brought into the town before it is used.
  if (!TownCells::Holds(b.TownX, b.TownY)) PlaceOnStart(game);
  const MapCell& here = game.world.TownGrid.At(b.TownX, b.TownY);
  if (IsTownTileBlocked(here.Tile)) {
    // What the cell's line shows (a bed's question) stands over the town,
    // not over whatever the screen held before: black, or a message.
    DrawTownView(game);
    RunTownLine(game, here.Text);
  }
  // The record is taken afresh after the cell's command, and a half-finished step is dropped so
  // the breeder does not drift into the next cell.
  ViduzirRecord& placed = BreederInPlay(game.model);
  placed.StepOffsetX = placed.StepOffsetY = 0;
  // Stamped last, so the time spent on entering does not count towards the first frame.
  game.platform.FrameStart = PerformanceCounter(game.platform);
  game.platform.Input.LastKey = 0;
}

bool RunTownFrame(Game& game, TownLoopState& state) {
  Platform& p = game.platform;
  SessionState& s = game.session;
  DrawTownView(game);
  DrawNotices(game, state, TimeOfDay(game));
  if (s.NewTaskNotice) {
    PlaySound(game, media::kFanfareSound);
    ShowMessage(game, "New Task!", "", kMessageRow);
    s.NewTaskNotice = false;
  }
  if (!s.ResumedPlaceSign.empty()) {
    PlaySound(game, media::kSpeakSound);
    // The text is emptied as it is taken, before the sign runs, so it is shown once.
    RunTownLine(game, "SIGN " + std::exchange(s.ResumedPlaceSign, {}));
  }
  if (!s.StartSignText.empty()) {
    PlaySound(game, media::kSpeakSound);
    const std::string sign = "SIGN " + s.StartSignText;
    s.StartSignText.clear();
    RunTownLine(game, sign);
  }
  PresentFrame(p);
  if (ViduzirRecordChanged(game)) SaveWithNotice(game, 625, 465);
  PaceMapFrame(p);
  SlideTownBanner(game);
  {
    const ViduzirRecord& b = BreederInPlay(game.model);
    if (b.StepOffsetX != 0 || b.StepOffsetY != 0) AdvanceStep(game, state);
  }
  // A finished step is handled and the next one started in the same frame, so walking with a key
  // held does not pause between cells. The record is looked up again after each part, since a
  // script may have run in between.
  if (state.step_done) StepDone(game, state);
  {
    const ViduzirRecord& b = BreederInPlay(game.model);
    if (b.StepOffsetX == 0 && b.StepOffsetY == 0) StartStepOrTurn(game);
  }
  HandleKey(game);
  if (s.QuitRequest) {
    ScreenTransition(game, 0);
    FadeMusic(game, game.model.GameConfig.MusicVolume, 0, 5, 0);
    return false;
  }
  if (s.LeaveTownRequest) {
    s.LeaveTownRequest = false;
    s.TitleBannerTime = static_cast<float>(TimeOfDay(game));
    // Whatever draws the banner next finds it at 14 with a fresh time, not where the town left it.
    s.TitleBannerY = 14;
    return false;
  }
  return true;
}

void RunTownLoop(Game& game) {
  const ScreenNameScope screen(game.ui, screen::kTown);
  TownLoopState state;
  try {
    EnterTownLoop(game, state);
    while (RunTownFrame(game, state)) {
    }
  } catch (const QuitRequested&) {
    // The closing of the window is noted here and then passed on, so the caller still sees the
    // exception.
    NoteWindowClose(game.session, WindowCloseFound::kInMapLoop);
    throw;
  }
}

}  // namespace kv
