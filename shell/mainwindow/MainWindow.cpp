/*
 * Builds the main screen: pages stacked in one container, with a dock that decides which one is
 * seen. OnCreated reads the scene parameters, StartFor turns them into a starting page, DockPages
 * creates the pages hidden, and SelectStartPage shows one. Docking has to come before selection,
 * because selection looks a page up by its key. A later dock tap swaps the page in OnDockClick,
 * which also updates the surrounding icons through SwitchButton, and then moves the button's
 * effect in OnDockBtnClick.
 */
#include "shell/mainwindow/MainWindow.h"

#include <algorithm>

#include "core/events/GameFollow.h"
#include "core/resources/ResourceManager.h"
#include "core/switch/LoadingManager.h"
#include "platform/device/Application.h"
#include "platform/log/Debug.h"
#include "platform/ui/CanvasScaler.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "player/levelaward/PlayerLevelAwardWindow.h"
#include "player/mail/MailWindow.h"
#include "player/rank/RankWindow.h"
#include "scene/catalogue/SceneManager.h"
#include "selection/selector/ActivitySelectPage.h"
#include "selection/selector/SelectItem.h"
#include "shell/mainwindow/PlaceholderPage.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/UIUtility.h"
#include "ui/sound/AudioClipLoader.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"
#include "ui/windows/YesNoMsgBox.h"

