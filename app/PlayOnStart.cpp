#include "app/PlayOnStart.h"

#include "app/RunStart.h"

#include "core/switch/LoadingManager.h"
#include "platform/log/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "player/myself/Myself.h"
#include "shell/opening/OpeningWindowBase.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"

namespace vh::app {

namespace {

// The opening window goes as the scene fades in, as after the start tap.
void CloseOpeningWindows() {
  WindowManager* windows = WindowManager::GetSingleton();
  WindowStack* stack = windows ? windows->ActiveWindowStack() : nullptr;
  if (!stack) return;
  for (const WindowStack::WindowInfo& entry : stack->Stack())
    if (auto* opening = dynamic_cast<OpeningWindowBase*>(entry.mWindowInstantiate.get())) engine::Destroy(opening->gameObject());
}

}  // namespace

PlayOnStart* PlayOnStart::Start(int sceneId) {
  engine::GameObject* host = engine::GameObject::Create(kObjectName);
  if (engine::World* world = engine::World::Current()) world->DontDestroyOnLoad(host);
  auto* play = host->AddComponent<PlayOnStart>();
  play->SceneId = sceneId;
  return play;
}

void PlayOnStart::Update() {
  if (mDone) return;
  Myself* myself = Myself::GetSingleton();
  LoadingManager* loading = LoadingManager::GetSingleton();
  // The player's own tasks run from the end of the login on.
  if (!myself || !myself->PlayerData() || !myself->TasksRunning() || !loading || loading->IsSwitching()) return;
  mDone = true;
  engine::Debug::Log("--play: entering scene " + std::to_string(SceneId));
  // A run's main scene starts the run.
  std::shared_ptr<ISwitchTarget> run = RunTargetFor(SceneId);
  const bool started = run ? loading->SwitchTo(run, [] { CloseOpeningWindows(); })
                           : loading->SwitchToScene(SceneId, [] { CloseOpeningWindows(); });
  if (!started) engine::Debug::LogError("--play: scene " + std::to_string(SceneId) + " cannot be entered");
}

}  // namespace vh::app
