#pragma once
// The hub between scenes: five pages behind a dock, the icons that depend on the page shown,
// the daily checks when it opens, its own music and the exit question on the back key. The
// loading switch opens it with [int sceneId, bool useUnlock]. The window also keeps a button per
// live scene row (under SceneList, when the template has one), each switching to its scene.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "home/scene/IHomeMainBars.h"
#include "platform/assets/AudioClipAsset.h"
#include "platform/loop/Task.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/RectTransform.h"
#include "platform/reflect/AssetRef.h"
#include "platform/tween/TweenRelativePosition.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/mainwindow/MainButton.h"
#include "shell/mainwindow/MainDockButton.h"
#include "shell/mainwindow/SceneEntryButton.h"
#include "ui/effects/ButtonEffect.h"
#include "ui/windows/IMainWinItem.h"
#include "ui/windows/WindowBase.h"

namespace vh {

inline constexpr const char* kSceneButtonTemplate = "SceneButton";
inline constexpr const char* kSelectorPageKey = "Button2";
inline constexpr const char* kActivityPageKey = "Button4";
inline constexpr const char* kCheckSameDayKey = "Key_CheckSameDay";
inline constexpr const char* kLastLoginTimeKey = "Key_LastLoginTime";
inline constexpr const char* kNewPlayerGiftKey = "Key_NewPlayerGift";

class MainWindow : public WindowBase, public IHomeMainBars {
 public:
  // A docked page: its key, the template and the bundle group it is made from ("" for the
  // window's own group).
  struct PageEntry {
    const char* key;
    const char* templateName;
    const char* bundleGroup;
  };
  // The pages in docking order. A page whose template is not in the game docks a placeholder.
  static const std::vector<PageEntry>& Pages();
  // Makes a page under its parent; replaced by tests with pages that record their calls. An
  // empty factory restores the templates.
  using PageFactory = std::function<engine::GameObject*(const PageEntry&, engine::GameObject* parent)>;
  static void SetPageFactory(PageFactory factory);

  // The page shown first and the selector page's target, from the window parameters and the
  // player's last classic scene.
  struct Start {
    const char* pageKey;
    std::size_t buttonEffect;
    int selectorTarget;
    bool playUnlock;
  };
  static Start StartFor(int sceneId, bool useUnlock, int lastNormalSceneId);

  // Set in the window's template.
  engine::Ref<engine::GameObject> SceneList;
  engine::Ref<engine::GameObject> ShowWindow;
  engine::Ref<engine::RectTransform> DockRect;
  std::vector<engine::Ref<MainDockButton>> DockButtons;
  // The window's backdrop; hidden on the home page, whose scene lies below the window.
  engine::Ref<engine::GameObject> Background;
  int SidesDis = 0;
  // Element 0 is the selector page's button, element 1 the activity page's.
  std::vector<engine::Ref<ButtonEffect>> ButtonEffectGroup;
  engine::AssetRef<engine::AudioClipAsset> BGM;
  engine::Ref<engine::GameObject> NewPlayerGift, NewPlayerGiftDot, AdCard, ProfileIcon, GhostIcon, HomeFurniture,
      YoutubeEvent, Mail, PerDaySign, SpringTips, Spring2021, Spring2021AR;
  engine::Ref<engine::TweenRelativePosition> TopBgTween, BottomBgTween;
  float ShowLevelAwardDelay = 1.0f;

  // The live main window; null once it has closed.
  static MainWindow* Instance();

  bool OnCreated(const WindowParams& param) override;
  // The music fades out over 2 s, then every docked page is released, in docking order.
  void OnClosed() override;
  // The exit question, once at a time.
  void OnBackClick() override;

  int SceneId() const { return mSceneId; }
  bool UseUnlock() const { return mUseUnlock; }
  const std::map<int, engine::Ref<SceneEntryButton>>& SceneButtons() const { return mSceneButtons; }

  // Docks a page under its key: its canvas group is kept, it is stretched over ShowWindow, told
  // Initial with this window, then hidden. False when the page lacks a canvas group or an
  // IMainWinItem, or the key is taken.
  bool AddMainWinItem(const std::string& key, engine::GameObject* page);
  // Shows the page of the key and hides the shown one; nothing when it is already shown.
  void OnDockClick(const std::string& windowname);
  // Moves the selection to be; nothing when it is selected already.
  void OnDockBtnClick(ButtonEffect* be);
  // The object of the shown page, or null.
  engine::GameObject* GetCurrWindow() const;

  void OnMailClick();
  void OnFacebookClick();
  void OnYoububeEventClick();
  void PopupSignWindow();

  // Slide the top and bottom bars out of the screen, and back (the home's variant choice asks).
  void MoveOut() override;
  void MoveIn() override;

  // The new-player gift's dot, shown once the waiting time has passed.
  void CheckNewPlayerShowStatus();
  // Stamps the idle-coin clock when it was never set.
  void PopAutoCoinWindow();
  // Two frames later, stores day as the day of the last daily check.
  void SaveData(const std::string& day);
  void OnAutoCoinBtnClick() {}
  void OnTestClick() {}

 private:
  struct DockedPage {
    std::string key;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<IMainWinItem> item;
  };

  void FillIconState();
  void BindDockButtons();
  // The mail, sign-in and video-event entries of the top bar.
  void BindEntries();
  void FitDock();
  void DockPages(const Start& start);
  engine::GameObject* CreatePage(const PageEntry& entry);
  void AddSceneButtons();
  void OnSceneButtonClick(int sceneId);
  void SelectStartPage(const Start& start);
  // Icons by the page's mask; then the video entry hidden, the sign-in and advert card only
  // while they apply.
  void SwitchButton(MainButton button);
  void CheckNeedShowStatus(int sceneId, bool isNewPlayer);
  void CollectGhost();
  void GrantSuperGift();
  void PlayMusic();
  static void ShowPage(const DockedPage& page, bool show);
  engine::Task WaitAndShowNewPlayerDot(float seconds);
  engine::Task SaveDataTask(std::string day);

  static engine::Ref<MainWindow> sInstance;
  int mSceneId = 0;
  bool mUseUnlock = false;
  std::map<int, engine::Ref<SceneEntryButton>> mSceneButtons;
  std::vector<DockedPage> mDockWindows;
  std::vector<std::pair<engine::Ref<engine::GameObject>, int>> mIconState;
  int mCurrWindow = -1;  // index in mDockWindows
  engine::Ref<ButtonEffect> mCurrButtonEffect;
  int mBgmIndex = 0;
  bool mExitWindowExist = false;
  engine::TaskHandle mTempCourtine;
};

}  // namespace vh
