/*
 * Connects the reveal loop to a scene. Initial must be called with the scene first; its start
 * event then opens the microphone and launches the loop, and destruction stops the recording.
 */
#include "modes/volume/VolumePlay.h"

#include "core/events/GlobalEventName.h"
#include "modes/volume/VolumeManager.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "scene/root/Scene.h"

namespace vh {

void VolumePlay::Initial(Scene* sceneRoot) {
  if (!sceneRoot) {
    engine::Debug::LogError(kNoSceneLog);
    return;
  }
  // Stored before subscribing, because the handler reads it.
  mSceneRoot = sceneRoot;
  sceneRoot->EventHandler().RegisterJsonEvent(GlobalEventName::EventName_SceneStart,
                                              EventCallback::OnEventResponseHandler::Bind(this, &VolumePlay::OnSceneStart));
}

void VolumePlay::OnSceneStart(const std::any&) {
  Scene* scene = mSceneRoot.get();
  if (!scene) return;
  mActorNum = static_cast<int>(scene->ActorList().size());
  if (VolumeManager* volume = VolumeManager::GetSingleton()) volume->VolumeInitial();
  // The empty callback means a level above the upper limit is only capped, with nothing reported.
  engine::StartCoroutine(this, VolumeReveal::CheckLoop(this, this, mSceneRoot, &mActorNum, {}, &mActiveList));
}

void VolumePlay::OnDestroy() {
  // The manager is a singleton, so this ends the recording for its other users too.
  if (VolumeManager* volume = VolumeManager::GetSingleton()) volume->Release();
}

}  // namespace vh
