// The one reader of the move notation. The notation itself is described at
// the top of src/model/data/moves.txt.

#include <cctype>
#include <charconv>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/moves/move_catalogue.h"
#include "model/moves/move_fields.h"
#include "model/notation_reader.h"
#include "util/game_error.h"
#include "util/text_edit.h"

namespace kv {
namespace {

// One value a block writes.
struct MoveStore {
  // Points into the constant field table, so it outlives the text being read.
  const MoveField* field = nullptr;
  int stat = -1;  // for weights: the stat index
  std::int16_t number = 0;
  std::string text;
};

// A field whose values have a narrower meaning than a 16-bit number; a value
// outside it is a typing slip in the data.
struct ValueRange {
  std::string_view field;
  int lowest;
  int highest;
};
// Both ends are allowed. A field without a row here passes CheckRange with whatever 16-bit value
// was read.
constexpr ValueRange kRanges[] = {
    {"Kind", 1, 4},          {"AttackSpeed", 1, 5},    {"Accuracy", 1, 3},
    {"GripKind", 1, 4},      {"AimedPart", 1, 60},     {"StrikingPart", -1, 60},
    {"Cut", 0, 3},           {"Depth", 1, 9},          {"Strikes", 1, 9},
    {"BlindChance", 0, 100}, {"IgniteChance", 0, 100},
};

// Splits at the ";" that stand outside quotes.
std::vector<std::string_view> SplitItems(std::string_view line) {
  // The pieces are views into line and own no text. HitSounds "a;b"; KickBlow gives two pieces,
  // since the first ";" falls while quoted is true.
  std::vector<std::string_view> items;
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == ';' && !quoted) {
      items.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  items.push_back(line.substr(start));
  return items;
}

void CheckRange(const MoveField& field, std::int16_t value, const NotationPlace& reader) {
  for (const ValueRange& range : kRanges) {
    if (range.field == field.name && (value < range.lowest || value > range.highest)) {
      reader.Fail(std::string(field.name) + " " + std::to_string(value) + " is outside " +
                  std::to_string(range.lowest) + " to " + std::to_string(range.highest));
    }
  }
}

// Reads one item ("KickBlow", "not TargetShakes", "Strikes 2",
// "HitSounds \"grip\"", "AttackerWeights Strength 3, Endurance 2") into
// stores.
void ReadItem(std::string_view item, const NotationPlace& reader, std::vector<MoveStore>& stores) {
  // Fail must not return: the lines after a failed check go on to use what was checked, such as
  // the field pointer. The new stores only join the block later, in AddStores, which looks for
  // repeats.
  NotationCursor cursor(item, reader);
  if (cursor.AtEnd()) return;
  std::string name = cursor.Word();
  bool negated = false;
  if (name == "not") {
    negated = true;
    name = cursor.Word();
  }
  const MoveField* field = FindMoveField(name);
  if (field == nullptr) reader.Fail("unknown field '" + name + "'");
  if (!field->catalogued) reader.Fail(name + " is not written by the catalogue");
  // "not" works by storing kFalse, which has a meaning for Truth fields alone.
  if (negated && field->kind != MoveFieldKind::Truth) reader.Fail("'not' before " + name);

  switch (field->kind) {
    case MoveFieldKind::Truth:
      if (!cursor.AtEnd()) reader.Fail(name + " takes no value");
      stores.push_back({field, -1, negated ? kFalse : kTrue, {}});
      break;
    case MoveFieldKind::Number: {
      if (!cursor.NextIsNumber()) reader.Fail(name + " needs a whole number");
      const std::int16_t value = cursor.Number();
      CheckRange(*field, value, reader);
      stores.push_back({field, -1, value, {}});
      break;
    }
    case MoveFieldKind::Text:
      stores.push_back({field, -1, 0, cursor.Quoted()});
      break;
    case MoveFieldKind::Weights:
      // Runs at least once, so a weights field needs one stat or more. Each pair becomes its own
      // store: "AttackerWeights Strength 3, Endurance 2" adds one with stat 1 and one with stat 5.
      do {
        const std::string stat = cursor.Word();
        const int index = StatIndex(stat);
        if (index < 0) reader.Fail("unknown stat '" + stat + "' of " + name);
        if (!cursor.NextIsNumber()) reader.Fail(name + " " + stat + " needs a whole number");
        stores.push_back({field, index, cursor.Number(), {}});
      } while (cursor.Accept(','));
      break;
  }
  // Catches leftovers after a complete value, such as a second number after "Strikes 2".
  if (!cursor.AtEnd()) reader.Fail("unexpected '" + std::string(cursor.Rest()) + "'");
}

// Writes one store through the member pointer of its kind. A weights store changes a single stat
// and leaves the other five as the record had them.
void Apply(const MoveStore& store, MoveRecord& record) {
  switch (store.field->kind) {
    case MoveFieldKind::Text:
      record.*(store.field->text) = store.text;
      break;
    case MoveFieldKind::Number:
    case MoveFieldKind::Truth:
      record.*(store.field->number) = store.number;
      break;
    case MoveFieldKind::Weights:
      WeightOf(record.*(store.field->weights), store.stat) = store.number;
      break;
  }
}

// The stat is part of the key, so Strength and Endurance of one weights field can be written
// separately, while Strength given twice in a block collides.
std::string StoreKey(const MoveStore& store) {
  std::string key(store.field->name);
  if (store.stat >= 0) key.append(" ").append(StatName(store.stat));
  return key;
}

// A block while it is read.
struct PendingMove {
  // Values are collected here and applied only when the block ends, so a one-in line may stand
  // before or after the lines whose record it builds on.
  CataloguedMove move;
  bool is_fallback = false;
  std::vector<MoveStore> stores;
  std::vector<MoveStore> chance_stores;
  std::set<std::string> written;
  // Kept apart from written, so that a one-in line may set a field the block itself has already
  // set.
  std::set<std::string> chance_written;
};

// The key set lives as long as the block, so a repeat is caught across lines as well as within
// one; the failure names the line of the second writing.
void AddStores(const std::vector<MoveStore>& fresh, std::vector<MoveStore>& stores,
               std::set<std::string>& written, const NotationPlace& reader) {
  for (const MoveStore& store : fresh) {
    if (!written.insert(StoreKey(store)).second) {
      reader.Fail(StoreKey(store) + " is written twice");
    }
    stores.push_back(store);
  }
}

// Takes the starting record by value and returns the changed copy. AttackerLeaves is worked out
// last because it depends on the final AttackerMotion; a one-in line that changes the motion gets
// it worked out anew.
MoveRecord BuildRecord(const std::vector<MoveStore>& stores, MoveRecord record) {
  for (const MoveStore& store : stores) Apply(store, record);
  record.AttackerLeaves = ToTruth(MotionLeavesPlace(record.AttackerMotion));
  return record;
}

// The empty check comes first because front() and back() need a character. A lower-case letter
// fails, as upper-casing would change it.
bool IsCatalogueName(std::string_view name) {
  return !name.empty() && name.front() != ' ' && name.back() != ' ' && UpperCase(name) == name;
}

}  // namespace

// Reads line by line: an unindented line opens a block, indented lines fill it, and finish turns
// it into records once the next block or the end of the text is reached. The name index is built
// last, from the completed list of moves.
MoveCatalogue MoveCatalogue::FromText(std::string_view file_name, std::string_view text) {
  MoveCatalogue catalogue;
  std::optional<PendingMove> pending;
  bool have_fallback = false;
  std::set<std::string> names;

  const auto finish = [&]() {
    // Nothing is pending at the first head line, or at the end of a text without blocks.
    if (!pending) return;
    PendingMove& block = *pending;
    const NotationPlace at_block(file_name, block.move.line);
    // Looks only at the block's own lines; a speed given in a one-in line is recorded in
    // chance_written and does not count.
    if (block.written.count("AttackSpeed") == 0) at_block.Fail("the block has no AttackSpeed");
    MoveRecord start;
    // The verb comes from the head line and not from a store, so it has to be carried into the
    // fresh record by hand.
    start.VerbText = block.move.record.VerbText;
    block.move.record = BuildRecord(block.stores, start);
    if (block.move.chance_sides > 0) {
      // Starts from the finished record, so the one-in line lists differences only. A block with
      // "Strikes 2; Cut 1" and "one-in 4: Cut 3" gets a chance record with Strikes 2 and Cut 3.
      block.move.chance_record = BuildRecord(block.chance_stores, block.move.record);
    }
    if (block.is_fallback) {
      catalogue.fallback_ = std::move(block.move);
    } else {
      catalogue.moves_.push_back(std::move(block.move));
    }
    pending.reset();
  };

  // Names and aliases share one set, so an alias cannot repeat the name of another move, nor that
  // of its own.
  const auto claim_name = [&](const std::string& name, const NotationPlace& reader) {
    if (!IsCatalogueName(name)) reader.Fail("move names are upper case without outer spaces");
    if (!names.insert(name).second) reader.Fail("the name " + name + " is given twice");
  };

  int line_number = 0;
  for (const NotationLine& notation_line : NotationLines(file_name, text)) {
    line_number = notation_line.number;
    const std::string_view line = notation_line.text;
    const NotationPlace reader(file_name, line_number);
    if (line.front() != ' ') {
      // Closes the block above before the new one replaces it in pending.
      finish();
      NotationCursor cursor(line, reader);
      const std::string head = cursor.Word();
      PendingMove block;
      block.move.line = line_number;
      if (head == "move") {
        block.move.name = cursor.Quoted();
        claim_name(block.move.name, reader);
      } else if (head == "any-other-move") {
        if (have_fallback) reader.Fail("any-other-move is given twice");
        have_fallback = true;
        block.is_fallback = true;
      } else {
        reader.Fail("unknown statement '" + head + "'");
      }
      block.move.record.VerbText = cursor.Quoted();
      if (!cursor.AtEnd()) reader.Fail("unexpected '" + std::string(cursor.Rest()) + "'");
      pending = std::move(block);
    } else {
      if (!pending) reader.Fail("a statement outside any move block");
      std::string_view body = line;
      while (!body.empty() && body.front() == ' ') body.remove_prefix(1);
      if (body.starts_with("also ")) {
        if (pending->is_fallback) reader.Fail("the move for any other name takes no alias");
        NotationCursor cursor(body.substr(5), reader);
        std::string alias = cursor.Quoted();
        if (!cursor.AtEnd()) reader.Fail("unexpected '" + std::string(cursor.Rest()) + "'");
        claim_name(alias, reader);
        pending->move.aliases.push_back(std::move(alias));
      } else if (body.starts_with("one-in ")) {
        if (pending->move.chance_sides > 0) reader.Fail("one-in is given twice");
        const std::size_t colon = body.find(':');
        if (colon == std::string_view::npos) reader.Fail("one-in needs ':' after its number");
        // "one-in " is 7 characters long. In "one-in 4: Cut 3" the colon is at 8, so one
        // character, "4", goes to the cursor and the items start at 9.
        NotationCursor cursor(body.substr(7, colon - 7), reader);
        const int sides = cursor.Number();
        if (sides < 2 || !cursor.AtEnd())
          reader.Fail("one-in needs a number of sides of 2 or more");
        pending->move.chance_sides = sides;
        std::vector<MoveStore> fresh;
        for (std::string_view item : SplitItems(body.substr(colon + 1))) {
          ReadItem(item, reader, fresh);
        }
        AddStores(fresh, pending->chance_stores, pending->chance_written, reader);
      } else {
        std::vector<MoveStore> fresh;
        for (std::string_view item : SplitItems(body)) ReadItem(item, reader, fresh);
        AddStores(fresh, pending->stores, pending->written, reader);
      }
    }
  }
  // The last block has no head line after it to close it.
  finish();
  if (!have_fallback) NotationPlace(file_name, line_number).Fail("no any-other-move block");
  for (std::size_t i = 0; i < catalogue.moves_.size(); ++i) {
    // Stores positions in moves_, so a name and its aliases lead to the same entry. claim_name has
    // already refused duplicates, which emplace would silently drop.
    catalogue.by_name_.emplace(catalogue.moves_[i].name, i);
    for (const std::string& alias : catalogue.moves_[i].aliases)
      catalogue.by_name_.emplace(alias, i);
  }
  return catalogue;
}

}  // namespace kv
