#pragma once
// The main window as a stand-in: a button per live scene row, each switching to its scene, and
// the dock that shows one page at a time. The loading switch opens it with [int sceneId, bool
// useUnlock]; the scene named there shows its unlock mark when useUnlock is set.
#include <map>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/mainwindow/SceneEntryButton.h"
#include "ui/windows/IMainWinItem.h"
#include "ui/windows/WindowBase.h"

namespace vh {

inline constexpr const char* kSceneButtonTemplate = "SceneButton";
inline constexpr const char* kSelectorPageKey = "Button2";
inline constexpr const char* kActivityPageKey = "Button4";

class MainWindow : public WindowBase {
 public:
  // Set in the window's template: the parent of the scene buttons and of the docked pages.
  engine::Ref<engine::GameObject> SceneList;
  engine::Ref<engine::GameObject> ShowWindow;

  // The live main window, or null.
  static MainWindow* Instance();

  bool OnCreated(const WindowParams& param) override;
  // Every docked page is released, in docking order.
  void OnClosed() override;

  int SceneId() const { return mSceneId; }
  bool UseUnlock() const { return mUseUnlock; }
  const std::map<int, engine::Ref<SceneEntryButton>>& SceneButtons() const { return mSceneButtons; }

  // Docks a page under its key: its canvas group is kept, it is stretched over ShowWindow, told
  // Initial with this window, then hidden. False when the page lacks a canvas group or an
  // IMainWinItem, or the key is taken.
  bool AddMainWinItem(const std::string& key, engine::GameObject* page);
  // Shows the page of the key and hides the shown one; nothing when it is already shown.
  void OnDockClick(const std::string& windowname);
  // The object of the shown page, or null.
  engine::GameObject* GetCurrWindow() const;

 private:
  struct DockedPage {
    std::string key;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<IMainWinItem> item;
  };

  void AddSceneButtons();
  // The scene selector page under Button2 and the activity page under Button4, then the start
  // page: the selector for the last classic scene and the ids 0, 1, 100000 and 100001.
  void DockPages();
  void OnSceneButtonClick(int sceneId);
  static void ShowPage(const DockedPage& page, bool show);

  static engine::Ref<MainWindow> sInstance;
  int mSceneId = 0;
  bool mUseUnlock = false;
  std::map<int, engine::Ref<SceneEntryButton>> mSceneButtons;
  std::vector<DockedPage> mDockWindows;
  int mCurrWindow = -1;  // index in mDockWindows
};

}  // namespace vh
