#pragma once
// Names of the messages an actor sends to the components of its object.

namespace vh {

inline constexpr const char* kActorClickMessage = "ActorClick";
inline constexpr const char* kActorPlayAniMessage = "ActorPlayAni";

}  // namespace vh
