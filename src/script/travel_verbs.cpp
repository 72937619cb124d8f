/*
 * Moves the breeder, and the ship with it, between cells, zones and towns in answer to script
 * commands. Positions are written straight into the breeder's record, and the map the breeder is
 * on mostly decides which pair of coordinates counts. A walking step only sets an offset for pace
 * and direction, leaving the cell itself unchanged. Entering a town from the world runs the whole
 * visit inside one call, while a town-to-town move swaps the map under the loop already running,
 * and leaving raises a request for that loop to end.
 */
#include "script/travel_verbs.h"

#include "model/files/media_paths.h"
#include "model/model_state.h"
#include "model/rules/flag_strings.h"
#include "model/rules/item_lists.h"
#include "model/rules/saturating.h"
#include "model/rules/world_position.h"
#include "model/world_tables/tile_tables.h"
#include "model/world_tables/zone_tables.h"
#include "model/world_tables/zones.h"
#include "script/breeder_state_verbs.h"
#include "script/command_line.h"
#include "script/common_steps.h"
#include "script/facing.h"
#include "ui/game.h"
#include "ui/screen_transition.h"
#include "ui/sound.h"
#include "util/rounding.h"
#include "util/text_edit.h"
#include "world/town_loop.h"
#include "world/town_maps.h"

namespace kv {

namespace {

constexpr const char* kStepsSound = "gmdat\\sfx\\msc\\steps.dat";
constexpr const char* kArrivalTune = "gmdat\\thm\\30.dat";
constexpr int kRandomTransition = 0;
constexpr int kTownStep = 5;
constexpr int kParalyticTownStep = 2;
constexpr int kWorldCentre = 250;
constexpr int kCellsPerMapLevel = 25;

// The position a position verb works on: the ship's or the breeder's on the
// world map, the town cell in a town. A world position is kept inside the
// map, since a saved one outside it could never be resumed; a town position
// outside the town (SETPOS 0,0) is the town loop's sign to use the START
// cell.
struct Position {
  std::int16_t& x;
  std::int16_t& y;
  bool world = false;

