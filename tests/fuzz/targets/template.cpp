// The template loader: JSON object trees with components of registered types and their
// fields (numbers, flags, texts, enums, colours, vectors, curves, lists, records, references
// by path). A template that loads is also instantiated and the copy destroyed.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/World.h"
#include "platform/reflect/Instantiate.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/Template.h"
#include "tests/fuzz/support/FuzzGame.h"

namespace {

// The values leave a gap, so a number such as 1 matches no enumerator.
enum class Mode { Idle = 0, Open = 3 };

// Declared ahead because Hinge refers to Latch while Latch holds Hinge by value.
class Latch;

// A plain record, not a component: it lives inside a Latch and can point back to one through
// Owner.
struct Hinge {
  std::int32_t Turns = 0;
  engine::Ref<Latch> Owner;
};

// One component with a field of each kind the loader is to be tried on. Plain numbers, the flag
// and the enum have initialisers, so a field the template leaves out still holds a defined value.
class Latch : public engine::Component {
 public:
  bool Locked = false;
  std::int32_t Code = 0;
  std::uint64_t Huge = 0;
  float Speed = 0;
  std::string Label;
  Mode State = Mode::Idle;
  engine::Color Tint;
  engine::Vector2 Size;
  engine::Vector3 Offset;
  engine::AnimationCurve Curve;
  std::vector<std::int32_t> Steps;
  // Fixed at two slots, unlike Steps and Parts, which can grow with the input.
  std::array<engine::Ref<engine::GameObject>, 2> Slots;
  Hinge Part;
  std::vector<Hinge> Parts;
  engine::Ref<engine::GameObject> Target;
  engine::Ref<Latch> Partner;
  engine::Ref<engine::Transform> Pivot;
};

// Built on the first call and kept for the whole process, so later inputs reuse the same
// registration.
const engine::Registry& FuzzRegistry() {
  static const engine::Registry* registry = [] {
    using engine::Field;
    auto* made = new engine::Registry();
    made->RegisterRecord<Hinge>("Hinge", {Field("Turns", &Hinge::Turns), Field("Owner", &Hinge::Owner)});
    // Each text name is paired by hand with its member; a new member of Latch stays unregistered
    // until it gets an entry here.
    made->Register<Latch>("Latch", {Field("Locked", &Latch::Locked), Field("Code", &Latch::Code),
                                    Field("Huge", &Latch::Huge), Field("Speed", &Latch::Speed),
                                    Field("Label", &Latch::Label), Field("State", &Latch::State),
                                    Field("Tint", &Latch::Tint), Field("Size", &Latch::Size),
                                    Field("Offset", &Latch::Offset), Field("Curve", &Latch::Curve),
                                    Field("Steps", &Latch::Steps), Field("Slots", &Latch::Slots),
                                    Field("Part", &Latch::Part), Field("Parts", &Latch::Parts),
                                    Field("Target", &Latch::Target), Field("Partner", &Latch::Partner),
                                    Field("Pivot", &Latch::Pivot)});
    return made;
  }();
  return *registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Called for its effect: the first call sets up the runtime and silences the log before parsing
  // starts.
  vhfuzz::FuzzGame::Get();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::shared_ptr<const engine::Template> loaded = engine::Template::Parse("Fuzz", text, FuzzRegistry());
  if (!loaded) return 0;
  // The copy goes at once, so objects do not pile up from input to input; a null result is
  // skipped.
  if (engine::GameObject* copy = engine::Instantiate(*loaded)) engine::DestroyImmediate(copy);
  return 0;
}
