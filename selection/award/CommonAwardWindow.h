#pragma once
// The popup of one currency award: the item's icon and the count. With auto-close it closes
// after mShowDuation real seconds; its callback runs exactly once, however it closes.
#include <cstdint>

#include "platform/assets/AudioClipAsset.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/windows/WindowBase.h"

namespace vh {

inline constexpr const char* kAwardIconMissingLog = "ItemIcon Don't Exist! Please Check ItemId!";

class CommonAwardWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "CommonAwardWindow";
  static constexpr const char* kUIGroup = "awardpopup";

  engine::Ref<engine::Text> MedalText;
  engine::Ref<engine::GameObject> Background;
  engine::AssetRef<engine::AudioClipAsset> MedalClip;
  engine::Ref<engine::Image> Icon;
  float mShowDuation = 2.0f;

  // Positions: 0 uint item id, 1 int count, 2 bool auto-close, 3 Action (may be empty).
  bool OnCreated(const WindowParams& param) override;
  // Destroyed by any other road (its stack released, a scene change): still reported.
  void OnClosed() override { CallBack(); }
  void OnBackClick() override { OnClose(); }
  // For the template's close control.
  void OnClose();

 private:
  engine::Task DelayClose();
  void CallBack();

  engine::TaskHandle mDelayClose;
  Action mFunc;
  bool mCalledBack = false;
};

}  // namespace vh
