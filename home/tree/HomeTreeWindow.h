#pragma once
// The watering window of the home tree: enabled once per local day (text 1331), otherwise
// disabled (text 1332); it shows the number of waterings. It decides when it opens and after
// each watering, so an open window does not come back on at midnight.
#include "home/tree/HomeMarkTree.h"
#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

inline constexpr int kWaterTextId = 1331;
inline constexpr int kWateredTextId = 1332;

class HomeTreeWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "HomeTreeWindow";

  engine::Ref<engine::Button> Btn_Wastering;
  engine::Ref<LanguageTextBox> Btn_Text;
  engine::Ref<LanguageTextBox> WasteringTimes;
  engine::Ref<engine::GameObject> CloseButton;

  // [0: the tree's view (HomeMarkTree), 1: watering-finished action]
  bool OnCreated(const WindowParams& param) override;
  void OnBtnClick();
  void OnCloseWindow();

 private:
  void Refresh();

  HomeMarkTree mMarkData;
  Action mCallBack;
  bool mCanWater = false;
};

}  // namespace vh
