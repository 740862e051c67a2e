/*
 * Supplies the components and the record that the template tests load, along with the call that
 * makes them known to a registry. Door carries fields of many kinds, and Knob notes how often it
 * woke and updated and whether its reference was already bound. The two refer to each other, Door
 * also through Stats. A registry has to go through RegisterTestComponents before templates naming
 * these types are parsed with it.
 */
#pragma once
// Component and record types the template tests register.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "platform/reflect/Registry.h"

namespace reflecttest {

// The gap between the values matters: 3 is a valid number here although there are only two names.
enum class Mode { Idle = 0, Open = 3 };

struct Icon {
  std::string id;
};

// Stats and Door refer to Knob before it is defined, and Knob refers back to Door, so one of them
// has to be declared ahead.
class Knob;

struct Stats {
  // Not zero, so a record left at its default can be told from one that was cleared.
  std::int32_t Hp = 10;
  engine::Ref<Knob> Owner;
};

// Several defaults differ from zero, such as Code 7 and Speed 1.5, so the tests can see whether a
// rejected value left its field alone.
class Door : public engine::Component {
 public:
  bool Locked = false;
  std::int32_t Code = 7;
  std::int64_t Big = 0;
  std::uint32_t Small = 0;
  std::uint64_t Huge = 0;
  float Speed = 1.5f;
  std::string Label = "door";
  Mode State = Mode::Idle;
  engine::Color Tint = engine::Color::white();
  engine::Vector2 Size{1, 1};
  engine::Vector3 Offset;
  engine::AnimationCurve Curve;
  std::vector<std::int32_t> Steps;
  // The fixed size is a limit for templates as well: a list of four elements is refused.
  std::array<engine::Ref<engine::GameObject>, 3> Slots;
  Stats Health;
  std::vector<Stats> History;
  engine::Ref<engine::GameObject> Target;
  engine::Ref<Knob> KnobRef;
  engine::Ref<engine::Transform> Pivot;
  engine::AssetRef<Icon> Picture;
  // Left out of the registration below, so no template key leads to it.
  int NotAField = 0;
};

// Records what it saw when it woke.
class Knob : public engine::Component {
 public:
  engine::Ref<Door> Owner;
  float Turn = 0;
  bool ownerSetAtAwake = false;
  int awakes = 0;
  int updates = 0;
  void Awake() override {
    ++awakes;
    // Taken at this moment because a reference bound after waking would look the same later on.
    ownerSetAtAwake = static_cast<bool>(Owner);
  }
  void Update() override { ++updates; }
};

class Unregistered : public engine::Component {};

// The strings are the names templates use for types and fields. Unregistered is left out on
// purpose for the copy test, and Knob's counters are not listed either, so a template cannot set
// them.
inline void RegisterTestComponents(engine::Registry& registry) {
  using engine::Field;
  registry.RegisterRecord<Stats>("Stats", {Field("Hp", &Stats::Hp), Field("Owner", &Stats::Owner)});
  registry.Register<Door>("Door", {Field("Locked", &Door::Locked), Field("Code", &Door::Code),
                                   Field("Big", &Door::Big), Field("Small", &Door::Small),
                                   Field("Huge", &Door::Huge), Field("Speed", &Door::Speed),
                                   Field("Label", &Door::Label), Field("State", &Door::State),
                                   Field("Tint", &Door::Tint), Field("Size", &Door::Size),
                                   Field("Offset", &Door::Offset), Field("Curve", &Door::Curve),
                                   Field("Steps", &Door::Steps), Field("Slots", &Door::Slots),
                                   Field("Health", &Door::Health), Field("History", &Door::History),
                                   Field("Target", &Door::Target), Field("KnobRef", &Door::KnobRef),
                                   Field("Pivot", &Door::Pivot), Field("Picture", &Door::Picture)});
  registry.Register<Knob>("Knob", {Field("Owner", &Knob::Owner), Field("Turn", &Knob::Turn)});
}

}  // namespace reflecttest
