/*
 * Drives one non-blocking socket through a small state machine that advances only when the caller
 * calls in. Connect resolves a numeric address itself and hands a name to a detached thread, which
 * leaves its result in a shared TcpLookUp under a mutex. Poll picks that result up, tries the
 * addresses one by one until a connection stands, then sends what is queued and reads what has
 * arrived. Failures on the way to or during a connection end in Fail, which closes the socket but
 * keeps the text already received.
 */
#include "platform/tcp_client.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace kv {

// Outside the anonymous namespace: TcpClient::Impl, which has external
// linkage, holds both.
struct TcpAddress {
  sockaddr_storage storage{};
  socklen_t length = 0;
  int family = 0;
};

// The outcome of one look-up, shared with the thread that makes it: the
// thread may outlive the client that asked.
struct TcpLookUp {
  std::mutex mutex;
  bool done = false;
  int error = 0;  // a getaddrinfo code
  std::vector<TcpAddress> addresses;
};

namespace {

std::vector<TcpAddress> AddressesOf(const addrinfo* list) {
  std::vector<TcpAddress> out;
  for (const addrinfo* a = list; a != nullptr; a = a->ai_next) {
    // The length test keeps the copy below inside the fixed storage.
    if (a->ai_socktype != SOCK_STREAM || a->ai_addrlen > sizeof(sockaddr_storage)) continue;
    TcpAddress address;
    std::memcpy(&address.storage, a->ai_addr, a->ai_addrlen);
    address.length = static_cast<socklen_t>(a->ai_addrlen);
    address.family = a->ai_family;
    out.push_back(address);
  }
  return out;
}

// Returns the getaddrinfo code and replaces out only when that is 0. With AI_NUMERICHOST no name
// server is asked; without it the call can block for as long as the look-up takes.
int Resolve(const std::string& host, const std::string& port, int flags,
            std::vector<TcpAddress>& out) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = flags;
  addrinfo* list = nullptr;
  const int rc = getaddrinfo(host.c_str(), port.c_str(), &hints, &list);
  if (rc == 0) {
    // The addresses are copied out because freeaddrinfo releases the whole list.
    out = AddressesOf(list);
    freeaddrinfo(list);
  }
  return rc;
}

constexpr std::size_t kMostGatheredPerPoll = 64 * 1024;

}  // namespace

struct TcpClient::Impl {
  State state = State::kClosed;
  int error = 0;
  // -1 means no socket; Poll and CloseSocket both test for it.
  int fd = -1;
  bool peer_closed = false;
  std::shared_ptr<TcpLookUp> look_up;  // while a name is being looked up
  std::vector<TcpAddress> addresses;   // still to try, in order
  std::string outgoing;
  std::string received;

  void CloseSocket() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }

  // Stands EIO in for 0, so a failed client never reports error 0. Text in received stays for
  // TakeReceived.
  void Fail(int number) {
    CloseSocket();
    look_up.reset();
    state = State::kFailed;
    error = number != 0 ? number : EIO;
  }

  // Starts a connection to the next address; fails when none is left.
  void ConnectNext() {
    CloseSocket();
    while (!addresses.empty()) {
      const TcpAddress address = addresses.front();
      addresses.erase(addresses.begin());
      fd = ::socket(address.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      if (fd < 0) {
        error = errno;
        continue;
      }
      const int rc =
          ::connect(fd, reinterpret_cast<const sockaddr*>(&address.storage), address.length);
      // Even an immediate success leaves the state at kConnecting; Poll confirms both cases the
      // same way, once the socket is writable.
      if (rc == 0 || errno == EINPROGRESS) return;
      error = errno;
      CloseSocket();
    }
    // The error of the last address tried is reported; ECONNREFUSED stands in when there was no
    // address to try.
    Fail(error != 0 ? error : ECONNREFUSED);
  }

  void CheckLookUp() {
    std::lock_guard<std::mutex> lock(look_up->mutex);
    if (!look_up->done) return;
    const int rc = look_up->error;
    addresses = std::move(look_up->addresses);
    look_up.reset();
    if (rc != 0 || addresses.empty()) {
      // A getaddrinfo code is not an errno value, so a failed look-up is reported as an
      // unreachable host.
      Fail(EHOSTUNREACH);
      return;
    }
    ConnectNext();
  }

  void Flush() {
    while (!outgoing.empty()) {
      // MSG_NOSIGNAL turns a write to a broken connection into an error return; otherwise SIGPIPE
      // would end the process by default.
      const ssize_t n = ::send(fd, outgoing.data(), outgoing.size(), MSG_NOSIGNAL);
      if (n > 0) {
        outgoing.erase(0, static_cast<std::size_t>(n));
        continue;
      }
      // The system takes no more for now; the unsent rest stays at the front of the queue for the
      // next Flush.
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
      Fail(errno);
      return;
    }
  }

  void Gather() {
    char block[4096];
    // A server that streams without end would otherwise be read for ever
    // within one poll; the rest waits in the system for the next one.
    std::size_t gathered = 0;
    // The limit is tested before each read: 16 full blocks of 4096 bytes reach 65536 and end the
    // loop.
    while (!peer_closed && gathered < kMostGatheredPerPoll) {
      const ssize_t n = ::recv(fd, block, sizeof block, 0);
      if (n > 0) {
        received.append(block, static_cast<std::size_t>(n));
        gathered += static_cast<std::size_t>(n);
        continue;
      }
      if (n == 0) {
        peer_closed = true;
        return;
      }
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return;
      Fail(errno);
      return;
    }
  }
};

