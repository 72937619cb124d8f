/*
 * Tests the update check from its two text helpers up to the whole exchange with a server on the
 * loopback address. RunCheck does the shared work: it starts a TestUpdateServer, queues the
 * player's answer to a possible warning, runs CheckForUpdates to its end and gathers what both
 * sides saw into a CheckRun. The cases then compare the result, the number of warnings, the
 * request and the bytes sent. The refused connection, the build without a server and the declined
 * warning call CheckForUpdates directly.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/virtual_keys.h"
#include "shell/front_end_fixture.h"
#include "shell/test_update_server.h"
#include "shell/update_check.h"
#include "util/number_text.h"

namespace kv::testing {
namespace {

// The warning is counted by this sound, so a count of 0 stands for a check that went on quietly.
const std::string kWarnSound = "gmdat\\sfx\\msc\\warn.dat";

// Only the host is set here, so the ":80" in the expected text is the default port of
// UpdateServer.
TEST(UpdateExchange, TheRequestNamesTheHostPortAndThisVersion) {
  UpdateServer server;
  server.host = "updates.example";
  EXPECT_EQ(UpdateRequestText(server),
            "GET /checkversion HTTP/1.1\r\nHost: updates.example:80\r\nAccept: text/plain\r\n"
            "User-Agent: KIBBIX VIDUZIR/4.0.7\r\n\r\n");
  EXPECT_EQ(OwnVersionTag(), "[Version:v4.0.7]");
}

// The closing bracket is looked for after the mark: "] before [Version:v5]" still gives
// "[Version:v5]". A mark that is never closed gives an empty tag, just as a reply without a mark
// does.
TEST(UpdateExchange, TheTagRunsFromTheFirstVersionMarkToTheNextBracket) {
  struct Case {
    const char* reply;
    const char* tag;
  };
  for (const Case c :
       {Case{"[Version:v4.0.7]", "[Version:v4.0.7]"},
        Case{"HTTP/1.1 200 OK\r\n\r\nnews [Version:v4.1] and [Version:v9]", "[Version:v4.1]"},
        Case{"[Version:v4.0.7", ""}, Case{"] before [Version:v5]", "[Version:v5]"},
        Case{"no tag at all", ""}}) {
    EXPECT_EQ(VersionTagOf(c.reply), c.tag) << c.reply;
  }
}

// Runs the check against a server on this machine, answering YES should the
// warning come.
struct CheckRun {
  UpdateCheckResult result = UpdateCheckResult::kSkipped;
  int warnings = 0;
  std::string request;
  std::string expected_request;
  double seconds = 0;
  long long sent = 0;  // by the server before the game closed the connection
};

CheckRun RunCheck(TestUpdateServer::Options options, double time_limit = 13) {
  TestUpdateServer server(std::move(options));
  FrontEndFixture f;
  Player player(f.device);
  player.When(
      "the warning", [&] { return f.YesNoShowing(); },
      [&] {
        // Left moves the choice to YES before Enter confirms it; Enter alone declines, as the last
        // test does.
        player.Keys({vk::kLeft, vk::kEnter});
      });
  UpdateServer settings = server.Server();
  settings.time_limit_seconds = time_limit;
  CheckRun run;
  const auto start = std::chrono::steady_clock::now();
  run.result = CheckForUpdates(f.game, settings);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Stop joins the server's thread, so the byte count and the request read below are final. A
  // silent or endlessly streaming server also needs it to finish.
  server.Stop();
  run.sent = server.BytesSent();
  run.warnings = f.SoundsOf(kWarnSound);
  run.request = server.Request();
  // Built from the settings of this run because the system picks a new port for each server, and
  // the port is part of the Host line.
  run.expected_request = UpdateRequestText(settings);
  return run;
}

TEST(CheckForUpdates, ComparesTheWholeTagHoweverTheReplyIsSplit) {
  // The split cases spell out 4.0.7 by hand, so they expect kSameVersion only while VersionText()
  // gives that number.
  const std::string own = "[Version:" + VersionText() + "]";
  struct Case {
    const char* name;
    std::vector<std::string> blocks;
    UpdateCheckResult result;
  };
  // An unclosed tag and a missing one end differently: the first still raises the warning, the
  // second counts as no answer.
  const std::vector<Case> cases = {
      {"one block", {own}, UpdateCheckResult::kSameVersion},
      {"headers and text around the tag",
       {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nCurrent: " + own + " enjoy!"},
       UpdateCheckResult::kSameVersion},
      {"split inside the mark",
       {"HTTP/1.1 200 OK\r\n\r\n[Vers", "ion:v4.0.7]"},
       UpdateCheckResult::kSameVersion},
      {"split inside the version", {"[Version:v4.0", ".7]"}, UpdateCheckResult::kSameVersion},
      {"a newer version", {"[Version:v4.1]"}, UpdateCheckResult::kNewerVersionAccepted},
      {"a newer version split", {"[Version:v4", ".1]"}, UpdateCheckResult::kNewerVersionAccepted},
      {"a tag that never closes", {"[Version:v4.0.7"}, UpdateCheckResult::kNewerVersionAccepted},
      {"no tag", {"HTTP/1.1 404 Not Found\r\n\r\n"}, UpdateCheckResult::kNoAnswer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CheckRun run = RunCheck({.blocks = c.blocks});
    EXPECT_EQ(run.result, c.result);
    EXPECT_EQ(run.warnings, c.result == UpdateCheckResult::kNewerVersionAccepted ? 1 : 0);
    EXPECT_EQ(run.request, run.expected_request);
  }
}

TEST(CheckForUpdates, NoAnswerInTimeOrNoServerGoesOnQuietly) {
  TestUpdateServer::Options silent;
  silent.answer = false;
  const CheckRun slow = RunCheck(silent, 0.3);
  EXPECT_EQ(slow.result, UpdateCheckResult::kNoAnswer);
  EXPECT_EQ(slow.warnings, 0);
  EXPECT_LT(slow.seconds, 3);  // the limit holds in real time

  FrontEndFixture f;
  UpdateServer refused;
  refused.host = "127.0.0.1";
  // ClosedPort binds a port to learn a free number and closes it again, so the connection is
  // refused.
  refused.port = TestUpdateServer::ClosedPort();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(CheckForUpdates(f.game, refused), UpdateCheckResult::kNoAnswer);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 3);
  EXPECT_EQ(f.SoundsOf(kWarnSound), 0);
  EXPECT_EQ(f.device.FramesPresented(), 1);  // "Checking for updates..." only
}

// A server that streams without end had the whole stream kept in memory
// (gigabytes) until the time limit; the reply is read no further than a
// small limit, and what came judged as any reply.
TEST(CheckForUpdates, AStreamWithoutEndIsReadOnlyUpToTheLimit) {
  struct Case {
    const char* name;
    std::string start;
    UpdateCheckResult result;
  };
  const Case cases[] = {
      {"no tag", "HTTP/1.1 200 OK\r\n\r\n", UpdateCheckResult::kNoAnswer},
      {"a tag that never closes", "[Version:v4.0.7", UpdateCheckResult::kNewerVersionAccepted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The limit of 60 seconds is long on purpose: the amount read has to end the run, not the
    // clock. BytesSent counts the filler only, without the opening block.
    const CheckRun run = RunCheck({.blocks = {c.start}, .stream_without_end = true}, 60);
    EXPECT_EQ(run.result, c.result);
    // What the system's buffers took besides: far below what a minute of
    // streaming on this machine sends.
    EXPECT_LT(run.sent, 64LL << 20);
  }
}

TEST(CheckForUpdates, ABuildWithoutAServerAsksNothingAndShowsNothing) {
  FrontEndFixture f;
  // The skip comes before the "Checking for updates..." frame, which even a refused connection
  // presents.
  EXPECT_EQ(CheckForUpdates(f.game, UpdateServer{}), UpdateCheckResult::kSkipped);
  EXPECT_EQ(f.device.FramesPresented(), 0);
  EXPECT_EQ(BuiltInUpdateServer().port, 80);
}

TEST(CheckForUpdates, DecliningTheNewerVersionEndsTheGameWithTheDesktopBack) {
  TestUpdateServer server({.blocks = {"[Version:v5.0]"}});
  FrontEndFixture f;
  Player player(f.device);
  player.When(
      "the warning", [&] { return f.YesNoShowing(); }, [&] { player.Keys({vk::kEnter}); });
  // Declining leaves CheckForUpdates by ending the program, so RunUntilExit is needed to catch
  // that exit and hand back its code.
  const ProgramExit exit = RunUntilExit([&] { CheckForUpdates(f.game, server.Server()); });
  EXPECT_EQ(exit.code, 0);
  EXPECT_FALSE(f.device.GameDisplayShown());
  EXPECT_EQ(f.device.DevicesClosed(), 1);
}

}  // namespace
}  // namespace kv::testing
