#pragma once
// The newbie tip of a scene: a finger on the HUD icon of the first key actor and, after the
// begin interlude, the tip overlay; the finger shows once the overlay is done and goes when
// its icon is tapped.
#include <any>

#include "core/events/EventCallback.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "scene/actor/Actor.h"
#include "scene/root/Scene.h"

namespace vh {

class SceneNewbieTip : public engine::Component {
 public:
  static constexpr const char* kFingerTemplate = "NewbieFiger";
  // The child of an icon that holds its picture; the finger goes under it.
  static constexpr const char* kIconRoot = "Root";

  float NewbieDelay = 4.0f;
  engine::Ref<Scene> mSceneRoot;

  void Awake() override;
  void OnDestroy() override;

  engine::GameObject* Finger() const { return mNewbieFiger.get(); }
  engine::GameObject* TipWindow() const { return mTipTextWin.get(); }
  Actor* NewbieActor() const { return mNewbieActor.get(); }

 protected:
  using Handler = EventCallback::OnEventResponseHandler;
  // Whether the overlay may open at the end of the begin interlude.
  virtual bool CanShowTip() { return true; }
  virtual void Register();
  virtual void Unregister();
  void DestroyFinger();
  EventHandler* Hub() const { return mSceneRoot ? &mSceneRoot->EventHandler() : nullptr; }

 private:
  void OnCreateSceneUI(const std::any& data);
  void OnPostBeginInterlude(const std::any& data);
  void OnIconClick(const std::any& data);
  void OnTipFinished();

  engine::Ref<engine::GameObject> mTipTextWin;
  engine::Ref<engine::GameObject> mNewbieFiger;
  engine::Ref<Actor> mNewbieActor;
};

// The same tip, only while the player has found no key actor of the scene yet; once one is
// found it falls silent for the rest of the scene.
class SceneNewbieTipStation : public SceneNewbieTip {
 protected:
  bool CanShowTip() override;
  void Register() override;
  void Unregister() override;

 private:
  bool ShowCondition() const;
  void OnActorBeFound(const std::any& data);
};

}  // namespace vh
