/*
 * Holds an action back until the packages of a scene are downloaded. CheckScene gathers them and
 * either runs the callback at once or opens the window with both as parameters. OnCreated keeps
 * the package names, AskAndQueue gets the user's consent and fills the download queue, and Follow
 * checks the packages frame by frame, then closes the window and runs the callback once they are
 * finished. The window stores names, not package pointers, and looks them up anew in
 * BackendDownloadManager.
 */
#include "ui/servicewindows/BackendDownloadResWindow.h"

#include <algorithm>
#include <cmath>

#include "platform/device/PlayerPrefs.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "ui/servicewindows/StartBackendDownloadWindow.h"
#include "platform/object/World.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/YesNoMsgBox.h"

namespace vh {

namespace {
constexpr const char* kScenesPrefix = "scenes_";
constexpr const char* kNoServices = "BackendDownloadResWindow has no scene services; scene checked alone: ";
constexpr const char* kNoSceneRow = "BackendDownloadResWindow: no scene row for id ";

using State = BackendDownloadManager::DownloadState;
using Quest = BackendDownloadFollow::Quest;

BackendDownloadManager::ResourceInfo* Entry(const std::string& name) {
  BackendDownloadManager* manager = BackendDownloadManager::GetSingleton();
  return manager ? manager->GetResourceInfo(name) : nullptr;
}

void SetQuest(Quest answer) { engine::PlayerPrefs::SetInt(BackendDownloadManager::BackendDownloadQuest, answer); }

// The first missing package goes to the queue's front, the other missing ones behind, so
// that none of the packages the scene waits for is left out of the queue.
void QueueMissing(const std::vector<std::string>& names) {
  BackendDownloadManager* manager = BackendDownloadManager::GetSingleton();
  if (!manager) return;
  bool first = true;
  for (const std::string& name : names) {
    const auto* entry = manager->GetResourceInfo(name);
    // Unknown packages and those in a state other than None are skipped without using up the front
    // place. With A finished and B and C missing, B is inserted next and C is added behind.
    if (!entry || entry->State() != State::None) continue;
    if (first) manager->InsertDownloadToNext(name);
    else manager->AddDownloadQueue(name);
    first = false;
  }
}
}  // namespace

// Holder for the scene services, returned by reference so that a caller can install them; empty
// until then.
std::shared_ptr<BackendDownloadResWindow::IServices>& BackendDownloadResWindow::Services() {
  static std::shared_ptr<IServices> services;
  return services;
}

void BackendDownloadResWindow::CheckScene(int sceneId, Action callback) {
  IServices* services = Services().get();
  std::optional<SceneRow> row = services ? services->GetSceneRow(sceneId) : std::nullopt;
  if (!row) {
    // Without a row there is no package to wait for.
    engine::Debug::LogError(kNoSceneRow + std::to_string(sceneId));
    if (callback) callback();
    return;
  }
  CheckScene(*row, std::move(callback));
}

void BackendDownloadResWindow::CheckScene(const SceneRow& scene, Action callback) {
  // The scene's own package first, then those of its sub-scenes, each once.
  std::vector<ResourceInfo*> entries;
  auto collect = [&entries](const std::string& resourceName) {
    ResourceInfo* entry = Entry(kScenesPrefix + resourceName);
    // A name unknown to the manager gives null and is left out.
    if (entry && std::find(entries.begin(), entries.end(), entry) == entries.end()) entries.push_back(entry);
  };
  collect(scene.ResourceName);
  if (IServices* services = Services().get()) {
    for (int subSceneId : services->GetRelationSubScenes(scene.Id))
      if (std::optional<SceneRow> sub = services->GetSceneRow(subSceneId)) collect(sub->ResourceName);
  } else {
    engine::Debug::LogWarning(kNoServices + scene.ResourceName);
  }
  // Also true for an empty list, so a scene without known packages goes ahead at once.
  if (std::all_of(entries.begin(), entries.end(), [](ResourceInfo* e) { return e->State() == State::Finished; })) {
    if (callback) callback();
    return;
  }

  WindowManager* windows = WindowManager::GetSingleton();
  vh::WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  if (!stack) {
    engine::Debug::LogError(std::string(kWindowName) + " needs the active window stack.");
    return;
  }
  // OnCreated reads these by position and type: the list at 0, the callback at 1.
  stack->CreateWindow(kWindowName, kUIGroup, WindowParams{entries, std::move(callback)});
}

bool BackendDownloadResWindow::OnCreated(const WindowParams& param) {
  if (!WindowBase::OnCreated(param)) return false;
  const auto* entries = ParamAt<std::vector<ResourceInfo*>>(param, 0);
  if (!entries || entries->empty()) return false;
  for (const ResourceInfo* entry : *entries)
    if (entry) mResourceInfo.push_back(entry->ResName());
  mCallback = ParamCallbackAt<Action>(param, 1);

  using Handler = DynamicEventGameObject::PointerEventDataHandler;
  if (Background) Background->Click.Add(Handler::Bind(this, &BackendDownloadResWindow::OnCloseClick));
  if (CloseButton) CloseButton->Click.Add(Handler::Bind(this, &BackendDownloadResWindow::OnCloseClick));
  mProgressArray[0] = PercentText(0.0f);
  if (DownloadProgressText) DownloadProgressText->SetParams(mProgressArray);
  if (DownloadProgress) DownloadProgress->SetValueWithoutNotify(0.0f);

  AskAndQueue();
  engine::StartCoroutine(this, Follow());
  return true;
}

// Names the manager does not know drop out, so the result may be shorter than mResourceInfo.
std::vector<BackendDownloadManager::ResourceInfo*> BackendDownloadResWindow::Entries() const {
  std::vector<ResourceInfo*> entries;
  for (const std::string& name : mResourceInfo)
    if (ResourceInfo* entry = Entry(name)) entries.push_back(entry);
  return entries;
}

// Does nothing unless a package is in state None. Without a stored agreement it asks first; with
// one it queues directly, except when a single wanted package meets a different running download,
// where the user picks which goes first.
void BackendDownloadResWindow::AskAndQueue() {
  std::vector<ResourceInfo*> entries = Entries();
  const bool anyMissing = std::any_of(entries.begin(), entries.end(), [](ResourceInfo* e) { return e->State() == State::None; });
  if (!anyMissing) return;

  const int quest = engine::PlayerPrefs::GetInt(BackendDownloadManager::BackendDownloadQuest, Quest::NotAsked);
  // The answers arrive later, when the window may be gone, so the lambdas test this reference
  // before closing the window. The names are copied for the same reason and can be queued without
  // it.
  engine::Ref<BackendDownloadResWindow> self = this;
  // Both an earlier refusal and no answer yet lead to the question; a stored Agreed skips it.
  if (quest != Quest::Agreed) {
    YesNoMsgBox::ShowTop(BackendDownloadFollow::kAskTextId, YesNoMsgBox::ButtonStyle::YesNo,
                         ActionBool([self, names = mResourceInfo](bool yes) {
                           SetQuest(yes ? Quest::Agreed : Quest::Refused);
                           if (yes) {
                             // Several packages: the whole background download, then these.
                             if (names.size() > 1)
                               if (IServices* services = Services().get()) BackendDownloadFollow::StartDownload(*services);
                             QueueMissing(names);
                           } else if (self) {
                             self->Close();
                           }
                         }));
    return;
  }

  BackendDownloadManager* manager = BackendDownloadManager::GetSingleton();
  ResourceInfo* head = manager ? manager->GetDownloadingResInfo() : nullptr;
  if (entries.size() == 1 && head && head != entries.front()) {
    const std::string name = entries.front()->ResName();
    StartBackendDownloadWindow::Show(ActionBool([self, name](bool keepRunning) {
      BackendDownloadManager* downloads = BackendDownloadManager::GetSingleton();
      if (!downloads) return;
      if (keepRunning) {
        downloads->InsertDownloadToNext(name);
        // The package follows in the background.
        if (self) self->Close();
      } else {
        // The running download is stopped first, then the wanted package takes the next place; the
        // window stays open to follow it.
        downloads->AbortDownloading();
        downloads->InsertDownloadToNext(name);
      }
    }));
    return;
  }
  QueueMissing(mResourceInfo);
}

std::string BackendDownloadResWindow::PercentText(float progress) {
  // Rounds to the nearest whole percent: 0.456 gives 46%, and 0.996 already gives 100%.
  return std::to_string(std::lround(progress * 100.0f)) + "%";
}

void BackendDownloadResWindow::ShowProgress(float progress) {
  float value = progress;
  if (engine::Slider* slider = DownloadProgress.get()) {
    slider->SetValueWithoutNotify(progress);
    // Read back so that the text agrees with the value the slider holds, should it differ from the
    // one passed in.
    value = slider->value();
  }
  std::string text = PercentText(value);
  // The text is set again only when the whole percent changes: 0.451 and 0.454 both read 45%.
  if (text == mProgressArray[0]) return;
  mProgressArray[0] = std::move(text);
  if (DownloadProgressText) DownloadProgressText->SetParams(mProgressArray);
}

void BackendDownloadResWindow::Close() { engine::Destroy(gameObject()); }

engine::Task BackendDownloadResWindow::Follow() {
  for (;;) {
    std::vector<ResourceInfo*> entries = Entries();
    bool done = false;
    if (entries.size() == 1) {
      ResourceInfo* entry = entries.front();
      if (entry->State() == State::Finished) {
        ShowProgress(1.0f);
        done = true;
      } else if (const auto& wait = entry->DownloadCallback()) {
        // In state None the last shown progress stays, although a callback object exists.
        if (entry->State() != State::None) ShowProgress(wait->Progress());
      } else {
        ShowProgress(0.0f);
      }
    } else if (!entries.empty()) {
      // Several packages count as whole units, whatever their sizes: one of three finished shows
      // 33%.
      const auto finished = std::count_if(entries.begin(), entries.end(), [](ResourceInfo* e) { return e->State() == State::Finished; });
      ShowProgress(static_cast<float>(finished) / static_cast<float>(entries.size()));
      done = finished == static_cast<long>(entries.size());
    }
    if (done) {
      // Copied out first, since Close destroys the object that holds mCallback.
      Action callback = mCallback;
      Close();
      if (callback) callback();
      co_return;
    }
    // An empty lookup ends here too: done stays false and the packages are looked up again next
    // frame.
    co_await engine::NextFrame{};
  }
}

}  // namespace vh
