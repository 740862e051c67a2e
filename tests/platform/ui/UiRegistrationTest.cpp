/*
 * Checks that UI components registered by name can be built from template text. A local registry
 * is filled first, because parsing looks up component types in it; the parsed template is then
 * instantiated and the live objects are read back. The first test follows one window through
 * parse, instantiate and copy, and the second follows a sprite reference that cannot be resolved.
 */
#include "platform/ui/UiRegistration.h"

#include <gtest/gtest.h>

#include "platform/reflect/Instantiate.h"
#include "platform/reflect/Registry.h"
#include "platform/reflect/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

// References are written as object paths from the window's root: the Button sits on Label yet
// names "Label", and the ScrollRect reaches its content through "View/Content".
constexpr const char* kWindow = R"({
  "name": "Panel",
  "rect": {"sizeDelta": [400, 300]},
  "components": [
    {"type": "Image", "fields": {"Color": [1, 0, 0, 0.5], "RaycastTarget": false, "Type": 3, "FillAmount": 0.25}},
    {"type": "ScrollRect", "fields": {"Content": "View/Content", "Viewport": "View", "Vertical": false}}
  ],
  "children": [
    {"name": "Label", "rect": {}, "components": [
      {"type": "Text", "fields": {"Text": "Hello", "FontSize": 40, "Alignment": 4}},
      {"type": "Button", "fields": {"TargetGraphic": "Label", "Interactable": false}}]},
    {"name": "View", "rect": {}, "children": [{"name": "Content", "rect": {}}]}
  ]
})";

TEST(UiRegistration, TemplatesSetToolkitFieldsAndReferencesAndCopiesRemapThem) {
  vhtest::TestGame game;
  engine::Registry registry;
  engine::RegisterUiComponents(registry);
  auto source = engine::Template::Parse("Panel", kWindow, registry);
  ASSERT_TRUE(source);
  engine::GameObject* panel = engine::Instantiate(*source);
  ASSERT_TRUE(panel);

  auto* image = panel->GetComponent<engine::Image>();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->color(), (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_FALSE(image->raycastTarget());
  // The template gives the enum as its number, so the 3 in the text must arrive as Filled.
  EXPECT_EQ(image->type(), engine::Image::Type::Filled);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);

  auto* label = panel->FindChild("Label");
  auto* text = label->GetComponent<engine::Text>();
  EXPECT_EQ(text->text(), "Hello");
  EXPECT_EQ(text->fontSize(), 40);
  EXPECT_EQ(label->GetComponent<engine::Button>()->targetGraphic(), text);
  EXPECT_FALSE(label->GetComponent<engine::Button>()->interactable());

  auto* scroll = panel->GetComponent<engine::ScrollRect>();
  EXPECT_EQ(scroll->viewport(), panel->FindChild("View")->transform());
  EXPECT_EQ(scroll->content(), panel->FindChild("View")->FindChild("Content")->transform());
  EXPECT_FALSE(scroll->vertical());

  // Copying a live object must remap references inside the copied tree. If they were carried over
  // as they are, the copy's scroll and button would still drive the first panel.
  engine::GameObject* copy = engine::Instantiate(*panel, nullptr, registry);
  auto* copiedScroll = copy->GetComponent<engine::ScrollRect>();
  EXPECT_EQ(copiedScroll->viewport(), copy->FindChild("View")->transform());
  auto* copiedLabel = copy->FindChild("Label");
  EXPECT_EQ(copiedLabel->GetComponent<engine::Button>()->targetGraphic(), copiedLabel->GetComponent<engine::Text>());
}

// A sprite that cannot be found does not fail the parse or the instantiation: the image exists
// with a null sprite, and the log names the missing one.
TEST(UiRegistration, AMissingSpriteIsLoggedAndLeavesTheImageEmpty) {
  vhtest::TestGame game;
  vhtest::LogCapture log;
  engine::Registry registry;
  engine::RegisterUiComponents(registry);
  auto source = engine::Template::Parse(
      "Icon", R"({"name": "Icon", "rect": {}, "components": [{"type": "Image", "fields": {"Sprite": {"group": "ui_none", "name": "gone"}}}]})",
      registry);
  ASSERT_TRUE(source);
  engine::GameObject* icon = engine::Instantiate(*source);
  EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite(), nullptr);
  EXPECT_TRUE(log.Contains("gone"));
}

}  // namespace
