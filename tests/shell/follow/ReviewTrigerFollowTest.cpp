/*
 * Tests two separate listeners of the shell. The first opens a review request when the opening
 * window appears, provided the player's record shows movie as completed and the request has not
 * been shown yet. Its tests change the record step by step and count the open windows. The second
 * is the follow manager, which turns registered items into a tree of follow records.
 */
#include "shell/follow/ReviewTrigerFollow.h"

#include <gtest/gtest.h>

#include "platform/reflect/Registry.h"
#include "player/data/PlayerData.h"
#include "shell/follow/FollowManager.h"
#include "shell/follow/FollowRegistration.h"
#include "tests/support/selection/SelectionWorld.h"
#include "ui/input/DynamicEventGameObject.h"

namespace {

class ReviewTrigerFollowTest : public ::testing::Test {
 protected:
  // The components have to be in the default registry before a test makes the request window
  // appear.
  ReviewTrigerFollowTest() { vh::RegisterShellFollowComponents(engine::Registry::Default()); }
  // Counts the active windows by name prefix, so a suffix on the name doesn't matter and a second
  // request would be noticed.
  int ReviewWindows() const {
    int count = 0;
    for (const std::string& name : vhtest::SelectionWorld::Windows(world.active()))
      count += name.starts_with("RequestReviewWindow");
    return count;
  }

  vhtest::SelectionWorld world;
  vh::ReviewTrigerFollow follow;
};

TEST_F(ReviewTrigerFollowTest, OnlyAPlayerWhoCompletedMovieIsAskedAndOnlyOnce) {
  vh::PlayerData& record = world.players().record();
  follow.OnOpeningWindow();  // no "movie" record
  EXPECT_EQ(ReviewWindows(), 0);
  // Only GetScene is used for the check, as GetOrNewScene could add the very record whose absence
  // is being tested.
  EXPECT_EQ(record.GetScene("movie"), nullptr);  // looked up, not made

  record.sceneDataMap.emplace("movie", vh::SceneData("movie"));
  follow.OnOpeningWindow();  // success 0
  EXPECT_EQ(ReviewWindows(), 0);

  // Having a scene record is not enough; success has to rise above 0 before the request appears.
  record.GetScene("movie")->success = 1;
  follow.OnOpeningWindow();
  EXPECT_EQ(ReviewWindows(), 1);
  // The flag is kept in the player's record. It is what the next call has to respect, since the
  // success value still qualifies.
  EXPECT_TRUE(record.showReviewDialog);
  follow.OnOpeningWindow();
  EXPECT_EQ(ReviewWindows(), 1);
}

TEST_F(ReviewTrigerFollowTest, TheRequestIgnoresTheBackKeyAndClosesByItsControl) {
  vh::PlayerData& record = world.players().record();
  record.sceneDataMap.emplace("movie", vh::SceneData("movie"));
  // A success value of 2 qualifies as well as 1.
  record.GetScene("movie")->success = 2;
  follow.OnOpeningWindow();
  // The window must survive the back key, so its own control is the way out tested here.
  world.BackKey();
  EXPECT_EQ(ReviewWindows(), 1);
  engine::GameObject* close = vhtest::SelectionWorld::Child(world.Window("RequestReviewWindow"), "Panel/Close");
  ASSERT_NE(close, nullptr);
  engine::PointerEventData tap;
  vh::DynamicEventGameObject::Get(close)->Click.Invoke(tap);
  // The window is counted only after two more frames, which leaves time for the close to take
  // effect.
  world.game().StepFrames(2);
  EXPECT_EQ(ReviewWindows(), 0);
}

TEST(FollowManagerTest, AnItemUnderAFollowedObjectBecomesItsChildRecord) {
  vhtest::TestGame game;
  auto* manager = engine::GameObject::Create("Global")->AddComponent<vh::FollowManager>();
  engine::GameObject* leader = engine::GameObject::Create("Leader");
  engine::GameObject* first = engine::GameObject::Create("First");
  auto* firstItem = first->AddComponent<vh::FollowItem>();
  firstItem->Target = leader->transform();
  firstItem->FollowPosX = true;
  // The leader itself is not registered, so this item has no parent record and becomes a root.
  vh::FollowManager::FollowInfo* root = manager->RegisterItem(*firstItem);
  auto* secondItem = engine::GameObject::Create("Second")->AddComponent<vh::FollowItem>();
  secondItem->Target = first->transform();
  // The target is the object of the first item, which already has a record, so the new record
  // hangs below it and the number of roots stays 1.
  vh::FollowManager::FollowInfo* child = manager->RegisterItem(*secondItem);
  ASSERT_EQ(manager->Roots().size(), 1u);
  EXPECT_TRUE(root->PosX);
  EXPECT_EQ(child->Target, root);
  EXPECT_EQ(root->Followers.size(), 1u);
  // The child is removed before its root, so each removal can be checked alone: first the follower
  // list empties, then the list of roots.
  manager->UnregisterItem(child);
  EXPECT_TRUE(root->Followers.empty());
  manager->UnregisterItem(root);
  EXPECT_TRUE(manager->Roots().empty());
}

}  // namespace
