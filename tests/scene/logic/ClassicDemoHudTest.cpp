// The classic logic with the demo HUD, marker and found effect of the built content bundles.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/resources/ResourceManager.h"
#include "platform/assets/BundleAssetResolver.h"
#include "platform/builtins/AnimRegistration.h"
#include "platform/builtins/TweenRegistration.h"
#include "platform/device/Application.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiRegistration.h"
#include "scene/actor/ActorIcon.h"
#include "scene/bubble/BubbleRegistration.h"
#include "scene/effects/EffectsRegistration.h"
#include "scene/effects/HintKeyEffect.h"
#include "scene/hud/HudRegistration.h"
#include "scene/hud/SceneSpriteIconItem.h"
#include "scene/hud/SceneUIBase.h"
#include "scene/hud/SceneUIManager.h"
#include "scene/logic/SceneLogic.h"
#include "tests/support/LogCapture.h"
#include "tests/support/play/PlayTables.h"
#include "tests/support/scene/SceneHarness.h"
#include "tests/support/scene/SelectorSwitchProbe.h"
#include "ui/effects/EffectsRegistration.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/input/InputRegistration.h"
#include "ui/text/TextRegistration.h"
#include "ui/windows/WindowRegistration.h"

namespace {

namespace fs = std::filesystem;

// Hands the press and the click straight to the button's event component, so the tap depends on
// neither a screen position nor a hit test.
void TapButton(engine::GameObject* button) {
  auto* binding = vh::DynamicEventGameObject::Get(button);
  engine::PointerEventData data;
  binding->OnPointerDown(data);
  binding->OnPointerClick(data);
}

// Plays one scene from the hint to the last find with the real content. The hint must mark key_a
// and draw its line, the finds must remove the marker and cross off the icons, and the third find
// must complete the mission and lead to the selector.
TEST(ClassicDemoHudTest, AHintMarksTheFirstActorWithALineFromTheButtonAndTheFindsCrossOffTheIconsAndLeave) {
  vhtest::SceneHarness harness;
  vhtest::SelectorSwitchProbe selector;
  engine::Registry& registry = engine::Registry::Default();
  // The templates in the bundles name their components by type, so the types are registered before
  // a bundle is loaded.
  engine::RegisterUiComponents(registry);
  engine::RegisterTweenComponents(registry);
  engine::RegisterAnimComponents(registry);
  vh::RegisterUiInputComponents(registry);
  vh::RegisterUiTextComponents(registry);
  vh::RegisterUiEffectsComponents(registry);
  vh::RegisterUiWindowComponents(registry);
  vh::RegisterSceneHudComponents(registry);
  vh::RegisterSceneBubbleComponents(registry);
  vh::RegisterSceneEffectsComponents(registry);
  engine::BundleAssetResolver::Install();
  vhtest::InstallPlayTables(engine::GameObject::Create("Tables"), {}, {});
  // The global bundle the harness loaded is given back first. The built one is then copied over
  // the file and loaded under the same name.
  harness.resources->ReleaseAssetBundle(vh::Scene::kGlobalSceneGroup);
  const fs::path streaming = engine::Application::streamingAssetsPath();
  for (const char* group : {"scenes_global", "ui_scenespritelist", "ui_global"})
    fs::copy_file(fs::path(VH_BUNDLE_DIR) / group, streaming / group, fs::copy_options::overwrite_existing);
  ASSERT_TRUE(harness.LoadBundle(vh::Scene::kGlobalSceneGroup));

  // The capture starts after the set-up, so only messages from building and playing the scene
  // count.
  vhtest::LogCapture log;
  vh::Scene* scene = harness.Build<vh::SpriteListSceneUIManager>({.hudManager = false});
  for (const char* name : {"key_a", "key_b", "key_c"}) {
    engine::GameObject* icon = engine::GameObject::CreateUI("Icon", harness.ActorNamed(scene, name)->gameObject());
    icon->SetActive(false);
    icon->AddComponent<vh::ActorIcon>();
  }
  auto* logic = scene->gameObject()->AddComponent<vh::SceneLogic>();
  // The player owns 2 hints while the row allows 1. The button must therefore vanish after one use
  // although the player still has a hint left.
  harness.player.hintFindout = 2;
  harness.Start(scene, harness.Row({.mission = "3", .totalStar = "3", .hint = 1, .expAward = 4, .autoShowUnlockScene = 2}));
  // The HUD gets two seconds to appear before its button is used.
  harness.game.StepSeconds(2.0, 0.02);
  auto* hud = dynamic_cast<vh::SceneUIBase*>(scene->SceneUI());
  ASSERT_NE(hud, nullptr);
  engine::GameObject* hintButton = hud->HintButton();
  ASSERT_NE(hintButton, nullptr);
  EXPECT_TRUE(hintButton->activeSelf());

  TapButton(hintButton);
  harness.game.Step();
  // The reference is kept so that the marker's destruction can be seen once key_a is found.
  engine::Ref<vh::HintKeyEffect> marker(logic->HintMarker());
  ASSERT_TRUE(marker);
  // Nothing has been found yet, so the hint picks the first key actor.
  EXPECT_EQ(marker->UserData(), "key_a");
  ASSERT_NE(marker->Line(), nullptr);
  // The line hangs under the hint button, not under the marker it leads to.
  EXPECT_EQ(marker->Line()->transform()->parent(), hintButton->transform());
  EXPECT_EQ(harness.player.hintFindout, 1);

  // The marked actor is tapped first, so the marker has to go in the first round; the other two
  // taps finish the mission of 3.
  for (const char* name : {"key_a", "key_b", "key_c"}) {
    vhtest::Tap(harness.ActorNamed(scene, name));
    harness.game.StepSeconds(1.6, 0.02);  // the found effect and the icon's state change
    if (std::string(name) == "key_a") {
      EXPECT_FALSE(marker);
      EXPECT_FALSE(hintButton->activeSelf());  // the row's only hint is used
    }
  }
  // The icons are checked after all the taps, so a later find that reset an earlier icon would
  // show up as well.
  for (const char* name : {"key_a", "key_b", "key_c"}) {
    auto* item = hud->GetItemMap()[name]->GetComponent<vh::SceneSpriteIconItem>();
    EXPECT_TRUE(item->Found->activeSelf()) << name;
    EXPECT_FALSE(item->Normal->activeSelf()) << name;
  }
  EXPECT_EQ(harness.follow->Count("mission:1"), 1);
  // Three finds at 4 experience each are booked together as 12.
  EXPECT_EQ(harness.player.bookings, std::vector<std::string>{"exp:test1:12:1"});
  EXPECT_EQ(selector.switches, std::vector<std::string>{"MainWindow:2:1"});
  // The probe's switch has no loading window; nothing else may go wrong.
  EXPECT_EQ(log.CountOfType(engine::LogType::Error) - log.Count("The loading window did not open."), 0)
      << ::testing::PrintToString(log.Messages());
  // The resolver is set for the whole program, so it is taken out again before later tests run.
  engine::SetAssetResolver(nullptr);
}

}  // namespace
