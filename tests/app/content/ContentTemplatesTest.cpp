/*
 * Builds the UI templates found in the content folders, one at a time, on a 1080 by 1920 canvas,
 * and fails on a logged problem or on a rect that leaves its parent. The templates are read from
 * the source folders, while the pictures they refer to come from the built bundles of the same
 * names. The resolver, the bundles and the component registrations therefore have to be in place
 * before the first template is parsed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/StartScene.h"
#include "player/shopdebug/ShopDebugRegistration.h"
#include "shell/debug/DebugRegistration.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleAssetResolver.h"
#include "platform/io/Files.h"
#include "platform/object/RectTransform.h"
#include "platform/object/World.h"
#include "platform/reflect/Instantiate.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/Template.h"
#include "platform/ui/Canvas.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "ui/screen/UIUtility.h"

namespace {

namespace fs = std::filesystem;

constexpr float kCanvasWidth = 1080;
constexpr float kCanvasHeight = 1920;

std::vector<fs::path> ContentTemplates() {
  std::vector<fs::path> found;
  // Every UI bundle's folder: content/ui_<group>.
  for (const auto& group : fs::directory_iterator(VH_CONTENT_DIR)) {
    // Loose files and folders of other kinds are passed over; LoadUiBundles applies the same test,
    // so both work on the same groups.
    if (!group.is_directory() || !group.path().filename().string().starts_with("ui_")) continue;
    for (const auto& entry : fs::recursive_directory_iterator(group.path()))
      if (entry.is_regular_file() && entry.path().string().ends_with(".template.json")) found.push_back(entry.path());
  }
  return found;
}

// Centre-anchored rects lie inside their parent's rect, so nothing hangs off the screen.
void ExpectInsideParents(const engine::GameObject& object, const std::string& where) {
  // Null when the object has a plain transform. Its children are then not measured, but the walk
  // still goes down through them.
  const auto* parent = dynamic_cast<const engine::RectTransform*>(object.transform());
  for (const auto& owned : object.children()) {
    const engine::GameObject* child = owned.get();
    const auto* rect = dynamic_cast<const engine::RectTransform*>(child->transform());
    // The check covers a rect whose two anchors meet in one point, wherever that point lies. A
    // stretched rect takes its size from its parent and is skipped.
    if (parent && rect && rect->anchorMin() == rect->anchorMax()) {
      const engine::Rect outer = parent->rect();
      const engine::Rect inner = rect->rect();
      const engine::Vector2 at = rect->anchoredPosition();
      // The anchor is a fraction of the parent's rect. With outer.x -540, width 1080 and anchor
      // 0.5, anchorX is 0; a child 200 wide with inner.x -100, placed at 450, spans 350 to 550 and
      // fails against the right limit of 540.5.
      const float anchorX = outer.x + outer.width * rect->anchorMin().x;
      const float anchorY = outer.y + outer.height * rect->anchorMin().y;
      const std::string path = where + "/" + child->name();
      // Half a unit of slack on each side keeps float rounding from failing a child that exactly
      // fills its parent.
      EXPECT_GE(anchorX + at.x + inner.x, outer.x - 0.5f) << path;
      EXPECT_LE(anchorX + at.x + inner.x + inner.width, outer.x + outer.width + 0.5f) << path;
      EXPECT_GE(anchorY + at.y + inner.y, outer.y - 0.5f) << path;
      EXPECT_LE(anchorY + at.y + inner.y + inner.height, outer.y + outer.height + 0.5f) << path;
    }
    ExpectInsideParents(*child, where + "/" + child->name());
  }
}

// The built bundles of the UI folders, so that templates find the pictures made into them.
std::vector<std::shared_ptr<engine::AssetBundle>> LoadUiBundles() {
  std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
  for (const auto& group : fs::directory_iterator(VH_CONTENT_DIR)) {
    const std::string name = group.path().filename().string();
    if (!group.is_directory() || !name.starts_with("ui_")) continue;
    auto bundle = engine::AssetBundle::LoadFromFile((fs::path(VH_BUNDLE_DIR) / name).string());
    // EXPECT rather than ASSERT, so one missing bundle is reported by name and the others still
    // load. It also has to be so because ASSERT cannot be used in a function that returns a value.
    EXPECT_NE(bundle, nullptr) << name;
    // Null is left out, so the loop that unloads the bundles needs no check.
    if (bundle) bundles.push_back(std::move(bundle));
  }
  return bundles;
}

TEST(ContentTemplates, EveryUiTemplateBuildsWithoutALoggedProblemAndFitsAPortraitCanvas) {
  vhtest::TestGame game;
  vhtest::LogCapture log;
  engine::BundleAssetResolver::Install();
  const auto bundles = LoadUiBundles();
  engine::Registry& registry = engine::Registry::Default();
  vh::app::RegisterGameComponents(registry);
#if !VH_DEBUG_TOOLS
  // The debug tools' templates ship in the content too.
  vh::RegisterShopDebugComponents(registry);
  vh::RegisterDebugComponents(registry);
#endif
  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  // The canvas has no parent to take a size from, so its size is set by hand; the bounds checks
  // below rest on it.
  static_cast<engine::RectTransform*>(canvas->transform())->SetRootSize({kCanvasWidth, kCanvasHeight});

  const std::vector<fs::path> templates = ContentTemplates();
  // Without this, a wrong content path would let the loop run zero times and the test pass.
  ASSERT_FALSE(templates.empty());
  for (const fs::path& file : templates) {
    const std::string name = file.filename().string();
    // Cleared for each file, so a message counts against the template that caused it.
    log.Clear();
    std::optional<std::string> text = engine::files::ReadAll(file);
    ASSERT_TRUE(text) << name;
    auto parsed = engine::Template::Parse(name, *text, registry);
    ASSERT_NE(parsed, nullptr) << name;
    engine::GameObject* copy = engine::Instantiate(*parsed, canvas);
    ASSERT_NE(copy, nullptr) << name;
    // Placed as a window stack places a window: stretched over the canvas.
    vh::UIUtility::SetFullRectTransform(dynamic_cast<engine::RectTransform*>(copy->transform()));
    // One frame lets problems that show up only while the game runs reach the log before it is
    // counted.
    game.Step();
    EXPECT_EQ(log.CountOfType(engine::LogType::Error) + log.CountOfType(engine::LogType::Warning) +
                  log.CountOfType(engine::LogType::Exception),
              0)
        << name << ": " << ::testing::PrintToString(log.Messages());
    ExpectInsideParents(*copy, name);
    // Removed at once, so the next template is stepped without this one on the canvas.
    engine::DestroyImmediate(copy);
  }
  for (const auto& bundle : bundles) bundle->Unload();
  engine::SetAssetResolver(nullptr);
}

}  // namespace
