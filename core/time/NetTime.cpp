/*
 * Asks time servers over UDP from worker threads and keeps the last accepted answer. GetTime opens
 * a request under a new generation number and starts a worker; Exchange resolves the host, sends
 * the packet, waits for a matching reply and stores it, then sets the status that the caller's
 * wait polls. The mutex guards the packet, raw time and generation, while the status is a separate
 * atomic. The Last... readers give the reply's time once the wait has succeeded.
 */
#include "core/time/NetTime.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/time/DateTimeUtil.h"
#include "platform/log/Debug.h"
#include "platform/text/LittleEndian.h"

namespace vh {
namespace {

// Seconds from 1900-01-01 to 1970-01-01.
constexpr std::uint64_t kNtpEpochOffsetSeconds = 2208988800ULL;
// Byte positions in the packet of two 8-byte times, each four bytes of whole seconds followed by
// four of binary fraction, high byte first.
constexpr std::size_t kOriginateOffset = 24;
constexpr std::size_t kTransmitOffset = 40;
// Longest single poll, and so roughly how long a waiting worker takes to notice a stop request.
constexpr std::chrono::milliseconds kStopCheckSlice{50};

// Owns one descriptor and closes it on every way out of the exchange; copying is barred because
// two owners would close it twice.
class Socket {
 public:
  explicit Socket(int fd) : mFd(fd) {}
  ~Socket() {
    if (mFd >= 0) ::close(mFd);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return mFd; }

 private:
  int mFd;
};

bool ResolveIPv4(const std::string& host, std::uint16_t port, sockaddr_in& out, std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  // One socket type keeps the resolver from listing the same address once per type.
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (int code = ::getaddrinfo(host.c_str(), nullptr, &hints, &found); code != 0 || !found) {
    error = std::string("cannot resolve: ") + ::gai_strerror(code);
    return false;
  }
  std::memcpy(&out, found->ai_addr, sizeof out);
  ::freeaddrinfo(found);
  // No service name was passed to the resolver, so the port is filled in here, in network byte
  // order.
  out.sin_port = htons(port);
  return true;
}

}  // namespace

NetTime::NetTime(std::vector<std::string> servers, std::uint16_t port, std::chrono::milliseconds receiveTimeout)
    : mServers(std::move(servers)), mPort(port), mReceiveTimeout(receiveTimeout), mShared(std::make_shared<Shared>()) {}

NetTime::~NetTime() = default;  // each jthread asks its worker to stop and joins it

std::shared_ptr<NetTimeWait> NetTime::GetTime() {
  JoinFinishedWorkers();
  auto status = std::make_shared<std::atomic<NetTimeStatus>>(NetTimeStatus::Pending);
  Packet request;
  std::uint64_t generation = 0;
  {
    // Clearing the time and raising the generation in one locked step means an older worker cannot
    // put its reply into the new request. The worker sends from its own copy of the packet,
    // outside the lock.
    std::lock_guard lock(mShared->mWriteTimeMutex);
    mShared->mLastRawTime = 0;
    generation = ++mShared->generation;
    mShared->gNtpData[0] = kRequestHeader;
    request = mShared->gNtpData;
  }
  // Must precede the index step below, which would otherwise take a remainder by zero.
  if (mServers.empty()) {
    engine::Debug::LogError("NetTime: no time server to ask.");
    status->store(NetTimeStatus::Failed);
    return std::make_shared<NetTimeWait>(status);
  }
  mCurrentServer = mServers[mTimeServerIndex];
  mTimeServerIndex = (mTimeServerIndex + 1) % mServers.size();
  // The worker receives copies and shared pointers, with no pointer back to this object.
  mWorkers.push_back(Worker{status, std::jthread(&NetTime::Exchange, mShared, generation, mCurrentServer, mPort,
                                                 mReceiveTimeout, request, status)});
  return std::make_shared<NetTimeWait>(status);
}

void NetTime::JoinFinishedWorkers() {
  // A worker whose request has ended is about to return, so joining it does not stall.
  std::erase_if(mWorkers, [](const Worker& w) { return w.status->load() != NetTimeStatus::Pending; });
}

// Each way out stores a final status. Without one the caller's wait would not end and
// JoinFinishedWorkers would keep the thread.
void NetTime::Exchange(std::stop_token stop, std::shared_ptr<Shared> shared, std::uint64_t generation,
                       std::string host, std::uint16_t port, std::chrono::milliseconds timeout, Packet request,
                       std::shared_ptr<std::atomic<NetTimeStatus>> status) {
  auto fail = [&](const std::string& why) {
    engine::Debug::LogWarning("NetTime: " + host + ": " + why);
    status->store(NetTimeStatus::Failed);
  };
  sockaddr_in address{};
  std::string error;
  if (!ResolveIPv4(host, port, address, error)) return fail(error);
  Socket socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  if (socket.fd() < 0) return fail(std::string("socket: ") + std::strerror(errno));
  // On a UDP socket this sends nothing; it fixes the peer, so datagrams from other addresses are
  // not delivered to recv.
  if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    return fail(std::string("connect: ") + std::strerror(errno));
  if (::send(socket.fd(), request.data(), request.size(), 0) != static_cast<ssize_t>(request.size()))
    return fail(std::string("send: ") + std::strerror(errno));

  // A steady clock keeps the time-out right when the wall clock is set. Resolving the host is not
  // counted in it.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!stop.stop_requested()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd waiting{socket.fd(), POLLIN, 0};
    const int ready = ::poll(&waiting, 1, static_cast<int>(std::min(left, kStopCheckSlice).count()));
    if (ready < 0 && errno != EINTR) return fail(std::string("poll: ") + std::strerror(errno));
    // An elapsed slice or an interrupted poll goes back to check the stop request and the
    // deadline.
    if (ready <= 0) continue;
    Packet reply{};
    const ssize_t got = ::recv(socket.fd(), reply.data(), reply.size(), 0);
    if (got < 0) return fail(std::string("receive: ") + std::strerror(errno));
    // Short, stale or forged replies are passed over; the wait goes on until the time-out.
    if (got != static_cast<ssize_t>(reply.size()) ||
        std::memcmp(reply.data() + kOriginateOffset, request.data() + kTransmitOffset, 8) != 0 ||
        ParseTime(reply) == 0) {
      engine::Debug::LogWarning("NetTime: " + host + ": reply ignored (short, or not an answer to our request).");
      continue;
    }
    std::lock_guard lock(shared->mWriteTimeMutex);
    if (shared->generation != generation) return status->store(NetTimeStatus::Failed);  // a newer request runs
    shared->gNtpData = reply;
    // Written before the status, so a caller that sees Succeeded reads this reply's time.
    shared->mLastRawTime = ParseTime(reply);
    return status->store(NetTimeStatus::Succeeded);
  }
  // A stop ends quietly; a passed deadline is logged.
  if (stop.stop_requested()) return status->store(NetTimeStatus::Failed);
  fail("no reply within " + std::to_string(timeout.count()) + " ms");
}

