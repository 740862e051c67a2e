/*
 * Checks how dirty marks travel between linked records: setting one climbs through the parents,
 * clearing one walks down through the children. InitialDirtyData makes the link, and the later
 * tests show that it is neither doubled nor left dangling when records are relinked, copied,
 * erased or destroyed.
 */
#include "core/record/DirtyData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace vh {
namespace {

struct Record : DirtyData {};

// root -> scene -> key, plus a record that was never linked.
struct Tree {
  // Destroyed in reverse order, so each child goes before its parent.
  Record root, scene, key, loose;
  Tree() {
    scene.InitialDirtyData(&root);
    key.InitialDirtyData(&scene);
  }
};

TEST(DirtyDataTest, DirtyClimbsToTheRootAndClearWalksTheSubtree) {
  Tree t;
  t.key.Dirty();
  EXPECT_TRUE(t.key.IsDirty());
  EXPECT_TRUE(t.scene.IsDirty());
  EXPECT_TRUE(t.root.IsDirty());

  t.loose.Dirty();
  t.root.ClearDirty();
  EXPECT_FALSE(t.root.IsDirty());
  EXPECT_FALSE(t.scene.IsDirty());
  EXPECT_FALSE(t.key.IsDirty());
  EXPECT_TRUE(t.loose.IsDirty()) << "a record never linked keeps its mark";
}

TEST(DirtyDataTest, IsDirtyReadsOnlyTheOwnMark) {
  Tree t;
  t.scene.Dirty();
  EXPECT_TRUE(t.root.IsDirty());
  // Marks never travel downwards: key stays clean although its parent is dirty.
  EXPECT_FALSE(t.key.IsDirty());
  t.loose.Dirty();
  EXPECT_TRUE(t.loose.IsDirty());
  EXPECT_EQ(t.loose.Parent(), nullptr);
}

TEST(DirtyDataTest, LinkingTwiceChangesNothing) {
  Tree t;
  t.scene.InitialDirtyData(&t.root);
  t.key.InitialDirtyData(&t.scene);
  // Still one child, so linking again under the same parent adds no second entry.
  ASSERT_EQ(t.root.Children().size(), 1u);
  ASSERT_EQ(t.scene.Children().size(), 1u);
  t.key.Dirty();
  t.root.ClearDirty();
  EXPECT_FALSE(t.key.IsDirty());
  EXPECT_FALSE(t.root.IsDirty());
}

TEST(DirtyDataTest, ErasedRecordLeavesItsParentAndClearStillRuns) {
  Record root;
  // A map keeps its nodes in place, so the addresses the root holds stay valid while other records
  // are added or erased.
  std::map<int, Record> scenes;
  for (int id : {1, 2, 3}) scenes[id].InitialDirtyData(&root);
  ASSERT_EQ(root.Children().size(), 3u);

  root.RemoveChild(&scenes[2]);
  scenes.erase(2);
  scenes.erase(3);  // destroyed without an explicit unlink: leaves the list by itself
  ASSERT_EQ(root.Children().size(), 1u);
  scenes[1].Dirty();
  root.ClearDirty();
  EXPECT_FALSE(scenes[1].IsDirty());
}

TEST(DirtyDataTest, DestroyedParentOrphansItsChildren) {
  Record key;
  {
    auto scene = std::make_unique<Record>();
    key.InitialDirtyData(scene.get());
  }
  EXPECT_EQ(key.Parent(), nullptr);
  key.Dirty();  // reaches no freed parent
  EXPECT_TRUE(key.IsDirty());
}

TEST(DirtyDataTest, CopyStartsCleanAndUnlinkedAssignmentKeepsLinks) {
  Tree t;
  t.key.Dirty();
  Record copy(t.key);
  EXPECT_FALSE(copy.IsDirty());
  EXPECT_EQ(copy.Parent(), nullptr);

  // Cleaned first, so the root's mark at the end can only come from the Dirty call after the
  // assignment.
  t.root.ClearDirty();
  t.key = copy;
  // The copy has no parent, yet assigning it leaves key under scene.
  EXPECT_EQ(t.key.Parent(), &t.scene);
  t.key.Dirty();
  EXPECT_TRUE(t.root.IsDirty());
}

TEST(DirtyDataTest, RelinkingUnderAnotherParentMovesTheRecord) {
  Record a, b, child;
  child.InitialDirtyData(&a);
  child.InitialDirtyData(&b);
  // The old parent must lose the record, or clearing it would also clear a child that now belongs
  // to b.
  EXPECT_TRUE(a.Children().empty());
  child.Dirty();
  EXPECT_FALSE(a.IsDirty());
  EXPECT_TRUE(b.IsDirty());
}

}  // namespace
}  // namespace vh
