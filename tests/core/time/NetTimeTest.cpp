/*
 * Exercises the NetTime client against a UDP responder on the loopback address, so no outside
 * server takes part. GetTime starts a request that a worker carries out; the test polls the
 * returned wait until it stops, then reads the time, the server name or the log. LoopbackResponder
 * answers on its own thread from a script, which lets a test give a proper, a false or no reply.
 * The last two tests need no socket: one parses packets, the other checks NTPSystem's rate.
 */
#include "core/time/NetTime.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#include "core/time/DateTimeUtil.h"
#include "core/time/NTPSystem.h"
#include "platform/object/GameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vh {
namespace {

using namespace std::chrono_literals;

// Seconds from 1900, where NTP time begins, to 1970, where Unix time begins; kNtp1970 + 60
// therefore reads as Unix time 60.
constexpr std::uint32_t kNtp1970 = 2208988800U;

// Writes the highest byte first, with shifts of 24, 16, 8 and 0; at + 3 has to lie inside the
// packet.
void PutBigEndian(NetTime::Packet& p, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) p[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// A loopback SNTP responder on 127.0.0.1 and a free port. For each request it receives, the
// script turns the request into the datagrams to send back (none for a lost reply).
class LoopbackResponder {
 public:
  using Script = std::function<std::vector<NetTime::Packet>(const NetTime::Packet& request)>;

  explicit LoopbackResponder(Script script) : mScript(std::move(script)) {
    mFd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then reports.
    address.sin_port = 0;
    EXPECT_EQ(::bind(mFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(mFd, reinterpret_cast<sockaddr*>(&address), &length);
    mPort = ntohs(address.sin_port);
    // The 50 ms receive limit brings Serve back to its stop check; without it recvfrom could block
    // for ever, and the destructor's join with it.
    timeval wake{0, 50000};
    ::setsockopt(mFd, SOL_SOCKET, SO_RCVTIMEO, &wake, sizeof wake);
    mThread = std::jthread([this](std::stop_token stop) { Serve(stop); });
  }
  ~LoopbackResponder() {
    // Stop and join come before close, so the thread cannot use a closed descriptor.
    mThread.request_stop();
    mThread.join();
    ::close(mFd);
  }
  std::uint16_t port() const { return mPort; }
  std::vector<NetTime::Packet> requests() {
    std::lock_guard lock(mMutex);
    return mRequests;
  }
  // Whether a request was received within the limit.
  bool WaitForRequest(std::chrono::milliseconds limit = 5000ms) {
    std::unique_lock lock(mMutex);
    return mReceived.wait_for(lock, limit, [this] { return !mRequests.empty(); });
  }

  // A proper reply: our transmit time copied into the originate field, and the given time.
  static NetTime::Packet Reply(const NetTime::Packet& request, std::uint32_t seconds, std::uint32_t fraction) {
    NetTime::Packet reply{};
    reply[0] = 0x1c;  // version 3, server
    // Bytes 40 to 47 of the request are its transmit time and bytes 24 to 31 of the reply the
    // originate time; NetTime ignores a reply in which they differ.
    std::memcpy(reply.data() + 24, request.data() + 40, 8);
    PutBigEndian(reply, 40, seconds);
    PutBigEndian(reply, 44, fraction);
    return reply;
  }

 private:
  void Serve(std::stop_token stop) {
    // Bounded: the responder lives only as long as its test.
    while (!stop.stop_requested()) {
      NetTime::Packet request{};
      sockaddr_in from{};
      socklen_t length = sizeof from;
      ssize_t got = ::recvfrom(mFd, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
      // A time-out gives -1 and a short datagram a smaller count; both lead back to the stop
      // check.
      if (got != static_cast<ssize_t>(request.size())) continue;
      {
        std::lock_guard lock(mMutex);
        // Stored before the reply goes out, so once a client has its answer, requests() already
        // holds the request.
        mRequests.push_back(request);
      }
      mReceived.notify_all();
      for (const NetTime::Packet& reply : mScript(request))
        ::sendto(mFd, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), length);
    }
  }

  Script mScript;
  int mFd = -1;
  std::uint16_t mPort = 0;
  std::mutex mMutex;
  std::condition_variable mReceived;
  std::vector<NetTime::Packet> mRequests;
  // Declared last, so the mutex, the condition variable and the list exist before the thread
  // starts.
  std::jthread mThread;
};

// Waits on the test thread, bounded, as the frame loop would poll it.
bool WaitFor(NetTimeWait& wait, std::chrono::milliseconds limit = 5000ms) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (wait.KeepWaiting()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

class NetTimeTest : public ::testing::Test {
 protected:
  vhtest::TestGame game;  // the wall clock and local zone the conversions read
  vhtest::LogCapture log;
};

TEST_F(NetTimeTest, RoundTripOnLoopbackGivesTheServersTime) {
  LoopbackResponder server([](const NetTime::Packet& request) {
    // The fraction counts in units of 2^-32 s, so 0x80000000 is half a second, or 500 ms in the
    // raw time.
    return std::vector<NetTime::Packet>{LoopbackResponder::Reply(request, kNtp1970 + 1, 0x80000000U)};
  });
  NetTime client({"127.0.0.1"}, server.port(), 2000ms);
  auto wait = client.GetTime();
  ASSERT_TRUE(WaitFor(*wait));
  ASSERT_TRUE(wait->Succeeded());
  EXPECT_EQ(client.CurrentServer(), "127.0.0.1");
  EXPECT_EQ(client.LastRawTime(), (kNtp1970 + 1ULL) * 1000 + 500);
  EXPECT_EQ(client.LastTimeStamp(), 2);  // 1.5 s rounds to the even second
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0][0], NetTime::kRequestHeader);
}

TEST_F(NetTimeTest, NextRequestSendsThePreviousReplyWithTheClientHeader) {
  LoopbackResponder server([](const NetTime::Packet& request) {
    return std::vector<NetTime::Packet>{LoopbackResponder::Reply(request, kNtp1970 + 60, 0)};
  });
  NetTime client({"127.0.0.1"}, server.port(), 2000ms);
  auto first = client.GetTime();
  ASSERT_TRUE(WaitFor(*first) && first->Succeeded());
  auto second = client.GetTime();
  ASSERT_TRUE(WaitFor(*second) && second->Succeeded());
  EXPECT_EQ(client.LastTimeStamp(), 60);
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  // The client sends the whole earlier reply back with only the first byte reset, so the transmit
  // field of the second request holds the server's last time, and the second reply has to echo
  // that.
  NetTime::Packet expected = LoopbackResponder::Reply(requests[0], kNtp1970 + 60, 0);
  expected[0] = NetTime::kRequestHeader;
  EXPECT_EQ(requests[1], expected);
}

TEST_F(NetTimeTest, LostReplyEndsTheWaitWithAFailureAfterTheTimeOut) {
  LoopbackResponder server([](const NetTime::Packet&) { return std::vector<NetTime::Packet>{}; });
  NetTime client({"127.0.0.1"}, server.port(), 150ms);
  const auto start = std::chrono::steady_clock::now();
  auto wait = client.GetTime();
  EXPECT_TRUE(wait->KeepWaiting());
  ASSERT_TRUE(WaitFor(*wait));
  // The socket's receive time-out may fire a fraction of a millisecond early; what matters is
  // that the wait ran to the time-out and then failed instead of waiting for ever.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 140ms);
  EXPECT_TRUE(wait->Failed());
  EXPECT_EQ(client.LastRawTime(), 0u);
  EXPECT_TRUE(log.Contains("no reply within 150 ms"));
}

TEST_F(NetTimeTest, ReplyThatDoesNotAnswerOurRequestIsIgnored) {
  LoopbackResponder server([](const NetTime::Packet& request) {
    NetTime::Packet forged = LoopbackResponder::Reply(request, kNtp1970 + 999, 0);
    forged[24] ^= 0xff;  // originate differs from our transmit time
    // The false reply goes out first, so the request has to stay open after ignoring it; ending
    // with 7 instead of 999 shows that it did.
    return std::vector<NetTime::Packet>{forged, LoopbackResponder::Reply(request, kNtp1970 + 7, 0)};
  });
  NetTime client({"127.0.0.1"}, server.port(), 2000ms);
  auto wait = client.GetTime();
  ASSERT_TRUE(WaitFor(*wait) && wait->Succeeded());
  EXPECT_EQ(client.LastTimeStamp(), 7);
  EXPECT_TRUE(log.Contains("reply ignored"));
}

TEST_F(NetTimeTest, HostsAreAskedInTurnAndAFailingOneEndsItsWaitAtOnce) {
  LoopbackResponder server([](const NetTime::Packet& request) {
    return std::vector<NetTime::Packet>{LoopbackResponder::Reply(request, kNtp1970 + 3, 0)};
  });
  // Nothing listens on 127.0.0.2: the refused datagram ends that request early.
  NetTime client({"127.0.0.1", "127.0.0.2", "localhost"}, server.port(), 1000ms);
  std::vector<std::string> asked;
  std::vector<bool> ok;
  for (int i = 0; i < 4; ++i) {
    auto wait = client.GetTime();
    // Read before waiting, since GetTime has already chosen the host; after the third the turn
    // goes back to the first.
    asked.push_back(client.CurrentServer());
    ASSERT_TRUE(WaitFor(*wait));
    ok.push_back(wait->Succeeded());
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"127.0.0.1", "127.0.0.2", "localhost", "127.0.0.1"}));
  EXPECT_EQ(ok, (std::vector<bool>{true, false, true, true}));
  EXPECT_TRUE(log.Contains("127.0.0.2: receive:"));
}

TEST_F(NetTimeTest, ClientDestroyedWhileARequestIsOpenStopsItsWorker) {
  LoopbackResponder server([](const NetTime::Packet&) { return std::vector<NetTime::Packet>{}; });
  const auto start = std::chrono::steady_clock::now();
  {
    // With a time-out of 10 s, ending within 2 s shows that the destructor breaks off the open
    // receive instead of waiting it out.
    NetTime client({"127.0.0.1"}, server.port(), 10000ms);
    auto wait = client.GetTime();
    ASSERT_TRUE(server.WaitForRequest());  // the request is open: sent, and never answered
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2000ms);
}

TEST(NetTimeParseTest, TransmitTimeIsReadBigEndianInMilliseconds) {
  NetTime::Packet packet{};
  PutBigEndian(packet, 40, kNtp1970 + 1);
  EXPECT_EQ(NetTime::ParseTime(packet), (kNtp1970 + 1ULL) * 1000);
  PutBigEndian(packet, 44, 0x80000000U);
  EXPECT_EQ(NetTime::ParseTime(packet), (kNtp1970 + 1ULL) * 1000 + 500);
  PutBigEndian(packet, 40, 0xffffffffU);
  PutBigEndian(packet, 44, 0xffffffffU);
  // The largest fraction is just under 1000 ms and is cut to 999; the seconds times 1000 need 64
  // bits.
  EXPECT_EQ(NetTime::ParseTime(packet), 0xffffffffULL * 1000 + 999);
  // Only the low 32 bits, 0x11223344, are reversed; the upper half is dropped.
  EXPECT_EQ(NetTime::SwapEndianness(0xAABBCCDD11223344ULL), 0x44332211U);
}

TEST(NTPSystemTest, AfterInitialTheRateIsOneAndNothingIsSent) {
  vhtest::TestGame game;
  game.clock().SetUnixMillis(1767787200400);
  auto* ntp = engine::GameObject::Create("Managers")->AddComponent<NTPSystem>();
  ntp->Initial();
  game.Step(0.02);
  EXPECT_EQ(ntp->TimeRate(), 1.0);
  EXPECT_EQ(ntp->TimeStamp(), DateTimeUtil::GetTimeStamp());
  EXPECT_FLOAT_EQ(ntp->DeltaTime(), engine::Time::deltaTime());
  ntp->SetTimeRate(2.0);
  // The rate scales the frame time: 0.02 s at rate 2 count as 0.04 s.
  EXPECT_FLOAT_EQ(ntp->DeltaTime(), 2.0f * engine::Time::deltaTime());
}

}  // namespace
}  // namespace vh
