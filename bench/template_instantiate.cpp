// Templates of 100, 1,000, 2,000 and 10,000 objects with three components each, from their JSON
// text: parsed alone, instantiated alone, and both together (what loading a window or scene
// costs). Target: the 2,000-object template parsed and instantiated within 10 ms. A cost per
// object that grows with the size shows as a rising time per object.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/object/World.h"
#include "platform/reflect/Instantiate.h"

#include "bench/AllocationCount.h"

// Heap allocations are counted, as loading pays for each one again when it is freed.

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

// A root with groups of 50 leaves (the last group shorter), count objects in all.
nlohmann::ordered_json BigTemplate(int objects) {
  auto root = Object("Root", "");
  int count = 1;
  for (int g = 0; count < objects; ++g) {
    std::string group = "G" + std::to_string(g);
    auto node = Object(group, group);
    ++count;
    for (int i = 0; i < 50 && count < objects; ++i, ++count)
      node["children"].push_back(Object("L" + std::to_string(i), group));
    root["children"].push_back(std::move(node));
  }
  return root;
}

const std::string& TemplateText(int objects) {
  static std::map<int, std::string> texts;
  auto [it, added] = texts.try_emplace(objects);
  if (added) it->second = BigTemplate(objects).dump();
  return it->second;
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(100)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond); }

void Report(benchmark::State& state, std::size_t objects, long allocations) {
  state.counters["allocs_per_object"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations()) / static_cast<double>(objects);
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["per_object"] = benchmark::Counter(static_cast<double>(objects),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TemplateText(static_cast<int>(state.range(0))).size()));
}

enum class Timed { Parse, Instantiate, Both };

// The template is parsed once outside the loop unless the parse is timed. The previous
// template and the instances are freed outside the timing: tearing down is not loading.
void TimeTemplate(benchmark::State& state, Timed timed) {
  engine::World world;
  engine::Registry registry;
  Register(registry);
  const std::string& text = TemplateText(static_cast<int>(state.range(0)));
  auto source = engine::Template::Parse("Big", text, registry);
  const std::size_t objects = source->objectCount();
  long allocations = 0;
  for (auto _ : state) {
    if (timed != Timed::Instantiate) {
      state.PauseTiming();
      source.reset();
      state.ResumeTiming();
    }
    const long before = benchalloc::AllocationCount();
    if (timed != Timed::Instantiate) source = engine::Template::Parse("Big", text, registry);
    engine::GameObject* root = timed == Timed::Parse ? nullptr : engine::Instantiate(*source);
    allocations += benchalloc::AllocationCount() - before;
    benchmark::DoNotOptimize(root);
    if (!root) continue;
    state.PauseTiming();
    world.DestroyImmediate(root);
    // The next frame drops the torn-down components' pending starts; without frames the list
    // (and every alive flag it holds) would grow from run to run.
    world.RunStarts();
    state.ResumeTiming();
  }
  Report(state, objects, allocations);
}

void BM_ParseTemplate(benchmark::State& state) { TimeTemplate(state, Timed::Parse); }
BENCHMARK(BM_ParseTemplate)->Apply(Sizes);

void BM_InstantiateTemplate(benchmark::State& state) { TimeTemplate(state, Timed::Instantiate); }
BENCHMARK(BM_InstantiateTemplate)->Apply(Sizes);

void BM_ParseAndInstantiateTemplate(benchmark::State& state) { TimeTemplate(state, Timed::Both); }
BENCHMARK(BM_ParseAndInstantiateTemplate)->Apply(Sizes);

void BM_CopyLiveObject(benchmark::State& state) {
  engine::World world;
  engine::Registry registry;
  Register(registry);
  auto source = engine::Template::Parse("Big", TemplateText(2000), registry);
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
