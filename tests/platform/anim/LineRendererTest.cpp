/*
 * Writes points and material settings to a line and reads them back, and checks that indexes the
 * line does not have are logged instead of stored.
 */
#include <gtest/gtest.h>

#include "platform/anim/LineRenderer.h"
#include "platform/object/GameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

TEST(LineRendererTest, KeepsItsPointsAndItsOwnMaterialCopy) {
  vhtest::TestGame game;
  auto* line = engine::GameObject::Create("arrow")->AddComponent<engine::LineRenderer>();
  engine::Material shared("ArrowLine");
  line->SetMaterial(shared);
  line->material().SetTextureScale("_MainTex", {3, 1});
  line->material().SetTextureOffset("_MainTex", {0.5f, 0});
  line->SetPosition(1, {4, 5, 0});

  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(1), engine::Vector3(4, 5, 0));
  EXPECT_EQ(line->material().name(), "ArrowLine");
  EXPECT_EQ(line->material().GetTextureScale("_MainTex"), engine::Vector2(3, 1));
  EXPECT_EQ(line->material().GetTextureOffset("_MainTex"), engine::Vector2(0.5f, 0));
  // The offset was set through the line, so a zero here shows that SetMaterial took a copy.
  EXPECT_EQ(shared.GetTextureOffset("_MainTex"), engine::Vector2(0, 0));
}

TEST(LineRendererTest, PointOutsideTheLineIsLoggedAndIgnored) {
  vhtest::TestGame game;
  vhtest::LogCapture log;
  auto* line = engine::GameObject::Create("arrow")->AddComponent<engine::LineRenderer>();
  // A new line has two points, indexes 0 and 1, so 2 is the first index past the end.
  line->SetPosition(2, {1, 1, 1});
  line->SetPosition(-1, {1, 1, 1});
  EXPECT_EQ(line->GetPosition(5), engine::Vector3::zero());
  EXPECT_EQ(log.Count("LineRenderer: position index"), 3);
}

}  // namespace
