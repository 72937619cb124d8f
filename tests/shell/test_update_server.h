#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "shell/update_check.h"

namespace kv::testing {

// An update server on 127.0.0.1 for the tests: it takes each request whole
// and answers with the given blocks, a pause between them so that they
// arrive apart, then closes the connection. Without an answer it keeps the
// connection open and silent until stopped.
class TestUpdateServer {
 public:
  struct Options {
    std::vector<std::string> blocks;
    bool answer = true;
    int pause_ms = 60;
    // After the blocks, the server goes on sending filler until the game
    // closes the connection or the server is stopped.
    bool stream_without_end = false;
  };

  explicit TestUpdateServer(Options options) : options_(std::move(options)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 4);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~TestUpdateServer() { Stop(); }

  // The server as the game is told of it.
  UpdateServer Server() const {
    UpdateServer server;
    server.host = "127.0.0.1";
    server.port = port_;
    server.download_site = "kibbix.example";
    return server;
  }

  void Stop() {
    if (!thread_.joinable()) return;
    stop_ = true;
    thread_.join();
    ::close(listener_);
  }

  int Connections() const { return connections_; }
  long long BytesSent() const { return sent_; }
  std::string Request() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return request_;
  }

  // A port on which nothing listens: connections to it are refused.
  static int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
  }

 private:
  bool Readable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
  }

  void Serve() {
    while (!stop_) {
      if (!Readable(listener_, 20)) continue;
      const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      ++connections_;
      std::string request;
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (request.find("\r\n\r\n") == std::string::npos && !stop_ &&
             std::chrono::steady_clock::now() < give_up) {
        if (!Readable(fd, 20)) continue;
        char block[512];
        const ssize_t n = ::recv(fd, block, sizeof block, 0);
        if (n <= 0) break;
        request.append(block, static_cast<std::size_t>(n));
      }
      {
        std::lock_guard<std::mutex> lock(mutex_);
        request_ = request;
      }
      if (options_.answer) {
        for (std::size_t i = 0; i < options_.blocks.size(); ++i) {
          if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(options_.pause_ms));
          ::send(fd, options_.blocks[i].data(), options_.blocks[i].size(), MSG_NOSIGNAL);
        }
        const std::string filler(64 * 1024, 'x');
        while (options_.stream_without_end && !stop_) {
          const ssize_t n = ::send(fd, filler.data(), filler.size(), MSG_NOSIGNAL);
          if (n < 0 && errno != EINTR) break;
          if (n > 0) sent_ += n;
        }
      } else {
        while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      ::close(fd);
    }
  }

  Options options_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::atomic<long long> sent_{0};
  mutable std::mutex mutex_;
  std::string request_;
};

}  // namespace kv::testing
