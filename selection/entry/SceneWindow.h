#pragma once
// The entry window of normal, special, endless, text and open master scenes: title, kind,
// moons and lock state, a carousel of the scene's moon levels, and the start.
#include <memory>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "player/data/PlayerData.h"
#include "selection/entry/EntryWindow.h"
#include "selection/entry/SceneWindowNodes.h"
#include "selection/widgets/MoonList.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/views/GridChildOnCenter.h"

namespace vh {

class LevelSelectItem;
class SceneData;

class SceneWindow : public EntryWindow {
 public:
  static constexpr const char* kWindowName = "SceneWindow";
  static constexpr const char* kUIGroup = "sceneselector";
  static constexpr int kExpertNotWonTextId = 1170;
  static constexpr int kExpertDisabledTextId = 1197;

  engine::Ref<LanguageTextBox> TitleText;
  engine::Ref<LanguageTextBox> TypeText;
  engine::Ref<LanguageTextBox> LevelText;
  engine::Ref<engine::GameObject> StartButton;
  engine::Ref<engine::GameObject> ExpertButton;
  engine::Ref<MoonList> Moonlist;
  engine::Ref<SceneWindowNormalNode> NormalNode;
  engine::Ref<SceneWindowSpecialNode> SpecialNode;
  engine::Ref<SceneWindowMasterNode> MasterNode;
  // [0] locked normal, [1] open normal, [2] locked master, [3] open master.
  std::vector<engine::Ref<engine::GameObject>> LockWumiImages;
  std::vector<engine::Ref<engine::CanvasGroup>> Btn_Arrow;
  engine::Ref<GridChildOnCenter> GridChildCenter;

  SceneWindow() { DisableInputTime = 1.0f; }

  // Positions: 0 int scene id, 1 Action onBack.
  bool OnCreated(const WindowParams& param) override;

  // The scene the window was opened for; the level rows are its levels.
  const std::shared_ptr<const SceneInfo>& MainSceneInfo() const { return mMainSceneInfo; }
  // The scene shown: the opened one, later the centred level.
  const std::shared_ptr<const SceneInfo>& ShownSceneInfo() const { return mSceneInfo; }
  PlayerData::SceneLockType SceneIsLockState() const { return mSceneIsLock; }
  int ExpertTextId() const { return mTextid; }

  void NormalStartButton_Click(engine::PointerEventData&);
  void CantNotOpenExpertScene(engine::PointerEventData&);
  void OnLeft();
  void OnRight();
  static PlayerData::SceneLockType SceneIsLock(const SceneInfo& info);
  void SwitchNode(SceneInfo::ProtoType protoType);
  void ShowLevelStatus(LevelSelectItem& item);
  static int OpenSceneByGold(const SceneInfo& info);
  static bool SpecialSceneInCooldown(const SceneData& data);

 protected:
  void OnArmed() override;
  void EnterScene(const SceneInfoPtr& info) override;

 private:
  void OnStartButtonClick(const SceneInfoPtr& info, SceneData* data);
  void GridChildOnCenter_EnterCenter(engine::Transform* child);
  engine::Task RestoreLevelRow();
  SceneData* ShownRecord() const;

  std::shared_ptr<const SceneInfo> mMainSceneInfo;
  std::shared_ptr<const SceneInfo> mSceneInfo;
  std::string mSceneDataName;
  PlayerData::SceneLockType mSceneIsLock = PlayerData::SceneLockType::Error;
  std::string mLevelSelectSavaKey;
  bool mDontSaveSceneLevel = true;
  int mTextid = kExpertNotWonTextId;
};

}  // namespace vh
