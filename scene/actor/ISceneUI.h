#pragma once
// The in-scene HUD as the scene root, the logics and the tips see it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/RectTransform.h"
#include "scene/actor/ActorIconState.h"
#include "scene/actor/FadeState.h"

namespace vh {

class Actor;
class BubbleDialog;

class ISceneUI {
 public:
  using ItemMap = std::map<std::string, engine::Ref<engine::GameObject>>;
  using BubbleFinishFunc = std::function<void(engine::GameObject*, FadeState)>;

  virtual ~ISceneUI() = default;

  // Key actor name to its icon object.
  virtual ItemMap& GetItemMap() = 0;
  virtual void Show(bool show, float duration) = 0;
  virtual void AddSceneSprite(const std::vector<engine::Ref<Actor>>& actors) = 0;
  virtual void IconBubbleEndNow() = 0;
  virtual void CancelAllSelected() = 0;
  virtual void SceneBubbleEndNow() = 0;
  virtual void UpdateActiveBubbleList() = 0;
  virtual void SetItemState(Actor* actor, ActorIconState state, float cancelTime) = 0;
  virtual void ShowIconDialog(const std::string& text, float duration, engine::Color color) = 0;
  // The bubble lives in the HUD; the answer is for the call only.
  virtual BubbleDialog* ShowSceneDialog(const std::string& text, engine::Color color, float showTime,
                                        engine::RectTransform* anchor, BubbleFinishFunc finishFunc) = 0;
  virtual void Destroy() = 0;
  virtual engine::GameObject* HintButton() const = 0;
  virtual engine::GameObject* SetupButton() const = 0;
};

// The payload of "EventName_RequestCreateSceneUI": the HUD manager hands its HUD to it.
using RequestSceneUICallback = std::function<void(ISceneUI*)>;

}  // namespace vh
