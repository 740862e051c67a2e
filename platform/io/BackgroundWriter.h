#pragma once
// File writes off the frame: one worker thread, started with the first job, runs the jobs in
// the order they were queued. A job that is queued while an older one for the same path still
// waits replaces it (only the newest text of a file is worth writing). Each job answers with a
// ticket the main thread reads once it is done; the job's own log lines travel in its outcome,
// to be logged on the main thread. Flush waits for everything queued; at process exit the
// worker is flushed and joined.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/log/Debug.h"

namespace engine::files {

struct WriteNote {
  LogType type = LogType::Log;
  std::string text;
};

// What a job did: whether the file was written, and what it had to say about it.
struct WriteOutcome {
  bool written = false;
  std::vector<WriteNote> notes;

  void Note(LogType type, std::string text) { notes.push_back({type, std::move(text)}); }
  // Logs the notes in order (main thread).
  void Tell() const;
};

// A queued job's answer. Done once the job ran, or at once when a newer job for its path
// replaced it before it started (Superseded: nothing was written for it).
class WriteTicket {
 public:
  bool Done() const { return mDone.load(std::memory_order_acquire); }
  bool Superseded() const { return Done() && mSuperseded; }
  // Read only once Done.
  const WriteOutcome& Outcome() const { return mOutcome; }

 private:
  friend class BackgroundWriter;
  void Finish(WriteOutcome outcome, bool superseded);

  WriteOutcome mOutcome;
  bool mSuperseded = false;
  std::atomic<bool> mDone{false};
};

class BackgroundWriter {
 public:
  using Job = std::function<WriteOutcome()>;
  // Runs on the worker right after the job's ticket is done: a place to post to the main thread.
  using Finished = std::function<void()>;
  static constexpr std::chrono::milliseconds kFlushLimit{5000};

  BackgroundWriter() = default;
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // The process's writer, flushed and joined at exit.
  static BackgroundWriter& Shared();

  // Queues the job for the path. A replaced job's Finished never runs.
  std::shared_ptr<const WriteTicket> Queue(const std::filesystem::path& path, Job job, Finished finished = {});
  // Waits until no job waits or runs, at most `limit`; false (logged) when the time ran out.
  [[nodiscard]] bool Flush(std::chrono::milliseconds limit = kFlushLimit);
  // Whether a job for the path waits or runs.
  bool Pending(const std::filesystem::path& path) const;
  // Flushes, then ends the worker; a later Queue starts a new one.
  void Shutdown();

 private:
  struct Entry {
    std::filesystem::path path;
    Job job;
    Finished finished;
    std::shared_ptr<WriteTicket> ticket;
  };
  void Run();

  mutable std::mutex mLock;
  std::condition_variable mWake;
  std::condition_variable mIdle;
  std::deque<Entry> mQueue;
  std::filesystem::path mRunning;
  bool mBusy = false;
  bool mStopping = false;
  std::thread mWorker;
};

}  // namespace engine::files
