/*
 * Prints move records as text, either in full or as the fields that differ from another record.
 * Everything is built on AppendFieldLines, which follows the field table, so a new row there shows
 * up in each printed form. The short forms compare printed lines: a move against a default record,
 * and its chance record against the move's own. PrintCataloguedMove adds the names, skill and
 * prerequisite, and DumpMoves strings the whole catalogue together.
 */
#include "model/moves/move_printer.h"

#include "breeds/skill_of_move.h"
#include "model/moves/move_body_plans.h"
#include "model/moves/move_fields.h"
#include "model/moves/move_prerequisites.h"

namespace kv {
namespace {

std::string TruthText(std::int16_t value) {
  if (value == kTrue) return "True";
  if (value == kFalse) return "False";
  return std::to_string(value);  // a record changed by hand may hold anything
}

// Text, Number and Truth give one line and Weights give six, such as "AttackerWeights.Strength =
// 3". The count depends on the kind and not on the values, which LinesChanged relies on.
void AppendFieldLines(const MoveRecord& record, const MoveField& field,
                      std::vector<std::string>& lines) {
  const std::string name(field.name);
  switch (field.kind) {
    case MoveFieldKind::Text:
      lines.push_back(name + " = \"" + record.*(field.text) + "\"");
      break;
    case MoveFieldKind::Number:
      lines.push_back(name + " = " + std::to_string(record.*(field.number)));
      break;
    case MoveFieldKind::Truth:
      lines.push_back(name + " = " + TruthText(record.*(field.number)));
      break;
    case MoveFieldKind::Weights:
      for (int stat = 0; stat < kStatCount; ++stat) {
        lines.push_back(name + "." + std::string(StatName(stat)) + " = " +
                        std::to_string(WeightOf(record.*(field.weights), stat)));
      }
      break;
  }
}

std::string JoinLines(const std::vector<std::string>& lines, const std::string& indent) {
  std::string text;
  for (const std::string& line : lines) text += indent + line + "\n";
  return text;
}

// The lines of after that are not among the lines of before, in order.
std::vector<std::string> LinesChanged(const MoveRecord& before, const MoveRecord& after) {
  std::vector<std::string> changed;
  for (const MoveField& field : MoveFields()) {
    // A catalogued move prints its name as a heading, so it is not listed as a change.
    if (field.name == "MoveName") continue;
    std::vector<std::string> old_lines;
    std::vector<std::string> new_lines;
    AppendFieldLines(before, field, old_lines);
    AppendFieldLines(after, field, new_lines);
    for (std::size_t i = 0; i < new_lines.size(); ++i) {
      // Both lists have the same length, so equal positions hold the same field or stat. If only
      // Strength differs, one of the six weight lines is kept.
      if (new_lines[i] != old_lines[i]) changed.push_back(new_lines[i]);
    }
  }
  return changed;
}

}  // namespace

std::vector<std::string> MoveRecordLines(const MoveRecord& record) {
  std::vector<std::string> lines;
  for (const MoveField& field : MoveFields()) AppendFieldLines(record, field, lines);
  return lines;
}

std::string PrintMoveRecord(const MoveRecord& record) {
  return JoinLines(MoveRecordLines(record), "");
}

std::vector<std::string> MoveRecordChangedLines(const MoveRecord& record) {
  // A field that was explicitly set to its default value does not appear, since it cannot be told
  // from an untouched one.
  return LinesChanged(MoveRecord{}, record);
}

std::vector<std::string> ChanceChangedLines(const CataloguedMove& move) {
  // Without a one-in line the chance record is never built, and comparing it would list false
  // differences.
  if (move.chance_sides <= 0) return {};
  return LinesChanged(move.record, move.chance_record);
}

std::string PrintCataloguedMove(const CataloguedMove& move) {
  std::string text = "move " + move.name + "\n";
  for (const std::string& alias : move.aliases) text += "  also " + alias + "\n";
  const int skill = SkillOfMove(move.name);
  text += "  skill = " + std::to_string(skill) + " (" + BodyPlanCategoryName(skill) + ")\n";
  text += "  prerequisite = " + PrerequisiteMove(move.name) + "\n";
  text += JoinLines(MoveRecordChangedLines(move.record), "  ");
  if (move.chance_sides > 0) {
    // Goes in front of each changed line, not once above them: "  one-in 4: Cut = 3".
    const std::string prefix = "  one-in " + std::to_string(move.chance_sides) + ": ";
    text += JoinLines(ChanceChangedLines(move), prefix);
  }
  return text;
}

std::string DumpMoves(const MoveCatalogue& catalogue) {
  std::string text;
  for (const CataloguedMove& move : catalogue.Moves()) text += PrintCataloguedMove(move) + "\n";
  // The fallback has no name to look up a skill or prerequisite by, so it gets a fixed heading.
  text += "any other move\n" + JoinLines(MoveRecordChangedLines(catalogue.Fallback().record), "  ");
  return text;
}

}  // namespace kv
