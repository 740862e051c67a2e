/*
 * Describes the animation types to the registry so that templates can fill them by field name.
 * Plain data types go in as records and the three components through Register. Most fields are
 * bare member pointers; the animator's controller has hand-written read and copy functions,
 * because it is set through a method and held by shared pointer.
 */
#include "platform/builtins/AnimRegistration.h"

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/anim/LineRenderer.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/reflect/Registry.h"

namespace engine {
namespace {

// The controller is read inline as a record; a copy of the animator gets its own copy, since
// the animator hands out no shared owner of its controller.
FieldOf<Animator> ControllerField() {
  FieldInfo info;
  info.name = "runtimeAnimatorController";
  // The owner arrives as an untyped pointer, so the casts in both functions hold only while this
  // field is registered for Animator alone.
  info.read = [](void* owner, const nlohmann::ordered_json& value, FieldReadContext& context) {
    auto* animator = static_cast<Animator*>(owner);
    if (detail::JsonIsNull(value)) {
      // An explicit null clears the controller and counts as a successful read.
      animator->SetRuntimeAnimatorController(nullptr);
      return true;
    }
    // The record is read into a fresh controller and handed over only when complete, so a failed
    // read leaves the animator's current one in place.
    auto controller = std::make_shared<RuntimeAnimatorController>();
    if (!ValueCodec<RuntimeAnimatorController>::Read(value, *controller, context)) return false;
    animator->SetRuntimeAnimatorController(std::move(controller));
    return true;
  };
  info.copy = [](const void* from, void* to, FieldCopyContext&) {
    const auto* source = static_cast<const Animator*>(from);
    auto* target = static_cast<Animator*>(to);
    const RuntimeAnimatorController* controller = source->runtimeAnimatorController();
    // Copies the controller by value, so giving one animator another controller or changing its
    // copy's own members does not reach the other. A source without a controller clears the
    // target's.
    target->SetRuntimeAnimatorController(controller ? std::make_shared<RuntimeAnimatorController>(*controller) : nullptr);
  };
  return FieldOf<Animator>(std::move(info));
}

}  // namespace

void RegisterAnimComponents(Registry& registry) {
  // Listed from the inside out: events, then the clips that hold them, then states and
  // transitions, and last the controller that gathers them. The quoted names are what templates
  // refer to, so renaming a member need not change its string, while changing the string breaks
  // templates that use it.
  registry.RegisterRecord<AnimationEvent>(
      "AnimationEvent", {Field("time", &AnimationEvent::time), Field("functionName", &AnimationEvent::functionName)});
  registry.RegisterRecord<AnimationClip>("AnimationClip", {Field("name", &AnimationClip::name), Field("length", &AnimationClip::length),
                                                           Field("loop", &AnimationClip::loop), Field("events", &AnimationClip::events)});
  registry.RegisterRecord<AnimatorState>("AnimatorState",
                                         {Field("name", &AnimatorState::name), Field("clipName", &AnimatorState::clipName)});
  registry.RegisterRecord<AnimatorTransition>(
      "AnimatorTransition", {Field("fromState", &AnimatorTransition::fromState), Field("trigger", &AnimatorTransition::trigger),
                             Field("toState", &AnimatorTransition::toState)});
  registry.RegisterRecord<RuntimeAnimatorController>(
      "RuntimeAnimatorController",
      {Field("name", &RuntimeAnimatorController::name), Field("animationClips", &RuntimeAnimatorController::animationClips),
       Field("states", &RuntimeAnimatorController::states), Field("transitions", &RuntimeAnimatorController::transitions),
       Field("defaultState", &RuntimeAnimatorController::defaultState)});
  // The controller field fits beside the plain speed field because both are entries of the same
  // field table for Animator.
  registry.Register<Animator>("Animator", {Field("speed", &Animator::speed), ControllerField()});
  registry.Register<ParticleSystem>("ParticleSystem", {Field("startSize", &ParticleSystem::startSize)});
  registry.Register<LineRenderer>("LineRenderer", {Field("startWidth", &LineRenderer::startWidth),
                                                   Field("endWidth", &LineRenderer::endWidth),
                                                   Field("useWorldSpace", &LineRenderer::useWorldSpace)});
}

}  // namespace engine
