/*
 * Runs one adventure round: a countdown, one paid prop, and the way to the next round or the end
 * of the run. ModeSceneInitial ties the shared run data to a timer window whose actions lead to
 * OnHint and OnTimerFinished. OnPropPaid hands a paid prop to UseProp. A completed mission goes
 * through WaitAdWhenEnd, which updates the run data, waits for a choice and switches scene; an
 * expired clock goes through WaitAdWhenEndForTimerFinished, which reports and closes the run.
 */
#include "modes/adventure/SceneAdventureTimeLogic.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/config/GameSetting.h"
#include "core/events/GameFollow.h"
#include "core/switch/LoadingManager.h"
#include "modes/runs/RunAward.h"
#include "modes/runs/RunEnd.h"
#include "modes/runs/RunEndAdvert.h"
#include "modes/runs/RunRadar.h"
#include "modes/windows/ModeWindowOpener.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/math/Random.h"
#include "platform/object/World.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenColor.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenRotation.h"
#include "platform/tween/TweenScale.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneData.h"
#include "scene/data/SceneInfo.h"
#include "scene/effects/DecreaseEffect.h"
#include "scene/effects/HintKeyEffect.h"
#include "scene/effects/RadarEffect.h"
#include "scene/root/Scene.h"
#include "ui/screen/UIUtility.h"

