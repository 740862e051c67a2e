#include "core/resources/ResourceController.h"

#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "tests/support/TestGame.h"

namespace {

TEST(ResourceControllerTest, ReleaseResourceTellsEveryHandlerOnce) {
  vhtest::TestGame game;
  auto* controller = engine::GameObject::Create("Window")->AddComponent<vh::ResourceController>();
  controller->ReleaseResource();  // no handler: nothing happens

  int first = 0;
  int second = 0;
  vh::ResourceController::ReleaseCallbackHandler firstHandler([&first] { ++first; });
  controller->Release.Add(firstHandler);
  controller->Release.Add([&second] { ++second; });
  controller->ReleaseResource();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);

  controller->Release.Remove(firstHandler);
  controller->ReleaseResource();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

}  // namespace