  void Set(double to_x, double to_y) const {
    x = world ? IntoWorld(Round32(to_x)) : Round16(to_x);
    y = world ? IntoWorld(Round32(to_y)) : Round16(to_y);
  }
};

Position PositionOnMap(ViduzirRecord& breeder) {
  // The map is tested before the ship: in a town the town cell is used even if OnShip is still
  // set.
  if (!OnWorldMap(breeder)) return {breeder.TownX, breeder.TownY};
  if (breeder.OnShip) return {breeder.ShipX, breeder.ShipY, true};
  return {breeder.WorldX, breeder.WorldY, true};
}

struct CellPair {
  int x;
  int y;
};

CellPair NumberPair(std::string_view text) {
  return {WholeNumber(text), WholeNumberAfter(text, FieldSeparator::FirstComma)};
}

CellPair StepOf(Heading heading) {
  switch (heading) {
    case Heading::Down:
      return {0, 1};
    case Heading::Up:
      return {0, -1};
    case Heading::Left:
      return {-1, 0};
    case Heading::Right:
      return {1, 0};
  }
  return {0, 0};
}

void StartWorldStep(Game& game, ViduzirRecord& breeder, Heading heading) {
  // The reachable square grows by 25 cells on each side per map level: level 1 covers 225 to 274,
  // level 2 covers 200 to 299.
  const int low = kWorldCentre - kCellsPerMapLevel * breeder.MapLevel;
  const int high = kWorldCentre - 1 + kCellsPerMapLevel * breeder.MapLevel;
  const CellPair step = StepOf(heading);
  const int along = step.x != 0 ? breeder.WorldX : breeder.WorldY;
  const int sign = step.x + step.y;
  // Only the edge ahead is tested, so a breeder at or beyond it can still turn back. The sign is 1
  // or -1, since one of the two step parts is zero.
  if ((sign > 0 && along >= high) || (sign < 0 && along <= low)) return;
  const int tx = breeder.WorldX + step.x;
  const int ty = breeder.WorldY + step.y;
  // A large map level reaches past the grid, which is never read outside.
  if (tx < 1 || tx > kWorldSize || ty < 1 || ty > kWorldSize) return;
  const int tile = game.world.WorldGrid.At(tx, ty).Tile;
  // A ship may enter a tile that blocks walkers as long as it is not land; blocked land stops
  // both.
  const bool sails_onto_water = breeder.OnShip && !IsLandTile(tile);
  if (IsWorldTileBlocked(tile) && !sails_onto_water) return;
  const float pace = TravelTimeFactor(game.model, ZoneAtCell(game.world.WorldGrid, tx, ty),
                                      game.model.CurrentSlot);
  if (step.x != 0)
    breeder.StepOffsetX = pace * static_cast<float>(step.x);
  else
    breeder.StepOffsetY = pace * static_cast<float>(step.y);
  breeder.StepCounter = SaturateInt32(std::int64_t{breeder.StepCounter} + 1);
}

void StartTownStep(Game& game, ViduzirRecord& breeder, Heading heading) {
  const CellPair step = StepOf(heading);
  const int tx = breeder.TownX + step.x;
  const int ty = breeder.TownY + step.y;
  if (tx < 1 || tx > kTownSize || ty < 1 || ty > kTownSize) return;
  if (IsTownTileBlocked(game.world.TownGrid.At(tx, ty).Tile)) return;
  const float pace =
      static_cast<float>(HasFlag(breeder.Flags, "PARALYTIC") ? kParalyticTownStep : kTownStep);
  if (step.x != 0)
    breeder.StepOffsetX = pace * static_cast<float>(step.x);
  else
    breeder.StepOffsetY = pace * static_cast<float>(step.y);
}

// The last START cell of the grid, row by row, places the breeder.
void PlaceOnStartCell(Game& game, ViduzirRecord& breeder) {
  for (int y = 1; y <= kTownSize; ++y)
    for (int x = 1; x <= kTownSize; ++x) {
      const std::string& text = game.world.TownGrid.At(x, y).Text;
      if (UpperCase(text.substr(0, 5)) != "START") continue;
      breeder.TownX = static_cast<std::int16_t>(x);
      breeder.TownY = static_cast<std::int16_t>(y);
      breeder.Facing = static_cast<std::int16_t>(StartCellFrame(text));
    }
}

void EnterTownFromWorld(Game& game, ViduzirRecord& breeder, const std::string& town, int x, int y) {
  breeder.MapName = town;
  // Zeroing one coordinate puts the position outside the town, so the breeder starts on the START
  // cell unless something sets a cell before the loop runs.
  breeder.TownX = 0;
  PlaySound(game, media::kSpeakSound);
  if (!TrimBlanks(game.session.StartSignText).empty())
    PlayMusic(game, kArrivalTune, MusicRepeat::kOnce);
  ScreenTransition(game, kRandomTransition);
  FadeOutMusic(game);
  if (game.data.Exists("gmdat\\esc\\twn\\ent\\" + town + ".dat"))
    RunScriptCommand(game, "SCRIPT twn\\ent\\" + town, x, y);
  LoadTownMap(game, town);
  RunTownLoop(game);
  // The visit is over by now. On a quit the map name stays the town's and no world music is
  // started; otherwise the breeder is put back on the world map.
  if (game.session.QuitRequest) return;
  breeder.MapName = "World";
  PlayMusic(game, media::ThemePath(ZoneMusic(breeder.Zone)), MusicRepeat::kLoop);
  breeder.Facing = 1;
}

void ChangeTown(Game& game, ViduzirRecord& breeder, const std::string& town) {
  breeder.MapName = town;
  breeder.TownX = 0;
  LoadTownMap(game, town);
  if (breeder.TownX == 0) PlaceOnStartCell(game, breeder);
  ScreenTransition(game, kRandomTransition);
  const std::string track = media::ThemePath(game.world.TownMusic);
  // A town sharing the current track keeps it playing without a break. Otherwise the old music
  // fades, and a TownMusic of 0 or less leaves silence.
  if (UpperCase(game.audio.current_music_file()) == UpperCase(track)) return;
  if (IsMusicPlaying(game)) FadeOutMusic(game);
  if (game.world.TownMusic > 0) PlayMusic(game, track, MusicRepeat::kLoop);
}

void GoToTown(Game& game, ViduzirRecord& breeder, const std::string& name, int x, int y) {
  const std::string town = UpperCase(name);
  if (town == UpperCase(breeder.MapName)) return;
  if (OnWorldMap(breeder)) {
    EnterTownFromWorld(game, breeder, town, x, y);
  } else if (town != "WORLD") {
    ChangeTown(game, breeder, town);
  } else {
    // MapName is left alone here: EnterTownFromWorld sets it to World once its town loop has
    // returned.
    LeaveTown(game);
    game.session.LeaveTownRequest = true;
  }
}

}  // namespace

void SetRelPosVerb(Game& /*game*/, const CommandCall& call) {
  const CellPair shift = NumberPair(call.arguments);
  const Position at = PositionOnMap(call.breeder);
  at.Set(static_cast<double>(at.x) + shift.x, static_cast<double>(at.y) + shift.y);
}

void SetPosVerb(Game& /*game*/, const CommandCall& call) {
  const CellPair cell = NumberPair(call.arguments);
  const Position at = PositionOnMap(call.breeder);
  // Only world cells are brought into range. A town cell is stored as given, so that 0,0 keeps its
  // meaning of the START cell.
  at.x = at.world ? IntoWorld(cell.x) : static_cast<std::int16_t>(cell.x);
  at.y = at.world ? IntoWorld(cell.y) : static_cast<std::int16_t>(cell.y);
}

void SetWorldPosVerb(Game& /*game*/, const CommandCall& call) {
  const CellPair cell = NumberPair(call.arguments);
  call.breeder.WorldX = IntoWorld(cell.x);
  call.breeder.WorldY = IntoWorld(cell.y);
}

void TownVerb(Game& game, const CommandCall& call) {
  GoToTown(game, call.breeder, call.arguments, call.x, call.y);
}

void StepsVerb(Game& game, const CommandCall& call) {
  PlaySound(game, kStepsSound);
  const int x = WholeNumberAfter(call.arguments, FieldSeparator::FirstComma);
  const int y = WholeNumberAfter(call.arguments, FieldSeparator::LastComma);
  const std::int16_t facing = call.breeder.Facing;
  std::string rest = call.arguments;
  GoToTown(game, call.breeder, TrimBlanks(PopToken(rest, ",")), call.x, call.y);
  // Set after the move, because changing town zeroes TownX and may place and turn the breeder at a
  // START cell. If the breeder is already in that town, only the cell changes.
  call.breeder.TownX = static_cast<std::int16_t>(x);
  call.breeder.TownY = static_cast<std::int16_t>(y);
  call.breeder.Facing = facing;
}

void LeaveTownVerb(Game& game, const CommandCall& /*call*/) {
  LeaveTown(game);
  game.session.LeaveTownRequest = true;
}

void TurnVerb(Game& game, const CommandCall& call) {
  ViduzirRecord& breeder = call.breeder;
  const bool on_world = OnWorldMap(breeder);
  const std::string& word = call.arguments;
  std::optional<Heading> heading = HeadingNamed(word);
  // BACK and FORWARD are worked out from the frame now shown, so they have to be resolved before
  // Facing is overwritten; an unknown word changes nothing.
  if (word == "BACK" || word == "FORWARD" || word == "FORWARDS") {
    heading = HeadingOfFrame(breeder.Facing, on_world);
    if (heading && word == "BACK") heading = Opposite(*heading);
  }
  if (!heading) return;
  breeder.Facing = static_cast<std::int16_t>(FacingFrame(*heading, on_world));
  if (call.variant == VerbVariant::FacesOnly) return;
  if (on_world)
    StartWorldStep(game, breeder, *heading);
  else
    StartTownStep(game, breeder, *heading);
}

void CartographyVerb(Game& game, const CommandCall& call) {
  // The old map is named by the level before it rises: at level 3, WorldMap3 is taken away and
  // WorldMap4 goes to the front of the inventory.
  RemoveOneItem(game, "WorldMap" + std::to_string(call.breeder.MapLevel), call.x, call.y);
  call.breeder.MapLevel = Round16(call.breeder.MapLevel + 1);
  PutItemInFront(call.breeder.InventoryList, "WorldMap" + std::to_string(call.breeder.MapLevel));
}

void EnvironmentVerb(Game& game, const CommandCall& call) {
  const int zone = WholeNumber(call.arguments);
  if (zone == call.breeder.Zone || zone == 0) return;
  const int track = ZoneMusic(zone);
  if (OnWorldMap(call.breeder) && track != 0 &&
      media::ThemePath(track) != game.audio.current_music_file()) {
    FadeOutMusic(game);
    PlayMusic(game, media::ThemePath(track), MusicRepeat::kLoop);
  }
  // The zone is stored in towns too, but the music changes only on the world map;
  // EnterTownFromWorld starts the zone's theme after the visit.
  call.breeder.Zone = static_cast<std::int16_t>(zone);
}

void StormVerb(Game& game, const CommandCall& call) {
  ViduzirRecord& breeder = call.breeder;
  if (!OnWorldMap(breeder)) return;
  const int x0 = breeder.ShipX;
  const int y0 = breeder.ShipY;
  // Bounded: with no water in reach the ship stays where it was.
  for (int draw = 0; draw < kStormDraws; ++draw) {
    // A roll from 1 to 2 * reach + 1 gives a shift from -reach to +reach: with a reach of 3, x0 -
    // 4 plus 1 to 7 spans x0 - 3 to x0 + 3. Draws off the map or on land are thrown away.
    const int x = x0 - kStormReach - 1 + game.dice.RollDice(2 * kStormReach + 1, 1);
    const int y = y0 - kStormReach - 1 + game.dice.RollDice(2 * kStormReach + 1, 1);
    if (x < 1 || x > kWorldSize || y < 1 || y > kWorldSize) continue;
    if (IsLandTile(game.world.WorldGrid.At(x, y).Tile)) continue;
    breeder.ShipX = static_cast<std::int16_t>(x);
    breeder.ShipY = static_cast<std::int16_t>(y);
    break;
  }
  // The breeder goes with the ship even when no draw succeeded, so both end on the same cell.
  breeder.WorldX = breeder.ShipX;
  breeder.WorldY = breeder.ShipY;
}

}  // namespace kv
