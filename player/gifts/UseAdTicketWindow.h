#pragma once
// Shown when an advert ticket is spent in place of an advert: the advert's caller goes on when
// it closes, so its callback runs exactly once whichever way it closes.
#include "platform/assets/AudioClipAsset.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "platform/ui/Text.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class UseAdTicketWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "UseAdTicketWindow";
  static constexpr const char* kUIGroup = "scenespritelist";

  engine::Ref<engine::Text> TicketText;
  engine::AssetRef<engine::AudioClipAsset> TicketClip;
  // The template's control that closes it.
  engine::Ref<DynamicEventGameObject> CloseButton;
  // Real seconds of the template's animation, after which it closes by itself; 0 for none.
  float AnimationTime = 0.0f;

  // [Action finished]
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override { DestroyMyself(); }
  void OnClosed() override { RunFinished(); }

  void DestroyMyself();

 private:
  void CloseButton_Click(engine::PointerEventData&) { DestroyMyself(); }
  void RunFinished();
  engine::Task CloseAfterAnimation();

  Action finished;
  bool mFinishedRun = false;
};

}  // namespace vh
