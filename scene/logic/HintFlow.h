#pragma once
// The paid hint of the untimed logics. Nothing is paid for a hint that could give nothing (a
// marker still showing, a payment under way, no actor left to point at); an advert counts as
// watched only when it paid. Once paid, the hinted actor is made visible and marked; when the
// marker ends, one hint fewer is left and the HUD's hint button shows only while some are.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/object/Ref.h"
#include "scene/logic/SceneLogicBase.h"

namespace vh {

class Actor;
class HintButtonDisplay;
class HintKeyEffect;
class Scene;

class HintFlow {
 public:
  static constexpr int kNothingToHintTextId = 1091;
  using Paid = std::function<void(HintButtonDisplay*)>;

  // The flow is a member of its logic and lives as long as it.
  explicit HintFlow(SceneLogicBase& logic);

  HintKeyEffect* Marker() const { return mState->marker.get(); }
  bool Paying() const { return mState->paying; }

  // button: the click's payload (a HintButtonDisplay*). hasTarget: an actor is left to point
  // at. paid runs with the button once the hint is paid.
  void Buy(const std::any& button, bool hasTarget, Paid paid);
  // Shows every hidden visibility condition of the actor; a hidden day/night one asks the
  // day/night logic to switch and run build after the flip. Else build runs at once.
  static void Reveal(Scene* scene, Actor* actor, const SceneLogicBase::Action& build);
  // Marks the actor, with name as the marker's user data, under the scene's selected-actors
  // node or under the actor itself. False when a marker shows already.
  bool ShowMarker(Actor* actor, const std::string& name, HintButtonDisplay* button, bool underActor = false);
  // Takes the marker away when it marks name.
  void RemoveMarker(const std::string& name);

 private:
  struct State {
    engine::Ref<HintKeyEffect> marker;
    bool paying = false;
    // Which payment is under way; a late answer of an earlier one changes nothing.
    std::uint64_t payment = 0;
  };

  SceneLogicBase* mLogic;
  std::shared_ptr<State> mState = std::make_shared<State>();
};

}  // namespace vh
