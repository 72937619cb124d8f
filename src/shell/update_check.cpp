#include "shell/update_check.h"

#include <chrono>

#include "platform/display_mode.h"
#include "platform/frame_pacing.h"
#include "platform/tcp_client.h"
#include "ui/dialogs.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/screen_transition.h"
#include "ui/sign_panel.h"
#include "ui/sound.h"
#include "ui/text_layout.h"
#include "util/number_text.h"

#ifndef KV_UPDATE_HOST
#define KV_UPDATE_HOST ""
#endif
#ifndef KV_UPDATE_SITE
#define KV_UPDATE_SITE ""
#endif

namespace kv {

namespace {

constexpr std::string_view kTagStart = "[Version:";
// How long one poll of the connection may wait for something to happen; the
// window's events are processed between polls.
constexpr int kPollMs = 10;
// The tag comes within the first few hundred bytes of a reply; a server that
// goes on streaming is read no further than this.
constexpr std::size_t kMostReplyBytes = 16 * 1024;

using Clock = std::chrono::steady_clock;

class TimeLimit {
 public:
  explicit TimeLimit(double seconds)
      : end_(Clock::now() +
             std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds))) {}
  bool Reached() const { return Clock::now() > end_; }

 private:
  Clock::time_point end_;
};

// The tag is complete once its "]" has come; a reply is read until then.
bool TagComplete(std::string_view reply) {
  const std::size_t at = reply.find(kTagStart);
  return at != std::string_view::npos && reply.find(']', at) != std::string_view::npos;
}

// One pass: the connection moves on (waiting a little for it), then the
// window processes its events, holding while it is minimised.
void PollOnce(Game& game, TcpClient& socket, std::string& reply) {
  socket.Poll(kPollMs);
  reply += socket.TakeReceived();
  WaitSeconds(game.platform, 0);
}

void ShowCheckingFrame(Game& game) {
  Platform& p = game.platform;
  FillRectangle(p.GFXPage, 0, 0, p.ScreenWidth, p.ScreenHeight, 0, pen::kCopy);
  DrawTextCentred(game, "Checking for updates...", 230, 0, kNoBound,
                  {.font = 1,
                   .glyph_op = 0,
                   .mask_op = rop::kSrcPaint,
                   .bold = true,
                   .char_width = 10,
                   .char_height = 20});
  PresentFrame(p);
  WaitSeconds(p, 1);
}

// The warning; returns only when the player goes on.
void WarnOfNewerVersion(Game& game, const UpdateServer& server) {
  Platform& p = game.platform;
  FillRectangle(p.GFXPage, 0, 0, p.ScreenWidth, p.ScreenHeight, 0, pen::kCopy);
  PlaySound(game, "gmdat\\sfx\\msc\\warn.dat");
  const std::string site = server.download_site.empty() ? server.host : server.download_site;
  const std::string text = "A newer version of the game is available to download from {BOLD:TRUE}" +
                           site + "{BOLD:FALSE}!\r\rContinue anyway?";
  DrawSignPanel(game, text, kWarningInTheMiddle);
  if (AskYesNo(game, 270) != kYes) {
    ScreenTransition(game, 5);
    SetDisplayMode(p, p.DesktopWidth, p.DesktopHeight);
    ShutdownDirectX(p);
    throw ProgramExit{0};
  }
  FillScreen(p, 0, {.wait_seconds = 0.04f});
  WaitSeconds(p, 1);
}

}  // namespace

UpdateServer BuiltInUpdateServer() {
  UpdateServer server;
  server.host = KV_UPDATE_HOST;
  server.download_site = KV_UPDATE_SITE;
  return server;
}

std::string UpdateRequestText(const UpdateServer& server) {
  const std::string crlf = "\r\n";
  return "GET /checkversion HTTP/1.1" + crlf + "Host: " + server.host + ":" +
         NumberText(server.port) + crlf + "Accept: text/plain" + crlf +
         "User-Agent: KIBBIX VIDUZIR/" + NumberText(kVersionMajor) + "." +
         NumberText(kVersionMinor) + "." + NumberText(kVersionRevision) + crlf + crlf;
}

std::string VersionTagOf(std::string_view reply) {
  const std::size_t at = reply.find(kTagStart);
  if (at == std::string_view::npos) return {};
  const std::size_t close = reply.find(']', at);
  if (close == std::string_view::npos) return {};
  return std::string(reply.substr(at, close - at + 1));
}

std::string OwnVersionTag() {
  return std::string(kTagStart) + VersionText() + "]";
}

UpdateCheckResult CheckForUpdates(Game& game, const UpdateServer& server) {
  if (server.host.empty()) return UpdateCheckResult::kSkipped;
  ShowCheckingFrame(game);

  TcpClient socket;
  std::string reply;
  socket.Connect(server.host, server.port);
  {
    const TimeLimit limit(server.time_limit_seconds);
    while (socket.state() == TcpClient::State::kConnecting && !limit.Reached())
      PollOnce(game, socket, reply);
  }
  if (socket.state() != TcpClient::State::kConnected) return UpdateCheckResult::kNoAnswer;

  socket.Send(UpdateRequestText(server));
  bool late = false;
  {
    const TimeLimit limit(server.time_limit_seconds);
    // The reply may come in any number of blocks, split anywhere: it is
    // gathered whole until the tag has its "]" or the server has finished.
    while (!TagComplete(reply) && reply.size() < kMostReplyBytes &&
           socket.state() == TcpClient::State::kConnected && !socket.PeerClosed()) {
      if (limit.Reached()) {
        late = true;
        break;
      }
      PollOnce(game, socket, reply);
    }
  }
  const bool failed = socket.state() == TcpClient::State::kFailed;
  socket.Close();
  if (reply.size() > kMostReplyBytes) reply.resize(kMostReplyBytes);
  if (failed || late || reply.find(kTagStart) == std::string::npos)
    return UpdateCheckResult::kNoAnswer;

  if (VersionTagOf(reply) == OwnVersionTag()) return UpdateCheckResult::kSameVersion;
  WarnOfNewerVersion(game, server);
  return UpdateCheckResult::kNewerVersionAccepted;
}

}  // namespace kv
