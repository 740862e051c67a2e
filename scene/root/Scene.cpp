/*
 * Runs one scene from set-up to release. SceneInitial stores the data and binds the map's input,
 * Do sets up sound, actors and layers, and StartPlay, at once or as a begin interlude goes, brings
 * the HUD, the music and the countdown that frees input. OnSceneMissionCompleted then plays the
 * end interlude, if one is named, and raises the event that lets the scene finish. Steps are
 * announced through mEventHandler, and the HUD itself is obtained by an event. The input and
 * interlude callbacks hold a Ref to the scene and check it, as they can run after it is gone.
 */
#include "scene/root/Scene.h"

#include "core/config/GameSetting.h"
#include "core/events/GameFollow.h"
#include "core/events/GlobalEventName.h"
#include "core/resources/ResourceManager.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "platform/reflect/Instantiate.h"
#include "platform/tween/TweenScale.h"
#include "scene/bubble/DialogIdPrinter.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/InterludeBase.h"
#include "scene/root/SceneFarFarAway.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/UIUtility.h"
#include "ui/sound/AudioClipLoader.h"
#include "ui/sound/SoundManager.h"
#include "ui/views/MapScrollView.h"

namespace vh {
namespace {

// A duration of exactly 0 stands for the configured time; without settings it stays 0.
float ShowActorTextTimeOr(float duration) {
  if (duration != 0.0f) return duration;
  const GameSetting* setting = GameSetting::GetSingleton();
  return setting ? setting->ShowActorTextTime() : duration;
}

}  // namespace

// The cache makes new effects through this scene, so it must not outlive it; an entry is null when
// the template cannot be loaded.
Scene::Scene()
    : mKeyEffectObjectCache(std::make_unique<Cache<engine::Ref<engine::GameObject>>>(
          [this] { return engine::Ref<engine::GameObject>(NewFoundKeyEffect()); })) {}

Scene::~Scene() = default;

int Scene::RegisterActor(Actor* actor) {
  mActorList.emplace_back(actor);
  // An untreated actor goes only to that list, even when IsKey is set.
  if (actor->Untreated) mUntreatedActorList.emplace_back(actor);
  else if (actor->IsKey) mKeyActorList.emplace_back(actor);
  // The index in mActorList: the third actor registered gets 2.
  return static_cast<int>(mActorList.size()) - 1;
}

void Scene::ShowIconDialog(const std::string& text, float duration, engine::Color color) {
  if (ISceneUI* ui = mSceneUI.get()) ui->ShowIconDialog(text, ShowActorTextTimeOr(duration), color);
}

// Returns null without a HUD, and finishFunc is then not called.
BubbleDialog* Scene::ShowSceneDialog(const std::string& text, engine::Color color, engine::RectTransform* anchor,
                                     float duration, ISceneUI::BubbleFinishFunc finishFunc) {
  ISceneUI* ui = mSceneUI.get();
  return ui ? ui->ShowSceneDialog(text, color, ShowActorTextTimeOr(duration), anchor, std::move(finishFunc)) : nullptr;
}

// data is kept as a bare pointer and read again in BeginInterludeStep, so it must live until then.
// The fields are set before the event, whose listeners get this scene.
void Scene::SceneInitial(std::shared_ptr<const vh::SceneInfo> info, vh::SceneData* data) {
  mSceneInfo = std::move(info);
  mSceneData = data;
  mGroupName = mSceneInfo ? mSceneInfo->GroupFileName() : std::string(kScenesGroupPrefix);
  BindMapView();
  mEventHandler.ExecuteEvent(GlobalEventName::EventName_SceneInitial, this);
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnSceneEnter(mSceneInfo.get());
}

void Scene::BindMapView() {
  auto* map = GetComponent<MapScrollView>();
  if (!map) return;
  engine::Ref<Scene> self(this);
  map->Scale.Add([self] {
    if (self) self->BubbleEndNow();
  });
  map->LateUpdateFinished.Add([self] {
    if (ISceneUI* ui = self ? self->SceneUI() : nullptr) ui->UpdateActiveBubbleList();
  });
  auto* binding = DynamicEventGameObject::Get(gameObject());
  binding->Click.Add([self](engine::PointerEventData&) {
    if (self) self->OnGroundClick();
  });
  // Unlike a click or a zoom, a drag does not end the scene bubbles.
  binding->Drag.Add([self](engine::PointerEventData&) {
    if (ISceneUI* ui = self ? self->SceneUI() : nullptr) {
      ui->IconBubbleEndNow();
      ui->CancelAllSelected();
    }
  });
}

engine::GameObject* Scene::NewFoundKeyEffect() {
  ResourceManager* resources = ResourceManager::GetSingleton();
  auto asset = resources ? resources->CreateResource<engine::TemplateAsset>(kFoundKeyEffect, kGlobalSceneGroup) : nullptr;
  if (!asset) return nullptr;
  engine::GameObject* effect = engine::Instantiate(asset->get(), KeyEffectCacheNode.get());
  UIUtility::SetZero(effect);
  return effect;
}

void Scene::Do() {
  if (SoundManager* sound = SoundManager::GetSingleton())
    mSoundHelper = sound->GetSoundHelper(SoundManager::SoundChannelType::Scene, mGroupName);
  // Runs before CreateSceneUI hands mKeyActorList to the HUD, so the choice of key actors can
  // still change here.
  if (ActorTreater) ActorTreater->TreatActor(this);
  for (const engine::Ref<SceneFarFarAway>& layer : mFarFarAways) {
    if (!layer) continue;
    if (FarNode) layer->transform()->SetParent(FarNode->transform(), true);
    layer->Begin();
  }
  mEventHandler.ExecuteEvent(GlobalEventName::EventName_SceneStart, this);
  BeginInterludeStep();
  // Without an interlude StartPlay has already started Unblock, which reads mBlockInput only after
  // its wait.
  mBlockInput = UIUtility::BlockInput(gameObject());
}

void Scene::BeginInterludeStep() {
  // With PlayOnce the interlude plays only when enter is 1; with enter at 2, or no data, it is
  // skipped.
  const bool wanted = !SceneInterlude.Begin.empty() && (!PlayOnce || (mSceneData && mSceneData->enter == 1));
  InterludeBase* interlude = wanted ? CreateInterlude(SceneInterlude.Begin) : nullptr;
  if (wanted && !interlude) engine::Debug::LogError(kInvalidBeginInterlude + SceneInterlude.Begin);
  if (!interlude) {
    StartPlay(false);
    return;
  }
  engine::Ref<Scene> self(this);
  engine::Ref<engine::GameObject> object(interlude->gameObject());
  // Play starts when the picture is about to go, not when the interlude is over; the interlude's
  // object is destroyed only at the end.
  interlude->Show(
      [self] {
        if (self && !self->mReleased) self->StartPlay(true);
      },
      [object] {
        if (object) engine::Destroy(object.get());
      },
      mSoundHelper);
}

// musicFirst puts the music before EventName_PostBeginInterlude, as after a shown interlude;
// otherwise the listeners run before the music starts.
void Scene::StartPlay(bool musicFirst) {
  PlayStartEffect();
  CreateSceneUI();
  engine::StartCoroutine(this, Unblock(DisableInputTimeOnStart));
  if (musicFirst) PlayMusic();
  mEventHandler.ExecuteEvent(GlobalEventName::EventName_PostBeginInterlude);
  if (!musicFirst) PlayMusic();
}

void Scene::PlayStartEffect() {
  if (SceneEffectOnStart.ScaleTime <= 0.0f || !Background) return;
  auto* tween = Background->GetComponent<engine::TweenScale>();
  if (!tween) return;
  tween->duration = SceneEffectOnStart.ScaleTime;
  tween->from = SceneEffectOnStart.ScaleFrom;
  tween->to = SceneEffectOnStart.ScaleTo;
  // Rewinds after the new from value is set, so the zoom starts there.
  tween->ResetToBeginning();
  tween->PlayForward();
}

void Scene::CreateSceneUI() {
  mSceneUI = nullptr;
  engine::Ref<Scene> self(this);
  RequestSceneUICallback store = [self](ISceneUI* ui) {
    if (self) self->mSceneUI = ui;
  };
  // The answer must come during this call: mSceneUI is read straight after it.
  mEventHandler.ExecuteEvent(GlobalEventName::EventName_RequestCreateSceneUI, store);
  ISceneUI* ui = mSceneUI.get();
  if (!ui) return;  // no HUD manager answered: the scene plays without a HUD
  ui->AddSceneSprite(mKeyActorList);
  // Looked up again, so a HUD that went away while taking the sprites is not announced.
  if (ISceneUI* still = mSceneUI.get()) mEventHandler.ExecuteEvent(GlobalEventName::EventName_CreateSceneUI, still);
}

engine::Task Scene::Unblock(float seconds) {
  auto* map = GetComponent<MapScrollView>();
  engine::Ref<MapScrollView> mapRef(map);
  if (map) map->SetDisableScale(true);
  // Real time, so a changed game speed does not stretch the block. The map may be gone afterwards,
  // hence mapRef.
  co_await engine::WaitForSecondsRealtime(seconds);
  if (mBlockInput) engine::Destroy(mBlockInput.get());
  if (mapRef) mapRef->SetDisableScale(false);
}

void Scene::PlayMusic() {
  if (!mSoundHelper) return;
  // Gives 0 when there is no clip to play, the value StopMusic takes as no loop.
  auto loop = [this](const engine::AssetRef<engine::AudioClipAsset>& clip) {
    std::shared_ptr<engine::AudioClip> audio = clip ? AudioClipFromAsset(*clip.asset) : nullptr;
    return audio ? mSoundHelper->PlayLoop(audio) : 0;
  };
  mBgmId = loop(SceneSound.BGM);
  mBgm2Id = loop(SceneSound.BGM2);
}

void Scene::StopMusic() {
  if (!mSoundHelper) return;
  if (mBgmId != 0) mSoundHelper->StopLoop(mBgmId, kMusicFadeTime);
  if (mBgm2Id != 0) mSoundHelper->StopLoop(mBgm2Id, kMusicFadeTime);
  // Cleared so that a second call, as from Release after an end interlude, does not stop the same
  // loops again.
  mBgmId = 0;
  mBgm2Id = 0;
}

void Scene::PlayClip(const engine::AssetRef<engine::AudioClipAsset>& clip) {
  if (!mSoundHelper || !clip) return;
  if (std::shared_ptr<engine::AudioClip> audio = AudioClipFromAsset(*clip.asset)) mSoundHelper->Play(audio);
}

void Scene::PlayFindOut() { PlayClip(SceneSound.KeyFindOut); }

void Scene::PlayWin() { PlayClip(SceneSound.Win); }

void Scene::OnGroundClick() {
  BubbleEndNow();
  PlayClip(SceneSound.SceneClick);
  mEventHandler.ExecuteEvent(GlobalEventName::EventName_SceneGroundClick);
}

void Scene::BubbleEndNow() {
  ISceneUI* ui = mSceneUI.get();
  if (!ui) return;
  ui->IconBubbleEndNow();
  ui->CancelAllSelected();
  ui->SceneBubbleEndNow();
}

void Scene::RegisterFarFarAway(SceneFarFarAway* layer) { mFarFarAways.emplace_back(layer); }

bool Scene::PrintDialogId() const { return DialogIdPrinter::PrintDialogId(gameObject(), "."); }

InterludeBase* Scene::CreateInterlude(const std::string& name) {
  ResourceManager* resources = ResourceManager::GetSingleton();
  auto asset = resources ? resources->CreateResource<engine::TemplateAsset>(name, mGroupName) : nullptr;
  engine::GameObject* object = asset ? engine::Instantiate(asset->get(), gameObject()) : nullptr;
  if (!object) return nullptr;
  auto* interlude = object->GetComponent<InterludeBase>();
  if (!interlude) {
    // A template without an InterludeBase is removed and treated like one that could not be
    // loaded.
    engine::Destroy(object);
    return nullptr;
  }
  if (auto* rect = dynamic_cast<engine::RectTransform*>(object->transform())) UIUtility::SetFullRectTransform(rect);
  return interlude;
}

// EventName_PostEndInterlude comes at once when no interlude is named or it cannot be made;
// otherwise it comes as the picture is about to go, unless the scene was released.
void Scene::OnSceneMissionCompleted() {
  if (SceneInterlude.End.empty()) {
    mEventHandler.ExecuteEvent(GlobalEventName::EventName_PostEndInterlude);
    return;
  }
  StopMusic();
  InterludeBase* interlude = CreateInterlude(SceneInterlude.End);
  if (!interlude) {
    // The mission's post-step must still come for the scene to finish.
    engine::Debug::LogError(kInvalidEndInterlude + SceneInterlude.End);
    mEventHandler.ExecuteEvent(GlobalEventName::EventName_PostEndInterlude);
    return;
  }
  // Half of the fade: a FadeIn of 1 gives the HUD a hiding time of 0.5.
  const float hide = interlude->EnableBeginFade ? interlude->BeginFade.FadeIn / 2.0f : 0.0f;
  const float reshow = interlude->EnableEndFade ? interlude->EndFade.FadeOut : 0.0f;
  if (ISceneUI* ui = mSceneUI.get()) ui->Show(false, hide);
  engine::Ref<Scene> self(this);
  engine::Ref<engine::GameObject> object(interlude->gameObject());
  interlude->Show(
      [self, reshow] {
        if (!self || self->mReleased) return;
        if (ISceneUI* ui = self->SceneUI()) ui->Show(true, reshow);
        self->mEventHandler.ExecuteEvent(GlobalEventName::EventName_PostEndInterlude);
      },
      [object] {
        if (object) engine::Destroy(object.get());
      },
      mSoundHelper);
}

void Scene::Release() {
  // Set first: interlude callbacks that come later check it and leave the scene alone.
  mReleased = true;
  StopMusic();
  if (ISceneUI* ui = mSceneUI.get()) ui->Destroy();
  mSceneUI = nullptr;
}

void Scene::Update() {
  // A layer may be destroyed before the scene, so each Ref is checked.
  for (const engine::Ref<SceneFarFarAway>& layer : mFarFarAways)
    if (layer) layer->Follow();
}

}  // namespace vh
