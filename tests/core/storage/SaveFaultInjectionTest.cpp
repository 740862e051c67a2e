// Saves over an existing save with a file system that stops the process after any step of the
// atomic write, or fails any one step with an I/O error. After a simulated restart the save
// must read as the old content or the new one, whole, and a failed write must be reported.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/storage/StringEncryptFile.h"
#include "core/storage/XmlPersistentEncrypt.h"
#include "platform/device/Application.h"
#include "tests/support/FaultFileSystem.h"
#include "StorageTestSupport.h"

namespace {

using Step = vhtest::FileStep;
using vhtest::FaultFileSystem;
using vhtest::ScopedFileSystem;
const std::vector<Step> kAtomicWriteSteps = {Step::CreateTemp, Step::Write,  Step::FlushSync,
                                             Step::Close,      Step::Rename, Step::SyncFolder};

// One kind of save: it writes the old version without faults, saves the new one over it (the
// step under test), and reads what is on disk as a fresh process would.
class SaveUnderTest {
 public:
  virtual ~SaveUnderTest() = default;
  virtual void WriteOld() = 0;
  // Opens the save as the game does before it changes it.
  virtual void Open() = 0;
  virtual bool SaveNew() = 0;
  // The content a restarted game reads, as text; nothing when it reads nothing.
  virtual std::optional<std::string> LoadAfterRestart() = 0;
  virtual std::string OldContent() const = 0;
  virtual std::string NewContent() const = 0;
};

constexpr const char* kPassword = "fault password";

class SettingsStoreSave final : public SaveUnderTest {
 public:
  explicit SettingsStoreSave(const std::filesystem::path& folder) : mFolder(folder) {}
  void WriteOld() override {
    vh::XmlPersistentEncrypt store(kFile, kPassword);
    ASSERT_TRUE(store.SaveData<std::int32_t>("Gold", 1));
    ASSERT_TRUE(store.SaveData<std::string>("Name", "old"));
  }
  void Open() override { mStore = std::make_unique<vh::XmlPersistentEncrypt>(kFile, kPassword); }
  bool SaveNew() override { return mStore->SaveData<std::int32_t>("Gold", 2); }
  std::optional<std::string> LoadAfterRestart() override {
    mStore.reset();
    // A store that does not open is moved aside and starts empty: that is "neither".
    vh::XmlPersistentEncrypt store(kFile, kPassword);
    if (std::filesystem::exists(mFolder / (std::string(kFile) + std::string(vh::XmlPersistentEncrypt::kDamagedSuffix))))
      return std::nullopt;
    if (!store.HasData("Gold") || !store.HasData("Name")) return std::nullopt;
    return Describe(store.LoadDataInt("Gold"), store.LoadDataString("Name").value_or(""));
  }
  std::string OldContent() const override { return Describe(1, "old"); }
  std::string NewContent() const override { return Describe(2, "old"); }

 private:
  static constexpr const char* kFile = "settings.dat";
  static std::string Describe(int gold, const std::string& name) { return "Gold=" + std::to_string(gold) + " Name=" + name; }

  std::filesystem::path mFolder;
  std::unique_ptr<vh::XmlPersistentEncrypt> mStore;
};

class EncryptedTextSave final : public SaveUnderTest {
 public:
  explicit EncryptedTextSave(const std::filesystem::path& folder) : mPath(folder / "player.sav") {}
  void WriteOld() override { ASSERT_TRUE(mFile.Save(mPath, kOld)); }
  void Open() override {}
  bool SaveNew() override { return mFile.Save(mPath, kNew); }
  std::optional<std::string> LoadAfterRestart() override { return vh::StringEncryptFile(kPassword).Load(mPath); }
  std::string OldContent() const override { return std::string(kOld) + "\n"; }
  std::string NewContent() const override { return std::string(kNew) + "\n"; }

 private:
  static constexpr const char* kOld = R"({"gold":1,"scenes":[1,2]})";
  static constexpr const char* kNew = R"({"gold":2,"scenes":[1,2,3],"name":"a longer save than the old one"})";

