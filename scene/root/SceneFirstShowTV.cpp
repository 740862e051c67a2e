/*
 * Sets the scene's HasTV from its record once the initial event arrives, true for a nonzero
 * success.
 */
#include "scene/root/SceneFirstShowTV.h"

#include "core/events/GlobalEventName.h"
#include "platform/object/GameObject.h"
#include "scene/data/SceneData.h"
#include "scene/root/Scene.h"

namespace vh {

void SceneFirstShowTV::Awake() {
  mScene = GetComponent<Scene>();
  if (Scene* scene = mScene.get())
    scene->EventHandler().RegisterJsonEvent(GlobalEventName::EventName_SceneInitial,
                                            EventCallback::OnEventResponseHandler::Bind(this, &SceneFirstShowTV::OnSceneInitial));
}

void SceneFirstShowTV::OnSceneInitial(const std::any&) {
  Scene* scene = mScene.get();
  // Without a record HasTV keeps the value it had before the event.
  if (scene && scene->SceneData()) scene->HasTV = scene->SceneData()->success != 0;
}

}  // namespace vh
