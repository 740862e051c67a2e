// The background file writer: order, replacement of a waiting job, flush and its limit, and
// outcomes read on the main thread.
#include "platform/io/BackgroundWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/Files.h"
#include "tests/platform/io/ScratchFolder.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::files::BackgroundWriter;
using engine::files::WriteOutcome;

// Gives the tests a writer, a gate that can hold its worker, and a record of the jobs that ran.
// Members are destroyed in reverse order, so the writer stays declared last: the folder, gate and
// record that its jobs use then outlive it.
class BackgroundWriterTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // A worker still held at the gate would keep the flush below from ending, even when a test
    // stopped early at an ASSERT.
    if (!released) Release();
    ASSERT_TRUE(writer.Flush());
    writer.Shutdown();
  }

  // A job that writes the text into the file.
  BackgroundWriter::Job WriteJob(const fs::path& file, std::string text) {
    // The job runs later on the worker, so it holds copies of the path and text; the fixture is
    // held by pointer.
    return [this, file, text] {
      ran.push_back(file.filename().string() + ": " + text);
      WriteOutcome outcome;
      outcome.written = engine::files::WriteAtomic(file, text);
      return outcome;
    };
  }
  // Holds the worker in a job until Release (or the test's end).
  void HoldTheWorker() {
    std::promise<void> started;
    std::future<void> running = started.get_future();
    writer.Queue(dir / "gate", [this, &started] {
      started.set_value();
      gate.wait();
      return WriteOutcome{true, {}};
    });
    // Returns only once the gate job has begun, so jobs queued afterwards are sure to be waiting
    // and not running.
    running.wait();
  }
  void Release() {
    // A promise can be fulfilled once, and a second call would throw, hence the flag that TearDown
    // checks.
    release.set_value();
    released = true;
  }

  iotest::ScratchFolder folder{"vh_writer_"};
  const fs::path& dir = folder.path;
  std::promise<void> release;
  // Shared, so that a job can wait on it through a const reference and more than one job may do
  // so. It is made from release and must stay declared after it.
  std::shared_future<void> gate = release.get_future().share();
  bool released = false;
  // Written by the worker, read after a flush.
  std::vector<std::string> ran;
  vhtest::LogCapture log;
  BackgroundWriter writer;
};

TEST_F(BackgroundWriterTest, ANewerTextForAWaitingFileReplacesItAndOthersKeepTheirPlace) {
  // With the worker held, both texts for save.dat meet in the queue, which is what makes a
  // replacement possible.
  HoldTheWorker();
  int finishedRuns = 0;
  // The callbacks add 1 and 10, so the total tells which of them ran: 10 means the second alone.
  auto first = writer.Queue(dir / "save.dat", WriteJob(dir / "save.dat", "first"), [&] { ++finishedRuns; });
  auto other = writer.Queue(dir / "other.dat", WriteJob(dir / "other.dat", "other"));
  EXPECT_FALSE(first->Done());
  auto second = writer.Queue(dir / "save.dat", WriteJob(dir / "save.dat", "second"), [&] { finishedRuns += 10; });
  EXPECT_TRUE(first->Done()) << "a replaced job is answered at once";
  EXPECT_TRUE(first->Superseded());
  EXPECT_FALSE(second->Done());
  EXPECT_TRUE(writer.Pending(dir / "save.dat"));

  Release();
  ASSERT_TRUE(writer.Flush());
  // The replacement does not take over the place of the job it replaces but goes to the end, so
  // other.dat is written first.
  EXPECT_EQ(ran, (std::vector<std::string>{"other.dat: other", "save.dat: second"}));
  EXPECT_EQ(engine::files::ReadAll(dir / "save.dat"), "second");
  EXPECT_EQ(finishedRuns, 10) << "only the job that ran says it finished";
  ASSERT_TRUE(second->Done());
  EXPECT_FALSE(second->Superseded());
  EXPECT_TRUE(second->Outcome().written);
  EXPECT_TRUE(other->Outcome().written);
  EXPECT_FALSE(writer.Pending(dir / "save.dat"));
}

TEST_F(BackgroundWriterTest, AJobAlreadyRunningIsNotReplacedButFollowed) {
  std::promise<void> started;
  std::future<void> running = started.get_future();
  // This job waits at the gate itself, so the file being written and the next one queued are the
  // same.
  writer.Queue(dir / "save.dat", [&] {
    started.set_value();
    gate.wait();
    ran.push_back("running");
    return WriteOutcome{true, {}};
  });
  running.wait();
  auto next = writer.Queue(dir / "save.dat", WriteJob(dir / "save.dat", "next"));
  EXPECT_TRUE(writer.Pending(dir / "save.dat"));
  Release();
  ASSERT_TRUE(writer.Flush());
  // A job that has begun cannot be withdrawn, so both run, in the order in which they were queued.
  EXPECT_EQ(ran, (std::vector<std::string>{"running", "save.dat: next"}));
  EXPECT_TRUE(next->Outcome().written);
}