namespace vh {

namespace {

// Appends the tweens of type T found under root, then at most one from each listed node. A node
// that also lies under root can appear twice, so list sizes count entries, not distinct tweens.
template <class T>
void Gather(std::vector<engine::Ref<engine::UITweener>>& list, engine::GameObject* root,
            const std::vector<engine::Ref<engine::GameObject>>& nodes) {
  if (root)
    for (T* tween : root->GetComponentsInChildren<T>(false)) list.emplace_back(tween);
  for (const engine::Ref<engine::GameObject>& node : nodes)
    if (node)
      if (T* tween = node->GetComponent<T>()) list.emplace_back(tween);
}

}  // namespace

void SceneAdventureTimeLogic::ModeSceneInitial(std::shared_ptr<IModeData> data) {
  // Data of another type gives null here; the round then gets no timer, and both ending coroutines
  // stop at their own null test.
  mAdventureData = std::dynamic_pointer_cast<AdventureData>(data);
  if (!mAdventureData) {
    engine::Debug::LogError(kWrongDataLog);
    return;
  }
  // The lists are filled once at the start of the round, so tweens added later are not paused by
  // the prop.
  if (mAdventureData->CurrentGamePropType == GamePropType::Freeze) GatherFreezeTweens();
  Scene* scene = SceneRoot();
  if (vh::SceneData* record = scene ? scene->SceneData() : nullptr) record->ClearKeyData();
  if (!OpenTimerWindow()) return;
  engine::Ref<SceneAdventureTimeLogic> self(this);
  // RemainTime is the main scene's LimitedTime in the first round, and in later rounds the value
  // WaitAdWhenEnd stored.
  mTimerWindow->Initial(TimerWindow::TimerType::Decrease, static_cast<float>(mAdventureData->RemainTime), true,
                        mAdventureData->CurrentGamePropType,
                        vh::Action([self] {
                          if (self) self->OnHint();
                        }),
                        vh::Action([self] {
                          if (self) self->OnTimerFinished();
                        }));
  // The adventure clock never turns urgent.
  mTimerWindow->EnableUrgent(false);
  mTimerWindow->StopUrgent();
}

void SceneAdventureTimeLogic::GatherFreezeTweens() {
  Scene* scene = SceneRoot();
  engine::GameObject* actors = scene ? scene->ActorsNode.get() : nullptr;
  Gather<engine::TweenPosition>(mPosCache, actors, PropParams.FreezeNodes);
  Gather<engine::TweenColor>(mColorCache, actors, PropParams.FreezeNodes);
  Gather<engine::TweenAlpha>(mAlphaCache, actors, PropParams.FreezeNodes);
  Gather<engine::TweenRotation>(mRotCache, actors, PropParams.FreezeNodes);
  Gather<engine::TweenScale>(mScaleCache, actors, PropParams.FreezeNodes);
}

std::size_t SceneAdventureTimeLogic::FrozenTweenCount() const {
  return mPosCache.size() + mColorCache.size() + mAlphaCache.size() + mRotCache.size() + mScaleCache.size();
}

void SceneAdventureTimeLogic::OnHint() {
  // One prop a round: a second tap is refused before any payment.
  if (mDisableButton || mPropUsed) return;
  PayProp();
}

void SceneAdventureTimeLogic::OnPropPaid(bool adWhenEnd, bool hint) {
  // Stored even if no prop is used below, since both endings read it to decide on the advert, and
  // the next round's bonus depends on it too.
  mAdWhenEnd = adWhenEnd;
  // The flag is tested again because OnHint checks it before payment, while this call comes after.
  if (!hint || !mAdventureData || mPropUsed) return;
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnUseHint(mAdventureData->MainSceneInfo().get());
  UseProp();
}

void SceneAdventureTimeLogic::UseProp() {
  Scene* scene = SceneRoot();
  if (!scene || !mAdventureData) return;
  // Set before the prop acts, so a prop that finds nothing to work on still counts as the one for
  // this round.
  mPropUsed = true;
  if (mTimerWindow) mTimerWindow->ShowHintButton(false);
  const GameSetting* setting = GameSetting::GetSingleton();
  switch (mAdventureData->CurrentGamePropType) {
    case GamePropType::Half:
      UseHalf();
      break;
    case GamePropType::ExtraTime:
      if (mTimerWindow) mTimerWindow->AddTimer(setting ? setting->AdventurePropExtraTime() : 0);
      break;
    case GamePropType::Hint:
      UseHint();
      break;
    case GamePropType::Freeze:
      // References whose tween has been destroyed since the round began read empty and are
      // skipped.
      for (auto* list : {&mPosCache, &mColorCache, &mAlphaCache, &mRotCache, &mScaleCache})
        for (const engine::Ref<engine::UITweener>& tween : *list)
          if (tween) tween->Pause();
      break;
    case GamePropType::Bigger: {
      // Multiplies the present scale, so 2 becomes 3 at a setting of 1.5. An actor whose object is
      // also in BiggerNodes would grow twice, by 2.25.
      const float scale = setting ? setting->AdventurePropBiggerScale() : 1.0f;
      auto grow = [scale](engine::Transform* t) {
        const engine::Vector3 s = t->localScale();
        t->SetLocalScale({s.x * scale, s.y * scale, s.z * scale});
      };
      for (const engine::Ref<Actor>& actor : scene->ActorList())
        if (actor) grow(actor->transform());
      for (const engine::Ref<engine::GameObject>& node : PropParams.BiggerNodes)
        if (node) grow(node->transform());
      break;
    }
    case GamePropType::Radar:
      if (Actor* actor = GetNoFoundActor()) RunRadar::Place(RadarEffect::Show(actor, scene, scene->KeyEffectObjectScale));
      break;
  }
}

// Switches off part of the decoys, with a glove animation if its template loads. The same halving
// action is either handed to the effect or run directly, so a paid prop works without the
// animation.
void SceneAdventureTimeLogic::UseHalf() {
  engine::GameObject* gloves = UIUtility::CreateGameObject(kGlovesTemplate, kGlovesGroup);
  auto* effect = gloves ? gloves->GetComponent<DecreaseEffect>() : nullptr;
  engine::Ref<SceneAdventureTimeLogic> self(this);
  // With even draws from 0 to 1, about 20 of 30 decoys stay. The logic is looked up again on each
  // run, as the effect may outlast it.
  auto halve = [self] {
    SceneAdventureTimeLogic* logic = self.get();
    Scene* scene = logic ? logic->SceneRoot() : nullptr;
    if (!scene) return;
    // Each decoy keeps its place with a draw of at least 0.333; keys are never touched.
    for (auto* list : {&scene->ActorList(), &scene->UntreatedActorList()})
      for (const engine::Ref<Actor>& actor : *list)
        if (actor && !actor->IsKey) actor->gameObject()->SetActive(engine::Random::value() >= kHalfKeep);
    // These nodes are hidden outright, without a draw.
    for (const engine::Ref<engine::GameObject>& node : logic->PropParams.HalfNodes)
      if (node) node->SetActive(false);
  };
  if (!effect) {
    // An object that loaded without the effect component would otherwise stay behind unused.
    if (gloves) engine::Destroy(gloves);
    halve();
    return;
  }
  if (mTimerWindow) gloves->transform()->SetParent(mTimerWindow->transform(), false);
  UIUtility::SetZero(gloves);
  // Placed last, so that neither the new parent nor the reset moves the gloves off the prop
  // picture.
  if (mTimerWindow && mTimerWindow->GamePropImage) gloves->transform()->SetPosition(mTimerWindow->GamePropImage->transform()->position());
  // The gloves may already be gone along with the timer window they hang under, so the closing
  // action checks a reference.
  engine::Ref<engine::GameObject> object(gloves);
  effect->Show(
      [object] {
        if (object) engine::Destroy(object.get());
      },
      halve);
}

void SceneAdventureTimeLogic::UseHint() {
  Scene* scene = SceneRoot();
  Actor* actor = GetNoFoundActor();
  if (!scene || !actor) return;
  // The marker alone: the button stays hidden, so the prop is not paid for twice.
  engine::GameObject* hintButton = mTimerWindow && mTimerWindow->HintButton ? mTimerWindow->HintButton->gameObject() : nullptr;
  HintKeyEffect* marker = HintKeyEffect::Show(actor->transform(), scene->SelectedActorsNode ? scene->SelectedActorsNode->transform() : nullptr,
                                              hintButton ? hintButton->transform() : nullptr, [] {});
  if (marker) marker->SetDestroyByActorClick();
}

void SceneAdventureTimeLogic::OnPreMissionCompleted(int, Actor*) {
  // From here on OnHint refuses taps, so no prop can be paid for once the mission is completing.
  mDisableButton = true;
  Pause();
}

void SceneAdventureTimeLogic::OnPostMissionCompleted() {
  if (mTimerWindow) mTimerWindow->StopUrgent();
  engine::StartCoroutine(this, WaitAdWhenEnd());
}

void SceneAdventureTimeLogic::CountPlayedSeconds() {
  // Both endings call this, and the flag lets a round's seconds into the run total only once.
  if (mSecondsCounted || !mAdventureData || !mTimerWindow) return;
  mSecondsCounted = true;
  mAdventureData->PlayedSeconds += mTimerWindow->AllLifeTime();
}

std::shared_ptr<bool> SceneAdventureTimeLogic::AskNextChoice() {
  // Shared by the window's two actions and the waiting coroutine, so the flag outlives this call.
  auto chosen = std::make_shared<bool>(false);
  std::shared_ptr<AdventureData> data = mAdventureData;
  // Without a choice the run goes on with the first offer.
  auto takeFirstOffer = [data, chosen] {
    if (*chosen) return;
    // With fewer than 3 sub-scenes there is no offer, and the first sub-scene is taken, or 0 if
    // there are none. The prop stays the one of the finished round.
    const std::optional<std::vector<int>> offer = data->GenerateRandomScene(3);
    const int first = offer && !offer->empty() ? offer->front() : (data->SubSceneIds().empty() ? 0 : data->SubSceneIds().front());
    data->SetChooseByUser(first, data->CurrentGamePropType);
    *chosen = true;
  };
  mReadyWindow = OpenModeWindow(kReadyWindow,
                                {data, Chosen([data, chosen](int sceneId, GamePropType prop) {
                                   data->SetChooseByUser(sceneId, prop);
                                   *chosen = true;
                                 }),
                                 Action(takeFirstOffer)},
                                kReadyGroup);
  if (mReadyWindow) return chosen;
  engine::Debug::LogWarning(kNoReadyWindowLog);
  // Sets the flag at once, so the caller's wait ends without a window.
  takeFirstOffer();
  return chosen;
}

engine::Task SceneAdventureTimeLogic::WaitAdWhenEnd() {
  // Counted in real time, so a stopped or slowed game clock does not hold up the ending.
  co_await engine::WaitForSecondsRealtime(MissionCompleteDelayTime);
  // The local pointer keeps the run data alive across the waits below.
  std::shared_ptr<AdventureData> data = mAdventureData;
  if (!data) co_return;
  std::shared_ptr<bool> done = RunEndAdvert::Show(mAdWhenEnd, data->MainSceneInfo().get());
  co_await RunEndAdvert::WaitDone(done);
  CloseSetupWindow();
  if (vh::SceneData* record = data->MainSceneData()) record->AddEnter();
  // The count starts at 1, so the first finished round records 0 and only then moves the count to
  // 2.
  data->RecordCount(data->FinishedSceneCount - 1);
  ++data->FinishedSceneCount;
  const GameSetting* setting = GameSetting::GetSingleton();
  const int bonus = !setting ? 0 : (mAdWhenEnd ? setting->AdventureAddTimePerRound() : setting->AdventureAddTimePerRoundWhitOutProp());
  // Time left carries over: 12 seconds left and a bonus of 10 start the next round at 22. It is
  // read before the switch, while this round's timer window is still there.
  data->RemainTime = (mTimerWindow ? mTimerWindow->ShowTime() : 0) + bonus;
  CountPlayedSeconds();
  engine::Debug::Log(kRoundLog + std::to_string(data->MainSceneId()) + " round " + std::to_string(data->FinishedSceneCount - 1) +
                     " next " + std::to_string(data->RemainTime) + " s");
  std::shared_ptr<bool> chosen = AskNextChoice();
  // The predicate holds a bare pointer; the local chosen keeps the flag alive during the wait.
  co_await engine::WaitUntil([made = chosen.get()] { return *made; });
  // Copied so the fade-in action does not reach into this object, which may be gone with its scene
  // by then.
  engine::Ref<engine::GameObject> readyWindow = mReadyWindow;
  if (LoadingManager* loading = LoadingManager::GetSingleton())
    loading->SwitchTo(data->GetNextSceneTarget(FadeInAction([readyWindow] {
      // The choice window goes as the next round fades in.
      if (readyWindow) engine::Destroy(readyWindow.get());
    })));
}

void SceneAdventureTimeLogic::OnTimerFinished() {
  // Ends the run once, even if the timer reports its end again.
  if (mRunEnded) return;
  mRunEnded = true;
  mDisableButton = true;
  engine::StartCoroutine(this, WaitAdWhenEndForTimerFinished());
}

engine::Task SceneAdventureTimeLogic::WaitAdWhenEndForTimerFinished() {
  const GameSetting* setting = GameSetting::GetSingleton();
  mGamePlayWindow = GamePlayWindow::ShowGamePlayWindow();
  co_await engine::WaitForSeconds{setting ? setting->HappyCoinTime() : 0.0f};
  // Tested again after the wait, during which the window may have closed.
  if (mGamePlayWindow) mGamePlayWindow->OnGameOver(mAdWhenEnd);
  std::shared_ptr<AdventureData> data = mAdventureData;
  if (!data) co_return;
  // Starts as true when no advert is due, so the later WaitDone has nothing to wait for.
  std::shared_ptr<bool> done = std::make_shared<bool>(!mAdWhenEnd);
  if (mAdWhenEnd) {
    co_await engine::WaitForSeconds{setting ? setting->HappyCoinWaitEndTime() : 0.0f};
    done = RunEndAdvert::Show(true, data->MainSceneInfo().get());
  }
  CloseSetupWindow();
  // Has to come before the report: after rounds of 40 and 35 seconds the total must read 75, not
  // 40.
  CountPlayedSeconds();
  // Seconds played over the whole run, not the seconds left.
  RunEnd::ReportMainScene(*data, data->PlayedSeconds);
  co_await RunEndAdvert::WaitDone(done);
  if (mTimerWindow) mTimerWindow->StopUrgent();
  // The lost round is included in the count, as only WaitAdWhenEnd raises it: a run lost in its
  // third round passes 3. Coins are read here, after the advert, and count as 0 if their window
  // has closed.
  RunEnd::FinishRounds(*data, SceneRoot(), data->FinishedSceneCount, RunAward::kAdventureK, setting ? setting->AdventureAwardGoldBase() : 0,
                       mGamePlayWindow ? mGamePlayWindow->CoinNum() : 0, kRunEndLog);
}

}  // namespace vh
