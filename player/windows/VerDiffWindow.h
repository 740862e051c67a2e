#pragma once
// The save-conflict window: shows level, experience and gold of the device copy and of the
// server copy and asks which to use. It answers once; the back key is ignored (the login waits
// for a choice); destroyed without an answer, it keeps the device copy.
#include "platform/object/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class PlayerData;
struct ServerVerData;

class VerDiffWindow : public WindowBase {
 public:
  engine::Ref<engine::Text> LocalLevelText;
  engine::Ref<engine::Text> LocalExpText;
  engine::Ref<engine::Slider> LocalExpSlider;
  engine::Ref<engine::Text> LocalGoldText;
  engine::Ref<engine::Text> ServerLevelText;
  engine::Ref<engine::Text> ServerExpText;
  engine::Ref<engine::Slider> ServerExpSlider;
  engine::Ref<engine::Text> ServerGoldText;
  engine::Ref<DynamicEventGameObject> LocalButton;
  engine::Ref<DynamicEventGameObject> ServerButton;

  // [PlayerData* the device copy, ServerVerData the server copy, ActionBool the answer]
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override {}
  void OnDestroy() override;

  // The bar of `exp` against the level's need; an empty bar when the need is 0.
  static float ExpBar(std::uint32_t exp, std::uint32_t need);

 private:
  void ShowCopy(std::uint32_t level, std::uint32_t exp, std::uint32_t gold, engine::Text* levelText, engine::Text* expText,
                engine::Slider* expSlider, engine::Text* goldText);
  void LocalButton_Click(engine::PointerEventData&) { Answer(false); }
  void ServerButton_Click(engine::PointerEventData&) { Answer(true); }
  void Answer(bool useServer);

  ActionBool mUserSelectFunc;
  bool mAnswered = false;
};

}  // namespace vh