TEST_F(BackgroundWriterTest, TheOutcomeCarriesTheJobsNotesToBeLoggedWhereTheReaderTellsThem) {
  std::thread::id jobThread;
  std::atomic<bool> finishedAfterDone{false};
  std::shared_ptr<const engine::files::WriteTicket> ticket;
  std::promise<void> queued;
  std::future<void> ticketSet = queued.get_future();
  // The worker may finish the job before Queue has returned and the ticket is assigned. The
  // callback therefore waits for the promise that is fulfilled after the assignment, and only then
  // reads the ticket.
  ticket = writer.Queue(
      dir / "save.dat",
      [&] {
        jobThread = std::this_thread::get_id();
        WriteOutcome outcome;
        outcome.Note(engine::LogType::Warning, "kept no backup");
        outcome.Note(engine::LogType::Error, "disk full");
        return outcome;
      },
      [&] {
        ticketSet.wait();
        // Inside the callback the ticket must already be done, so that code told of the end can
        // read the outcome.
        finishedAfterDone = ticket->Done();
      });
  queued.set_value();
  ASSERT_TRUE(writer.Flush());
  EXPECT_NE(jobThread, std::this_thread::get_id());
  EXPECT_TRUE(finishedAfterDone);
  EXPECT_EQ(log.lines().size(), 0u) << "nothing is logged on the worker";
  ASSERT_TRUE(ticket->Done());
  // The job never set written, and an outcome counts as not written until a job says otherwise.
  EXPECT_FALSE(ticket->Outcome().written);
  // The notes travel in the outcome and reach the log only here, on the thread that calls Tell, in
  // the order in which they were made.
  ticket->Outcome().Tell();
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{"kept no backup", "disk full"}));
  EXPECT_EQ(log.CountOfType(engine::LogType::Error), 1);
}

TEST_F(BackgroundWriterTest, AFailingJobIsAnsweredWithItsReasonAndTheWorkerGoesOn) {
  // An exception must not end the worker thread. It is turned into an outcome that is not written,
  // with one note naming the file and the reason.
  auto thrown = writer.Queue(dir / "a.dat", [] () -> WriteOutcome { throw std::runtime_error("no memory"); });
  auto after = writer.Queue(dir / "b.dat", WriteJob(dir / "b.dat", "after"));
  ASSERT_TRUE(writer.Flush());
  ASSERT_TRUE(thrown->Done());
  EXPECT_FALSE(thrown->Outcome().written);
  ASSERT_EQ(thrown->Outcome().notes.size(), 1u);
  EXPECT_EQ(thrown->Outcome().notes[0].text, "Writing " + (dir / "a.dat").string() + " failed: no memory");
  EXPECT_TRUE(after->Outcome().written);
}

TEST_F(BackgroundWriterTest, AFlushThatRunsOutOfTimeSaysSoAndALaterOneWaitsForTheRest) {
  HoldTheWorker();
  writer.Queue(dir / "save.dat", WriteJob(dir / "save.dat", "late"));
  // The gate is still closed, so the 30 ms are bound to run out. The message names the running job
  // and counts the one that waits behind it.
  EXPECT_FALSE(writer.Flush(std::chrono::milliseconds(30)));
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{"The file writer did not finish within 30 ms: writing " +
                                                      (dir / "gate").string() + ", 1 more waiting."}));
  Release();
  // The flush that gave up dropped nothing: the waiting job is still written once the worker is
  // free.
  ASSERT_TRUE(writer.Flush());
  EXPECT_EQ(engine::files::ReadAll(dir / "save.dat"), "late");
}

TEST_F(BackgroundWriterTest, ShutdownWritesWhatWaitsAndALaterJobStartsAFreshWorker) {
  writer.Queue(dir / "one.dat", WriteJob(dir / "one.dat", "1"));
  writer.Queue(dir / "two.dat", WriteJob(dir / "two.dat", "2"));
  // No flush comes before this, so Shutdown itself has to finish the queue before it returns.
  writer.Shutdown();
  EXPECT_EQ(engine::files::ReadAll(dir / "one.dat"), "1");
  EXPECT_EQ(engine::files::ReadAll(dir / "two.dat"), "2");
  // Shutdown is not final; queueing again starts a worker, and the same file can be written once
  // more.
  auto again = writer.Queue(dir / "one.dat", WriteJob(dir / "one.dat", "again"));
  ASSERT_TRUE(writer.Flush());
  EXPECT_TRUE(again->Outcome().written);
  EXPECT_EQ(engine::files::ReadAll(dir / "one.dat"), "again");
}

}  // namespace
