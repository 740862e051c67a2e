/*
 * Checks how pools of template copies are created, grown, refilled and deleted through the single
 * ResourceRecycle object. InitPool must come first and needs the template's group loaded;
 * GetObjectFromPool then hands out copies and the two return calls take them back. Each pool keeps
 * its objects under its own root, which is where the tests count them.
 */
#include "core/resources/ResourceRecycle.h"

#include "core/resources/ObjectPool.h"
#include "core/resources/PoolMarker.h"
#include "platform/object/World.h"
#include "tests/core/resources/ResourceFixture.h"

namespace {

using engine::AssetType;
using engine::GameObject;
using vh::PoolInflationType;
using vh::ResourceRecycle;

class ResourceRecycleTest : public vhtest::ResourceFixture {
 protected:
  // The base fixture is constructed first, so manager and the folders are ready here. Every test
  // starts with the Cell template loaded but no pool made.
  ResourceRecycleTest() {
    WriteBundle(streaming() / "ui_list", {{"Cell", AssetType::Template, TemplateJson("Cell")}});
    manager->LoadAssetBundle("ui_list");
  }
  // The root exists only between InitPool and DeletePool; Copies dereferences the result, so it
  // needs a live pool.
  static GameObject* PoolRoot(const std::string& poolName) {
    return ResourceRecycle::Instance()->gameObject()->FindChild(poolName + "Pool");
  }
  // Copies made, not counting the template instance the pool keeps.
  static int Copies(const std::string& poolName) { return static_cast<int>(PoolRoot(poolName)->children().size()) - 1; }
};

TEST_F(ResourceRecycleTest, InstanceLivesFarAwayAcrossSceneChanges) {
  ResourceRecycle* recycle = ResourceRecycle::Instance();
  EXPECT_EQ(ResourceRecycle::Instance(), recycle);
  EXPECT_EQ(recycle->gameObject()->name(), "ResourceRecycle");
  EXPECT_FLOAT_EQ(recycle->transform()->localPosition().x, 9999999.0f);
  game.world().DestroySceneObjects();
  game.Step();
  EXPECT_EQ(ResourceRecycle::Instance(), recycle);
}

struct GrowthCase {
  PoolInflationType type;
  int size;
  std::vector<int> copiesAfterEachGet;
};

// Growth is decided before a copy is handed out. DOUBLE from 2: the first get finds 2 free and
// leaves 1; the second finds 1, doubles to 4 and leaves 2; the third needs no growth and leaves 1;
// the fourth doubles to 8. INCREMENT adds one copy instead, so from 2 it grows at every get after
// the first. Copies in use stay under the root and are counted.
TEST_F(ResourceRecycleTest, PoolsGrowWhenFewerThanTwoAreFree) {
  const GrowthCase cases[] = {
      {PoolInflationType::INCREMENT, 2, {2, 3, 4, 5}},
      {PoolInflationType::DOUBLE, 2, {2, 4, 4, 8}},
      {PoolInflationType::INCREMENT, 0, {2, 3}},  // at least one copy to start with
  };
  for (const GrowthCase& c : cases) {
    ResourceRecycle* recycle = ResourceRecycle::Instance();
    recycle->InitPool("Cell", c.size, c.type, "ui_list");
    std::vector<GameObject*> taken;
    for (int expected : c.copiesAfterEachGet) {
      GameObject* cell = recycle->GetObjectFromPool("Cell", true, 0);
      ASSERT_NE(cell, nullptr);
      EXPECT_TRUE(cell->activeSelf());
      taken.push_back(cell);
      EXPECT_EQ(Copies("Cell"), expected) << "type " << static_cast<int>(c.type) << " size " << c.size;
    }
    for (GameObject* cell : taken) {
      recycle->ReturnObjectToPool(cell);
      EXPECT_FALSE(cell->activeSelf());
    }
    // The next case uses the same pool name, so the old pool has to go, and the frame lets its
    // destruction take effect.
    recycle->DeletePool("Cell");
    game.Step();
  }
}

TEST_F(ResourceRecycleTest, ReturnedInstanceIsHandedOutAgainAndOnlyOnce) {
  ResourceRecycle* recycle = ResourceRecycle::Instance();
  recycle->InitPool("Cell", 3, PoolInflationType::INCREMENT, "ui_list");
  GameObject* cell = recycle->GetObjectFromPool("Cell", false, 0);
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(cell->activeSelf());
  recycle->ReturnTransformToPool(cell->transform());
  recycle->ReturnObjectToPool(cell);  // twice must not put it in twice
  std::vector<GameObject*> handed;
  for (int i = 0; i < 3; ++i) handed.push_back(recycle->GetObjectFromPool("Cell", true, 0));
  EXPECT_EQ(std::count(handed.begin(), handed.end(), cell), 1);
}

// The log names the owning pool first and the refusing one second. A refused object is left as it
// was, active and not marked as pooled.
TEST_F(ResourceRecycleTest, InstanceOfAnotherPoolIsRefusedWithALog) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  vh::ObjectPool poolA("A", a, nullptr, 1, PoolInflationType::INCREMENT);
  vh::ObjectPool poolB("B", b, nullptr, 1, PoolInflationType::INCREMENT);
  GameObject* fromA = poolA.NextAvailableObject(true);
  poolB.ReturnObjectToPool(fromA);
  EXPECT_TRUE(log.Contains("Trying to add object to incorrect pool A B"));
  EXPECT_TRUE(fromA->activeSelf());
  EXPECT_FALSE(fromA->GetComponent<vh::PoolMarker>()->isPooled);
}

TEST_F(ResourceRecycleTest, MissingTemplateMakesNoPool) {
  ResourceRecycle* recycle = ResourceRecycle::Instance();
  recycle->InitPool("Nope", 2, PoolInflationType::DOUBLE, "ui_list");
  EXPECT_TRUE(log.Contains("[ResourceManager] Invalide prefab name for pooling :Nope"));
  EXPECT_EQ(recycle->GetObjectFromPool("Nope", true, 0), nullptr);
}

TEST_F(ResourceRecycleTest, UnknownPoolsAndStrangersAreIgnoredQuietly) {
  ResourceRecycle* recycle = ResourceRecycle::Instance();
  log.Clear();
  // The template is loaded, yet no pool is made on demand: only InitPool creates one.
  EXPECT_EQ(recycle->GetObjectFromPool("Cell", true, 0), nullptr);
  GameObject* stranger = GameObject::Create("Stranger");
  recycle->ReturnObjectToPool(stranger);
  recycle->ReturnTransformToPool(nullptr);
  recycle->DeletePool("Cell");
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(stranger->parent(), nullptr);
}

// The Refs turn false once their object is destroyed, which raw pointers could not show. Copies in
// use normally sit under the root, so DeletePool has to keep them from going down with it.
TEST_F(ResourceRecycleTest, DeletedPoolDestroysFreeInstancesButNotThoseInUse) {
  ResourceRecycle* recycle = ResourceRecycle::Instance();
  recycle->InitPool("Cell", 2, PoolInflationType::INCREMENT, "ui_list");
  engine::Ref<GameObject> inUse = recycle->GetObjectFromPool("Cell", true, 0);
  engine::Ref<GameObject> root = PoolRoot("Cell");
  recycle->DeletePool("Cell");
  game.Step();
  EXPECT_FALSE(root);
  EXPECT_TRUE(inUse);
  EXPECT_EQ(recycle->GetObjectFromPool("Cell", true, 0), nullptr);
}

}  // namespace
