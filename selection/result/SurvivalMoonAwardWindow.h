#pragma once
// The result of a multi-scene run: gold and experience booked once when it opens, the round
// count or the run time, the double-gold advert and the way back to the selector.
#include <memory>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "selection/result/DoubleGoldOffer.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace engine {
struct PointerEventData;
}

namespace vh {

class SceneInfo;

class SurvivalMoonAwardWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "SurvivalMoonAwardWindow";

  engine::Ref<engine::GameObject> StaminaNode;
  engine::Ref<engine::Text> StaminaText;
  engine::Ref<engine::Text> GoldText;
  engine::Ref<LanguageTextBox> RoundText;
  engine::Ref<LanguageTextBox> TimeText;
  engine::Ref<engine::GameObject> AdNode;
  engine::Ref<engine::GameObject> NoAdNode;
  engine::Ref<engine::GameObject> DoubleGoldButton;
  engine::Ref<engine::GameObject> ExitButton;
  engine::Ref<engine::GameObject> ExitButton2;

  // Positions: 0 int gold, 1 int experience, 2 string result, 3 shared_ptr<const SceneInfo> main
  // scene, 4 bool the result is a count.
  bool OnCreated(const WindowParams& param) override;
  void OnBackClick() override {}
  void DoubleGold_Click(engine::PointerEventData&);
  void Exit_Click(engine::PointerEventData&);

 private:
  std::shared_ptr<const SceneInfo> mSceneInfo;
  int mAwardGold = 0;
  int mAwardExp = 0;
  std::string mRound;
  DoubleGoldOffer mDoubleGold;
};

}  // namespace vh
