#pragma once
// The logic of the classic untimed scenes: found flags kept between visits, a paid hint that
// marks one actor not yet found, and the result steps of a completed mission or scene.
#include <any>
#include <cstdint>

#include "platform/object/Ref.h"
#include "scene/logic/SceneLogicBase.h"

namespace vh {

class HintButtonDisplay;
class HintKeyEffect;

class SceneLogic : public SceneLogicBase {
 public:
  static constexpr const char* kTypeName = "SceneLogic";
  static constexpr const char* kSetupMenuWindow = "SetupMenuWindow";
  static constexpr const char* kAllFoundOutWindow = "AllFoundOutWindow";
  static constexpr const char* kMoonAwardWindow = "MoonAwardWindow";
  static constexpr int kNothingToHintTextId = 1091;
  // The row's AutoShowUnlockScene that keeps the player in the scene with the pause menu.
  static constexpr int kStayWithMenu = -1;

  // Template flag; nothing reads it.
  bool ShowHintFindoutButton = true;

  // The hint marker on display, or null.
  HintKeyEffect* HintMarker() const { return mHintKeyEffect.get(); }
  bool HintPaymentUnderWay() const { return mDisableHintButton; }

 protected:
  void OnInitial() override;
  void CheckMission(Actor* actor) override;
  void OnPreMissionCompleted(int count, Actor* actor) override;
  void OnPostMissionCompleted() override;
  void OnPostAllCompleted() override;

  virtual void OnSceneInitial(const std::any& data);
  virtual void OnSceneStart(const std::any& data);
  virtual void OnTVButtonClick(const std::any& data);
  virtual void OnHintFindoutClick(const std::any& button);
  virtual void ShowNoFoundActor(HintButtonDisplay* button);
  // Makes the hinted actor visible, then runs build (at once, or after a day/night switch).
  virtual void CheckNoFoundActor(Actor* actor, Action buildHintKeyEffectFunc);
  virtual void OnAllFoundOutWindowDestroy();

 private:
  void OnHintPaid(std::uint64_t payment, HintPayment how, HintButtonDisplay* button);
  void BuildHintKeyEffect(Actor* actor, HintButtonDisplay* button);
  void OnHintKeyEffectFinished();
  // False when the window could not be opened.
  bool OpenSetupMenu();

  engine::Ref<HintKeyEffect> mHintKeyEffect;
  bool mDisableHintButton = false;
  // Which payment is under way; a late answer of an earlier one changes nothing.
  std::uint64_t mHintPayment = 0;
};

}  // namespace vh
