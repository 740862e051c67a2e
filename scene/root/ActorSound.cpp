/*
 * Start looks up the Actor beside it; before that, actor() is null.
 */
#include "scene/root/ActorSound.h"

#include "platform/object/GameObject.h"
#include "scene/actor/Actor.h"

namespace vh {

void ActorSound::Start() { mActor = GetComponent<Actor>(); }

}  // namespace vh
