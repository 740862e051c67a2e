#pragma once
// A simple network time client: one SNTP request at a time to the next host of its list, over
// UDP. Name resolution and the exchange run on a worker thread, so the main thread never
// blocks; the wait of each request ends with the reply or with a failure after the receive
// time-out. A reply counts only when its originate time equals the transmit time we sent.
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/time/DateTime.h"
#include "core/time/NetTimeWait.h"

namespace vh {

class NetTime {
 public:
  using Packet = std::array<std::uint8_t, 48>;
  static constexpr std::uint16_t kPort = 123;
  static constexpr std::chrono::milliseconds kReceiveTimeout{3000};
  // Leap indicator 0, version 3, mode 3 (client).
  static constexpr std::uint8_t kRequestHeader = 27;

  explicit NetTime(std::vector<std::string> servers, std::uint16_t port = kPort,
                   std::chrono::milliseconds receiveTimeout = kReceiveTimeout);
  // Stops and joins any request still running.
  ~NetTime();
  NetTime(const NetTime&) = delete;
  NetTime& operator=(const NetTime&) = delete;

  // Main thread: sends one request to the next host and returns its wait.
  std::shared_ptr<NetTimeWait> GetTime();

  // The last reply's transmit time in milliseconds since 1900-01-01 00:00 UTC; 0 while a
  // request is open.
  std::uint64_t LastRawTime() const;
  DateTime LastDateTime() const;
  std::int64_t LastTimeStamp() const;

  const std::string& CurrentServer() const { return mCurrentServer; }
  void SetCurrentServer(std::string server) { mCurrentServer = std::move(server); }

  // The transmit time of a reply, in milliseconds since 1900.
  static std::uint64_t ParseTime(const Packet& packet);
  // The four low bytes of x in reverse order.
  static std::uint32_t SwapEndianness(std::uint64_t x);

 private:
  // What the main thread and the workers share; a worker holds it past the client's end.
  struct Shared {
    mutable std::mutex mWriteTimeMutex;
    Packet gNtpData{};
    std::uint64_t mLastRawTime = 0;
    std::uint64_t generation = 0;
  };
  struct Worker {
    std::shared_ptr<std::atomic<NetTimeStatus>> status;
    std::jthread thread;
  };

  static void Exchange(std::stop_token stop, std::shared_ptr<Shared> shared, std::uint64_t generation,
                       std::string host, std::uint16_t port, std::chrono::milliseconds timeout, Packet request,
                       std::shared_ptr<std::atomic<NetTimeStatus>> status);
  void JoinFinishedWorkers();

  std::vector<std::string> mServers;
  std::uint16_t mPort;
  std::chrono::milliseconds mReceiveTimeout;
  std::string mCurrentServer;
  std::size_t mTimeServerIndex = 0;
  std::shared_ptr<Shared> mShared;
  std::vector<Worker> mWorkers;
};

}  // namespace vh
