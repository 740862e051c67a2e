#pragma once
// The root component of a scene template: binds the row and the record, owns the scene's event
// hub and actor lists, starts the scene in a fixed order, runs the end interlude and releases
// the HUD and the music.
#include <memory>
#include <string>
#include <vector>

#include "core/util/Cache.h"
#include "platform/assets/AudioClipAsset.h"
#include "platform/loop/Task.h"
#include "platform/math/Vector3.h"
#include "platform/reflect/AssetRef.h"
#include "scene/actor/Actor.h"
#include "scene/actor/IScene.h"
#include "scene/actor/ISceneUI.h"
#include "scene/root/AbsSceneActorTreater.h"
#include "scene/services/ILoadedScene.h"
#include "ui/sound/SoundHelper.h"

namespace vh {

class InterludeBase;
class SceneFarFarAway;

class Scene : public engine::Component, public IScene, public ILoadedScene {
 public:
  static constexpr const char* kFoundKeyEffect = "FoundKeyEffect";
  static constexpr const char* kGlobalSceneGroup = "scenes_global";
  static constexpr const char* kScenesGroupPrefix = "scenes_";
  static constexpr const char* kInvalidBeginInterlude = "Invalid begin interlude: ";
  static constexpr const char* kInvalidEndInterlude = "Invalid end interlude: ";
  static constexpr float kMusicFadeTime = 2.0f;

  struct SceneSoundClips {
    engine::AssetRef<engine::AudioClipAsset> BGM;
    engine::AssetRef<engine::AudioClipAsset> BGM2;
    engine::AssetRef<engine::AudioClipAsset> SceneClick;
    engine::AssetRef<engine::AudioClipAsset> KeyFindOut;
    engine::AssetRef<engine::AudioClipAsset> Win;
  };
  struct StartEffect {
    float ScaleTime = 0.0f;
    engine::Vector3 ScaleFrom = engine::Vector3::one();
    engine::Vector3 ScaleTo = engine::Vector3::one();
  };
  // Template names of the interludes in the scene bundle; empty = none.
  struct InterludeNames {
    std::string Begin;
    std::string End;
  };
  using ActorRefs = std::vector<engine::Ref<Actor>>;

  engine::Ref<engine::GameObject> Background;
  engine::Ref<engine::GameObject> KeyEffectCacheNode;
  engine::Ref<engine::GameObject> ActorsNode;
  engine::Ref<engine::GameObject> SelectedActorsNode;
  engine::Ref<engine::GameObject> FarNode;
  float DisableInputTimeOnStart = 0.0f;
  float UIRiseTime = 0.0f;
  bool EveryPlay = true;
  SceneSoundClips SceneSound;
  StartEffect SceneEffectOnStart;
  bool PlayOnce = false;
  InterludeNames SceneInterlude;
  std::vector<engine::Ref<engine::GameObject>> LogicBackgroundNodes;
  std::vector<engine::Color> LogicBackgroundColors;
  std::vector<std::string> StringParam;
  bool HasTV = false;
  engine::Ref<AbsSceneActorTreater> ActorTreater;
  float KeyEffectObjectScale = 4.0f;

  Scene();
  ~Scene() override;

  void Update() override;

  // IScene
  const vh::SceneInfo* SceneInfo() const override { return mSceneInfo.get(); }
  vh::SceneData* SceneData() const override { return mSceneData; }
  vh::EventHandler& EventHandler() override { return mEventHandler; }
  int RegisterActor(Actor* actor) override;
  void ShowIconDialog(const std::string& text, float duration, engine::Color color) override;
  BubbleDialog* ShowSceneDialog(const std::string& text, engine::Color color, engine::RectTransform* anchor,
                                float duration, ISceneUI::BubbleFinishFunc finishFunc) override;

  // ILoadedScene
  void SceneInitial(std::shared_ptr<const vh::SceneInfo> info, vh::SceneData* data) override;
  void Do() override;
  void Release() override;

  void OnSceneMissionCompleted();
  void OnSceneAllCompleted() {}
  void BubbleEndNow();
  void PlayFindOut();
  void PlayWin();
  void RegisterFarFarAway(SceneFarFarAway* layer);
  // Developer aid: the text ids of the actor dialogs under the scene, in two files of the
  // working folder. False (logged) when a file cannot be written.
  [[nodiscard]] bool PrintDialogId() const;

  const std::shared_ptr<const vh::SceneInfo>& SceneInfoShared() const { return mSceneInfo; }
  ISceneUI* SceneUI() const { return mSceneUI.get(); }
  const std::string& GroupName() const { return mGroupName; }
  const std::shared_ptr<vh::SoundHelper>& SoundHelper() const { return mSoundHelper; }
  const ActorRefs& ActorList() const { return mActorList; }
  const ActorRefs& KeyActorList() const { return mKeyActorList; }
  // The lists as the actor treaters and the pairing logics rewrite them.
  ActorRefs& ActorList() { return mActorList; }
  ActorRefs& KeyActorList() { return mKeyActorList; }
  ActorRefs& UntreatedActorList() { return mUntreatedActorList; }
  // Found effects: the oldest idle one, or a new one under KeyEffectCacheNode (null without
  // the template).
  Cache<engine::Ref<engine::GameObject>>& KeyEffectObjectCache() { return *mKeyEffectObjectCache; }

 private:
  void BindMapView();
  engine::GameObject* NewFoundKeyEffect();
  void BeginInterludeStep();
  // Start effect, HUD, unblock task and music, with the begin event before or after the music.
  void StartPlay(bool musicFirst);
  void PlayStartEffect();
  void CreateSceneUI();
  engine::Task Unblock(float seconds);
  void PlayMusic();
  void StopMusic();
  void PlayClip(const engine::AssetRef<engine::AudioClipAsset>& clip);
  void OnGroundClick();
  // The interlude template of the scene bundle under the scene, or null (and no object).
  InterludeBase* CreateInterlude(const std::string& name);

  vh::EventHandler mEventHandler;
  std::shared_ptr<const vh::SceneInfo> mSceneInfo;
  vh::SceneData* mSceneData = nullptr;
  std::string mGroupName;
  std::shared_ptr<vh::SoundHelper> mSoundHelper;
  engine::Ref<ISceneUI> mSceneUI;
  ActorRefs mActorList;
  ActorRefs mKeyActorList;
  ActorRefs mUntreatedActorList;
  std::vector<engine::Ref<SceneFarFarAway>> mFarFarAways;
  std::unique_ptr<Cache<engine::Ref<engine::GameObject>>> mKeyEffectObjectCache;
  engine::Ref<engine::GameObject> mBlockInput;
  int mBgmId = 0;
  int mBgm2Id = 0;
  bool mReleased = false;
};

}  // namespace vh
