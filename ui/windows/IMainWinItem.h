#pragma once
// A page docked in the main window. The main window lives in the shell, above every page, so a
// page sees it only as a window.
namespace vh {

class WindowBase;

// Broadcast under the main window: the pages with scene entries refresh their lock states.
inline constexpr const char* kRefreshSceneStateMessage = "RefreshSceneState";

class IMainWinItem {
 public:
  virtual ~IMainWinItem() = default;

  // Once, when the page is docked.
  virtual void Initial(WindowBase* mainWindow) = 0;
  // The page became the shown page.
  virtual void OnMainWinItemShow() = 0;
  // The page was hidden; also right after docking.
  virtual void OnMainWinItemHide() = 0;
  // The main window is closing.
  virtual void ItemRelease() = 0;
};

}  // namespace vh
