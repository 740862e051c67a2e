/*
 * Start launches a coroutine that reads delay once, so changing it during the wait has no effect.
 */
#include "ui/effects/SelfDestroy.h"

#include "platform/loop/TaskRunner.h"
#include "platform/object/World.h"

namespace vh {

void SelfDestroy::Start() { engine::StartCoroutine(this, DestroyLater()); }

engine::Task SelfDestroy::DestroyLater() {
  co_await engine::WaitForSeconds{delay};
  engine::Destroy(gameObject());
}

}  // namespace vh
