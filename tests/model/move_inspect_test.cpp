// kibbix-inspect move and moves: the records of the catalogue as a reviewer
// reads them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/inspect_run.h"
#include "model/moves/move_catalogue.h"
#include "model/moves/move_printer.h"

namespace kv {
namespace {

using testing::Inspect;
using testing::ToolRun;

// The name is given as two bare words in lower case, so the tool has to join them and keep the
// caller's spelling.
TEST(MoveInspectTest, PrintsEveryFieldOfOneMove) {
  const ToolRun run = Inspect("move fire ball");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(run.output, PrintMoveRecord(GetMoveDefinition("fire ball")));
  EXPECT_NE(run.output.find("MoveName = \"fire ball\"\nKind = 2\n"), std::string::npos);
  EXPECT_NE(run.output.find("\nIgniteChance = 18\n"), std::string::npos);
  // Values of zero are printed as well, unlike the blocks of the dump, which show changed values.
  EXPECT_NE(run.output.find("\nKnockWeights.Endurance = 0\n"), std::string::npos);
}

TEST(MoveInspectTest, ShowsChancePartsAndUncataloguedNames) {
  const ToolRun hibernate = Inspect("move HIBERNATE");
  // The fixed value and the chance value are both shown, so the output does not depend on a roll.
  EXPECT_NE(hibernate.output.find("\nAreaEffect = False\n"), std::string::npos);
  EXPECT_NE(hibernate.output.find("\none-in 9: AreaEffect = True\n"), std::string::npos);
  const ToolRun gore = Inspect("move GORE");
  // An uncatalogued name is no error: the fallback record is printed with a note.
  EXPECT_EQ(gore.exit_code, 0);
  EXPECT_NE(gore.output.find("VerbText = \"does nothing\""), std::string::npos);
  EXPECT_NE(gore.output.find("(not catalogued"), std::string::npos);
  // Exit code 2 marks wrong arguments: move without a name, or moves with one.
  EXPECT_EQ(Inspect("move").exit_code, 2);
  EXPECT_EQ(Inspect("moves KICK").exit_code, 2);
}

TEST(MoveInspectTest, DumpsTheWholeCatalogue) {
  const ToolRun run = Inspect("moves");
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.output, DumpMoves(BuiltInMoves()));
}

}  // namespace
}  // namespace kv
