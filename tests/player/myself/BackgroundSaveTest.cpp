// The current player's saves written off the frame: the frame hands the text over, the outcome
// comes back on the main thread, a newer save replaces one still waiting, and the pause, the
// log-out, the quit and the upload wait for the disk.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/BackgroundWriter.h"
#include "platform/io/Files.h"
#include "platform/io/PosixFileSystem.h"
#include "player/data/PlayerData.h"
#include "player/myself/Myself.h"
#include "tests/support/FaultFileSystem.h"
#include "tests/support/login/LoginWorld.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kAccount = "dora";

// Opens once, at the latest when it goes, so a held writer never outlives the test.
class Gate {
 public:
  ~Gate() { Open(); }
  void Open() {
    if (mOpen) return;
    mOpen = true;
    mPromise.set_value();
  }
  void Wait() const { mFuture.wait(); }

 private:
  std::promise<void> mPromise;
  std::shared_future<void> mFuture = mPromise.get_future().share();
  bool mOpen = false;
};

// The real file system, watched: every new temporary file waits for the gate (when one is
// given), every sync takes `syncDelay`, and the bytes of the last write are kept.
class WatchedFileSystem final : public engine::files::PosixFileSystem {
 public:
  explicit WatchedFileSystem(const Gate* gate = nullptr, std::chrono::milliseconds syncDelay = {})
      : mGate(gate), mSyncDelay(syncDelay) {}
  int CreateTemp(const fs::path& path) override {
    ++mCreated;
    if (mGate) mGate->Wait();
    return PosixFileSystem::CreateTemp(path);
  }
  bool Write(int handle, std::string_view data) override {
    {
      std::lock_guard lock(mLock);
      mLastWrite = std::string(data);
    }
    return PosixFileSystem::Write(handle, data);
  }
  bool FlushSync(int handle) override {
    std::this_thread::sleep_for(mSyncDelay);
    return PosixFileSystem::FlushSync(handle);
  }
  int created() const { return mCreated; }
  std::string lastWrite() const {
    std::lock_guard lock(mLock);
    return mLastWrite;
  }

 private:
  const Gate* mGate;
  std::chrono::milliseconds mSyncDelay;
  std::atomic<int> mCreated{0};
  mutable std::mutex mLock;
  std::string mLastWrite;
};

// The threads that logged a line starting with the text.
class LogThreads {
 public:
  explicit LogThreads(std::string start) : mStart(std::move(start)) {
    mId = engine::Debug::AddLogReceived([this](std::string_view message, std::string_view, engine::LogType) {
      if (!message.starts_with(mStart)) return;
      std::lock_guard lock(mLock);
      mThreads.push_back(std::this_thread::get_id());
    });
  }
  ~LogThreads() { engine::Debug::RemoveLogReceived(mId); }
  std::vector<std::thread::id> threads() const {
    std::lock_guard lock(mLock);
    return mThreads;
  }

 private:
  std::string mStart;
  int mId = 0;
  mutable std::mutex mLock;
  std::vector<std::thread::id> mThreads;
};

std::uint32_t SavedGold(const vhtest::LoginWorld& world, bool backup = false) {
  std::optional<nlohmann::json> record = world.SavedRecord(kAccount, backup);
  return record ? (*record)["gold"].get<std::uint32_t>() : 0u;
}

TEST(BackgroundSaveTest, AFailedWriteIsToldOnTheMainThreadAndTriedAgainAfterItsWait) {
  vhtest::LoginWorld world;
  vh::Myself& myself = world.StartLoggedIn(kAccount, false);
  vh::PlayerData& record = *myself.PlayerData();
  const std::uint32_t before = SavedGold(world);
  auto fileSystem = std::make_shared<vhtest::FaultFileSystem>();
  fileSystem->failingStep = vhtest::FileStep::Write;
  fileSystem->failures = 1;
  LogThreads failureLines("Failed to write");
  vhtest::ScopedFileSystem installed(fileSystem);
  world.log.Clear();

  static_cast<void>(record.AddGold(5));
  world.Frame();
  // The write has failed on the writer's thread; the frame that handed it over did not wait.
  EXPECT_EQ(fileSystem->failed(), 1u);
  EXPECT_FALSE(record.IsDirty());
  EXPECT_EQ(myself.SavesUnderWay(), 1u);
  EXPECT_FALSE(world.log.Contains("Failed to write"));

  world.Frame();
  EXPECT_EQ(myself.SavesUnderWay(), 0u);
  EXPECT_EQ(world.log.Count("Failed to write " + world.SaveFile(kAccount).string() + "."), 1);
  EXPECT_EQ(world.log.Count("The player data is not saved; next try in 1 s."), 1);
  EXPECT_EQ(failureLines.threads(), std::vector<std::thread::id>{std::this_thread::get_id()});
  EXPECT_TRUE(record.IsDirty()) << "the marks are back for the next try";
  EXPECT_EQ(SavedGold(world), before);

  const std::size_t steps = fileSystem->steps.size();
  world.RunSeconds(0.9);
  EXPECT_EQ(fileSystem->steps.size(), steps) << "no try before the wait is over";
  world.RunSeconds(0.3);
  EXPECT_EQ(world.log.Count("Save player data: True ach: False"), 2);
  EXPECT_EQ(SavedGold(world), before + 5);
  EXPECT_FALSE(record.IsDirty());
}

