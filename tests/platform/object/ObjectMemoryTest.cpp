// Objects and components take their memory from a pool that hands freed blocks out again:
// handles must not follow a block to its next object, and every layout must be kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/World.h"
#include "tests/support/TestGame.h"

namespace {

class Marker : public engine::Component {
 public:
  int value = 0;
};

template <std::size_t N>
class Sized : public engine::Component {
 public:
  std::array<std::uint8_t, N> bytes{};
};

class Aligned : public engine::Component {
 public:
  alignas(64) float lanes[16] = {};
};

TEST(ObjectMemory, HandlesToFreedObjectsStayNullWhenTheirMemoryIsUsedAgain) {
  vhtest::TestGame game;
  std::vector<engine::Ref<engine::GameObject>> oldObjects;
  std::vector<engine::Ref<Marker>> oldMarkers;
  for (int i = 0; i < 200; ++i) {
    auto* object = engine::GameObject::Create("old");
    oldObjects.emplace_back(object);
    oldMarkers.emplace_back(object->AddComponent<Marker>());
  }
  for (auto& object : oldObjects) game.world().DestroyImmediate(object.get());
  std::vector<engine::Ref<Marker>> newMarkers;
  for (int i = 0; i < 200; ++i) {
    auto* marker = engine::GameObject::Create("new")->AddComponent<Marker>();
    marker->value = i;
    newMarkers.emplace_back(marker);
  }
  for (std::size_t i = 0; i < oldObjects.size(); ++i) {
    EXPECT_FALSE(oldObjects[i]) << i;
    EXPECT_FALSE(oldMarkers[i]) << i;
  }
  for (int i = 0; i < 200; ++i) {
    ASSERT_TRUE(newMarkers[static_cast<std::size_t>(i)]);
    EXPECT_EQ(newMarkers[static_cast<std::size_t>(i)]->value, i);
  }
}

// Components of many sizes side by side, the largest past what the pool keeps, each filled with
// its own byte: none may overlap another.
TEST(ObjectMemory, ComponentsOfEverySizeKeepTheirOwnBytes) {
  vhtest::TestGame game;
  auto* object = engine::GameObject::Create("sizes");
  std::vector<std::pair<std::uint8_t*, std::size_t>> filled;
  auto add = [&](auto* component) {
    filled.emplace_back(component->bytes.data(), component->bytes.size());
    std::fill(component->bytes.begin(), component->bytes.end(), static_cast<std::uint8_t>(filled.size()));
  };
  for (int round = 0; round < 3; ++round) {
    add(object->AddComponent<Sized<1>>());
    add(object->AddComponent<Sized<40>>());
    add(object->AddComponent<Sized<200>>());
    add(object->AddComponent<Sized<455>>());
    add(object->AddComponent<Sized<470>>());
    add(object->AddComponent<Sized<2000>>());
  }
  for (std::size_t i = 0; i < filled.size(); ++i)
    for (std::size_t b = 0; b < filled[i].second; ++b)
      ASSERT_EQ(filled[i].first[b], static_cast<std::uint8_t>(i + 1)) << "component " << i << ", byte " << b;
  auto* aligned = object->AddComponent<Aligned>();
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned->lanes) % 64, 0u);
  game.world().DestroyImmediate(object);
}

}  // namespace
