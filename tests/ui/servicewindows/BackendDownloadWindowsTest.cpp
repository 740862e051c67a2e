/*
 * Drives the scene package download windows against a scripted transport and a fake scene table. A
 * test usually fetches a manifest of three small packages, scripts how late a package answers,
 * then calls CheckScene with a counting callback and steps frames until the counter moves. What
 * the user sees depends on the stored answer in PlayerPrefs, on the packages still missing and on
 * whether another download is running. The manifest has to be loaded before a scene can count as
 * missing its package.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/resources/BackendDownloadManager.h"
#include "core/storage/MD5Utility.h"
#include "platform/data/JsonData.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/io/Files.h"
#include "tests/ui/servicewindows/ServiceWindowFixture.h"
#include "ui/servicewindows/BackendDownloadResWindow.h"
#include "ui/servicewindows/StartBackendDownloadWindow.h"
#include "ui/windows/YesNoMsgBox.h"

namespace {

namespace fs = std::filesystem;
using vh::BackendDownloadManager;
using vh::BackendDownloadResWindow;
using vh::StartBackendDownloadWindow;
using State = BackendDownloadManager::DownloadState;

constexpr const char* kHost = "https://cdn.test/res/";

// Scene 1 "a" with the sub-scene 2 "b"; scene 3 "c" alone; scene 4 "d" has no package.
class FakeScenes final : public BackendDownloadResWindow::IServices {
 public:
  // An id outside the table gives nullopt, which stands for a scene without a row; the tests use
  // 42 directly and 99 as a sub-scene.
  std::optional<BackendDownloadResWindow::SceneRow> GetSceneRow(int sceneId) override {
    static const std::map<int, std::string> names = {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}};
    auto it = names.find(sceneId);
    if (it == names.end()) return std::nullopt;
    return BackendDownloadResWindow::SceneRow{it->first, it->second};
  }
  // Scene 1 lists sub-scene 2 twice and the unknown 99 between, so a correct queue holds scenes_b
  // once and nothing for 99.
  std::vector<int> GetRelationSubScenes(int sceneId) override {
    return sceneId == 1 ? std::vector<int>{2, 99, 2} : std::vector<int>{};
  }
  std::optional<int> SceneSuccessCount(const std::string&) override { return 1; }
  std::string TouchDLSceneName() override { return "a"; }
  std::vector<vh::BackendDownloadFollow::SceneRow> SceneInfoOrder() override { return {}; }
  const engine::JsonData* ResourceGroupTable() override { return nullptr; }
  void AskYesNoTop(int, std::function<void(bool)>) override {}
};

class BackendDownloadWindowsTest : public vhtest::ServiceWindowFixture {
 protected:
  // The answer to the download question lives in PlayerPrefs, so the store is emptied here and
  // again in the destructor; a leftover yes would keep the question from being asked.
  BackendDownloadWindowsTest() {
    engine::PlayerPrefs::DeleteAll();
    BackendDownloadResWindow::SetServices(std::make_shared<FakeScenes>());
    manager = world.root->AddComponent<BackendDownloadManager>();
    manager->EnableDownload = true;
    manager->Initial();
  }
  // The services are set on the class and not on a window, so the fake is taken out again when the
  // test ends.
  ~BackendDownloadWindowsTest() override {
    BackendDownloadResWindow::SetServices(nullptr);
    engine::PlayerPrefs::DeleteAll();
  }

  // The hash function reads from a file, so the content goes through a scratch file that is
  // deleted afterwards. The manager's own kDigestSkip is passed on. A failed hash gives an empty
  // string.
  std::string Md5Of(const std::string& content) {
    fs::path scratch = world.folder() / "digest.tmp";
    EXPECT_TRUE(engine::files::WriteAtomic(scratch, content));
    auto digest = vh::MD5Utility::GetFastMD5HashFromFile(scratch, BackendDownloadManager::kDigestSkip);
    fs::remove(scratch);
    return digest.value_or("");
  }
  // Fetches the manifest of scenes_a, scenes_b and scenes_c.
  void StartManifest() {
    // Builds an object with the single key filelist, which maps a package name to its length and
    // digest; scenes_a, for example, has len 4 because its content is AAAA. The manifest counts as
    // loaded once the manager knows as many names as kPackages holds.
    nlohmann::ordered_json list = nlohmann::ordered_json::object();
    for (const auto& [name, content] : kPackages) list[name] = {{"len", content.size()}, {"md5", Md5Of(content)}};
    world.transport->ScriptUrl("packageinfo.json", {.body = nlohmann::ordered_json{{"filelist", list}}.dump()});
    manager->LoadPackageFile(kHost);
    ASSERT_TRUE(world.StepUntil([&] { return manager->ResourceNames().size() == kPackages.size(); }));
  }
  // The package answers after the given frames.
  void ServePackage(const std::string& name, int afterFrames = 2) {
    // The name must be a key of kPackages, since at() throws for another one.
    world.transport->ScriptUrl(name, {.afterFrames = afterFrames, .body = kPackages.at(name)});
  }
  // Stores 1, the value a tap on yes leaves behind; a no leaves 2, and Quest reads 0 when nothing
  // is stored.
  void Agreed() { engine::PlayerPrefs::SetInt(BackendDownloadManager::BackendDownloadQuest, 1); }
  int Quest() const { return engine::PlayerPrefs::GetInt(BackendDownloadManager::BackendDownloadQuest, 0); }
  // The lambda holds its own shared pointer to the counter, so a callback kept by a window or the
  // manager stays valid however long it lives. All callbacks made here add to the same count.
  vh::Action Counter() {
    return vh::Action([calls = calls] { ++*calls; });
  }
  BackendDownloadResWindow* ProgressWindow() const { return Find<BackendDownloadResWindow>(active); }
  std::vector<std::string> Queue() const { return {manager->DownloadQueue().begin(), manager->DownloadQueue().end()}; }

  // The three lengths differ (4, 6 and 2 bytes), and the manifest entries are derived from these
  // contents, so changing a body here changes its len and md5 as well.
  const std::map<std::string, std::string> kPackages = {{"scenes_a", "AAAA"}, {"scenes_b", "BBBBBB"}, {"scenes_c", "CC"}};
  BackendDownloadManager* manager = nullptr;
  std::shared_ptr<int> calls = std::make_shared<int>(0);
};

// CheckScene calls back before it returns in all four cases: once with no manifest loaded, then
// for a present package, a scene without a package and an unknown scene, which makes 4 calls in
// total.
TEST_F(BackendDownloadWindowsTest, WithoutMissingPackagesTheCallbackRunsAtOnceAndNoWindowOpens) {
  // Download off: no manifest, so no scene has a package to wait for.
  BackendDownloadResWindow::CheckScene(1, Counter());
  EXPECT_EQ(*calls, 1);

  StartManifest();
  ServePackage("scenes_c");
  manager->AddDownloadQueue("scenes_c");
  ASSERT_TRUE(world.StepUntil([&] { return manager->GetResourceInfo("scenes_c")->State() == State::Finished; }));
  BackendDownloadResWindow::CheckScene(3, Counter());  // present
  BackendDownloadResWindow::CheckScene(4, Counter());  // no package in the manifest
  BackendDownloadResWindow::CheckScene(42, Counter());  // no scene row
  EXPECT_EQ(*calls, 4);
  EXPECT_EQ(ProgressWindow(), nullptr);
}

// With two packages missing the text counts finished packages and ignores the progress inside one:
// 0 of 2 is 0% and 1 of 2 is 50%. The delay of 30 frames per package leaves time to see both
// values.
TEST_F(BackendDownloadWindowsTest, TwoMissingPackagesShowZeroThenHalfAndRunTheCallbackWhenBothArePresent) {
  StartManifest();
  Agreed();
  ServePackage("scenes_a", 30);
  ServePackage("scenes_b", 30);
  BackendDownloadResWindow::CheckScene(1, Counter());
  BackendDownloadResWindow* window = ProgressWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->DownloadProgressText->Params(), std::vector<std::string>{"0%"});
  // The scene's own package first, its sub-scene's behind it (the unknown sub-scene skipped).
  EXPECT_EQ(Queue(), (std::vector<std::string>{"scenes_a", "scenes_b"}));

  std::set<std::string> shown;
  // The window may already be gone in the frame that runs the callback, so it is looked up again
  // in each step and tested for null. The set keeps one copy of a text however many frames show
  // it.
  ASSERT_TRUE(world.StepUntil([&] {
    if (ProgressWindow()) shown.insert(ProgressWindow()->DownloadProgressText->Params().at(0));
    return *calls > 0;
  }));
  // The window goes in the frame both are present.
  EXPECT_EQ(shown, (std::set<std::string>{"0%", "50%"}));
  world.game.Step();
  EXPECT_EQ(ProgressWindow(), nullptr);
  EXPECT_EQ(*calls, 1);
}

// With a single missing package the window shows that package's own progress instead of a count of
// packages.
TEST_F(BackendDownloadWindowsTest, OnePackageFollowsItsDownloadProgress) {
  StartManifest();
  Agreed();
  ServePackage("scenes_c", 20);
  BackendDownloadResWindow::CheckScene(3, Counter());
  BackendDownloadResWindow* window = ProgressWindow();
  ASSERT_NE(window, nullptr);
  // The slider and its text follow the download's progress, frame by frame.
  std::vector<float> values;
  ASSERT_TRUE(world.StepUntil([&] {
    if (BackendDownloadResWindow* open = ProgressWindow()) {
      values.push_back(open->DownloadProgress->value());
      // Slider and text are read in the same frame, so the text has to be the percent form of
      // exactly that slider value.
      EXPECT_EQ(open->DownloadProgressText->Params().at(0), BackendDownloadResWindow::PercentText(values.back()));
    }
    return *calls > 0;
  }));
  // Three samples at least prove that progress was watched over several frames. is_sorted accepts
  // equal neighbours, so a frame without new data is fine, but a step backwards fails.
  ASSERT_GE(values.size(), 3u);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_GT(values.back(), 0.5f);
  EXPECT_EQ(manager->GetResourceInfo("scenes_c")->State(), State::Finished);
}

// A stored 2 does not count as agreement: the next check asks again, and only the stored 1 lets
// the package download. The question box sits on the top stack, while the progress window is
// looked for on the active one.
TEST_F(BackendDownloadWindowsTest, TheQuestionIsAskedUntilAgreedAndNoClosesTheWindowWithoutTheCallback) {
  StartManifest();
  ServePackage("scenes_c");
  BackendDownloadResWindow::CheckScene(3, Counter());
  auto* box = Find<vh::YesNoMsgBox>(windows->TopWindowStack());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->ContentText->TextId(), 1349);
  Tap(box->NoButton.get());
  world.game.StepSeconds(1);
  EXPECT_EQ(Quest(), 2);
  EXPECT_EQ(ProgressWindow(), nullptr);
  // Declining leaves nothing queued, so the later download can come only from the second check and
  // its yes.
  EXPECT_TRUE(Queue().empty());

  // Asked again by the next check; yes stores the answer and the package downloads.
  BackendDownloadResWindow::CheckScene(3, Counter());
  box = Find<vh::YesNoMsgBox>(windows->TopWindowStack());
  ASSERT_NE(box, nullptr);
  Tap(box->YesButton.get());
  EXPECT_EQ(Quest(), 1);
  ASSERT_TRUE(world.StepUntil([&] { return *calls > 0; }));
  EXPECT_EQ(manager->GetResourceInfo("scenes_c")->State(), State::Finished);
}

TEST_F(BackendDownloadWindowsTest, TheBackgroundTheCloseButtonAndTheBackKeyCloseTheWindowWithoutTheCallback) {
  StartManifest();
  Agreed();
  // Answers 100000 frames away keep the package unfinished for the whole test, so a callback could
  // only come from closing the window, and the count must stay 0.
  world.transport->ScriptAny({.afterFrames = 100000});
  // Each pass checks scene 3 again while its package is still loading, which also shows that a
  // closed window can be opened again.
  for (int way = 0; way < 3; ++way) {
    BackendDownloadResWindow::CheckScene(3, Counter());
    BackendDownloadResWindow* window = ProgressWindow();
    ASSERT_NE(window, nullptr) << way;
    if (way == 0) TapAt({40, 40});  // the background outside the panel
    if (way == 1) Tap(window->CloseButton.get());
    if (way == 2) BackKey();
    EXPECT_EQ(ProgressWindow(), nullptr) << way;
  }
  EXPECT_EQ(*calls, 0);
  // The download goes on in the background.
  EXPECT_EQ(manager->GetDownloadingResInfo()->ResName(), "scenes_c");
}

// Starts each test with two windows open: the progress window for scene 3 and the question about
// the download already running.
class WhileAnotherDownloads : public BackendDownloadWindowsTest {
 protected:
  // scenes_a downloads (stalled) with scenes_b queued behind; then scene 3 is checked.
  void SetUp() override {
    StartManifest();
    Agreed();
    world.transport->ScriptUrl("scenes_a", {.afterFrames = 100000});
    ServePackage("scenes_b");
    ServePackage("scenes_c");
    manager->AddDownloadQueue("scenes_a");
    manager->AddDownloadQueue("scenes_b");
    // The queued download needs frames to start; without them the state below would not be
    // Downloading yet and the check would not meet a running download.
    world.game.StepFrames(2);
    ASSERT_EQ(manager->GetDownloadingResInfo()->State(), State::Downloading);
    BackendDownloadResWindow::CheckScene(3, Counter());
    question = Find<StartBackendDownloadWindow>(active);
    ASSERT_NE(question, nullptr);
    ASSERT_NE(ProgressWindow(), nullptr);
  }
  StartBackendDownloadWindow* question = nullptr;
};

// The queue goes from a, b to a, c, b: the new scene is placed ahead of what was waiting but
// behind the running package, which keeps its place. Both windows close, so the scene loads in the
// background.
TEST_F(WhileAnotherDownloads, YesQueuesTheSceneSecondAndLeavesTheRunningDownload) {
  Tap(question->YesButton.get());
  EXPECT_EQ(Find<StartBackendDownloadWindow>(active), nullptr);
  EXPECT_EQ(ProgressWindow(), nullptr);
  EXPECT_EQ(Queue(), (std::vector<std::string>{"scenes_a", "scenes_c", "scenes_b"}));
  EXPECT_EQ(manager->GetResourceInfo("scenes_a")->State(), State::Downloading);
}

// After a no, scenes_a is aborted but not dropped: it ends up at the back of the queue, scenes_c
// gets its turn and the progress window stays open for it.
TEST_F(WhileAnotherDownloads, NoAbortsTheRunningDownloadAndTheSceneDownloadsNextWithTheWindowOpen) {
  Tap(question->NoButton.get());
  EXPECT_EQ(Find<StartBackendDownloadWindow>(active), nullptr);
  ASSERT_NE(ProgressWindow(), nullptr);
  EXPECT_TRUE(manager->GetResourceInfo("scenes_a")->IsAborted());
  world.game.StepSeconds(5.5);
  ASSERT_TRUE(world.StepUntil([&] { return *calls > 0; }));
  EXPECT_EQ(manager->GetResourceInfo("scenes_c")->State(), State::Finished);
  EXPECT_EQ(Queue().back(), "scenes_a");
}

// One recorder serves four windows, so the vector shows the order of the answers: yes gives true,
// the no button and the back key give false.
TEST_F(BackendDownloadWindowsTest, TheStartQuestionAnswersOnceAndTheBackKeyAnswersNo) {
  auto answers = std::make_shared<std::vector<bool>>();
  auto recorder = vh::ActionBool([answers](bool yes) { answers->push_back(yes); });
  for (int way = 0; way < 3; ++way) {
    engine::GameObject* object = StartBackendDownloadWindow::Show(recorder);
    ASSERT_NE(object, nullptr);
    auto* window = object->GetComponent<StartBackendDownloadWindow>();
    if (way == 0) {
      Tap(window->YesButton.get());
    }
    if (way == 1) Tap(window->NoButton.get());
    if (way == 2) BackKey();
    EXPECT_EQ(Find<StartBackendDownloadWindow>(active), nullptr) << way;
  }
  EXPECT_EQ(*answers, (std::vector<bool>{true, false, false}));

  // A second answer before the window goes at the frame's end is ignored.
  auto* window = StartBackendDownloadWindow::Show(recorder)->GetComponent<StartBackendDownloadWindow>();
  // Both calls come without a frame between them, so the window object still exists for the
  // second. The loop left three answers and this pair adds one, which makes 4.
  window->OnBackClick();
  window->OnBackClick();
  world.game.Step();
  EXPECT_EQ(answers->size(), 4u);
}

}  // namespace
