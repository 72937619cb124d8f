/*
 * Runs a career from its saved place: first through the town when it was saved in one, then across
 * the world map until the player quits. Each world frame draws first, then works through the step
 * tick, the movement, the arrival, a new step and the key commands, in that order. WorldLoopState
 * carries what one stage leaves for a later one, such as a pending tick, an arrival or the reason
 * to stop. Script lines may change the breeder's record, so the stages look it up again after
 * running them. A request to quit made by the game saves the career, while a closed window is
 * noted and passed on as an exception.
 */
#include "world/world_loop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/files/loaded_career_mending.h"
#include "model/files/map_files.h"
#include "model/files/media_paths.h"
#include "model/model_state.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/saturating.h"
#include "model/rules/viduzir_progress.h"
#include "model/rules/world_position.h"
#include "model/world_tables/tile_tables.h"
#include "model/world_tables/zone_tables.h"
#include "model/world_tables/zones.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/program_end.h"
#include "platform/virtual_keys.h"
#include "ui/dialogs.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/screen_name.h"
#include "ui/screen_names.h"
#include "ui/screen_transition.h"
#include "ui/sign_panel.h"
#include "ui/sound.h"
#include "ui/time_of_day.h"
#include "util/game_error.h"
#include "util/leading_number.h"
#include "util/number_text.h"
#include "util/text_edit.h"
#include "world/autosave.h"
#include "world/encounter.h"
#include "world/kibbix_upkeep.h"
#include "world/map_loop_common.h"
#include "world/map_view.h"
#include "world/town_loop.h"
#include "world/town_maps.h"