std::uint64_t NetTime::LastRawTime() const {
  std::lock_guard lock(mShared->mWriteTimeMutex);
  return mShared->mLastRawTime;
}

DateTime NetTime::LastDateTime() const {
  const auto raw = static_cast<std::int64_t>(LastRawTime());
  // Moves the origin from 1900 to 1970: raw 2208988801000 becomes 1000 ms, one second after the
  // Unix epoch. A raw 0 would give a date in 1900, so read this after success.
  return DateTime(raw - static_cast<std::int64_t>(kNtpEpochOffsetSeconds * 1000), DateTimeKind::Utc).ToLocalTime();
}

std::int64_t NetTime::LastTimeStamp() const { return DateTimeUtil::GetTimeStamp(LastDateTime()); }

std::uint32_t NetTime::SwapEndianness(std::uint64_t x) {
  return static_cast<std::uint32_t>(((x & 0xff) << 24) | ((x & 0xff00) << 8) | ((x & 0xff0000) >> 8) |
                                    ((x & 0xff000000) >> 24));
}

std::uint64_t NetTime::ParseTime(const Packet& packet) {
  auto littleEndianAt = [&packet](std::size_t at) { return engine::text::GetLittleEndian(packet.data() + at, 4); };
  // The bytes are read low byte first and then reversed, which gives the big-endian value on any
  // host.
  const std::uint64_t seconds = SwapEndianness(littleEndianAt(kTransmitOffset));
  const std::uint64_t fraction = SwapEndianness(littleEndianAt(kTransmitOffset + 4));
  // The fraction counts 2^-32 seconds: 0x80000000 * 1000 >> 32 is 500 ms. The product stays below
  // 2^42, so it cannot overflow.
  return seconds * 1000 + ((fraction * 1000) >> 32);
}

}  // namespace vh
