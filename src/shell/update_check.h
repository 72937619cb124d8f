#pragma once

#include <string>
#include <string_view>

namespace kv {

struct Game;

// The maker's update server, as this build knows it. An empty host means the
// build names none: the check is skipped.
struct UpdateServer {
  std::string host;
  int port = 80;
  // Named in the warning as the place to download from; the host when empty.
  std::string download_site;
  // For the connection, and again for the answer.
  double time_limit_seconds = 13;
};

// The server this build was configured with (KV_UPDATE_HOST, KV_UPDATE_SITE).
UpdateServer BuiltInUpdateServer();

// The request, every line ended by CR LF and one empty line after them.
std::string UpdateRequestText(const UpdateServer& server);

// The version tag of a reply: from its first "[Version:" to the first "]"
// after it, both included; "" when the reply has no "[Version:" or the tag
// no "]".
std::string VersionTagOf(std::string_view reply);

// The tag a reply carries when it names this very version: "[Version:v4.0.7]".
std::string OwnVersionTag();

enum class UpdateCheckResult {
  kSkipped,               // no server named
  kNoAnswer,              // no connection, an error, too slow, or no tag
  kSameVersion,           // the server names this version
  kNewerVersionAccepted,  // the warning was shown and the player went on
};

// Asks the server for the current version, polling the connection from the
// frame loop, and warns when the server names another one. The reply is
// gathered until the tag is complete, the server closes, 16 kB have come or
// the time limit passes; time is measured on a monotonic clock. Answering NO to "Continue
// anyway?" ends the program (ProgramExit) with the desktop given back.
UpdateCheckResult CheckForUpdates(Game& game, const UpdateServer& server);

}  // namespace kv