TcpClient::TcpClient() : impl_(std::make_unique<Impl>()) {}

TcpClient::~TcpClient() {
  Close();
}

void TcpClient::Connect(const std::string& host, int port) {
  // This also empties the outgoing queue, so text for the new connection must be sent after
  // Connect.
  Close();
  Impl& c = *impl_;
  c.state = State::kConnecting;
  const std::string service = std::to_string(port);
  // A numeric address needs no name server: connect at once.
  if (Resolve(host, service, AI_NUMERICHOST | AI_NUMERICSERV, c.addresses) == 0) {
    c.ConnectNext();
    return;
  }
  auto look_up = std::make_shared<TcpLookUp>();
  c.look_up = look_up;
  try {
    // The thread owns copies of all it uses, and takes the mutex only after the slow look-up, so a
    // Poll meanwhile is not held up by it.
    std::thread([look_up, host, service] {
      std::vector<TcpAddress> found;
      const int rc = Resolve(host, service, AI_NUMERICSERV, found);
      std::lock_guard<std::mutex> lock(look_up->mutex);
      look_up->error = rc;
      look_up->addresses = std::move(found);
      look_up->done = true;
    }).detach();
  } catch (const std::system_error& e) {
    c.Fail(e.code().value());
  }
}

TcpClient::State TcpClient::Poll(int wait_ms) {
  Impl& c = *impl_;
  if (c.state == State::kConnecting && c.look_up) {
    c.CheckLookUp();
    if (c.look_up) {
      // Still looking up: nothing to wait on but the clock.
      if (wait_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms));
      c.CheckLookUp();
    }
  }
  if (c.fd < 0 || c.state == State::kFailed || c.state == State::kClosed) return c.state;

  pollfd p{};
  p.fd = c.fd;
  p.events = POLLIN;
  if (c.state == State::kConnecting || !c.outgoing.empty()) p.events |= POLLOUT;
  // At the end of the stream a socket stays readable, so asking for POLLIN again would make each
  // wait return at once.
  if (c.peer_closed) p.events &= ~POLLIN;
  const int ready = ::poll(&p, 1, p.events == 0 ? 0 : wait_ms);
  if (ready < 0 && errno != EINTR) {
    c.Fail(errno);
    return c.state;
  }

  if (c.state == State::kConnecting) {
    // A refused connection can show as POLLERR or POLLHUP, so these count as an outcome too.
    if (ready <= 0 || (p.revents & (POLLOUT | POLLERR | POLLHUP)) == 0) return c.state;
    int so_error = 0;
    socklen_t length = sizeof so_error;
    // Writable alone does not mean connected; SO_ERROR tells how the attempt ended, and a failure
    // moves on to the next address.
    if (::getsockopt(c.fd, SOL_SOCKET, SO_ERROR, &so_error, &length) != 0) so_error = errno;
    if (so_error != 0) {
      c.error = so_error;
      c.ConnectNext();
      return c.state;
    }
    c.state = State::kConnected;
    c.error = 0;
  }
  c.Flush();
  // Flush may just have failed and closed the socket, so the state is tested again before reading.
  if (c.state == State::kConnected) c.Gather();
  return c.state;
}

void TcpClient::Send(std::string_view text) {
  impl_->outgoing.append(text);
  if (impl_->state == State::kConnected) impl_->Flush();
}

std::string TcpClient::TakeReceived() {
  std::string out;
  out.swap(impl_->received);
  return out;
}

bool TcpClient::PeerClosed() const {
  return impl_->peer_closed;
}

int TcpClient::error() const {
  // While connecting, the stored number may belong to an address already given up, so it is shown
  // only after failure.
  return impl_->state == State::kFailed ? impl_->error : 0;
}

TcpClient::State TcpClient::state() const {
  return impl_->state;
}

void TcpClient::Close() {
  Impl& c = *impl_;
  c.CloseSocket();
  c.look_up.reset();
  c.addresses.clear();
  c.outgoing.clear();
  c.received.clear();
  c.peer_closed = false;
  c.error = 0;
  c.state = State::kClosed;
}

}  // namespace kv
