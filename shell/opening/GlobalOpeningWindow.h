#pragma once
// The opening window. The login chain is not built yet: it loads the player as offline play
// does (the local account's id, no server summary), then shows its start prompt, and a tap on
// it switches to the first scene.
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

inline constexpr int kStartPromptTextId = 1040;
inline constexpr int kFirstSceneId = 1;

class GlobalOpeningWindow : public WindowBase {
 public:
  engine::Ref<DynamicEventGameObject> StartButton;
  engine::Ref<LanguageTextBox> StartText;

  // [bool: the SDK was started, bool: the global resources are loaded]
  bool OnCreated(const WindowParams& param) override;

  bool SdkStarted() const { return mSdkStarted; }
  bool GlobalResLoaded() const { return mGlobalResLoaded; }
  bool Ready() const { return mReady; }

 private:
  engine::Task LoadOfflinePlayer();
  void ReadyToStart();
  void OnStartClick(engine::PointerEventData&);

  bool mSdkStarted = false;
  bool mGlobalResLoaded = false;
  bool mReady = false;
};

}  // namespace vh
