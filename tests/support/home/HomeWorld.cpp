/*
 * Sets up and drives a home scene for tests on top of a SelectionWorld, which supplies the game
 * loop, the clock and the player record. The constructor registers the component types, makes the
 * selection world and then the manager; Build parses a JSON template, hangs it under the canvas
 * and hands the scene to the manager. From then on the manager's current scene is the shared state
 * through which lookups, Release and Reload reach it. Build does not take down an earlier scene,
 * so Release has to come first, as it does in Reload.
 */
#include "tests/support/home/HomeWorld.h"

#include <gtest/gtest.h>

#include "home/scene/HomeBlock.h"
#include "home/scene/HomeManager.h"
#include "home/scene/HomeMark.h"
#include "home/scene/HomeScene.h"
#include "home/setup/HomeRegistration.h"
#include "scene/bubble/BubbleRegistration.h"
#include "core/resources/ResourceManager.h"
#include "platform/data/JsonMapper.h"
#include "platform/loop/ClockSource.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/InputDriver.h"
#include "platform/reflect/Instantiate.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/Template.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/Player.h"
#include "player/data/PlayerData.h"
#include "player/data/PlayerDataText.h"
#include "ui/windows/WindowManager.h"

namespace vhtest {

nlohmann::ordered_json HomeWorld::DefaultTables() {
  nlohmann::ordered_json tables = SelectionWorld::DefaultTables();
  // All settings are written through this reference before tables["Home"] is added: ordered_json
  // keeps its members in a vector, so a new key in tables can move them and leave the reference
  // dangling.
  auto& setting = tables["Table"]["Setting"];
  setting["HomeMarkTimerCount"] = "2";
  setting["HomeSceneUnlockDiamondPerSecond"] = "0.04";
  setting["HomeGhostProductTime"] = "3600";
  setting["HomeSceneUnlockGoldPerSecond"] = "1";
  // The short name fills both resource names: row(2001, "Couch", 2710) gives HomeIcon_Couch and
  // Furn_Couch.
  auto row = [](int id, const char* name, int text) {
    return nlohmann::ordered_json{{"ItemId", id}, {"IconRes", std::string("HomeIcon_") + name},
                                  {"SceneRes", std::string("Furn_") + name}, {"TextId", text}};
  };
  tables["Home"]["Scene"] = {{"1", {{"SceneId", 1}, {"ResName", "HomeScene"}, {"GroupName", "hometest"}}}};
  tables["Home"]["Item"] = {{"2001", row(2001, "Couch", 2710)}, {"2002", row(2002, "Chair", 2711)},
                            {"2003", row(2003, "Bed", 2712)}};
  return tables;
}

HomeWorld::HomeWorld(const nlohmann::ordered_json& tables) {
  vh::RegisterHomeComponents(engine::Registry::Default());
  vh::RegisterSceneBubbleComponents(engine::Registry::Default());
  mSelection = std::make_unique<SelectionWorld>(tables);
  if (vh::ResourceManager* resources = vh::ResourceManager::GetSingleton())
    resources->AssetBundleLoadHelper().LoadAssetBundle("ui_home");
  mManager = engine::GameObject::Create("HomeManager")->AddComponent<vh::HomeManager>();
  mManager->Initial();
}

HomeWorld::~HomeWorld() = default;

vh::HomeScene* HomeWorld::Build(const nlohmann::ordered_json& homeTemplate, const std::string& group) {
  mTemplate = homeTemplate;
  // A group that loaded is not loaded again while it stays the current one; a failed load leaves
  // mGroupLoaded false, so the next Build tries again. The default kGroup is never requested from
  // the resource manager.
  if (group != mGroup || !mGroupLoaded) {
    mGroup = group;
    if (vh::ResourceManager* resources = vh::ResourceManager::GetSingleton(); resources && group != kGroup)
      mGroupLoaded = resources->AssetBundleLoadHelper().LoadAssetBundle(group);
  }
  auto parsed = engine::Template::Parse("HomeScene", homeTemplate.dump(), engine::Registry::Default());
  if (!parsed) {
    ADD_FAILURE() << "the home template does not parse";
    return nullptr;
  }
  mSceneObject = engine::Instantiate(*parsed, engine::InputDriver::FindByPath("Canvas"));
  // Below the window roots, as the scene canvas lies in the start scene.
  if (mSceneObject) mSceneObject->transform()->SetAsFirstSibling();
  auto* home = mSceneObject ? mSceneObject->GetComponent<vh::HomeScene>() : nullptr;
  if (!home) {
    ADD_FAILURE() << "the home template has no HomeScene";
    return nullptr;
  }
  // The scene is initialised with its group before the manager learns of it, and shown only once
  // it is the current scene. The single step then gives it one frame before the test looks at it.
  home->Initial(mGroup);
  mManager->SetCurrentScene(home);
  home->HomeShow();
  mSelection->game().Step();
  return home;
}

void HomeWorld::Release() {
  if (vh::HomeScene* home = scene()) {
    // The scene releases itself while its object still exists; the destroy comes after, and the
    // two frames at the end let it take effect.
    home->Release();
    engine::Destroy(home->gameObject());
  }
  mManager->SetCurrentScene(nullptr);
  mSceneObject = nullptr;
  mSelection->game().StepFrames(2);
}

vh::HomeScene* HomeWorld::Reload() {
  Release();
  vh::Player* player = vh::CurrentPlayer();
  // The text is taken after Release, so whatever the release changes in the record is carried
  // over. If it does not read back, the player keeps the old record and no scene is built.
  const std::string text = engine::JsonMapper::ToJson(record());
  engine::JsonResult<vh::PlayerData> back = vh::ReadPlayerData(text);
  if (!back.value) {
    ADD_FAILURE() << "the saved record does not read back";
    return nullptr;
  }
  player->SetPlayerData(std::make_unique<vh::PlayerData>(std::move(*back.value)));
  // Build receives references to the members it assigns, so each is assigned to itself, which both
  // types allow.
  return Build(mTemplate, mGroup);
}

vh::HomeScene* HomeWorld::scene() const { return mManager->CurrentScene(); }

vh::HomeBlock* HomeWorld::Block(const std::string& name) const {
  if (!scene()) return nullptr;
  for (vh::HomeBlock* block : scene()->gameObject()->GetComponentsInChildren<vh::HomeBlock>(true))
    if (block->gameObject()->name() == name) return block;
  return nullptr;
}

vh::HomeMark* HomeWorld::Mark(const std::string& name) const {
  if (!scene()) return nullptr;
  for (vh::HomeMark* mark : scene()->gameObject()->GetComponentsInChildren<vh::HomeMark>(true))
    if (mark->gameObject()->name() == name) return mark;
  return nullptr;
}

// Whole seconds only: 1999 ms reads as 1.
std::int64_t HomeWorld::Now() const { return mSelection->game().clock().UnixMillis() / 1000; }

void HomeWorld::SetNow(std::int64_t unixSeconds) { mSelection->game().clock().SetUnixMillis(unixSeconds * 1000); }

void HomeWorld::Step(double seconds) { mSelection->game().StepSeconds(seconds); }

// Matches by the start of the name, so a suffix such as "(Clone)" does no harm, but a longer name
// with the same start matches too. The top stack is searched first, then active, then bottom.
engine::GameObject* HomeWorld::Window(const std::string& name) const {
  vh::WindowManager* windows = vh::WindowManager::GetSingleton();
  if (!windows) return nullptr;
  for (vh::WindowStack* stack : {windows->TopWindowStack(), windows->ActiveWindowStack(), windows->BottomWindowStack()}) {
    if (!stack) continue;
    for (const auto& info : stack->Stack())
      if (info.mWindowInstantiate && info.mWindowInstantiate->gameObject()->name().starts_with(name) &&
          !info.mWindowInstantiate->gameObject()->isDestroyQueued())
        return info.mWindowInstantiate->gameObject();
  }
  return nullptr;
}

// Unlike Window, this also counts windows already queued for destruction, so step a frame after
// closing one before counting.
int HomeWorld::CountWindows(const std::string& name) const {
  vh::WindowManager* windows = vh::WindowManager::GetSingleton();
  int count = 0;
  if (!windows) return 0;
  for (vh::WindowStack* stack : {windows->TopWindowStack(), windows->ActiveWindowStack(), windows->BottomWindowStack()}) {
    if (!stack) continue;
    for (const auto& info : stack->Stack())
      if (info.mWindowInstantiate && info.mWindowInstantiate->gameObject()->name().starts_with(name)) ++count;
  }
  return count;
}

}  // namespace vhtest
