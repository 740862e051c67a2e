/*
 * Runs the real opener against a script in place of xdg-open, and checks what the script was given
 * and what is logged when it is absent. The script reports through a file named by an environment
 * variable, and the test polls for that file because the script may still be running when the
 * opener returns.
 */
#include "platform/device/BrowserUrlOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/io/Files.h"
#include "tests/platform/device/DeviceTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Puts a stand-in xdg-open first on PATH that writes its argument count and first argument.
class BrowserUrlOpenerTest : public testing::DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    // getenv may return null, from which a std::string must not be built.
    mOldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    fs::path script = mFolder / "xdg-open";
    // The script writes a temporary file and then moves it into place, so once the polled file
    // exists its content is complete.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$VH_OPENED.tmp\" && mv \"$VH_OPENED.tmp\" \"$VH_OPENED\"\n";
    ::chmod(script.c_str(), 0755);
    ::setenv("PATH", (mFolder.string() + ":" + mOldPath).c_str(), 1);
    ::setenv("VH_OPENED", Opened().c_str(), 1);
  }

  // The environment belongs to the whole process, so it is put back for the tests that follow.
  void TearDown() override {
    ::setenv("PATH", mOldPath.c_str(), 1);
    ::unsetenv("VH_OPENED");
    DeviceFixture::TearDown();
  }

  fs::path Opened() const { return mFolder / "opened"; }

  std::string WaitForOpened() const {
    // Waits up to about 5 seconds (500 times 10 ms); after that the empty result fails the
    // comparison instead of hanging the test.
    for (int i = 0; i < 500 && !fs::exists(Opened()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return files::ReadAll(Opened()).value_or("");
  }

  std::string mOldPath;
};

TEST_F(BrowserUrlOpenerTest, AddressReachesXdgOpenAsOneArgumentWithoutAShell) {
  // A shell would split this at the semicolon and run the touch, with ${IFS} standing for a space,
  // leaving a file "pwned".
  const std::string url = "https://example.org/?a=1;touch${IFS}pwned&b=$(id)|`id`";
  Application::SetUrlOpener(BrowserUrlOpener{});
  Application::OpenURL(url);
  EXPECT_EQ(WaitForOpened(), "1\n" + url + "\n");
  EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

TEST_F(BrowserUrlOpenerTest, MissingXdgOpenIsLogged) {
  ::setenv("PATH", mFolder.string().c_str(), 1);
  // PATH now holds this folder alone, so with the script gone an installed xdg-open cannot be
  // found either.
  fs::remove(mFolder / "xdg-open");
  BrowserUrlOpener opener;
  opener("https://example.org/");
  EXPECT_TRUE(Logged(LogType::Error, "could not start xdg-open"));
}

}  // namespace
}  // namespace engine
