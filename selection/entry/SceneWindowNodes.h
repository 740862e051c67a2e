#pragma once
// The three panels of the scene entry window: classic scenes, the special, endless and text
// families, and the master scenes.
#include <memory>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "player/data/PlayerData.h"
#include "selection/widgets/SceneWindowMasterIconCollection.h"
#include "ui/text/LanguageTextBox.h"

namespace vh {

class SceneInfo;
class SceneData;

// The text of the scene a locked scene waits for, into the locked message's parameter.
void ShowNeedScene(LanguageTextBox* needScenePassText, const SceneInfo& info);

class SceneWindowNormalNode : public engine::Component {
 public:
  engine::Ref<engine::GameObject> StaminaNode;
  engine::Ref<engine::GameObject> BgProgress;
  engine::Ref<LanguageTextBox> StarText;
  engine::Ref<engine::Text> StaminaText;
  engine::Ref<LanguageTextBox> NeedScenePassText;
  engine::Ref<engine::GameObject> StartButton;
  engine::Ref<engine::GameObject> AdButton;

  void SetScene(std::shared_ptr<const SceneInfo> info, SceneData* data, PlayerData::SceneLockType isLock);
  // The advert unlock of a new ad-locked scene.
  void WatchAdEnterScene();

 private:
  std::shared_ptr<const SceneInfo> mSceneInfo;
  std::string mSceneName;
};

class SceneWindowSpecialNode : public engine::Component {
 public:
  engine::Ref<engine::Text> StaminaCountText;
  engine::Ref<LanguageTextBox> NeedScenePassText;
  engine::Ref<engine::GameObject> StartButton;

  void SetScene(std::shared_ptr<const SceneInfo> info, SceneData* data, PlayerData::SceneLockType isLock);
};

class SceneWindowMasterNode : public engine::Component {
 public:
  engine::Ref<SceneWindowMasterIconCollection> MasterIcons;
  engine::Ref<engine::GameObject> StaminaNode;
  engine::Ref<engine::Text> StaminaCountText;
  engine::Ref<LanguageTextBox> NeedSceneText;
  engine::Ref<LanguageTextBox> StartButtonText;
  engine::Ref<LanguageTextBox> NeedScenePassText;
  engine::Ref<engine::GameObject> StartButton;

  void SetScene(std::shared_ptr<const SceneInfo> info, SceneData* data, PlayerData::SceneLockType isLock);
};

}  // namespace vh
