/*
 * Checks that a dialog shown with duration 0 takes its time from the settings sheet, while an
 * explicit duration is kept.
 */
#include <gtest/gtest.h>

#include "core/config/GameSetting.h"
#include "scene/logic/SceneLogicBase.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/SceneHarness.h"

namespace {

TEST(SettingTimesTest, ZeroDurationsAndFoundIconsUseTheSettingTimes) {
  vhtest::SceneHarness f;
  vhtest::LogCapture log;  // the sheet holds only the two keys read here
  f.InstallTable(R"({"Setting": {"ShowActorTextTime": "4", "ShowIconTextTime": "0.5"}})");
  // Initial reads the sheet, so the table has to be installed before this.
  engine::GameObject::Create("Settings")->AddComponent<vh::GameSetting>()->Initial();
  vh::Scene* scene = f.Build<vh::SceneLogicBase>({});
  f.Start(scene, f.Row({}));
  f.game.StepSeconds(2.0);
  vhtest::FakeSceneUI* hud = f.Hud(scene);
  // Drops the calls made while starting, so the list compared below holds only these four.
  hud->calls.clear();
  scene->ShowIconDialog("hello", 0.0f, engine::Color::white());
  scene->ShowSceneDialog("bye", engine::Color::white(), nullptr, 0.0f, {});
  scene->ShowIconDialog("kept", 1.5f, engine::Color::white());
  // A found actor's icon takes the other setting, 0.5, while both zero-length dialogs get 4.
  vhtest::Tap(f.ActorNamed(scene, "key_a"));
  EXPECT_EQ(hud->calls, (std::vector<std::string>{"ShowIconDialog:hello:4", "ShowSceneDialog:bye:4", "ShowIconDialog:kept:1.5",
                                                  "SetItemState:key_a:1:0.5"}));
}

}  // namespace
