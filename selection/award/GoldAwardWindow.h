#pragma once
// Shows a gold gain under a title; its opener destroys it.
#include <string>

#include "platform/assets/AudioClipAsset.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "platform/ui/Text.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class GoldAwardWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "GoldAwardWindow";
  static constexpr const char* kUIGroup = "awardpopup";

  engine::Ref<LanguageTextBox> TitleText;
  engine::Ref<engine::Text> GoldText;
  engine::Ref<engine::GameObject> Background;
  engine::AssetRef<engine::AudioClipAsset> GoldClip;

  // Positions: 0 int title text id, 1 int gold, 2 bool keep the background as it is.
  bool OnCreated(const WindowParams& param) override;
  const std::string& Text() const { return mText; }

 private:
  std::string mText;
};

}  // namespace vh
