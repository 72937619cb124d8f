/*
 * Runs a script or talk file line by line, keeping the lines, the read position and the talk
 * partner in one ScriptFileCall. A talk first loads its partner and turns it toward the player.
 * Each line is then expanded, split and given either to a file verb's handler, which may change
 * the call or end it, or to the general command runner. The nesting depth is shared through the
 * game session, while the rest of the call's state is its own.
 */
#include "script/file_runner.h"

#include <optional>

#include "model/model_state.h"
#include "model/rules/flag_strings.h"
#include "model/rules/hands.h"
#include "model/rules/kibbix_breed.h"
#include "model/world_tables/map_grid.h"
#include "model/world_tables/tile_tables.h"
#include "script/command_line.h"
#include "script/command_runner.h"
#include "script/placeholders.h"
#include "script/script_verbs.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "util/game_error.h"
#include "util/number_text.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

namespace {

// Counts the files open inside each other for as long as one runs, also
// when an error leaves it.
class NestedFile {
 public:
  explicit NestedFile(Game& game, const std::string& call_line)
      : depth_(game.session.ScriptFileDepth) {
    if (depth_ >= kMostNestedFiles) {
      throw GameError(Failure::OutOfRange, "script files nested deeper than " +
                                               std::to_string(kMostNestedFiles) + " at \"" +
                                               call_line + "\"");
    }
    // Counted only after the check: a constructor that throws gets no destructor call, so an
    // earlier increment would never be undone.
    ++depth_;
  }
  ~NestedFile() { --depth_; }
  NestedFile(const NestedFile&) = delete;
  NestedFile& operator=(const NestedFile&) = delete;

 private:
  int& depth_;
};

void MakeCarriedRecords(Game& game, ScriptFileCall& call) {
  const ViduzirRecord& breeder = BreederInPlay(game.model);
  for (int hand = 1; hand <= kHandCount; ++hand) {
    const KibbixRecord& kibbix = breeder.Kibbix[hand];
    if (kibbix.Breed > 0) call.carried[hand] = GetKibbixBreedDetails(game.model, kibbix);
  }
}

std::string ItemNameOf(std::string_view path) {
  if (path.find("itm\\") == std::string_view::npos) return {};
  // The match above guarantees a backslash, so rfind succeeds: "itm\Rope" gives "Rope".
  return std::string(path.substr(path.rfind('\\') + 1));
}

// The partner's kibbix that died in an earlier talk are gone: the second's
// death empties its hand, the first's moves the second up.
void TakeOutDeadKibbix(const ViduzirRecord& breeder, ScriptFileCall& call) {
  const std::string id = NumberText(call.npc_id);
  auto& kibbix = call.partner.Kibbix;
  // The second hand must be emptied first. If both are dead and the first were handled before it,
  // closing up would move the dead second into the first hand, where nothing clears it.
  if (HasFlag(breeder.Flags, "DEAD_" + id + "_2")) kibbix[2].Breed = 0;
  if (HasFlag(breeder.Flags, "DEAD_" + id + "_1")) {
    kibbix[1].Breed = 0;
    CloseUpHands(kibbix);
  }
}

// Sprites come in pairs: odd faces down the map, the even one after it up.
void TurnTowardPlayer(Game& game, const ViduzirRecord& breeder, ScriptFileCall& call) {
  int sprite = call.partner.Sprite;
  const int tile = game.world.TownGrid.At(call.npc_x, call.npc_y).Tile;
  const bool walkable = !IsTownTileBlocked(tile);
  // With the player higher on the map, sprite 7 becomes 8; with the player lower, 8 becomes 7. On
  // the same row, or on a blocked tile, the sprite stays as it is.
  if (sprite % 2 != 0 && call.npc_y > breeder.TownY && walkable) ++sprite;
  if (sprite % 2 == 0 && call.npc_y < breeder.TownY && walkable) --sprite;
  std::int16_t& shown = game.world.NpcSpriteLayer[call.npc_x][call.npc_y];
  if (shown != sprite) {
    shown = static_cast<std::int16_t>(sprite);
    call.turned = true;
  }
}

void TurnBack(Game& game, ScriptFileCall& call) {
  if (!call.turned) return;
  std::int16_t& shown = game.world.NpcSpriteLayer[call.npc_x][call.npc_y];
  // Flips to the other sprite of the pair, 7 to 8 or 8 to 7, which undoes the turn.
  shown = static_cast<std::int16_t>(shown % 2 != 0 ? shown + 1 : shown - 1);
  call.turned = false;
}

// Returns false when the cell has no character: the call ends at once.
bool SetUpTalk(Game& game, const std::string& call_line, ScriptFileCall& call) {
  call.npc_x = WholeNumber(DropLeft(call_line, 4));
  call.npc_y = WholeNumberAfter(call_line, FieldSeparator::FirstComma);
  call.npc_id = game.world.TownGrid.At(call.npc_x, call.npc_y).Npc;
  if (call.npc_id < 1) return false;
  const ViduzirRecord& breeder = BreederInPlay(game.model);
  call.partner = ReadNpcFile(game.data, call.npc_id);
  TakeOutDeadKibbix(breeder, call);
  std::int32_t prowess = 0;
  // Summed after the dead are taken out. They lose only their Breed, so the test on it is what
  // keeps their Prowess from counting.
  for (const KibbixRecord& kibbix : call.partner.Kibbix)
    if (kibbix.Breed > 0) prowess += kibbix.Prowess;
  game.session.NpcProwessSum = prowess;
  TurnTowardPlayer(game, breeder, call);
  RunScriptCommand(game, "REDRAW", call.trigger_x, call.trigger_y);
  call.file = "gmdat\\esc\\npc\\" + NumberText(call.npc_id) + ".dat";
  return true;
}

// A line followed by DECIDE puts its question: the sign or speech it shows
// does not wait, so that the answers show with it.
bool PutsQuestion(const ScriptFileCall& call) {
  // RunLines has already moved next past the line being run, so this peeks at the following one,
  // in its raw, unexpanded form.
  return call.next < call.lines.size() && SplitCommandLine(call.lines[call.next]).verb == "DECIDE";
}

void RunLines(Game& game, ScriptFileCall& call) {
  while (call.next < call.lines.size()) {
    // Taken from next rather than counted, so the number stays right after a handler has skipped
    // lines.
    call.line_number = call.next + 1;
    const std::string& raw = call.lines[call.next++];
    if (game.transcript.trace_lines)
      game.transcript.Add("LINE " + call.file + ":" + std::to_string(call.line_number) + " " + raw);
    const CommandLine split = SplitCommandLine(ExpandScriptText(game, raw));
    call.verb = split.verb;
    call.arguments = split.arguments;
    // Lives until the end of this pass, so it covers the handler and the command runner alike.
    std::optional<PuttingQuestion> question;
    if (PutsQuestion(call)) question.emplace(game);
    const ScriptVerb* row = FindScriptVerb(call.verb);
    if (row != nullptr && FileHandlerActs(*row, call.IsTalk(), !call.item_name.empty())) {
      call.variant = row->variant;
      const bool service = row->rules.may_give_nothing;
      // Starts as false, so a service counts as having given only if its handler says so.
      if (service) call.service_gave = false;
      const FileFlow flow = row->file(game, call);
      // What was held for a service and not taken stays with the breeder.
      if (service) call.held_charge.reset();
      // Cleared only after the handler has run, so a CHARGE right after a service can still read
      // the result, while the line after that finds none.
      if (!service) call.service_gave.reset();
      if (flow == FileFlow::Ends) return;
      continue;
    }
    call.service_gave.reset();
    RunScriptCommand(game, call.verb + " " + call.arguments, call.trigger_x, call.trigger_y);
  }
}

}  // namespace

