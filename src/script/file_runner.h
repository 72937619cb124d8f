#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "breeds/breed_details.h"
#include "model/files/npc_file.h"
#include "records/one_based_array.h"
#include "records/viduzir_record.h"
#include "script/verb_variant.h"

namespace kv {

struct Game;

// The price a CHARGE line agreed for the service on the line after it.
struct HeldCharge {
  std::int16_t price = 0;
  bool quiet = false;  // taken without its words
};

// The working state of one script file call; a nested call has its own.
struct ScriptFileCall {
  std::string call_verb;  // "SCRIPT" or "TALK"
  std::string file;       // the game path of the file
  // For a path holding "itm\": the item whose script this is (the text after
  // the last backslash); empty otherwise.
  std::string item_name;
  // The breed records of the kibbix carried when the call started, made
  // once and never refreshed; empty for an empty hand.
  OneBased<std::optional<BreedDetails>, kHandCount> carried;
  int trigger_x = 0;  // handed on with every command line
  int trigger_y = 0;

  // A talk's partner: its id, record (dead kibbix taken out), cell, and
  // whether its sprite was turned toward the player.
  int npc_id = 0;
  NpcRecord partner;
  int npc_x = 0;
  int npc_y = 0;
  bool turned = false;
  // The hand a SELL of this file filled, 0 while none has: what
  // "IDENTIFY NEW" names.
  int handed_over = 0;

  // A CHARGE pays for a service on the line next to it (a verb that may find
  // nothing to do): before it, the price agreed is held until the service
  // gives, and dropped when it gives nothing; after it, nothing is taken when
  // it gave nothing.
  std::optional<HeldCharge> held_charge;
  // Whether the service on the line last run gave; nothing when that line
  // was no such service.
  std::optional<bool> service_gave;

  // The open file: its raw lines and the next one to read (from 0).
  std::vector<std::string> lines;
  std::size_t next = 0;

  // The line being run, and the variant the verb table gives its spelling.
  std::string verb;
  std::string arguments;
  VerbVariant variant = VerbVariant::Plain;
  std::size_t line_number = 0;  // from 1

  bool IsTalk() const { return call_verb == "TALK"; }
};

// What a file verb leaves its file to do.
enum class FileFlow { GoesOn, Ends };
// Where a file verb acts; elsewhere its line goes on to the command runner.
enum class VerbGate { Always, TalkOnly, ItemOnly };

using FileVerbHandler = FileFlow (*)(Game&, ScriptFileCall&);

// Runs the file a "SCRIPT <path>" or "TALK <x>,<y>" line names, line by
// line, to its end or until a verb ends it; lines the file runner does not
// know go to RunScriptCommand with the trigger cell. A GameError raised
// inside gains the file and line. Files nest at most kMostNestedFiles deep.
void RunScriptFile(Game& game, const std::string& call_line, int x, int y);

inline constexpr int kMostNestedFiles = 32;

// "gmdat\esc\" + path + ".dat", with "msc\" before a path without a
// backslash.
std::string ScriptFilePath(std::string_view path);

// Reads and throws away the next n raw lines of the call's file (nothing for
// n below 1); reading past its end is GameError(ReadPastEnd).
void ScriptSkip(ScriptFileCall& call, int n);

}  // namespace kv