  std::filesystem::path mPath;
  vh::StringEncryptFile mFile{kPassword};
};

struct Fault {
  std::string name;
  std::optional<std::size_t> stopAfterSteps;
  bool stopInsideWrite = false;
  std::optional<Step> failingStep;
  bool expectNew = false;
  bool crashes() const { return stopAfterSteps || stopInsideWrite; }
};

// Every stopping point of the six steps and every step that can fail.
std::vector<Fault> AllFaults() {
  std::vector<Fault> faults;
  for (std::size_t n = 0; n <= kAtomicWriteSteps.size(); ++n) {
    // Only the rename makes the new version the save.
    faults.push_back({"stop after " + std::to_string(n) + " steps", n, false, std::nullopt, n > 4});
  }
  faults.push_back({"stop halfway through the write", std::nullopt, true, std::nullopt, false});
  const char* names[] = {"create", "write", "flush", "close", "rename"};
  for (std::size_t i = 0; i < 5; ++i) {
    faults.push_back({std::string("fail ") + names[i], std::nullopt, false, kAtomicWriteSteps[i], false});
  }
  return faults;
}

enum class SaveKind { SettingsStore, EncryptedText };
const SaveKind kSaveKinds[] = {SaveKind::SettingsStore, SaveKind::EncryptedText};
const char* Name(SaveKind kind) { return kind == SaveKind::SettingsStore ? "settings store" : "enciphered text file"; }

class SaveFaultInjectionTest : public storagetest::DataFolderTest {
 protected:
  std::unique_ptr<SaveUnderTest> MakeSave(SaveKind kind) const {
    if (kind == SaveKind::SettingsStore) return std::make_unique<SettingsStoreSave>(folder.Path());
    return std::make_unique<EncryptedTextSave>(folder.Path());
  }
  void EmptyFolder() const {
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry);
  }
};

TEST_F(SaveFaultInjectionTest, ASaveRunsTheSixStepsOfAnAtomicWrite) {
  for (SaveKind kind : kSaveKinds) {
    SCOPED_TRACE(Name(kind));
    EmptyFolder();
    auto save = MakeSave(kind);
    save->WriteOld();
    save->Open();
    auto recorder = std::make_shared<FaultFileSystem>();
    {
      ScopedFileSystem installed(recorder);
      EXPECT_TRUE(save->SaveNew());
    }
    // The fault table below walks exactly these steps.
    EXPECT_EQ(recorder->steps, kAtomicWriteSteps);
    EXPECT_EQ(save->LoadAfterRestart(), save->NewContent());
  }
}

TEST_F(SaveFaultInjectionTest, EveryStopAndEveryFailedStepLeavesTheOldOrTheNewSaveWhole) {
  for (SaveKind kind : kSaveKinds) {
    for (const Fault& fault : AllFaults()) {
      SCOPED_TRACE(std::string(Name(kind)) + ", " + fault.name);
      EmptyFolder();
      auto save = MakeSave(kind);
      save->WriteOld();
      save->Open();
      auto fileSystem = std::make_shared<FaultFileSystem>();
      fileSystem->stopAfterSteps = fault.stopAfterSteps;
      fileSystem->stopInsideWrite = fault.stopInsideWrite;
      fileSystem->failingStep = fault.failingStep;
      bool saved = false;
      {
        storagetest::ScopedLogCapture log;
        ScopedFileSystem installed(fileSystem);
        saved = save->SaveNew();
        if (fault.failingStep) {
          EXPECT_FALSE(log.Log().errors.empty()) << "a failed write must be logged";
        }
      }
      if (!fault.crashes()) {
        EXPECT_EQ(saved, fault.expectNew) << "a failed write must be reported";
      }
      std::optional<std::string> loaded = save->LoadAfterRestart();
      ASSERT_TRUE(loaded.has_value()) << "the restarted game reads no save";
      EXPECT_EQ(*loaded, fault.expectNew ? save->NewContent() : save->OldContent());

      // Whatever a crash left behind, the next save goes through.
      auto next = MakeSave(kind);
      next->Open();
      EXPECT_TRUE(next->SaveNew());
      EXPECT_EQ(next->LoadAfterRestart(), next->NewContent());
    }
  }
}

}  // namespace
