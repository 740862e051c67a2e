/*
 * Registers six tween components, each with a field table built by one template. TweenFields lists
 * the eight shared fields and appends whatever the type adds, so a setting common to all tweens is
 * added in one place.
 */
#include "platform/builtins/TweenRegistration.h"

#include "platform/reflect/Registry.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenColor.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenRelativePosition.h"
#include "platform/tween/TweenRotation.h"
#include "platform/tween/TweenScale.h"

namespace engine {
namespace {

// The settings of every tween, then its two ends; tables are per registered type.
template <class T>
std::vector<FieldOf<T>> TweenFields(std::vector<FieldOf<T>> extra = {}) {
  using Value = typename T::ValueType;
  // The ends take their type from T::ValueType and are named through TypedTweener, while the other
  // settings come from UITweener. T therefore has to declare ValueType to match the TypedTweener
  // it derives from, or the member pointers do not fit its table.
  std::vector<FieldOf<T>> fields{Field("from", &TypedTweener<Value>::from),
                                 Field("to", &TypedTweener<Value>::to),
                                 Field("duration", &UITweener::duration),
                                 Field("delay", &UITweener::delay),
                                 Field("style", &UITweener::style),
                                 Field("method", &UITweener::method),
                                 Field("animationCurve", &UITweener::animationCurve),
                                 Field("ignoreTimeScale", &UITweener::ignoreTimeScale)};
  for (auto& field : extra) fields.push_back(std::move(field));
  return fields;
}

}  // namespace

void RegisterTweenComponents(Registry& registry) {
  registry.Register<TweenAlpha>("TweenAlpha", TweenFields<TweenAlpha>());
  registry.Register<TweenColor>("TweenColor", TweenFields<TweenColor>());
  // Passes its own worldSpace as an extra field, giving it nine; the other types use the default
  // empty list and have eight.
  registry.Register<TweenPosition>("TweenPosition",
                                   TweenFields<TweenPosition>({Field("worldSpace", &TweenPosition::worldSpace)}));
  registry.Register<TweenRelativePosition>("TweenRelativePosition", TweenFields<TweenRelativePosition>());
  registry.Register<TweenScale>("TweenScale", TweenFields<TweenScale>());
  registry.Register<TweenRotation>("TweenRotation", TweenFields<TweenRotation>());
}

}  // namespace engine