namespace vh {
namespace {

constexpr int kExitQuestionText = 1115;
constexpr float kMusicFadeSeconds = 2.0f;

// A function-local static is made on first use, so a factory can be set without depending on the
// order in which source files initialise their statics.
MainWindow::PageFactory& Factory() {
  static MainWindow::PageFactory factory;
  return factory;
}

// The template is in the game: its bundle is loaded and names it, or the bundle can be loaded.
bool TemplateAvailable(const std::string& templateName, const std::string& group) {
  ResourceManager* resources = ResourceManager::GetSingleton();
  if (!resources || !resources->HasAssetBundle(group)) return false;
  if (!resources->AsssetBundleLoaded(group) && !resources->LoadAssetBundle(group)) return false;
  const std::vector<std::string> names = resources->GetAllAssetNames(group);
  return std::find(names.begin(), names.end(), templateName) != names.end();
}

// Answers the created window's object, or null after a log line when there is no stack. A caller
// that goes on to use the window has to check for null.
engine::GameObject* OpenOnActiveStack(const char* window, const char* group, const WindowParams& params) {
  WindowManager* windows = WindowManager::GetSingleton();
  WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  if (!stack) {
    engine::Debug::LogError(std::string("MainWindow: no window stack to open ") + window);
    return nullptr;
  }
  return stack->CreateWindow(window, group, params);
}

}  // namespace

engine::Ref<MainWindow> MainWindow::sInstance;

// Pages are docked in this order. Each key must be a name that ParseMainButton accepts, or
// OnDockClick refuses the page; an empty group stands for this window's own group, as CreatePage
// resolves it.
const std::vector<MainWindow::PageEntry>& MainWindow::Pages() {
  static const std::vector<PageEntry> pages{
      {"Button1", "GlobalNewShopWindow", "ui_shop"},
      {"Button2", SelectItem::kTemplateName, ""},
      {"Button3", "HomeWindow", "ui_home"},
      {"Button4", ActivitySelectPage::kTemplateName, ""},
      {"Button5", RankWindow::kTemplateName, ""},
  };
  return pages;
}

MainWindow* MainWindow::Instance() { return sInstance.get(); }

void MainWindow::SetPageFactory(PageFactory factory) { Factory() = std::move(factory); }

// The selector page opens for the last normal scene and for 0, 1, 100000 and 100001; other ids
// open the activity page. The target is the given id only for the last normal scene, 1 and 100001;
// otherwise it falls back to the last normal scene and no unlock is played. With a last normal
// scene of 7 and useUnlock true, 100001 gives the selector, target 100001 and an unlock; 100000
// gives the selector, target 7 and none; 9 gives the activity page, target 7 and none.
MainWindow::Start MainWindow::StartFor(int sceneId, bool useUnlock, int lastNormalSceneId) {
  const bool selector = sceneId == lastNormalSceneId || sceneId == 100000 || sceneId == 100001 || sceneId == 0 ||
                        sceneId == 1;
  const bool ownTarget = sceneId == lastNormalSceneId || sceneId == 1 || sceneId == 100001;
  return {selector ? kSelectorPageKey : kActivityPageKey, selector ? 0u : 1u,
          ownTarget ? sceneId : lastNormalSceneId, ownTarget && useUnlock};
}

bool MainWindow::OnCreated(const WindowParams& param) {
  // From here on Instance answers this window, also to the pages created further down.
  sInstance = this;
  // Has to precede SelectStartPage, whose call to SwitchButton walks this list.
  FillIconState();
  // Missing parameters do not stop the window: scene 0 without an unlock is used, and StartFor
  // sends 0 to the selector page.
  const int* sceneId = ParamAt<int>(param, 0);
  const bool* useUnlock = ParamAt<bool>(param, 1);
  if (!sceneId || !useUnlock) engine::Debug::LogWarning("MainWindow: opened without [sceneId, useUnlock]");
  mSceneId = sceneId ? *sceneId : 0;
  mUseUnlock = useUnlock && *useUnlock;
  const PlayerData* record = CurrentRecord();
  // Without a record, -1 is passed as the last normal scene, and it then also becomes the
  // selector's target when the scene id is 0.
  const Start start = StartFor(mSceneId, mUseUnlock, record ? record->lastNormalSceneId : -1);
  FitDock();
  BindDockButtons();
  BindEntries();
  AddSceneButtons();
  DockPages(start);
  CheckNeedShowStatus(mSceneId, mUseUnlock);
  SelectStartPage(start);
  PlayMusic();
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnEnterSceneSelector();
  if (Player* player = CurrentPlayer(); player && player->HasLevelUp) {
    // Cleared as the award is scheduled, so that the next main window does not show the same one
    // again.
    player->HasLevelUp = false;
    PlayerLevelAwardWindow::DelayShow(ShowLevelAwardDelay);
  }
  return true;
}

void MainWindow::FillIconState() {
  // A mask ORs the MainButton bits of the pages on which its icon shows: 18 is 16 + 2, so Button5
  // and Button2; 4 is Button3 alone and 8 is Button4 alone.
  mIconState = {{NewPlayerGiftDot, 18}, {AdCard, 18}, {ProfileIcon, 2},  {GhostIcon, 4},     {HomeFurniture, 4},
                {PerDaySign, 2},       {SpringTips, 2}, {Spring2021, 8}, {Spring2021AR, 8}};
}

void MainWindow::BindDockButtons() {
  engine::Ref<MainWindow> self(this);
  for (const engine::Ref<MainDockButton>& button : DockButtons) {
    if (!button) continue;
    // The handler gets its own copy of the reference, because the tap comes after this loop has
    // ended; it does nothing if the window or the button is gone by then.
    engine::Ref<MainDockButton> dock = button;
    DynamicEventGameObject::Get(button->gameObject())->Click.Add([self, dock](engine::PointerEventData&) {
      MainWindow* window = self.get();
      MainDockButton* pressed = dock.get();
      if (!window || !pressed) return;
      window->OnDockClick(pressed->Key);
      // A button without an effect still switches the page, since OnDockBtnClick ignores null.
      window->OnDockBtnClick(pressed->Effect.get());
    });
  }
}

void MainWindow::BindEntries() {
  engine::Ref<MainWindow> self(this);
  // Pairing an entry with a member function lets one loop bind them all; an entry that is not set
  // is skipped.
  const std::pair<engine::GameObject*, void (MainWindow::*)()> entries[] = {
      {Mail.get(), &MainWindow::OnMailClick},
      {PerDaySign.get(), &MainWindow::PopupSignWindow},
      {YoutubeEvent.get(), &MainWindow::OnYoububeEventClick},
  };
  for (const auto& [entry, handler] : entries) {
    if (!entry) continue;
    DynamicEventGameObject::Get(entry)->Click.Add([self, handler](engine::PointerEventData&) {
      if (MainWindow* window = self.get()) (window->*handler)();
    });
  }
}

void MainWindow::FitDock() {
  engine::CanvasScaler* scaler = UIUtility::UIRootCanvasScaler();
  if (!scaler || !DockRect) return;
  // The field is overwritten with its scaled value, so this may run only once per window: 100 at
  // scale 1.5 becomes 150, and a second call would make it 225.
  SidesDis = static_cast<int>(static_cast<float>(SidesDis) * scaler->scaleFactor());
  const auto* root = dynamic_cast<const engine::RectTransform*>(scaler->gameObject()->transform());
  if (!root) return;
  DockRect->SetSizeDelta({root->rect().width - static_cast<float>(SidesDis), DockRect->sizeDelta().y});
}

void MainWindow::DockPages(const Start& start) {
  for (const PageEntry& entry : Pages()) {
    engine::GameObject* page = CreatePage(entry);
    // A refused page is skipped. For the others, the general Initial runs inside AddMainWinItem,
    // before the page-specific one below.
    if (!AddMainWinItem(entry.key, page)) continue;
    if (entry.key == std::string(kSelectorPageKey)) {
      if (auto* selector = page->GetComponent<SelectItem>())
        selector->Initial(this, SceneInfo::SceneShowType::SST_SHOWINFIRST, {start.selectorTarget, start.playUnlock});
    } else if (entry.key == std::string(kActivityPageKey)) {
      if (auto* activity = page->GetComponent<ActivitySelectPage>()) activity->Initial(this, 1);
    }
  }
}

// An installed factory replaces the whole search. Otherwise the page comes from its bundle or,
// failing that, a placeholder docks under the same key, so that the dock button still has a page
// to show.
engine::GameObject* MainWindow::CreatePage(const PageEntry& entry) {
  if (Factory()) return Factory()(entry, ShowWindow.get());
  const std::string group = *entry.bundleGroup ? entry.bundleGroup : GroupName();
  if (TemplateAvailable(entry.templateName, group))
    if (engine::GameObject* page = WindowBase::CreateUI(entry.templateName, ShowWindow.get(), group)) return page;
  engine::Debug::Log(std::string("MainWindow: ") + entry.templateName + " of " + group +
                     " is not in the game; a placeholder docks as " + entry.key);
  return PlaceholderPage::Create(entry.key, ShowWindow.get());
}

void MainWindow::SelectStartPage(const Start& start) {
  // The effect is skipped if the group has too few entries; the page is selected either way.
  if (start.buttonEffect < ButtonEffectGroup.size()) OnDockBtnClick(ButtonEffectGroup[start.buttonEffect].get());
  OnDockClick(start.pageKey);
}

void MainWindow::PlayMusic() {
  if (!SoundHelper || !BGM) return;
  // The index is kept so that OnClosed can fade this loop out; 0 there means there is nothing to
  // stop.
  if (auto clip = AudioClipFromAsset(*BGM.asset)) mBgmIndex = SoundHelper->PlayLoop(clip);
}

void MainWindow::AddSceneButtons() {
  if (!SceneList) return;
  const SceneManager* scenes = SceneManager::GetSingleton();
  if (!scenes) {
    engine::Debug::LogError("MainWindow: no scene catalogue to list.");
    return;
  }
  for (const SceneManager::SceneInfoPtr& info : scenes->SceneInfoOrder()) {
    // Only an Enable of exactly 1 lists a scene; any other value leaves it out.
    if (!info || info->Enable != 1) continue;
    engine::GameObject* object = CreateUI(kSceneButtonTemplate, SceneList.get());
    auto* button = object ? object->GetComponent<SceneEntryButton>() : nullptr;
    if (!button) {
      engine::Debug::LogError(std::string("MainWindow: template ") + kSceneButtonTemplate + " without a SceneEntryButton.");
      // Ends the whole listing, since the remaining scenes would use the same template.
      return;
    }
    // Copied out so that the click handler holds the number and not the catalogue entry.
    const int id = info->SceneId;
    object->SetName(kSceneButtonTemplate + std::to_string(id));
    // The unlock flag is true only for the scene this window was opened with.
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

// A page needs a CanvasGroup, through which it is hidden, an IMainWinItem, which is told of
// changes, and a key not yet docked. Otherwise it is refused and the list stays as it was.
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
  // Initial comes before ShowPage, so that a page is set up by the time it gets its first hide
  // call.
  item->Initial(this);
  ShowPage(mDockWindows.back(), false);
  return true;
}

// The key must belong to a docked page and also parse as a MainButton, or the current page stays.
// Asking for the page already shown returns early, so it gets no second show call. A negative
// mCurrWindow means that no page has been shown yet, as on the first call from SelectStartPage.
void MainWindow::OnDockClick(const std::string& windowname) {
  auto found = std::find_if(mDockWindows.begin(), mDockWindows.end(),
                            [&](const DockedPage& p) { return p.key == windowname; });
  const std::optional<MainButton> button = ParseMainButton(windowname);
  if (found == mDockWindows.end() || !button) {
    engine::Debug::LogError("MainWindow: no page " + windowname);
    return;
  }
  const int index = static_cast<int>(found - mDockWindows.begin());
  if (index == mCurrWindow) return;
  if (mCurrWindow >= 0) ShowPage(mDockWindows[static_cast<std::size_t>(mCurrWindow)], false);
  // Updated before the page is shown, so that a show handler calling GetCurrWindow gets the new
  // page.
  mCurrWindow = index;
  ShowPage(*found, true);
  SwitchButton(*button);
}

void MainWindow::OnDockBtnClick(ButtonEffect* be) {
  // Tapping the selected button again changes nothing, so its effect is not switched off and on.
  if (!be || be == mCurrButtonEffect.get()) return;
  if (ButtonEffect* previous = mCurrButtonEffect.get()) previous->SetSelected(false);
  be->SetSelected(true);
  mCurrButtonEffect = be;
}

// Null until a page has been selected, and also when the page's CanvasGroup is gone.
engine::GameObject* MainWindow::GetCurrWindow() const {
  if (mCurrWindow < 0) return nullptr;
  const engine::CanvasGroup* group = mDockWindows[static_cast<std::size_t>(mCurrWindow)].group.get();
  return group ? group->gameObject() : nullptr;
}

// A hidden page is transparent and takes no input, but its object stays active; the item's show
// and hide calls are how it learns whether it is seen.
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

void MainWindow::SwitchButton(MainButton button) {
  if (Background) Background->SetActive(button != MainButton::Button3);
  // The home page lets taps through to its scene below; the scene buttons under the pages would
  // take them first.
  if (SceneList) SceneList->SetActive(button != MainButton::Button3);
  // For Button2, whose value is 2, the masks 18 and 2 share a bit and show their icons, while 4
  // and 8 give 0 and hide theirs.
  for (auto& [icon, mask] : mIconState)
    if (icon) icon->SetActive((static_cast<int>(button) & mask) != 0);
  // From here on icons are only turned off, so these lines have to follow the loop, which would
  // turn them on again.
  if (YoutubeEvent) YoutubeEvent->SetActive(false);
  PlayerData* record = CurrentRecord();
  // The sign entry needs a record that confirms its status and hides without one; the ad card
  // hides only when a record says its tickets are infinite.
  if (PerDaySign && PerDaySign->activeSelf() && !(record && record->CheckSignStatus())) PerDaySign->SetActive(false);
  if (AdCard && AdCard->activeSelf() && record && record->infiniteAdTicket) AdCard->SetActive(false);
}

void MainWindow::OnBackClick() {
  // Keeps repeated back presses from stacking questions. The answer clears the flag, so that the
  // question can be asked again after a no.
  if (mExitWindowExist) return;
  mExitWindowExist = true;
  engine::Ref<MainWindow> self(this);
  YesNoMsgBox::ShowTop(kExitQuestionText, YesNoMsgBox::ButtonStyle::YesNo, [self](bool yes) {
    if (MainWindow* window = self.get()) window->mExitWindowExist = false;
    // Depends on the answer alone, so a yes quits even if the window has gone in the meantime.
    if (yes) engine::Application::Quit();
  });
}

void MainWindow::OnClosed() {
  // Cleared only while it still points here, because a newer main window may already have put
  // itself in its place.
  if (sInstance.get() == this) sInstance = nullptr;
  if (mBgmIndex != 0 && SoundHelper) SoundHelper->StopLoop(mBgmIndex, kMusicFadeSeconds);
  // Goes to the docked pages that still exist, whether shown or hidden.
  for (const DockedPage& page : mDockWindows)
    if (IMainWinItem* item = page.item.get()) item->ItemRelease();
}

// When the mail window is gone, the mail entry's first child shows whether mail waits.
void MainWindow::OnMailClick() {
  engine::GameObject* mail = OpenOnActiveStack(MailWindow::kWindowName, MailWindow::kUIGroup, {});
  WindowBase* window = mail ? mail->GetComponent<WindowBase>() : nullptr;
  if (!window) return;
  engine::Ref<MainWindow> self(this);
  window->DestroyWindow.Add([self](engine::GameObject*) {
    MainWindow* main = self.get();
    if (!main) return;
    // The answer may arrive after this window has closed, so the Ref is looked up again inside it;
    // an entry without a child is left alone.
    MailWindow::GetMailState(main, [self](bool hasMail) {
      MainWindow* open = self.get();
      engine::GameObject* entry = open ? open->Mail.get() : nullptr;
      if (entry && entry->transform()->childCount() > 0) entry->transform()->GetChild(0)->gameObject()->SetActive(hasMail);
    });
  });
}
void MainWindow::OnFacebookClick() { OpenOnActiveStack("FacebookShareWindow", "home", {}); }
void MainWindow::OnYoububeEventClick() { OpenOnActiveStack("YoutubeEventWindow", "YoutubeEvent", {}); }

void MainWindow::PopupSignWindow() {
  // The action holds the entry itself and not this window, so it can hide the entry without going
  // through the main window.
  engine::Ref<engine::GameObject> sign = PerDaySign;
  OpenOnActiveStack("PerDaySignWindow", "PerDaySign", {Action([sign] {
                      if (engine::GameObject* entry = sign.get()) entry->SetActive(false);
                    })});
}

// Either tween may be unset. Resetting first lets a call made during a running move start afresh.
void MainWindow::MoveOut() {
  for (engine::TweenRelativePosition* tween : {TopBgTween.get(), BottomBgTween.get()})
    if (tween) {
      tween->ResetToBeginning();
      tween->PlayForward();
    }
}

// Counterpart of MoveOut: the same two tweens, played in reverse.
void MainWindow::MoveIn() {
  for (engine::TweenRelativePosition* tween : {TopBgTween.get(), BottomBgTween.get()})
    if (tween) {
      tween->ResetToBeginning();
      tween->PlayReverse();
    }
}

}  // namespace vh
