#pragma once
// Actors built in code the way scene templates lay them out.
#include <functional>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "scene/actor/Actor.h"

namespace vhtest {

struct ActorSpec {
  std::string name = "actor";
  bool isKey = true;
  bool foundClick = true;
  bool clickArea = true;
  // A prop of this many images, each with its canvas group, under a "Sequences" child;
  // 0 makes a character with a "Body" child holding one image.
  int sequenceImages = 0;
  vh::ActorBase::SequenceTypeEnum sequenceType = vh::ActorBase::SequenceTypeEnum::Once;
};

// Builds the actor under parent. Components other than the actor (found conditions, set-up
// components) are added before the actor, so they exist when the actor is created.
class ActorBuilder {
 public:
  explicit ActorBuilder(ActorSpec spec) : mSpec(std::move(spec)) {}
  // Adds a component; set-up may set its fields before the actor is created.
  template <class T>
  ActorBuilder& With(std::function<void(T&)> setUp = {}) {
    mExtra.push_back([setUp](engine::GameObject* o) {
      T* component = o->AddComponent<T>();
      if (setUp) setUp(*component);
    });
    return *this;
  }
  vh::Actor* Build(engine::GameObject* parent);

 private:
  ActorSpec mSpec;
  std::vector<std::function<void(engine::GameObject*)>> mExtra;
};

// A click that stayed click-eligible, as the input binding delivers it.
void Tap(vh::Actor* actor);

}  // namespace vhtest
