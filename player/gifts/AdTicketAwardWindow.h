#pragma once
// The popup showing how many advert tickets were just won; its opener closes it.
#include "platform/assets/AudioClipAsset.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "platform/ui/Text.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class AdTicketAwardWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "AdTicketAwardWindow";
  static constexpr const char* kUIGroup = "awardpopup";

  engine::Ref<engine::Text> AdTicketText;
  engine::Ref<engine::GameObject> Background;
  engine::AssetRef<engine::AudioClipAsset> AdticketClip;

  // [int tickets, bool keep the template's background]
  bool OnCreated(const WindowParams& param) override;
};

}  // namespace vh
