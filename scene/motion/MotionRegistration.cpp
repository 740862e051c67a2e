/*
 * Makes the motion components known to the registry by name, each with the members that can be set
 * as named fields. State that a component works out for itself while running has no entry.
 */
#include "scene/motion/MotionRegistration.h"

#include "platform/reflect/Registry.h"
#include "scene/motion/AutoRotation.h"
#include "scene/motion/FollowTarget.h"
#include "scene/motion/FollowTargetPosition.h"
#include "scene/motion/InstanceLocalTf.h"
#include "scene/motion/RotationObject.h"
#include "scene/motion/ScaleParticles.h"

namespace vh {

void RegisterSceneMotionComponents(engine::Registry& registry) {
  using engine::Field;
  // The remembered pose is left out, since Initial takes it from the target.
  registry.Register<FollowTarget>(
      "FollowTarget", {Field("Target", &FollowTarget::Target), Field("FollowPosX", &FollowTarget::FollowPosX),
                       Field("FollowPosY", &FollowTarget::FollowPosY), Field("FollowPosZ", &FollowTarget::FollowPosZ),
                       Field("FollowRotation", &FollowTarget::FollowRotation), Field("FollowScale", &FollowTarget::FollowScale),
                       Field("FollowUnscale", &FollowTarget::FollowUnscale)});
  registry.Register<FollowTargetPosition>("FollowTargetPosition", {Field("Type", &FollowTargetPosition::Type),
                                                                   Field("Target", &FollowTargetPosition::Target),
                                                                   Field("MoveRate", &FollowTargetPosition::MoveRate)});
  // initialSizes is left out, as Awake fills it by appending.
  registry.Register<ScaleParticles>("ScaleParticles", {Field("ScaleSize", &ScaleParticles::ScaleSize)});
  registry.Register<RotationObject>("RotationObject", {Field("mRotationObject", &RotationObject::mRotationObject)});
  // No fields: the waits and the angle come in through AutoRotation::Initial.
  registry.Register<AutoRotation>("AutoRotation");
  // Dest is registered along with Src, as Update reads the list but does not build it.
  registry.Register<InstanceLocalTf>("InstanceLocalTf", {Field("Src", &InstanceLocalTf::Src), Field("Dest", &InstanceLocalTf::Dest)});
}

}  // namespace vh
