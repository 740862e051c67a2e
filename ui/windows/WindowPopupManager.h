#pragma once
// Shows award popups one at a time for a fixed real time, queueing the requests that arrive
// meanwhile; a popup that does not open lets the next request through at once.
#include <vector>

#include "core/base/Singleton.h"
#include "platform/loop/Task.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "ui/windows/WindowParams.h"

namespace vh {

class WindowPopupManager : public Singleton<WindowPopupManager> {
 public:
  static constexpr const char* kAwardPopupGroup = "awardpopup";

  enum class AwardType : int { Ads = 1, Gold = 2, Medal = 3 };
  struct AwardData {
    AwardType Type = AwardType::Ads;
    int Count = 0;
  };

  // The title text id handed to the gold popup, whose parameters begin with one; set in the start scene.
  int GoldTitleTextId = 0;

  // Positions: 0 AwardType (or int), 1 int count, 2 bool flag or empty for false.
  void ShowCommonAwardPopup(const WindowParams& param);
  // Each popup for 2 s of game time, one after another, on the window manager.
  static void Show(const std::vector<AwardData>& list);
  void Initial() {}
  void Release() {}

  bool hasWindowShow() const { return mHasWindowShow; }
  std::size_t queued() const { return mShowList.size(); }

 private:
  static const char* WindowOf(AwardType type);
  static WindowParams PopupParams(AwardType type, int count, bool flag, int goldTitleTextId);
  static engine::Task ShowList(std::vector<AwardData> list, int goldTitleTextId);
  engine::Task CloseAfterShowTime();

  float mTimeForShow = 1.0f;
  engine::Ref<engine::GameObject> mCurrShowItem;
  std::vector<WindowParams> mShowList;
  bool mHasWindowShow = false;
};

}  // namespace vh
