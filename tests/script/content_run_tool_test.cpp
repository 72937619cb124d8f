// The content run on a copy of the data set with one broken script: it
// names the failing run and the line no run reached, and fails.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "run_script_tool.h"
#include "util/temp_folder.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

ToolRun ContentRun(const fs::path& data, const std::string& options) {
  return RunCommandLine(std::string(KV_KIBBIX_INSPECT) + " content-run --data " + data.string() +
                        " " + options + " 2>&1");
}

// A copy of the data set whose scripts can be added to.
fs::path CopyDataSet(const TempFolder& temp) {
  const fs::path gmdat = temp.path() / "gmdat";
  fs::create_directories(gmdat);
  for (const fs::directory_entry& entry : fs::directory_iterator(KV_DATA_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name == "esc")
      fs::copy(entry.path(), gmdat / name, fs::copy_options::recursive);
    else
      fs::create_directory_symlink(entry.path(), gmdat / name);
  }
  return gmdat;
}

TEST(ContentRunTool, NamesTheFailedRunAndTheUnreachedLineAndFails) {
  TempFolder temp;
  const fs::path gmdat = CopyDataSet(temp);
  // Nothing names it, so it runs on its own from Jasper.
  temp.Write("gmdat/esc/msc/Broken.dat", "SKIP 1\r\nSIGN Never shown.\r\nTOWN Nowhere\r\n");
  const ToolRun run = ContentRun(gmdat, "--place Broken");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.output.find("unnamed msc\\Broken: SCRIPT msc\\Broken [new career; first choice "
                            "and YES]: run-time error"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("gmdat\\esc\\msc\\Broken.dat:2 SIGN Never shown."), std::string::npos);
  // Spellings that share a row of a verb table count as one row.
  EXPECT_NE(run.output.find("command runner rows and where the content uses them:"),
            std::string::npos);
  EXPECT_NE(run.output.find("  ADDITEM, ADD "), std::string::npos);
  EXPECT_NE(run.output.find(" of 75 rows used"), std::string::npos);
  EXPECT_NE(run.output.find(" of 44 rows used"), std::string::npos);
  EXPECT_NE(run.output.find("content run failed"), std::string::npos);
}

// A quest's branches behind a flag it tests, behind the flag its first
// run sets, and after a lost match all run without a reason listed.
TEST(ContentRunTool, ReachesBranchesByStatesDerivedFromTheTests) {
  TempFolder temp;
  const fs::path gmdat = CopyDataSet(temp);
  temp.Write("gmdat/esc/msc/Quest.dat",
             "IF QUEST_DONE,5\r\nIF QUEST_OPEN,2\r\nFLAG QUEST_OPEN\r\nEXIT\r\n"
             "SIGN Welcome back.\r\nEXIT\r\nSIGN All done.\r\n");
  const ToolRun run = ContentRun(gmdat, "--place Quest");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("gmdat\\esc\\msc\\Quest.dat:5-6  second run after new career"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("gmdat\\esc\\msc\\Quest.dat:7  new career + flag QUEST_DONE"),
            std::string::npos);
  EXPECT_NE(run.output.find("content run passed"), std::string::npos);
}

// A service behind a menu's second entry goes on for the kibbix it needs,
// and a one-in-a-hundred chance runs both ways, without a reason listed.
TEST(ContentRunTool, ReachesServicesAndChancesByDerivedStates) {
  TempFolder temp;
  const fs::path gmdat = CopyDataSet(temp);
  temp.Write("gmdat/esc/msc/Service.dat",
             "CHOOSE Repair;Try luck;Leave:0;3;5\r\nREPAIRARMOUR 2.5\r\nSIGN Repaired.\r\n"
             "EXIT\r\nCHANCE 1,0,1\r\nSIGN Lucky.\r\nSIGN Bye.\r\n");
  const ToolRun run = ContentRun(gmdat, "--place Service");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("gmdat\\esc\\msc\\Service.dat:3-4  two kibbix, coins and goods + a "
                            "kibbix in worn barding"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("gmdat\\esc\\msc\\Service.dat:6  new career + the first rule "
                            "draws lowest"),
            std::string::npos);
}

}  // namespace
}  // namespace kv::testing
