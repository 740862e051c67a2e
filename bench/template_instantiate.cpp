// Instantiating a 2,000-object template with 6,000 components. Target: within 10 ms.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "platform/object/World.h"
#include "platform/reflect/Instantiate.h"

namespace {

class Spinner : public engine::Component {
 public:
  float Speed = 0;
  engine::Vector3 Axis;
  void Update() override {}
};

class Label : public engine::Component {
 public:
  std::string Text;
  engine::Color Tint;
  std::int32_t Size = 0;
};

class Link : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Target;
  engine::Ref<Spinner> Spin;
  bool Active = false;
};

void Register(engine::Registry& registry) {
  using engine::Field;
  registry.Register<Spinner>("Spinner", {Field("Speed", &Spinner::Speed), Field("Axis", &Spinner::Axis)});
  registry.Register<Label>("Label", {Field("Text", &Label::Text), Field("Tint", &Label::Tint), Field("Size", &Label::Size)});
  registry.Register<Link>("Link", {Field("Target", &Link::Target), Field("Spin", &Link::Spin), Field("Active", &Link::Active)});
}

// A root with 39 groups of 50 leaves plus a 10-leaf tail (2,000 objects), three components each.
nlohmann::ordered_json Object(const std::string& name, const std::string& linkPath) {
  using nlohmann::ordered_json;
  return {{"name", name},
          {"transform", {{"localPosition", {1, 2, 3}}}},
          {"components",
           {{{"type", "Spinner"}, {"fields", {{"Speed", 2.5}, {"Axis", {0, 0, 1}}}}},
            {{"type", "Label"}, {"fields", {{"Text", name}, {"Tint", {1, 0.5, 0.25, 1}}, {"Size", 24}}}},
            {{"type", "Link"}, {"fields", {{"Target", linkPath}, {"Spin", linkPath}, {"Active", true}}}}}},
          {"children", ordered_json::array()}};
}

nlohmann::ordered_json BigTemplate() {
  auto root = Object("Root", "");
  int count = 1;
  for (int g = 0; count < 2000; ++g) {
    std::string group = "G" + std::to_string(g);
    auto node = Object(group, group);
    ++count;
    for (int i = 0; i < 50 && count < 2000; ++i, ++count) node["children"].push_back(Object("L" + std::to_string(i), group));
    root["children"].push_back(std::move(node));
  }
  return root;
}

void BM_InstantiateTemplate(benchmark::State& state) {
  engine::World world;
  engine::Registry registry;
  Register(registry);
  auto source = engine::Template::FromJson("Big", BigTemplate(), registry);
  for (auto _ : state) {
    engine::GameObject* root = engine::Instantiate(*source);
    benchmark::DoNotOptimize(root);
    state.PauseTiming();
    world.DestroyImmediate(root);
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(source->objectCount());
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMillisecond);

void BM_CopyLiveObject(benchmark::State& state) {
  engine::World world;
  engine::Registry registry;
  Register(registry);
  auto source = engine::Template::FromJson("Big", BigTemplate(), registry);
  engine::GameObject* original = engine::Instantiate(*source);
  for (auto _ : state) {
    engine::GameObject* copy = engine::Instantiate(*original, nullptr, registry);
    benchmark::DoNotOptimize(copy);
    state.PauseTiming();
    world.DestroyImmediate(copy);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CopyLiveObject)->Unit(benchmark::kMillisecond);

}  // namespace