std::string ScriptFilePath(std::string_view path) {
  const bool in_folder = path.find('\\') != std::string_view::npos;
  return "gmdat\\esc\\" + std::string(in_folder ? "" : "msc\\") + std::string(path) + ".dat";
}

void ScriptSkip(ScriptFileCall& call, int n) {
  for (int i = 0; i < n; ++i) {
    // Checked before each step, so skipping exactly to the end is allowed: with 5 lines and next
    // at 3, n = 2 ends the file normally and n = 3 throws.
    if (call.next >= call.lines.size()) {
      throw GameError(Failure::ReadPastEnd, "skip past the end of " + call.file);
    }
    ++call.next;
  }
}

void RunScriptFile(Game& game, const std::string& call_line, int x, int y) {
  NestedFile nested(game, call_line);
  ScriptFileCall call;
  call.trigger_x = x;
  call.trigger_y = y;
  const std::size_t blank = call_line.find(' ');
  // Without a blank, find gives npos and the whole line becomes the verb.
  call.call_verb = UpperCase(call_line.substr(0, blank));
  MakeCarriedRecords(game, call);
  if (call.IsTalk()) {
    if (!SetUpTalk(game, call_line, call)) return;
  } else {
    const std::string path =
        blank == std::string::npos ? "" : TrimSpaces(call_line.substr(blank + 1));
    call.item_name = ItemNameOf(path);
    call.file = ScriptFilePath(path);
  }
  call.lines = ReadTextLines(game.data.Resolve(call.file));
  try {
    RunLines(game, call);
  } catch (const GameError& error) {
    // Each enclosing call adds its own file and line as the error passes through, so the message
    // lists the nested files from the innermost outward.
    throw GameError(error.failure(), std::string(error.what()) + "\n  in " + call.file + " line " +
                                         std::to_string(call.line_number));
  }
  // Also reached when a verb ends the file early, since RunLines simply returns then.
  TurnBack(game, call);
}

}  // namespace kv
