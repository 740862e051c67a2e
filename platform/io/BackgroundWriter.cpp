/*
 * Runs file jobs on one worker thread that is fed by a queue. Queue adds an entry and wakes the
 * worker; Run takes entries from the front, runs each without the lock, completes its ticket and
 * then reports idle when nothing is left. The queue, the running path and the busy and stopping
 * flags are shared under mLock, while a ticket passes its result through its own atomic flag.
 */
#include "platform/io/BackgroundWriter.h"

#include <algorithm>
#include <exception>

namespace engine::files {

void WriteOutcome::Tell() const {
  for (const WriteNote& note : notes) Debug::Write(note.type, note.text);
}

// The flag is stored last with release order, so a thread that sees Done through the acquire load
// also sees the complete outcome.
void WriteTicket::Finish(WriteOutcome outcome, bool superseded) {
  mOutcome = std::move(outcome);
  mSuperseded = superseded;
  mDone.store(true, std::memory_order_release);
}

BackgroundWriter::~BackgroundWriter() { Shutdown(); }

BackgroundWriter& BackgroundWriter::Shared() {
  static BackgroundWriter writer;
  return writer;
}

std::shared_ptr<const WriteTicket> BackgroundWriter::Queue(const std::filesystem::path& path, Job job, Finished finished) {
  auto ticket = std::make_shared<WriteTicket>();
  std::lock_guard lock(mLock);
  auto waiting = std::find_if(mQueue.begin(), mQueue.end(), [&](const Entry& entry) { return entry.path == path; });
  if (waiting != mQueue.end()) {
    // Only waiting entries can be replaced, as the running one has already left the queue. The new
    // job goes to the back: with A and B waiting, a new A leaves B, then A.
    waiting->ticket->Finish({}, true);
    mQueue.erase(waiting);
  }
  mQueue.push_back({path, std::move(job), std::move(finished), ticket});
  if (!mWorker.joinable()) {
    mStopping = false;
    mWorker = std::thread([this] { Run(); });
  }
  mWake.notify_one();
  return ticket;
}

bool BackgroundWriter::Flush(std::chrono::milliseconds limit) {
  std::unique_lock lock(mLock);
  if (mIdle.wait_for(lock, limit, [this] { return mQueue.empty() && !mBusy; })) return true;
  const std::string running = mRunning.string();
  const std::size_t waiting = mQueue.size();
  // Unlocked before logging, so a log receiver that calls Queue or Pending does not block on this
  // lock.
  lock.unlock();
  Debug::LogWarning("The file writer did not finish within " + std::to_string(limit.count()) + " ms: " +
                    (running.empty() ? std::string() : "writing " + running + ", ") + std::to_string(waiting) +
                    " more waiting.");
  return false;
}

bool BackgroundWriter::Pending(const std::filesystem::path& path) const {
  std::lock_guard lock(mLock);
  if (mBusy && mRunning == path) return true;
  return std::any_of(mQueue.begin(), mQueue.end(), [&](const Entry& entry) { return entry.path == path; });
}

void BackgroundWriter::Shutdown() {
  // A write that takes longer than the flush's limit is still waited for, once told.
  static_cast<void>(Flush());
  std::thread worker;
  {
    std::lock_guard lock(mLock);
    mStopping = true;
    // Moving the thread out leaves mWorker not joinable, which is what makes a later Queue start a
    // new one. The join happens outside the lock because Run needs it to finish.
    worker = std::move(mWorker);
  }
  mWake.notify_all();
  if (worker.joinable()) worker.join();
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mLock);
  for (;;) {
    mWake.wait(lock, [this] { return mStopping || !mQueue.empty(); });
    // Stopping alone does not end the worker: entries still queued are run first.
    if (mQueue.empty()) return;
    Entry entry = std::move(mQueue.front());
    mQueue.pop_front();
    mBusy = true;
    mRunning = entry.path;
    lock.unlock();
    WriteOutcome outcome;
    try {
      outcome = entry.job();
    } catch (const std::exception& e) {
      // The assignment did not happen, so the outcome still says not written and carries just this
      // note.
      outcome.Note(LogType::Error, "Writing " + entry.path.string() + " failed: " + e.what());
    }
    entry.ticket->Finish(std::move(outcome), false);
    // Still counted as busy here, so Flush waits for this callback as well; calling Flush from
    // inside it would wait until the limit. It runs outside the try block and must not throw.
    if (entry.finished) entry.finished();
    // Destroys what the job captured before the lock is taken and before the writer can look idle.
    entry = {};
    lock.lock();
    mBusy = false;
    mRunning.clear();
    if (mQueue.empty()) mIdle.notify_all();
  }
}

}  // namespace engine::files
