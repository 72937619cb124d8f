// kibbix-inspect move and moves: the records of the catalogue as a reviewer
// reads them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "model/move_catalogue.h"
#include "model/move_printer.h"

namespace kv {
namespace {

struct ToolRun {
  int exit_code = -1;
  std::string output;  // stdout and stderr together
};

ToolRun Inspect(const std::string& arguments) {
  const std::string command = std::string(KV_KIBBIX_INSPECT) + " " + arguments + " 2>&1";
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t read = 0;
  while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, read);
  const int status = pclose(pipe);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(MoveInspectTest, PrintsEveryFieldOfOneMove) {
  const ToolRun run = Inspect("move fire ball");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(run.output, PrintMoveRecord(GetMoveDefinition("fire ball")));
  EXPECT_NE(run.output.find("MoveName = \"fire ball\"\nKind = 2\n"), std::string::npos);
  EXPECT_NE(run.output.find("\nIgniteChance = 18\n"), std::string::npos);
  EXPECT_NE(run.output.find("\nKnockWeights.Endurance = 0\n"), std::string::npos);
}

TEST(MoveInspectTest, ShowsChancePartsAndUncataloguedNames) {
  const ToolRun hibernate = Inspect("move HIBERNATE");
  EXPECT_NE(hibernate.output.find("\nAreaEffect = False\n"), std::string::npos);
  EXPECT_NE(hibernate.output.find("\none-in 9: AreaEffect = True\n"), std::string::npos);
  const ToolRun gore = Inspect("move GORE");
  EXPECT_EQ(gore.exit_code, 0);
  EXPECT_NE(gore.output.find("VerbText = \"does nothing\""), std::string::npos);
  EXPECT_NE(gore.output.find("(not catalogued"), std::string::npos);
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
