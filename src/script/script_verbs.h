#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "script/command_runner.h"
#include "script/file_runner.h"
#include "script/verb_variant.h"

namespace kv {

// What a check of the scripts reads in a verb's argument text besides its
// fields and skips; each kind is checked in one place.
enum class VerbArguments : std::uint8_t {
  None,
  Choose,             // "options:counts"
  ScriptPath,         // SCRIPT's file
  TalkCell,           // TALK's "x,y", a cell that holds a character
  Cell,               // "x,y" of a town cell
  CellWithCharacter,  // "x,y:id", the character placed there
  CellBlock,          // "x1,y1,x2,y2" of town cells
  Document,           // a document under str\doc
  Sound,              // a sound under sfx\msc
  Track,              // a track number, 0 for none
  TownMap,            // a town map, or WORLD, as the first field
  Voice,              // "speaker;sprite:text"
  Armour,             // "breed,type,rate"
  HealKind,           // a kind of treatment
  Enhance,            // "PLAYER word n" or "KIBBIX word"
  SoldKibbix,         // the hand sold, 1 or 2
  Identified,         // nothing (a chooser), or NEW: the kibbix just handed over
  FourFields,         // four comma fields
  TraderList,         // a trader's list
  MatchIds,           // "...:id;id;id", the characters in the ring
  SeatIds,            // "id,id,id:skip", the players at the table
  WatchIds,           // "id,id,...;...", the characters watched
  MoveList,           // a move list, or GENERAL, as the first field
};

// How a verb's argument text is built, as far as a check of the scripts
// can tell without running it.
struct VerbShape {
  std::string_view fields;     // separator between fields: ",", "/" or "" (one field)
  std::string_view needs;      // a separator the text must hold, "" none
  std::array<int, 2> skips{};  // fields (from 1) holding a skip count, 0 none
  VerbArguments arguments = VerbArguments::None;
};

// Where an item a line names comes to be held by the breeder.
enum class ItemGiven : std::uint8_t { None, Whole, FirstField, AfterComma };

// Where a match line names the arena, read as its verb reads it.
enum class ArenaField : std::uint8_t {
  None,
  SecondField,  // comma fields taken one by one
  FourthField,
  AfterFirstComma,
  AfterFirstSemicolon
};

// What the content rules know of a verb.
struct VerbRules {
  bool edits_cell = false;           // changes a town cell
  bool edits_own_cell = false;       // changes the cell whose text runs it
  bool travels = false;              // moves the breeder
  bool reads_world_cell = false;     // reads the world map under the breeder
  bool guards_blank_record = false;  // a test a blank record fails
  bool needs_named_map = false;      // leaves or asks the map: not while one loads
  ItemGiven gives_item = ItemGiven::None;
  bool sets_item_aside = false;         // the item given is floated or stashed, not carried
  ArenaField arena = ArenaField::None;  // the match's arena, whose backdrop must exist
  // A service that may find nothing to do: a CHARGE next to it is taken
  // only when it gives (it says so through ServiceGives).
  bool may_give_nothing = false;
};

// One spelling of a script verb and all that the interpreter and the
// checks of the scripts know of it.
struct ScriptVerb {
  std::string_view spelling;
  FileVerbHandler file = nullptr;    // run by the file runner, in script files only
  CommandHandler command = nullptr;  // run by the command runner
  VerbGate gate = VerbGate::Always;  // where the file handler acts
  VerbVariant variant = VerbVariant::Plain;
  VerbShape shape{};
  VerbRules rules{};
};

// Every spelling once: the file runner's, in the order lines are compared
// with them, then the command runner's.
std::span<const ScriptVerb> ScriptVerbs();
// The row of an upper-case verb; nullptr for a verb no row holds.
const ScriptVerb* FindScriptVerb(std::string_view verb);
// What the content rules know of a verb; nothing for an unknown one.
const VerbRules& RulesOfVerb(std::string_view verb);

// Whether the row's file handler acts in a file that is, or is not, a talk
// and an item's script; elsewhere its line goes on to the command runner.
bool FileHandlerActs(const ScriptVerb& verb, bool talk, bool item);

}  // namespace kv
