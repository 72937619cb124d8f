/*
 * Carries out the script verbs that alter the town grid in memory and redraw its view. Each verb
 * parses its argument text into cells and new values, with the cell coming either from the
 * arguments or, for the self and door verbs, from the call's own x and y. Toggling a tile or a
 * door redraws at once; the other edits stay unseen until something draws the view, so a script
 * can make several changes before one REDRAW.
 */
#include "script/map_edit_verbs.h"

#include "model/files/npc_file.h"
#include "model/world_state.h"
#include "platform/frame_pacing.h"
#include "script/command_line.h"
#include "ui/game.h"
#include "ui/sound.h"
#include "world/map_view.h"

namespace kv {

namespace {

constexpr const char* kDoorSound = "gmdat\\sfx\\msc\\door.dat";

// The cell (x, y) of the town in play; outside 1..50 is the script error.
MapCell& Cell(Game& game, int x, int y) {
  return game.world.TownGrid.At(x, y);
}

MapCell& CellNamed(Game& game, const std::string& arguments) {
  return Cell(game, WholeNumber(arguments),
              WholeNumberAfter(arguments, FieldSeparator::FirstComma));
}

// What follows the first colon, untrimmed; the whole text without one.
std::string TextAfterColon(const std::string& text) {
  // Without a colon find gives npos, and adding 1 wraps it to 0, which yields the whole text.
  return text.substr(text.find(':') + 1);
}

// "x1,y1,x2,y2:rest", consumed from the front.
struct CellBlock {
  // Both corners belong to the block.
  int x1, y1, x2, y2;
  std::string rest;
};

// The last number is read but not popped, so rest still starts with it: "3,4,6,8:25" gives the
// corners 3,4 and 6,8 and the rest "8:25". Callers look for the colon in rest.
CellBlock ReadBlock(std::string text) {
  CellBlock block{};
  block.x1 = WholeNumber(text);
  PopToken(text, ",");
  block.y1 = WholeNumber(text);
  PopToken(text, ",");
  block.x2 = WholeNumber(text);
  PopToken(text, ",");
  block.y2 = WholeNumber(text);
  block.rest = text;
  return block;
}

// Corners have to be given low to high; a block with x1 above x2 or y1 above y2 changes no cell.
template <typename Change>
void ForEachCell(Game& game, const CellBlock& block, Change change) {
  for (int x = block.x1; x <= block.x2; ++x)
    for (int y = block.y1; y <= block.y2; ++y) change(Cell(game, x, y));
}

// A tile that is neither a nor b becomes a. With 5 and 9, 5 turns into 9, while 9 and 7 both turn
// into 5.
void FlipTile(MapCell& cell, int a, int b) {
  cell.Tile = static_cast<std::int16_t>(cell.Tile == a ? b : a);
}

void DrawView(Game& game, const std::string& verb, VerbVariant variant, int x, int y) {
  game.transcript.Add(verb + " @" + std::to_string(x) + "," + std::to_string(y));
  DrawMapView(game);
  if (variant != VerbVariant::Quiet) PresentFrame(game.platform);
}

}  // namespace

void ChangeVerb(Game& game, const CommandCall& call) {
  CellNamed(game, call.arguments).Tile =
      WholeNumberAfter(call.arguments, FieldSeparator::FirstColon);
}

void ChangeSelfVerb(Game& game, const CommandCall& call) {
  Cell(game, call.x, call.y).Tile = WholeNumber(call.arguments);
}

void BulkChangeVerb(Game& game, const CommandCall& call) {
  const CellBlock block = ReadBlock(call.arguments);
  const std::int16_t tile = WholeNumberAfter(block.rest, FieldSeparator::FirstColon);
  ForEachCell(game, block, [tile](MapCell& cell) { cell.Tile = tile; });
}

// Arguments are "x,y:a/b", so "12,7:30/31" flips cell 12,7 between tiles 30 and 31.
void ToggleVerb(Game& game, const CommandCall& call) {
  FlipTile(CellNamed(game, call.arguments),
           WholeNumberAfter(call.arguments, FieldSeparator::FirstColon),
           WholeNumberAfter(call.arguments, FieldSeparator::LastSlash));
  DrawView(game, "REDRAW", VerbVariant::Plain, call.x, call.y);
}

// Takes just "a/b", as the door is the cell the call came from.
void DoorVerb(Game& game, const CommandCall& call) {
  FlipTile(Cell(game, call.x, call.y), WholeNumber(call.arguments),
           WholeNumberAfter(call.arguments, FieldSeparator::FirstSlash));
  PlaySound(game, kDoorSound);
  DrawView(game, "REDRAW", VerbVariant::Plain, call.x, call.y);
}

void UpdateEffectVerb(Game& game, const CommandCall& call) {
  // Only the first colon separates, so later colons remain part of the cell's text.
  CellNamed(game, call.arguments).Text = TextAfterColon(call.arguments);
}

void UpdateSelfEffectVerb(Game& game, const CommandCall& call) {
  Cell(game, call.x, call.y).Text = call.arguments;
}

void BulkUpdateEffectVerb(Game& game, const CommandCall& call) {
  const CellBlock block = ReadBlock(call.arguments);
  const std::string text = TextAfterColon(block.rest);
  ForEachCell(game, block, [&text](MapCell& cell) { cell.Text = text; });
}

void UpdateNpcVerb(Game& game, const CommandCall& call) {
  const int x = WholeNumber(call.arguments);
  const int y = WholeNumberAfter(call.arguments, FieldSeparator::FirstComma);
  const std::int16_t id = WholeNumberAfter(call.arguments, FieldSeparator::FirstColon);
  MapCell& cell = Cell(game, x, y);
  // The character's file is read before the cell changes, so a missing one
  // leaves the town as it was.
  const std::int16_t sprite = id > 0 ? ReadNpcFile(game.data, id).Sprite : 0;
  // The id and the sprite layer change together, or the view could show a character the cell no
  // longer names. An id of 0 or less gets sprite 0.
  cell.Npc = id;
  game.world.NpcSpriteLayer[x][y] = sprite;
}

void UpdateMapNameVerb(Game& game, const CommandCall& call) {
  std::string title = game.seams.expand_text_tokens(game, call.arguments);
  // Tokens are expanded first, so the fixed length applies to the finished title: short ones are
  // padded with spaces, long ones cut.
  title.resize(kTownTitleLength, ' ');
  game.world.TownTitle = title;
}

void RedrawVerb(Game& game, const CommandCall& call) {
  DrawView(game, call.verb, call.variant, call.x, call.y);
}

}  // namespace kv
