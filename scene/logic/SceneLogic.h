#pragma once
// The logic of the classic untimed scenes: found flags kept between visits, a paid hint that
// marks one actor not yet found, and the result steps of a completed mission or scene.
#include <any>

#include <string>

#include "scene/logic/HintFlow.h"
#include "scene/logic/SceneLogicBase.h"

namespace vh {

class HintButtonDisplay;

class SceneLogic : public SceneLogicBase {
 public:
  static constexpr const char* kTypeName = "SceneLogic";
  static constexpr const char* kSetupMenuWindow = "SetupMenuWindow";
  static constexpr const char* kAllFoundOutWindow = "AllFoundOutWindow";
  static constexpr const char* kMoonAwardWindow = "MoonAwardWindow";
  static constexpr int kNothingToHintTextId = HintFlow::kNothingToHintTextId;
  // The row's AutoShowUnlockScene that keeps the player in the scene with the pause menu.
  static constexpr int kStayWithMenu = -1;

  // Template flag; nothing reads it.
  bool ShowHintFindoutButton = true;

  // The hint marker on display, or null.
  HintKeyEffect* HintMarker() const { return mHint.Marker(); }
  bool HintPaymentUnderWay() const { return mHint.Paying(); }

 protected:
  void OnInitial() override;
  void CheckMission(Actor* actor) override;
  void OnPreMissionCompleted(int count, Actor* actor) override;
  void OnPreAllCompleted(int count, Actor* actor) override;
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

  // Takes the hint marker away when it marks name.
  void RemoveHintMarker(const std::string& name) { mHint.RemoveMarker(name); }

 private:
  // False when the window could not be opened.
  bool OpenSetupMenu();

  HintFlow mHint{*this};
};

}  // namespace vh