namespace kv {

namespace {

// A cell is 10 units of offset long, whatever the pace. At a travel factor of 2 the offset runs 2,
// 4, 6, 8, 10, and the next frame completes the step.
constexpr float kStepEnd = 10.0F;
constexpr int kMilestones[] = {300, 600, 3000, 10000, 30000, 60000};

// A direction of a step on the world map and its four sprite frames after the
// standing one.
struct WorldDirection {
  int arrow;
  int letter;
  int dx;
  int dy;
  int standing;  // 16 left, 6 up, 11 right, 1 down
};

// The order is also the priority: with several keys held, left is tried first, then up, right and
// down.
constexpr WorldDirection kWorldDirections[] = {
    {vk::kLeft, vk::Letter('A'), -1, 0, 16},
    {vk::kUp, vk::Letter('W'), 0, -1, 6},
    {vk::kRight, vk::Letter('D'), 1, 0, 11},
    {vk::kDown, vk::Letter('S'), 0, 1, 1},
};

void RunWorldLine(Game& game, const std::string& line) {
  const ViduzirRecord& b = BreederInPlay(game.model);
  game.seams.run_script_command(game, line, b.WorldX, b.WorldY);
}

std::string ThemeFile(int theme) {
  return "gmdat\\thm\\" + NumberText(theme) + ".dat";
}

// Compared without regard to case, so a path spelt differently does not restart the music that is
// playing.
bool IsCurrentMusic(Game& game, const std::string& file) {
  return UpperCase(game.audio.current_music_file()) == UpperCase(file);
}

void FadeOut(Game& game) {
  FadeMusic(game, game.model.GameConfig.MusicVolume, 0, 5, 0);
}

// 0 stands for no zone and is the answer outside the world too. The callers leave the breeder's
// zone as it is when they get it.
int ZoneAt(Game& game, int x, int y) {
  if (!WorldCells::Holds(x, y)) return 0;
  return ZoneAtCell(game.world.WorldGrid, x, y);
}

// The square the map level unlocks, kept inside the world for any level.
int LowEdge(int level) {
  // The open square grows by 25 cells to each side per level: level 1 spans 226 to 275, level 2
  // spans 201 to 300.
  return std::max(1, 251 - 25 * level);
}
int HighEdge(int level) {
  return std::min(kWorldSize, 250 + 25 * level);
}

void RemoveFishedFlags(Game& game) {
  // A token the runner cannot remove (a value ending in a blank) would keep
  // this going for ever: stop once a pass changes nothing.
  for (;;) {
    const std::string before = BreederInPlay(game.model).Flags;
    // The value is looked up on each pass because UNFLAG is given the whole token, name and value.
    // Several Fished flags go one by one.
    const std::string value = ViduzirFlagValue(game.model, game.model.CurrentSlot, "Fished");
    RunWorldLine(game, "UNFLAG Fished:" + value);
    if (value.empty() || BreederInPlay(game.model).Flags == before) return;
  }
}

// Adds one per cent, rounded up: 150 gives 151.5 and becomes 152. Taking off 1e-9 first keeps a
// whole result, such as 202 for 200, from being pushed up to 203 by a tiny binary error. The old
// token is removed before the new one is set, so the balance is not held twice.
void PayInterest(Game& game) {
  ViduzirRecord& b = BreederInPlay(game.model);
  if (!HasKeyedFlag(UpperCase(b.Flags), "BANK_BALANCE")) return;
  const double whole = std::floor(
      LeadingNumber(ViduzirFlagValue(game.model, game.model.CurrentSlot, "Bank_Balance")));
  RunWorldLine(game, "UNFLAG Bank_Balance:" + NumberText(whole));
  RunWorldLine(game, "FLAG Bank_Balance:" + NumberText(std::ceil(whole * 1.01 - 1e-9)));
}

// Carries a running step one frame further, or completes it. The axis with an offset and the sign
// of that offset give the direction, so no direction is stored. While the step runs the cell stays
// the old one; it changes at the end, together with Arrived.
void MoveStage(Game& game, WorldLoopState& state) {
  ViduzirRecord& b = BreederInPlay(game.model);
  const bool along_x = b.StepOffsetX != 0;
  float& offset = along_x ? b.StepOffsetX : b.StepOffsetY;
  if (offset == 0) return;
  const int sign = offset > 0 ? 1 : -1;
  const int dx = along_x ? sign : 0, dy = along_x ? 0 : sign;
  const int standing = along_x ? (sign > 0 ? 11 : 16) : (sign > 0 ? 1 : 6);
  // The step ends where the offset reaches or passes a whole cell, also when
  // the pace changed during it.
  if (offset * static_cast<float>(sign) < kStepEnd) {
    // The pace is that of the cell being entered, and it is worked out anew each frame.
    const int zone = ZoneAt(game, b.WorldX + dx, b.WorldY + dy);
    offset += static_cast<float>(sign) * TravelTimeFactor(game.model, zone, game.model.CurrentSlot);
    // Counts frames of movement, not cells: at a factor of 2 a cell takes five counts, the first
    // of them made by TryStep.
    b.StepCounter = SaturateInt32(std::int64_t{b.StepCounter} + 1);
    state.StepTickPending = true;
    const int next = b.Facing + 1;
    // Cycles through five pictures. Going right these are 11 to 15; after 15 the next would be 16,
    // so it returns to 11.
    b.Facing = static_cast<std::int16_t>(next >= standing + 5 ? standing : next);
    return;
  }
  // What the offset had beyond 10 is dropped, so each step starts from the centre of a cell.
  offset = 0;
  // At sea the ship is what moves, and the breeder's cell is copied from it so that the two stay
  // together.
  if (b.OnShip) {
    b.ShipX = static_cast<std::int16_t>(b.ShipX + dx);
    b.ShipY = static_cast<std::int16_t>(b.ShipY + dy);
    b.WorldX = b.ShipX, b.WorldY = b.ShipY;
  } else {
    b.WorldX = static_cast<std::int16_t>(b.WorldX + dx);
    b.WorldY = static_cast<std::int16_t>(b.WorldY + dy);
  }
  b.Facing = static_cast<std::int16_t>(standing);
  state.Arrived = true;
}

// Asked when the breeder steps onto the cell of his own ship. Boarding sets the zone and its music
// at once, because ArrivalStage returns straight after this call; declining turns him back.
void OwnShipArrival(Game& game) {
  if (AskQuestion(game, [&] {
        RunWorldLine(
            game, "SIGN Embark upon a sea voyage in your ship {BOLD:TRUE}&SHIPNAME&{BOLD:FALSE}?");
      }) == kYes) {
    ViduzirRecord& b = BreederInPlay(game.model);
    b.OnShip = kTrue;
    b.Zone = static_cast<std::int16_t>(ZoneAt(game, b.WorldX, b.WorldY));
    FadeOut(game);
    PlayMusic(game, ThemeFile(ZoneMusic(b.Zone)), MusicRepeat::kLoop);
    RunWorldLine(game, "SCRIPT BoardShip");
  } else {
    RunWorldLine(game, "TURN BACK");
  }
}

// Handles what waits on the cell just reached: the own ship, the cell's text, a change of zone,
// then a chance encounter. The ship comes first and replaces all the others. A request to quit is
// looked for after the text and after the encounter, since both can raise it.
void ArrivalStage(Game& game, WorldLoopState& state) {
  state.Arrived = false;
  {
    const ViduzirRecord& b = BreederInPlay(game.model);
    if (b.StepOffsetX == 0 && b.StepOffsetY == 0 && !b.OnShip && b.HasShip && b.WorldX == b.ShipX &&
        b.WorldY == b.ShipY) {
      OwnShipArrival(game);
      state.EventThisStep = false;
      return;
    }
  }
  const ViduzirRecord& at = BreederInPlay(game.model);
  const std::string text = game.world.WorldGrid.At(at.WorldX, at.WorldY).Text;
  // Neighbouring cells with the same text act as one place: the text runs on the first and stays
  // quiet on the rest until a different cell has been crossed.
  if (!text.empty() && text != state.LastCellText) {
    RunWorldLine(game, text);
    state.EventThisStep = true;
  }
  ViduzirRecord& b = BreederInPlay(game.model);
  // Taken from where the breeder stands now. If the text moved him, the text of the new cell
  // counts as seen and does not run on top.
  state.LastCellText = WorldCells::Holds(b.WorldX, b.WorldY)
                           ? game.world.WorldGrid.At(b.WorldX, b.WorldY).Text
                           : std::string();
  if (game.session.QuitRequest) {
    state.end = WorldLoopEnd::kQuitRequested;
    return;
  }
  const int z = ZoneAt(game, b.WorldX, b.WorldY);
  if (z != b.Zone && z != 0) {
    if (ZoneMusic(z) != 0 && !IsCurrentMusic(game, ThemeFile(ZoneMusic(z)))) {
      FadeOut(game);
      PlayMusic(game, ThemeFile(ZoneMusic(z)), MusicRepeat::kLoop);
    }
    b.Zone = static_cast<std::int16_t>(z);
  }
  // Rolled on each arrival that gets this far, even where no encounter is possible, so the dice
  // sequence does not depend on the zone.
  const int roll = game.dice.RollDice(100, 1);
  // A roll of 1 to 3 in 100 brings an encounter, unless the cell's text, the upkeep or a milestone
  // has already set EventThisStep.
  if (z > 0 && !IsNoWildlifeZone(z) && roll <= 3 && !state.EventThisStep) {
    RunEncounter(game, {.zone = z, .backdrop = 0, .forced = false, .on_world = true});
    state.EventThisStep = true;
    game.session.StartSignText.clear();
  }
  if (game.session.QuitRequest) {
    state.end = WorldLoopEnd::kQuitRequested;
    return;
  }
  // An encounter may have started music of its own, as the wild kibbix one does, so the zone's
  // theme is brought back here.
  const std::string theme = ThemeFile(ZoneMusic(BreederInPlay(game.model).Zone));
  if (!IsCurrentMusic(game, theme)) PlayMusic(game, theme, MusicRepeat::kLoop);
  state.EventThisStep = false;
}

// Tries one held direction; true when a step started.
bool TryStep(Game& game, WorldLoopState& state, const WorldDirection& d) {
  ViduzirRecord& b = BreederInPlay(game.model);
  // Set before the tests, so the breeder turns towards the key even when the step is refused.
  b.Facing = static_cast<std::int16_t>(d.standing);
  const int level = b.MapLevel;
  // Only the edge in the direction of the step is tested, so a breeder who stands outside the open
  // square can still walk back towards it.
  const bool inside =
      (d.dx < 0 && b.WorldX > LowEdge(level)) || (d.dy < 0 && b.WorldY > LowEdge(level)) ||
      (d.dx > 0 && b.WorldX < HighEdge(level)) || (d.dy > 0 && b.WorldY < HighEdge(level));
  if (!inside) {
    RunWorldLine(game, "SIGN Your map does not currently extend further than this!");
    return false;
  }
  const int tx = b.WorldX + d.dx, ty = b.WorldY + d.dy;
  const int tz = ZoneAt(game, tx, ty);
  // The text about the new zone appears before the tile is tested, so it can show even when the
  // step is then refused.
  if (tz != b.Zone && tz != 0) {
    const std::string change(ZoneChangeText(b.Zone, tz));
    if (!change.empty()) {
      RunWorldLine(game, "REDRAW");
      RunWorldLine(game, "SIGN " + change);
      RunWorldLine(game, "REDRAW");
    }
  }
  ViduzirRecord& now = BreederInPlay(game.model);
  if (!WorldCells::Holds(tx, ty)) return false;
  const int tile = game.world.WorldGrid.At(tx, ty).Tile;
  const bool own_ship = tx == now.ShipX && ty == now.ShipY && now.HasShip;
  // Two cases in one test. On foot land is true, so a blocked tile refuses the step unless the own
  // ship lies there. On the ship blocked is true, so a land tile refuses it and other tiles let it
  // pass.
  const bool blocked = (IsWorldTileBlocked(tile) && !own_ship) || now.OnShip;
  const bool land = IsLandTile(tile) || !now.OnShip;
  if (blocked && land) return false;
  const float f = TravelTimeFactor(game.model, tz, game.model.CurrentSlot);
  // The first share of the way is given here, because a non-zero offset is what marks a step as
  // running for MoveStage and StepStart.
  if (d.dx != 0) now.StepOffsetX = f * static_cast<float>(d.dx);
  if (d.dy != 0) now.StepOffsetY = f * static_cast<float>(d.dy);
  now.StepCounter = SaturateInt32(std::int64_t{now.StepCounter} + 1);
  state.StepTickPending = true;
  return true;
}

// Starts at most one step, and none while an offset is left. When a direction is refused the next
// held key is tried, so holding two keys lets the breeder slide along an obstacle.
void StepStart(Game& game, WorldLoopState& state) {
  for (const WorldDirection& d : kWorldDirections) {
    const ViduzirRecord& b = BreederInPlay(game.model);
    if (b.StepOffsetX != 0 || b.StepOffsetY != 0) return;
    if (!IsKeyHeld(game.platform, d.arrow) && !IsKeyHeld(game.platform, d.letter)) continue;
    if (TryStep(game, state, d)) return;
  }
}

void Commands(Game& game, WorldLoopState& state) {
  std::int32_t& key = game.platform.Input.LastKey;
  const ViduzirRecord& b = BreederInPlay(game.model);
  const bool standing = b.StepOffsetX == 0 && b.StepOffsetY == 0;
  if (key == vk::kEscape) {
    // Cleared even during a step, so an Escape pressed then is dropped and does not open the menu
    // later.
    key = 0;
    if (!standing) return;
    const MapAction chosen = ShowMapGameMenu(game, MapKind::kWorld);
    if (chosen == MapAction::kQuit) {
      PlaySound(game, media::kMenuSelectSound);
      ScreenTransition(game, 0);
      FadeOut(game);
      state.end = WorldLoopEnd::kQuit;
    } else if (chosen == MapAction::kFish) {
      if (standing) RunWorldLine(game, "GOFISH");
    } else {
      OpenMapScreen(game, chosen, MapKind::kWorld);
    }
    return;
  }
  if (key == vk::kSpace) {
    key = 0;
    // Space brings the banner back only once it has moved up past the top edge; while it is at
    // rest the key is used up without effect.
    if (game.session.TitleBannerY < 1) {
      game.session.TitleBannerTime = static_cast<float>(TimeOfDay(game));
      game.session.TitleBannerY = 14;
      PlaySound(game, media::kSpeakSound);
    }
    return;
  }
  const MapAction action = HotKeyAction(key);
  if (action == MapAction::kFish) {
    // Without a rod or during a step the key is not cleared, so a press made while walking can
    // still act when the step is done.
    if (HoldsRod(b) && standing) {
      key = 0;
      RunWorldLine(game, "GOFISH");
    }
    return;
  }
  if (action != MapAction::kNone) {
    key = 0;
    OpenMapScreen(game, action, MapKind::kWorld);
  }
}

// The banner rests for 3 seconds, then rises 5 pixels a frame from 14 to -46, which takes 12
// frames. A clock that has gone back to 0 at midnight is below the start time and sets it moving
// at once.
void SlideWorldBanner(Game& game) {
  SessionState& s = game.session;
  if (s.TitleBannerY < -44) return;
  const double now = TimeOfDay(game);
  if (now >= s.TitleBannerTime && now < s.TitleBannerTime + 3.0) return;
  s.TitleBannerY = static_cast<std::int16_t>(s.TitleBannerY - 5);
}

}  // namespace

namespace {

// A career whose town is on no map (and has no saved copy) is taken back to
// the first town: outside its gate once it holds a map to walk the world
// with, and into it before that, since without one it could not move.
std::string ResumeAtFirstTown(Game& game) {
  ViduzirRecord& b = BreederInPlay(game.model);
  const std::string lost = "The place you stood in is on no map any more. ";
  if (b.MapLevel >= 1) {
    b.MapName = "World";
    b.OnShip = kFalse;
    b.WorldX = kFirstTownWorldX;
    b.WorldY = kFirstTownWorldY;
    return lost + "You set out again from outside the gate of " + std::string(kFirstTown) + ".";
  }
  // Cell 0, 0 lies outside the town, which makes the town loop's entry choose the START cell or
  // the first walkable one.
  b.TownX = 0;
  b.TownY = 0;
  LoadTownMap(game, kFirstTown);
  return lost + "You find yourself back in " + std::string(kFirstTown) + ".";
}

}  // namespace

// Tries the saved copy first, then the town's own map, then the first town. The sentence returned
// is empty unless the breeder had to be moved elsewhere.
std::string ResumeSavedTown(Game& game) {
  try {
    LoadSavedTownMap(game);
    return {};
  } catch (const GameError&) {
    // Copied, because LoadTownMap reads the name through a view and writes MapName itself.
    const std::string town = BreederInPlay(game.model).MapName;
    if (!game.data.Exists(TownMapPath(town))) return ResumeAtFirstTown(game);
    LoadTownMap(game, town);
    ViduzirRecord& placed = BreederInPlay(game.model);
    // The saved cell may be a blocked one on the town's own map, which can differ from the copy
    // that would not load. Cell 0, 0 then leaves the choice to the town loop.
    const bool usable = TownCells::Holds(placed.TownX, placed.TownY) &&
                        !IsTownTileBlocked(game.world.TownGrid.At(placed.TownX, placed.TownY).Tile);
    if (!usable) placed.TownX = 0, placed.TownY = 0;
    return {};
  }
}

namespace {

void SaveAndEnd(Game& game) {
  game.session.QuitRequest = false;
  SaveWithNotice(game, 630, 460);
}

}  // namespace

// Does the work that depends on the number of movement counts. It runs in the frame after the
// count went up and before the next movement, once for each count.
void RunStepTick(Game& game, WorldLoopState& state) {
  state.StepTickPending = false;
  {
    ViduzirRecord& b = BreederInPlay(game.model);
    for (int hand = 1; hand <= 2; ++hand) {
      RemoveKibbixFlag(b.Kibbix[hand], flag::kWonLastMatch.name());
      RemoveKibbixFlag(b.Kibbix[hand], flag::kLostLastMatch.name());
    }
  }
  // Kept as a value, so that the tests below agree on one number even when a script changes the
  // record or the counter is reset.
  const std::int32_t counter = BreederInPlay(game.model).StepCounter;
  // One unit of GameTime passes for every ten counts.
  if (counter % 10 == 0) {
    RunWorldLine(game, "SOBERUP");
    RemoveFishedFlags(game);
    std::int32_t& time = BreederInPlay(game.model).GameTime;
    time = SaturateInt32(std::int64_t{time} + 1);
    if (RunKibbixUpkeep(game, WorldUpkeepOptions(BreederInPlay(game.model))))
      state.EventThisStep = true;
  }
  // Several can fall on one count: 600 runs the scripts for 300 and for 600, and 60000 runs all
  // six.
  for (const int milestone : kMilestones) {
    if (counter % milestone != 0) continue;
    RunWorldLine(game, "SCRIPT Ptm\\" + std::to_string(milestone));
    state.EventThisStep = true;
  }
  // The cycle starts over here, so interest is paid and the portrait reconsidered once in 60000
  // counts.
  if (counter % 60000 == 0) {
    BreederInPlay(game.model).StepCounter = 0;
    PayInterest(game);
    ViduzirRecord& b = BreederInPlay(game.model);
    if (b.Portrait < 5)
      UpdateViduzirPortrait(b, {.moves = game.model.MoveTotal, .talents = game.model.TalentTotal});
  }
}

void EnterWorldPhase(Game& game, WorldLoopState& state) {
  StopMusic(game);
  ViduzirRecord& b = BreederInPlay(game.model);
  PlayMusic(game, ThemeFile(ZoneMusic(b.Zone)), MusicRepeat::kLoop);
  b.Facing = 1;
  // Column 0 is outside any town, so the cell of the last town cannot be taken for a position in
  // the next one.
  b.TownX = 0;
  state = WorldLoopState{};
  // Entering counts as an arrival, but a muted one: LastCellText already holds the cell's text, so
  // it does not run, and EventThisStep bars a wild encounter. The question about the own ship can
  // still come up.
  state.Arrived = true;
  state.LastCellText =
      WorldCells::Holds(b.WorldX, b.WorldY) ? game.world.WorldGrid.At(b.WorldX, b.WorldY).Text : "";
  game.session.WorldScrollX = game.session.WorldScrollY = 0;
  b.StepOffsetX = b.StepOffsetY = 0;
  state.EventThisStep = true;
  game.session.TitleBannerTime = static_cast<float>(TimeOfDay(game));
  game.session.TitleBannerY = 14;
  game.platform.Input.LastKey = 0;
  game.platform.FrameStart = PerformanceCounter(game.platform);
}

// One frame of the world map; false once state.end is set. The picture shows the state that the
// frame before left behind.
bool RunWorldFrame(Game& game, WorldLoopState& state) {
  Platform& p = game.platform;
  SlideWorldBanner(game);
  DrawWorldView(game);
  PresentFrame(p);
  if (ViduzirRecordChanged(game)) SaveWithNotice(game, 640, 465);
  PaceMapFrame(p);
  if (game.session.NewTaskNotice) {
    PlaySound(game, media::kFanfareSound);
    ShowMessage(game, "New Task!", "", kMessageRow);
    game.session.NewTaskNotice = false;
  }
  if (state.StepTickPending) RunStepTick(game, state);
  MoveStage(game, state);
  // Comes after MoveStage and before StepStart, so a held key begins the next step in the same
  // frame and walking does not halt at each cell.
  if (state.Arrived) ArrivalStage(game, state);
  // Tested before StepStart, so no new step begins once an arrival has asked to quit.
  if (state.end != WorldLoopEnd::kRunning) return false;
  StepStart(game, state);
  Commands(game, state);
  return state.end == WorldLoopEnd::kRunning;
}

namespace {

// The first thing a continued career shows: what was mended as its files
// were read, over an empty screen, before its town or the world is loaded
// and before any of its lines runs; a page at a time when it is longer than
// the screen holds. Dismissed, the mended career and its kennelled kibbix
// are saved at once; a window closed on it leaves every file as it was, to
// tell again at the next play.
void TellMendedValues(Game& game) {
  const int slot = game.model.CurrentSlot;
  // The callback tells the pager whether a page still fits the sign panel, which is where the text
  // is split.
  const std::vector<std::string> pages =
      MendedValuesNoticePages(game.model, game.data, slot, [&game](std::string_view page) {
        return SignPanelFitsScreen(game, page, kWarningInTheMiddle);
      });
  if (pages.empty()) return;
  Platform& p = game.platform;
  const bool cursor_shown = p.Input.CursorShown;
  ShowMouseCursor(p, false);
  for (const std::string& page : pages) {
    game.transcript.Add("SIGN " + page);
    ClearHotRegions(p.Input);
    FillRectangle(p.GFXPage, 0, 0, p.ScreenWidth - 1, p.ScreenHeight - 1, 0, pen::kCopy);
    PlaySound(game, media::kSpeakSound);
    DrawSignPanel(game, page, kWarningInTheMiddle, {.bold = true});
    WaitForKeys(p);
  }
  PlaySound(game, media::kSpeakSound);
  ShowMouseCursor(p, cursor_shown);
  // Has to stay last: it is reached when every page has been dismissed, and an exception out of
  // the waiting skips it.
  MarkMendedValuesTold(game.model, game.data, slot);
}

// Starts the career where it was saved. A town is played first, and leaving it leads on to the
// world within the same call; a request to quit saves and returns before the world is entered.
void PlayFromSavedPlace(Game& game) {
  Platform& p = game.platform;
  ClearHotRegions(p.Input);
  LoadGraphic(p.Screens, game.data, "gmdat\\pxl\\scr\\Game.dat");
  game.session.ViduzirSnapshot = BreederInPlay(game.model);
  game.session.LeaveTownRequest = false;
  // Positions read from the careers file are never used as indexes as they
  // stand.
  BringWorldCellsInside(BreederInPlay(game.model), game.world.WorldGrid);
  // A career whose place is gone is told where it was put, with the place.
  std::string moved;
  if (UpperCase(BreederInPlay(game.model).MapName) != "WORLD") moved = ResumeSavedTown(game);
  // Tested a second time because ResumeSavedTown may have put the breeder on the world map, and
  // then no town loop runs.
  if (UpperCase(BreederInPlay(game.model).MapName) != "WORLD") {
    game.session.ResumedPlaceSign = moved;
    RunTownLoop(game);
    StopMusic(game);
    if (game.session.QuitRequest) {
      SaveAndEnd(game);
      return;
    }
    // The town has been handed the notice through ResumedPlaceSign, so it is not shown again on
    // the world map.
    moved.clear();
  }
  const ScreenNameScope screen(game.ui, screen::kWorld);
  WorldLoopState state;
  EnterWorldPhase(game, state);
  if (!moved.empty()) {
    // The map is drawn first so that the message appears over it.
    DrawWorldView(game);
    ShowMessage(game, moved);
  }
  while (RunWorldFrame(game, state)) {
  }
  // Quitting through the menu ends with kQuit and is not saved here.
  if (state.end == WorldLoopEnd::kQuitRequested) SaveAndEnd(game);
}

}  // namespace

void RunWorldLoop(Game& game) {
  // Outside the map loop's note: a window closed on the message finds
  // neither map loaded, and the close saves no career (SaveAtWindowClose).
  TellMendedValues(game);
  try {
    PlayFromSavedPlace(game);
  } catch (const QuitRequested&) {
    // Noted for a close in the town as well as in the world, since both loops run inside this
    // call, and then passed on.
    NoteWindowClose(game.session, WindowCloseFound::kInMapLoop);
    throw;
  }
}

}  // namespace kv
