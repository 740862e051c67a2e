#pragma once
// The found popup: the ghost's icon and a sound; it stays until the player closes it, and its
// close callback runs exactly once however the popup goes.
#include "platform/assets/AudioClipAsset.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "platform/ui/Image.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class GhostUnlockWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "GhostUnlockWindow";

  engine::AssetRef<engine::AudioClipAsset> MedalClip;
  engine::Ref<engine::Image> Icon;
  // The template's close control.
  engine::Ref<engine::GameObject> CloseButton;

  // Positions: 0 string ghost id, 1 Action close callback (may be empty).
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override { OnClose(); }
  // Destroyed by another road (its stack released, a scene change): still reported.
  void OnClosed() override { CallBack(); }
  void OnClose();

 private:
  void CallBack();

  Action mFunc;
  bool mCalledBack = false;
};

}  // namespace vh
