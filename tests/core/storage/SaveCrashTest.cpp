// A child process saves in a loop (the player save and the settings store) and is killed with
// SIGKILL at a random moment, twenty times. After each kill both files must open and hold one
// whole version that was written: the last one seen before, or one of this round's.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "core/storage/StringEncryptFile.h"
#include "core/storage/XmlPersistentEncrypt.h"
#include "platform/device/Application.h"
#include "StorageTestSupport.h"

namespace {

constexpr const char* kPassword = "crash password";
constexpr const char* kStoreFile = "settings.dat";
constexpr const char* kVersionKey = "Version";
constexpr int kRounds = 20;
constexpr int kVersionsPerRound = 1000000;
constexpr int kMaxKillDelayMs = 60;

// Version n's text; its length and filler depend on n, so a mix of two versions cannot pass.
std::string SaveText(int version) {
  return "save " + std::to_string(version) + " " + std::string(static_cast<std::size_t>(version % 997), 'a' + version % 26);
}

std::optional<int> VersionOfText(const std::string& text) {
  if (!text.starts_with("save ") || !text.ends_with("\n")) return std::nullopt;
  int version = std::atoi(text.c_str() + 5);
  if (text != SaveText(version) + "\n") return std::nullopt;
  return version;
}

// The child: saves version after version until it is killed.
[[noreturn]] void SaveForever(const std::filesystem::path& savePath, int firstVersion) {
  vh::StringEncryptFile save(kPassword);
  vh::XmlPersistentEncrypt store(kStoreFile, kPassword);
  for (int version = firstVersion;; ++version) {
    save.Save(savePath, SaveText(version));
    store.SaveData<std::int32_t>(kVersionKey, version);
  }
}

class SaveCrashTest : public storagetest::DataFolderTest {};

TEST_F(SaveCrashTest, SavesKilledAtRandomMomentsLeaveOneWholeVersion) {
  const std::filesystem::path savePath = folder.Path() / "player.sav";
  ASSERT_TRUE(vh::StringEncryptFile(kPassword).Save(savePath, SaveText(0)));
  {
    vh::XmlPersistentEncrypt store(kStoreFile, kPassword);
    ASSERT_TRUE(store.SaveData<std::int32_t>(kVersionKey, 0));
  }
  std::mt19937 random(20260101);
  std::uniform_int_distribution<int> delayMs(0, kMaxKillDelayMs);
  int lastSave = 0;
  int lastStore = 0;
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int first = round * kVersionsPerRound;
    std::fflush(nullptr);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(savePath, first);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saving child ended by itself";

    const auto fromRound = [&](int version, int last) {
      return version == last || (version >= first && version < first + kVersionsPerRound);
    };
    std::optional<std::string> text = vh::StringEncryptFile(kPassword).Load(savePath);
    ASSERT_TRUE(text.has_value()) << "the save does not open";
    std::optional<int> saved = VersionOfText(*text);
    ASSERT_TRUE(saved.has_value()) << "the save holds no version written: " << text->substr(0, 40);
    EXPECT_TRUE(fromRound(*saved, lastSave)) << *saved;
    lastSave = *saved;

    vh::XmlPersistentEncrypt store(kStoreFile, kPassword);
    ASSERT_TRUE(store.HasData(kVersionKey)) << "the settings store opened empty";
    int stored = store.LoadDataInt(kVersionKey);
    EXPECT_TRUE(fromRound(stored, lastStore)) << stored;
    lastStore = stored;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / (std::string(kStoreFile) + ".damaged")));
  }
}

}  // namespace
