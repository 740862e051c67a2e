/*
 * Ends a marker's life by one of two routes, an actor-click event of its scene or a timed
 * coroutine, and both finish in engine::Destroy on the marker's object. mListening records whether
 * the click handler is registered, so registering and unregistering stay paired; OnDestroy runs
 * the same removal for a marker that goes away by other means.
 */
#include "scene/effects/SceneMarker.h"

#include "core/events/GlobalEventName.h"
#include "platform/loop/TaskRunner.h"
#include "platform/loop/WaitObject.h"
#include "platform/object/World.h"
#include "scene/root/Scene.h"

namespace vh {
namespace {

using Handler = EventCallback::OnEventResponseHandler;

}  // namespace

void SceneMarker::SetDestroyByActorClick() {
  Scene* scene = mScene.get();
  if (!scene || mListening) return;
  scene->EventHandler().RegisterJsonEvent(GlobalEventName::ActorEventName_ActorClick, Handler::Bind(this, &SceneMarker::OnActorClick));
  mListening = true;
}

void SceneMarker::OnActorClick(const std::any&) {
  // Unregisters first; when OnDestroy follows, mListening is already false and nothing is removed
  // twice.
  StopListening();
  engine::Destroy(gameObject());
}

void SceneMarker::StopListening() {
  if (!mListening) return;
  mListening = false;
  if (Scene* scene = mScene.get())
    scene->EventHandler().UnregisterJsonEvent(GlobalEventName::ActorEventName_ActorClick, Handler::Bind(this, &SceneMarker::OnActorClick));
}

void SceneMarker::SetDelayDestroy(float seconds) { engine::StartCoroutine(this, DelayDestroy(seconds)); }

engine::Task SceneMarker::DelayDestroy(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  engine::Destroy(gameObject());
}

void SceneMarker::OnDestroy() { StopListening(); }

}  // namespace vh
