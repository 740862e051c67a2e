/*
 * Runs the microphone reveal inside a timed scene. OnInitial subscribes to the scene's start,
 * which opens the microphone and starts the shared check loop; the loop calls back into OnLoud
 * when the level passes the upper limit. OnRelease stops the recording.
 */
#include "modes/volume/SceneTimeVolumeLogic.h"

#include "core/events/GameFollow.h"
#include "core/events/GlobalEventName.h"
#include "modes/volume/VolumeManager.h"
#include "platform/log/Debug.h"
#include "platform/loop/TaskRunner.h"
#include "scene/root/Scene.h"
#include "scene/services/GhostCheck.h"

namespace vh {

void SceneTimeVolumeLogic::OnInitial() {
  SceneTimeLogic::OnInitial();
  if (Scene* scene = SceneRoot())
    scene->EventHandler().RegisterJsonEvent(GlobalEventName::EventName_SceneStart,
                                            EventCallback::OnEventResponseHandler::Bind(this, &SceneTimeVolumeLogic::OnRevealStart));
}

void SceneTimeVolumeLogic::OnRevealStart(const std::any&) {
  Scene* scene = SceneRoot();
  if (!scene) return;
  // Counted once, at the start. The loop draws positions below this number, and ShowPart skips
  // those the list no longer has.
  mActorNum = static_cast<int>(scene->ActorList().size());
  if (VolumeManager* volume = VolumeManager::GetSingleton()) volume->VolumeInitial();
  // The callback holds a Ref and tests it before use, since it is stored in the coroutine and not
  // in this object.
  engine::Ref<SceneTimeVolumeLogic> self(this);
  // The loop keeps pointers to this object's settings, count and list, so this object is also its
  // host.
  engine::StartCoroutine(this, VolumeReveal::CheckLoop(this, this, engine::Ref<Scene>(scene), &mActorNum,
                                                       [self] {
                                                         if (self) self->OnLoud();
                                                       },
                                                       &mActiveList));
}

void SceneTimeVolumeLogic::OnLoud() {
  // Reported at every loud check until the ghost counts as found.
  if (GhostCheck::CheckIsFound(ghostid)) return;
  engine::Debug::Log(kLoudLog + ghostid);
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnFindGhost(ghostid);
}

void SceneTimeVolumeLogic::OnRelease() {
  SceneTimeLogic::OnRelease();
  if (VolumeManager* volume = VolumeManager::GetSingleton()) volume->Release();
}

}  // namespace vh