TEST(BackgroundSaveTest, SavesMadeWhileOneIsWrittenAreWrittenOnceWithTheNewestText) {
  vhtest::LoginWorld world;
  vh::Myself& myself = world.StartLoggedIn(kAccount, false);
  vh::PlayerData& record = *myself.PlayerData();
  const std::uint32_t before = SavedGold(world);
  Gate gate;
  auto fileSystem = std::make_shared<WatchedFileSystem>(&gate);
  vhtest::ScopedFileSystem installed(fileSystem);
  world.game.finishWrites = false;
  world.log.Clear();

  for (std::uint32_t gold : {1u, 2u, 3u}) {
    static_cast<void>(record.AddGold(gold));
    world.Frame();
    // The first save's write has begun (and waits at the gate) before the next saves come.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (fileSystem->created() == 0 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
  }
  EXPECT_EQ(world.log.Count("Save player data: True ach: False"), 3);
  EXPECT_EQ(myself.SavesUnderWay(), 3u);
  gate.Open();
  ASSERT_TRUE(engine::files::BackgroundWriter::Shared().Flush());
  world.game.finishWrites = true;
  EXPECT_EQ(fileSystem->created(), 2) << "the first save, then the newest of the two that waited";
  EXPECT_EQ(SavedGold(world), before + 6);
  EXPECT_EQ(SavedGold(world, true), before + 1);
  world.Frame();
  EXPECT_EQ(myself.SavesUnderWay(), 0u);
  EXPECT_FALSE(record.IsDirty());
  EXPECT_FALSE(world.log.Contains("not saved"));
}

TEST(BackgroundSaveTest, APauseALogOutAndAQuitReturnWithTheLastTextOnDisk) {
  struct Case {
    const char* name;
    std::function<void(vhtest::LoginWorld&)> leave;
  };
  const Case cases[] = {{"pause", [](vhtest::LoginWorld& world) { world.myself().ApplicationPause(); }},
                        {"log-out", [](vhtest::LoginWorld& world) { world.myself().Logout(); }},
                        {"quit", [](vhtest::LoginWorld& world) { world.Quit(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vhtest::LoginWorld world;
    vh::Myself& myself = world.StartLoggedIn(kAccount, false);
    const std::uint32_t before = SavedGold(world);
    // Each write takes a while; the frames do not wait for them.
    auto fileSystem = std::make_shared<WatchedFileSystem>(nullptr, std::chrono::milliseconds(60));
    vhtest::ScopedFileSystem installed(fileSystem);
    world.game.finishWrites = false;
    for (std::uint32_t gold : {1u, 2u}) {
      static_cast<void>(myself.PlayerData()->AddGold(gold));
      world.Frame();
    }
    // A change made right before leaves no frame for its save.
    static_cast<void>(myself.PlayerData()->AddGold(4));
    c.leave(world);
    EXPECT_TRUE(engine::files::ReadAll(world.SaveFile(kAccount)) == fileSystem->lastWrite())
        << "the file holds the bytes of the last write";
    EXPECT_EQ(SavedGold(world), before + 7);
    EXPECT_FALSE(engine::files::BackgroundWriter::Shared().Pending(world.SaveFile(kAccount)));
    world.game.finishWrites = true;
  }
}

TEST(BackgroundSaveTest, TheUploadWaitsUntilTheFileHoldsWhatItSends) {
  vhtest::LoginWorld world;
  vh::Myself& myself = world.StartLoggedIn(kAccount, true);
  world.RunSeconds(5.5);
  const auto uploads = [&] { return world.server.Count("UpdatePlayerDataReq"); };
  ASSERT_TRUE(world.RunUntil([&] { return uploads() == 1; }));
  Gate gate;
  auto fileSystem = std::make_shared<WatchedFileSystem>(&gate);
  vhtest::ScopedFileSystem installed(fileSystem);
  world.game.finishWrites = false;
  static_cast<void>(myself.PlayerData()->AddGold(8));
  world.RunSeconds(4.5);
  EXPECT_EQ(uploads(), 1) << "the upload is due but the save is still being written";
  EXPECT_TRUE(myself.NeedUploadData());
  gate.Open();
  world.game.finishWrites = true;
  ASSERT_TRUE(world.RunUntil([&] { return uploads() == 2; }));
  EXPECT_EQ(*world.server.StoredRoot(kAccount), nlohmann::json::parse(*world.ReadSave(kAccount)));
  EXPECT_EQ((*world.server.StoredRecord(kAccount))["gold"], 8);
}

}  // namespace
