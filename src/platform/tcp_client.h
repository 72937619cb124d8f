#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kv {

// A TCP connection that never blocks the one thread of the game: every call
// returns at once (or after the short wait asked of Poll), and the caller
// polls it from its frame loop. A host name is looked up beside the game, so
// a slow name server cannot freeze the screen.
class TcpClient {
 public:
  enum class State {
    kClosed,      // not started, or closed
    kConnecting,  // looking up the host or waiting for the connection
    kConnected,   // connected; sending and receiving
    kFailed,      // no connection, or the connection broke (see error())
  };

  TcpClient();
  ~TcpClient();
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;

  // Starts connecting to host (a name or a numeric address) on port. A
  // connection already open is closed first.
  void Connect(const std::string& host, int port);

  // Moves the connection on: finishes the look-up and the connection, sends
  // what is queued and gathers what has arrived (64 kB at most a poll). Waits at most wait_ms for
  // something to happen, less when something does.
  State Poll(int wait_ms);

  // Queues the text; it goes out as the connection takes it.
  void Send(std::string_view text);

  // Everything received since the previous call.
  std::string TakeReceived();

  // The other side has closed its end; what it sent before is still
  // delivered by TakeReceived.
  bool PeerClosed() const;

  // The system's error number of the failure; 0 while there is none.
  int error() const;

  State state() const;

  // Closes the connection; a look-up still running is abandoned.
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kv
