#include "shell/mainwindow/MainWindow.h"

#include <algorithm>

#include "core/switch/LoadingManager.h"
#include "platform/log/Debug.h"
#include "platform/object/RectTransform.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/PlayerData.h"
#include "scene/catalogue/SceneManager.h"
#include "selection/selector/ActivitySelectPage.h"
#include "selection/selector/SelectItem.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/UIUtility.h"

namespace vh {

engine::Ref<MainWindow> MainWindow::sInstance;

MainWindow* MainWindow::Instance() { return sInstance.get(); }

bool MainWindow::OnCreated(const WindowParams& param) {
  sInstance = this;
  const int* sceneId = ParamAt<int>(param, 0);
  const bool* useUnlock = ParamAt<bool>(param, 1);
  mSceneId = sceneId ? *sceneId : 0;
  mUseUnlock = useUnlock && *useUnlock;
  AddSceneButtons();
  DockPages();
  return true;
}

void MainWindow::DockPages() {
  const PlayerData* record = CurrentRecord();
  const int lastNormal = record ? record->lastNormalSceneId : -1;
  if (engine::GameObject* page = CreateUI(SelectItem::kTemplateName, ShowWindow.get())) {
    const bool own = mSceneId == lastNormal || mSceneId == 1 || mSceneId == 100001;
    if (AddMainWinItem(kSelectorPageKey, page))
      page->GetComponent<SelectItem>()->Initial(this, SceneInfo::SceneShowType::SST_SHOWINFIRST,
                                               {own ? mSceneId : lastNormal, own && mUseUnlock});
  }
  if (engine::GameObject* page = CreateUI(ActivitySelectPage::kTemplateName, ShowWindow.get()))
    if (AddMainWinItem(kActivityPageKey, page)) page->GetComponent<ActivitySelectPage>()->Initial(this, 1);
  const bool selector = mSceneId == lastNormal || mSceneId == 100000 || mSceneId == 100001 || mSceneId == 0 || mSceneId == 1;
  OnDockClick(selector ? kSelectorPageKey : kActivityPageKey);
}

void MainWindow::AddSceneButtons() {
  const SceneManager* scenes = SceneManager::GetSingleton();
  if (!scenes || !SceneList) {
    engine::Debug::LogError("MainWindow: no scene catalogue or scene list to show.");
    return;
  }
  for (const SceneManager::SceneInfoPtr& info : scenes->SceneInfoOrder()) {
    if (!info || info->Enable != 1) continue;
    engine::GameObject* object = CreateUI(kSceneButtonTemplate, SceneList.get());
    auto* button = object ? object->GetComponent<SceneEntryButton>() : nullptr;
    if (!button) {
      engine::Debug::LogError(std::string("MainWindow: template ") + kSceneButtonTemplate + " without a SceneEntryButton.");
      return;
    }
    const int id = info->SceneId;
    object->SetName(kSceneButtonTemplate + std::to_string(id));
    button->Initial(id, info->Name, mUseUnlock && id == mSceneId);
    engine::Ref<MainWindow> self(this);
    DynamicEventGameObject::Get(object)->Click.Add([self, id](engine::PointerEventData&) {
      if (MainWindow* window = self.get()) window->OnSceneButtonClick(id);
    });
    mSceneButtons[id] = button;
  }
}

void MainWindow::OnSceneButtonClick(int sceneId) {
  LoadingManager* loading = LoadingManager::GetSingleton();
  if (!loading) {
    engine::Debug::LogError("MainWindow: no loading manager to switch to scene " + std::to_string(sceneId));
    return;
  }
  loading->SwitchToScene(sceneId);
}

bool MainWindow::AddMainWinItem(const std::string& key, engine::GameObject* page) {
  auto* group = page ? page->GetComponent<engine::CanvasGroup>() : nullptr;
  auto* item = page ? page->GetComponent<IMainWinItem>() : nullptr;
  const bool taken = std::any_of(mDockWindows.begin(), mDockWindows.end(), [&](const DockedPage& p) { return p.key == key; });
  if (!group || !item || taken) {
    engine::Debug::LogError("MainWindow: page " + key + " cannot be docked.");
    return false;
  }
  if (ShowWindow) page->SetParent(ShowWindow.get());
  UIUtility::SetFullRectTransform(dynamic_cast<engine::RectTransform*>(page->transform()));
  mDockWindows.push_back({key, group, item});
  item->Initial(this);
  ShowPage(mDockWindows.back(), false);
  return true;
}

void MainWindow::OnDockClick(const std::string& windowname) {
  auto found = std::find_if(mDockWindows.begin(), mDockWindows.end(),
                            [&](const DockedPage& p) { return p.key == windowname; });
  if (found == mDockWindows.end()) {
    engine::Debug::LogError("MainWindow: no page " + windowname);
    return;
  }
  const int index = static_cast<int>(found - mDockWindows.begin());
  if (index == mCurrWindow) return;
  if (mCurrWindow >= 0) ShowPage(mDockWindows[static_cast<size_t>(mCurrWindow)], false);
  mCurrWindow = index;
  ShowPage(*found, true);
}

engine::GameObject* MainWindow::GetCurrWindow() const {
  if (mCurrWindow < 0) return nullptr;
  const engine::CanvasGroup* group = mDockWindows[static_cast<size_t>(mCurrWindow)].group.get();
  return group ? group->gameObject() : nullptr;
}

void MainWindow::ShowPage(const DockedPage& page, bool show) {
  if (engine::CanvasGroup* group = page.group.get()) {
    group->SetAlpha(show ? 1.0f : 0.0f);
    group->SetInteractable(show);
    group->SetBlocksRaycasts(show);
  }
  if (IMainWinItem* item = page.item.get()) {
    if (show) item->OnMainWinItemShow();
    else item->OnMainWinItemHide();
  }
}

void MainWindow::OnClosed() {
  for (const DockedPage& page : mDockWindows)
    if (IMainWinItem* item = page.item.get()) item->ItemRelease();
}

}  // namespace vh
