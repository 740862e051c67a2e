/*
 * Loads the start scene and checks where the canvas for scenes sits in the object tree, and that
 * GlobalObjects and SceneManager hold the same object for it.
 */
#include <gtest/gtest.h>

#include "app/StartScene.h"
#include "core/startup/GlobalObjects.h"
#include "platform/device/Device.h"
#include "scene/catalogue/SceneManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

TEST(SceneCanvasTest, ScenesAreMadeOnACanvasUnderTheWindowRoots) {
  engine::Device::Current().Reset();
  vhtest::LogCapture log;
  vhtest::TestGame game;
  ASSERT_TRUE(vh::app::LoadStartScene(VH_START_SCENE));
  vh::GlobalObjects* global = vh::GlobalObjects::GetSingleton();
  vh::SceneManager* scenes = vh::SceneManager::GetSingleton();
  ASSERT_NE(global, nullptr);
  ASSERT_NE(scenes, nullptr);
  engine::GameObject* canvas = global->SceneRoot.get();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->name(), "SceneCanvas");
  EXPECT_EQ(scenes->SceneRootObject(), canvas);
  ASSERT_NE(canvas->parent(), nullptr);
  EXPECT_EQ(canvas->parent()->name(), "UIRoot");
  // Sibling indexes compare only under one parent, so BottomWindowRoot is looked up from the
  // canvas's own parent.
  EXPECT_LT(canvas->GetSiblingIndex(), canvas->parent()->FindChild("BottomWindowRoot")->GetSiblingIndex());
}

}  // namespace
