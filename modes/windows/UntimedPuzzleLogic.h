#pragma once
// What the untimed puzzles (find by word, spot the difference) add alike to the scene-logic
// base: the paid hint and the moons it costs, the small pause menu (shut once the mission is
// done), the frequent-click guard on every tap, and the end with the moon result.
#include <any>

#include "modes/windows/ModeWindowOpener.h"
#include "modes/windows/SetupMenuWindowMini.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "scene/logic/HintFlow.h"
#include "scene/logic/SceneLogicBase.h"

namespace vh {

class HintButtonDisplay;
class HintKeyEffect;

class UntimedPuzzleLogic : public SceneLogicBase {
 public:
  static constexpr const char* kMoonAwardWindow = kMoonAwardWindowName;
  static constexpr const char* kSetupMenuWindowMini = SetupMenuWindowMini::kWindowName;
  static constexpr int kNothingToHintTextId = HintFlow::kNothingToHintTextId;

  // Moons: fewer than 2 hints shown give 3, 2 give 2, more give 1.
  virtual int GetMoonLevel();
  using SceneLogicBase::GetMoonLevel;

  int HintUseCount() const { return mHintUseCount; }
  HintKeyEffect* HintMarker() const { return mHint.Marker(); }

 protected:
  // resultLog: the developer line's start at the end ("Word scene result: "), followed by
  // "ID found N moons L". markerUnderActor: the hint marker sits under its actor.
  UntimedPuzzleLogic(const char* resultLog, bool markerUnderActor);

  // The base registrations, then the pause menu, hint, ground and actor taps.
  void OnInitial() override;
  void OnPreMissionCompleted(int count, Actor* actor) override;
  void OnPostMissionCompleted() override;
  // The first key actor still a key whose record (by its Name) is not found: a found picture
  // is no key any more while its effect plays, and its object name would not say.
  Actor* GetNoFoundActor() override;

  virtual void OnTVButtonClick(const std::any& data);
  virtual void OnHintFindoutClick(const std::any& data);
  // Once paid: the target looked up again, 1091 without one, else revealed and marked.
  virtual void ShowNoFoundActor(HintButtonDisplay* button);
  virtual void OnSceneClick(const std::any& data);
  // Makes the hinted actor visible, then runs build (at once, or after a day/night switch).
  virtual void CheckNoFoundActor(Actor* actor, Action buildHintKeyEffectFunc);

  HintFlow mHint{*this};

 private:
  const char* mResultLog;
  bool mMarkerUnderActor;
  bool mDisableButton = false;
  int mHintUseCount = 0;
  engine::Ref<engine::GameObject> mFrequentlyClickWindow;
};

}  // namespace vh
