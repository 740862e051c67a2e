/*
 * Checks what the daily log file handler does when writes succeed and when they fail, capturing
 * stderr to see what it says about itself.
 */
#include "core/log/FileLogHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/io/Files.h"
#include "tests/support/net/NetTestWorld.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kNow = 1767225600 + 12 * 3600;  // 2026-01-01 12:00 UTC

class FileLogHandlerTest : public ::testing::Test {
 protected:
  FileLogHandlerTest() {
    // The clock and offset are set before a handler is created, because the file's name carries
    // the day and Today() expects 1 January.
    world.game.clock().SetUnixMillis(kNow * 1000);
    world.game.clock().SetUtcOffset(0);
  }
  fs::path Today() const { return world.folder() / ".2026-01-01.log"; }

  vhtest::NetTestWorld world;
};

TEST_F(FileLogHandlerTest, AFullDiskIsReportedOnceOnStderrAndLoggingGoesOn) {
  // This Linux device can be opened but refuses each write for lack of space, so Create succeeds
  // and the failure appears only in LogFormat. Two failed lines must give one notice.
  fs::create_symlink("/dev/full", Today());
  auto handler = vh::FileLogHandler::Create();
  ASSERT_NE(handler, nullptr);
  ::testing::internal::CaptureStderr();
  handler->LogFormat(engine::LogType::Log, "first line");
  handler->LogFormat(engine::LogType::Error, "second line");
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "Log file " + Today().string() +
                      " could not be written (No space left on device); log lines are being lost\n");
  handler->Release();
}

TEST_F(FileLogHandlerTest, LinesThatFitAreWrittenWithoutAWord) {
  auto handler = vh::FileLogHandler::Create();
  ASSERT_NE(handler, nullptr);
  ::testing::internal::CaptureStderr();
  handler->LogFormat(engine::LogType::Log, "one");
  handler->LogFormat(engine::LogType::Log, "two");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  handler->Release();
  // The handler ends each line itself.
  EXPECT_EQ(engine::files::ReadAll(Today()), "one\ntwo\n");
}

}  // namespace
