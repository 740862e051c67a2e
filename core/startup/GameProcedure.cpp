/*
 * Runs the second start-up stage as a chain of coroutines that InitialTask awaits one after
 * another. The steps report through member flags instead of return values. A failed account step
 * ends the chain before OnInitialFinished, whereas a failed resource load still reaches it with
 * mGlobalResIntialSuccess false. Do passes both flags on as they stand, so they are final only
 * once the chain has ended.
 */
#include "core/startup/GameProcedure.h"

#include "core/async/WaitForMultiObjects.h"
#include "core/events/GameFollow.h"
#include "core/resources/ResourceManager.h"
#include "core/base/GameConstValues.h"
#include "core/startup/IGlobalScene.h"
#include "core/startup/IStartupWindows.h"
#include "core/startup/StartupFollows.h"
#include "core/switch/IAuthSteps.h"
#include "core/switch/ISwitchWindows.h"
#include "core/switch/LogoutTarget.h"
#include "core/switch/ServiceProvider.h"
#include "platform/device/Application.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/World.h"
#include "platform/reflect/Instantiate.h"

namespace vh {
namespace {

// Gives back a wait that has already failed, so a missing service takes the same path through
// waiting and Error() as a load that went wrong.
template <class T>
WaitForProgressCallback<T> FailedWait(const std::string& why) {
  WaitForProgressCallback<T> wait;
  wait.ProgressCallback()->TouchError(MakeAsyncError(why));
  return wait;
}

// Puts a copy of the wait into the shared form that the group wait takes. The caller later reads
// Error() from its own original, so this relies on copies sharing one state.
template <class T>
std::shared_ptr<engine::WaitObject> Shared(const WaitForProgressCallback<T>& wait) {
  return std::make_shared<WaitForProgressCallback<T>>(wait);
}

// The holder of a loaded template, made under parent; null (and nothing left) without one.
GlobalResHelper* MakeHolder(const IGlobalScene::TemplateWait& wait, engine::GameObject* parent) {
  if (wait.Error() || !wait.Target()) return nullptr;
  engine::GameObject* object = engine::Instantiate(wait.Target()->get(), parent);
  GlobalResHelper* helper = object ? object->GetComponent<GlobalResHelper>() : nullptr;
  if (object && !helper) engine::Destroy(object);
  return helper;
}

}  // namespace

// Returns without waiting for the steps; their end is announced through TouchFinished.
void GameProcedure::Initial() { engine::StartCoroutine(this, InitialTask()); }

void GameProcedure::TouchFinished() {
  if (OnInitialFinished) OnInitialFinished();
}

engine::Task GameProcedure::InitialTask() {
  co_await engine::NextFrame{};
  engine::Debug::Log(kAuthBeginInitialLog);
  co_await WaitForAuth();
  if (!mSdkInitialSuccess) co_return;  // the player quit, or no box could ask
  RegisterFollows();
  co_await LoadGlobalResources();
  // Reached after a failed load too, so a listener has to ask GlobalResIntialSuccess before using
  // the holders.
  TouchFinished();
}

// Ends with mSdkInitialSuccess true only when the bridge reports success. Cancel or a missing
// window layer leaves it false. There is no limit on attempts: each OK leads to another round.
engine::Task GameProcedure::WaitForAuth() {
  IAuthSteps* auth = ServiceProvider<IAuthSteps>::Get();
  if (auth) {
    if (std::shared_ptr<engine::WaitObject> wait = auth->Initial()) co_await wait;
  }
  while (true) {
    auth = ServiceProvider<IAuthSteps>::Get();
    // A missing bridge counts as a failure and leads to the same question as an unsuccessful one.
    if (auth && auth->IsInitialSuccessed()) break;
    engine::Debug::LogError(kAuthInitialFailedLog);
    IStartupWindows* windows = ServiceProvider<IStartupWindows>::Get();
    if (!windows) co_return;
    // Cleared before the box is shown. An OK left from the previous round would end the wait at
    // once, and clearing it later could wipe out an answer given during the call.
    mBoxAnswer = 0;
    // The box may be answered after this object is gone, so the callback holds a Ref and does
    // nothing once that is null.
    engine::Ref<GameProcedure> self(this);
    windows->ShowOkCancelTop(kAuthRetryTextId, [self](bool ok) {
      if (GameProcedure* procedure = self.get()) procedure->mBoxAnswer = ok ? 1 : -1;
    });
    engine::WaitUntil answered([this] { return mBoxAnswer != 0; });  // named: see the note on co_await temporaries
    co_await answered;
    if (mBoxAnswer < 0) {
      engine::Application::Quit();
      // Quit is only a request to the application, so the coroutine has to end itself here or it
      // would go round again.
      co_return;
    }
    co_await engine::WaitForSeconds{1.0f};
    // Checking again means asking the bridge again, or a later success could never be seen.
    auth = ServiceProvider<IAuthSteps>::Get();
    if (auth) {
      if (std::shared_ptr<engine::WaitObject> wait = auth->Initial()) co_await wait;
    }
  }
  engine::Debug::Log(kAuthInitialSuccessLog);
  mSdkInitialSuccess = true;
}

void GameProcedure::RegisterFollows() {
  StartupFollows& makers = StartupFollows::Installed();
  // Made before the hub is looked up, so AchievementFollow can return the listener even when there
  // is no hub to register it with.
  if (makers.MakeAchievementFollow) mAchievementFollow = makers.MakeAchievementFollow();
  GameFollow* hub = GameFollow::GetSingleton();
  if (!hub) {
    engine::Debug::LogError("No game event hub for the listeners.");
    return;
  }
  // Skips both an unset maker and one that returns null, so the hub is never given a null listener
  // from here.
  auto add = [hub](const StartupFollows::Maker& maker) {
    if (!maker) return;
    if (std::shared_ptr<IFollow> follower = maker()) hub->RegisterFollow(std::move(follower));
  };
  if (mAchievementFollow) hub->RegisterFollow(mAchievementFollow);
  add(makers.MakeReviewTrigerFollow);
  add(makers.MakeBIFollow);
  // The ghost manager comes as a plain pointer, not a shared one, so it cannot go through add.
  if (IFollow* ghosts = makers.GhostManager ? makers.GhostManager() : nullptr) hub->RegisterFollow(ghosts);
  add(makers.MakeBackendDownloadFollow);
  add(makers.MakeTTTrackerFollow);
}

// Loads in two rounds, first both bundles and then both holders, with the members of a round
// waiting side by side. The success flag is set on the last line only, so every early return
// leaves it and the two holder references untouched.
engine::Task GameProcedure::LoadGlobalResources() {
  IStartupWindows* windows = ServiceProvider<IStartupWindows>::Get();
  IGlobalScene* scene = ServiceProvider<IGlobalScene>::Get();
  auto ui = windows ? windows->LoadGlobalUI() : FailedWait<std::string>("No window layer for the global UI.");
  auto sceneBundle = scene ? scene->LoadGlobalScene() : FailedWait<std::string>("No scene catalogue for the global scene.");
  WaitForMultiObjects::Members bundles;  // built apart: g++ 12 rejects a braced list inside co_await
  bundles.push_back(Shared(ui));
  bundles.push_back(Shared(sceneBundle));
  co_await WaitForMultiObjects(WaitForMultiObjects::WaitForType::WaitForAll, std::move(bundles));
  // A missing scene service has already put an error into sceneBundle, so scene is not null past
  // this test.
  if (ui.Error() || sceneBundle.Error()) {
    engine::Debug::LogError(kLoadGameErrorLog);
    co_return;
  }

  auto sceneHolder = scene->CreateSceneObject(kGlobalResHelperName, kGlobalResGroup);
  IGlobalScene::TemplateWait uiHolder;
  if (ResourceManager* resources = ResourceManager::GetSingleton())
    resources->CreateResourceAsync<engine::TemplateAsset>(kGlobalResHelperName, kUiGlobalBundle, uiHolder.ProgressCallback());
  else
    uiHolder.ProgressCallback()->TouchError(MakeAsyncError("No resource manager for the global UI holder."));
  WaitForMultiObjects::Members holders;
  holders.push_back(Shared(sceneHolder));
  holders.push_back(Shared(uiHolder));
  co_await WaitForMultiObjects(WaitForMultiObjects::WaitForType::WaitForAll, std::move(holders));

  // A holder that did not load or cannot be made fails the step like a failed bundle.
  windows = ServiceProvider<IStartupWindows>::Get();
  // Looked up again because frames have passed during the waits. A service that is gone by now
  // leaves its helper null and fails the step.
  scene = ServiceProvider<IGlobalScene>::Get();
  GlobalResHelper* sceneHelper = scene ? MakeHolder(sceneHolder, scene->SceneManagerObject()) : nullptr;
  GlobalResHelper* uiHelper = windows ? MakeHolder(uiHolder, windows->WindowManagerObject()) : nullptr;
  if (!sceneHelper || !uiHelper) {
    // Both holders are kept or neither is. If only one could be made, it is destroyed so that no
    // half-loaded pair stays in the world.
    if (sceneHelper) engine::Destroy(sceneHelper->gameObject());
    if (uiHelper) engine::Destroy(uiHelper->gameObject());
    engine::Debug::LogError(kLoadGameErrorLog);
    co_return;
  }
  mGlobalSceneResHelper = sceneHelper;
  mGlobalUIResHelper = uiHelper;
  mGlobalResIntialSuccess = true;
}

// Opens the window even when a step failed; the two flags tell it what it can count on.
void GameProcedure::Do() {
  ISwitchWindows* windows = ServiceProvider<ISwitchWindows>::Get();
  if (!windows) {
    engine::Debug::LogError("No window layer for the opening window.");
    return;
  }
  windows->CreateActiveWindow(std::string(GameConstValues::OpeningWindowName), kOpeningUIGroup, std::nullopt,
                              SwitchParams{mSdkInitialSuccess, mGlobalResIntialSuccess});
}

}  // namespace vh
