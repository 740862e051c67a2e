// Sequential game-server round trips on loopback through the frame loop: frames and main-thread
// CPU per round trip. Frames are paced 1 ms apart, standing in for the rest of a frame.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <thread>

#include "core/net/GameServer.h"
#include "core/net/HttpManager.h"
#include "platform/device/Application.h"
#include "platform/log/Debug.h"
#include "platform/loop/Runtime.h"
#include "platform/net/CurlTransport.h"
#include "platform/object/GameObject.h"

namespace {

// Measures what a request costs the thread that runs the frame loop. A server thread answers on a
// loopback socket, while the benchmark thread starts one request at a time and runs frames until
// its reply is done. CPU time and frames are summed over all the trips and divided at the end. The
// transport is installed before the first request and removed before the server is destroyed.
constexpr int kRoundTrips = 200;

// A keep-alive HTTP/1.1 responder on 127.0.0.1 answering every request with one reply.
class TinyServer {
 public:
  // The zeroed address asks for port 0, so the kernel picks a free port and getsockname reads it
  // back. The socket is already listening when the thread starts, so an early connection waits in
  // the backlog until accept runs.
  TinyServer() {
    mListen = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(mListen, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(mListen, 8);
    socklen_t length = sizeof address;
    getsockname(mListen, reinterpret_cast<sockaddr*>(&address), &length);
    mPort = ntohs(address.sin_port);
    mThread = std::thread([this] { Serve(); });
  }
  // The flag is set before the listening socket is shut down, so a Serve woken from accept finds
  // it set. The join waits for Serve, which can sit in recv as long as a client keeps its
  // connection open, so clients have to disconnect first.
  ~TinyServer() {
    mStop = true;
    shutdown(mListen, SHUT_RDWR);
    close(mListen);
    mThread.join();
  }
  int port() const { return mPort; }

 private:
  // Handles one connection at a time and keeps it until the peer closes or an error occurs, then
  // goes back to accept.
  void Serve() {
    const std::string body = R"({"errorId":"0","msgId":"GetSvrTimeReq","svrTime":1767225600})";
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                              std::to_string(body.size()) + "\r\n\r\n" + body;
    while (!mStop) {
      int client = accept(mListen, nullptr, nullptr);
      if (client < 0) return;
      std::string buffer;
      char chunk[4096];
      while (true) {
        auto end = buffer.find("\r\n\r\n");
        if (end != std::string::npos) {
          auto at = buffer.find("Content-Length: ");
          // The header name with its colon and space is 16 characters, and stoul stops at the
          // line's end. A match beyond the blank line belongs to the body or a later request, so
          // it counts as no body.
          std::size_t bodyLength = at == std::string::npos || at > end ? 0 : std::stoul(buffer.substr(at + 16));
          if (buffer.size() >= end + 4 + bodyLength) {
            // With the header ending at 100 and a body of 20, the request takes 124 bytes; what
            // follows stays as the start of the next one.
            buffer.erase(0, end + 4 + bodyLength);
            // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
            // SIGPIPE that would end the process.
            if (send(client, reply.data(), reply.size(), MSG_NOSIGNAL) < 0) break;
            continue;
          }
        }
        ssize_t got = recv(client, chunk, sizeof chunk, 0);
        if (got <= 0) break;
        buffer.append(chunk, static_cast<std::size_t>(got));
      }
      close(client);
    }
  }

  int mListen;
  int mPort = 0;
  std::atomic<bool> mStop{false};
  std::thread mThread;
};

class SilentLog final : public engine::ILogHandler {
 public:
  void LogFormat(engine::LogType, std::string_view) override {}
};

// Counts CPU time of the calling thread alone, so neither the server thread's work nor time spent
// asleep is included.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_GameServerRoundTrip(benchmark::State& state) {
  auto previousLog = engine::Debug::GetLogHandler();
  engine::Debug::SetLogHandler(std::make_shared<SilentLog>());
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  TinyServer server;
  engine::IWebTransport::Install(std::make_shared<engine::CurlTransport>());
  double frames = 0;
  double cpu = 0;
  double trips = 0;
  {
    engine::Runtime runtime(std::make_unique<engine::ManualClockSource>());
    auto* root = engine::GameObject::Create("Global");
    root->AddComponent<vh::HttpManager>();
    auto* gameServer = root->AddComponent<vh::GameServer>();
    gameServer->GlobalUrl = "http://127.0.0.1:" + std::to_string(server.port());
    gameServer->Router_GetSvrTime = "/time";
    for (auto _ : state) {
      for (int i = 0; i < kRoundTrips; ++i) {
        // Taken before the request starts, so the cost of issuing it is charged to the trip's
        // first frame.
        double start = ThreadCpuSeconds();
        auto reply = gameServer->GetSvrTime();
        while (!reply->IsDone()) {
          runtime.Frame();
          frames += 1;
          double busy = ThreadCpuSeconds();
          cpu += busy - start;
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          // Restarted after the sleep, so the next span begins with the loop's IsDone check and
          // the frame after it.
          start = ThreadCpuSeconds();
        }
        if (!reply->Success()) state.SkipWithError("round trip failed");
        trips += 1;
      }
    }
  }
  engine::IWebTransport::Install(nullptr);
  engine::Debug::SetLogHandler(previousLog);
  state.counters["frames_per_round_trip"] = frames / trips;
  state.counters["cpu_ms_per_round_trip"] = cpu / trips * 1000.0;
}

// One iteration already holds 200 round trips. Real time is reported because the thread sleeps
// between frames, which CPU time would leave out.
BENCHMARK(BM_GameServerRoundTrip)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
