/*
 * Checks what a canvas records for drawing, how a graphic finds its canvas, and how an image sizes
 * itself from its sprite. The draw list is read after a frame has been stepped, while canvas
 * lookups and image geometry are queried straight after each change. Expected positions follow
 * from objects centred on the canvas, whose middle is at (540, 960).
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/NonDrawingGraphic.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestScene.h"

namespace {

using engine::Rect;
using engine::Vector2;
using uitest::MakeRect;
using uitest::RectOf;

TEST(DrawList, RecordsHierarchyOrderGroupAlphaVisibilityAndClipping) {
  uitest::UiTestScene scene;
  auto* panel = MakeRect("panel", scene.canvasObject, {400, 400});
  auto* back = panel->AddComponent<engine::Image>();
  back->SetColor({1, 0, 0, 0.8f});
  panel->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  panel->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
  auto* label = MakeRect("label", panel, {100, 40})->AddComponent<engine::Text>();
  auto* hit = MakeRect("hit", scene.canvasObject, {50, 50})->AddComponent<engine::NonDrawingGraphic>();
  auto* hidden = MakeRect("hidden", scene.canvasObject, {50, 50});
  hidden->AddComponent<engine::Image>();
  // An inactive object gets no entry at all, so four graphics give three items. The mask's graphic
  // and the hit area do get entries, only marked as not visible.
  hidden->SetActive(false);
  scene.game.Step();

  const auto& list = scene.canvas->drawList();
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_EQ(list.items[0].graphic.get(), back);
  EXPECT_EQ(list.items[1].graphic.get(), label);
  EXPECT_EQ(list.items[2].graphic.get(), hit);
  // Depth is the position in the list counted from 0: the panel's image comes first, then its
  // child label.
  EXPECT_EQ(label->depth(), 1);
  // The graphic's own alpha times the group's: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(list.items[0].color.a, 0.4f);
  EXPECT_FLOAT_EQ(label->inheritedAlpha(), 0.5f);
  EXPECT_FALSE(list.items[0].visible) << "a mask hiding its graphic";
  EXPECT_TRUE(list.items[1].visible);
  EXPECT_FALSE(list.items[2].visible) << "a hit area draws nothing";
  ASSERT_EQ(list.clips.size(), 1u);
  // This is an index into the clips list, and -1 means not clipped. The label lies under the mask;
  // the hit area is its sibling on the canvas.
  EXPECT_EQ(list.items[1].clip, 0);
  EXPECT_EQ(list.items[2].clip, -1);
  // The lower left corner of the 400-wide panel: 540 - 200 and 960 - 200.
  EXPECT_EQ(list.clips[0].worldCorners[0], (engine::Vector3{340, 760, 0}));

  engine::Destroy(label->gameObject());
  // Destroy gets frames to take effect before the list is read again, unlike DestroyImmediate in
  // the next test.
  scene.game.StepFrames(2);
  EXPECT_EQ(scene.canvas->drawList().items.size(), 2u);
}

TEST(GraphicCanvas, TheCanvasFoundAboveFollowsReparentingAndCanvasChanges) {
  uitest::UiTestScene scene;
  auto* other = engine::GameObject::CreateUI("Other")->AddComponent<engine::Canvas>();
  auto* panel = uitest::MakeRect("panel", scene.canvasObject, {100, 100});
  auto* image = uitest::MakeRect("image", panel, {10, 10})->AddComponent<engine::Image>();
  // The canvas is asked for before anything changes, so an answer remembered from here would fail
  // the checks after each later change.
  EXPECT_EQ(image->canvas(), scene.canvas);
  EXPECT_EQ(image->canvas(), scene.canvas) << "asked again, unchanged";

  auto* nested = panel->AddComponent<engine::Canvas>();
  EXPECT_EQ(image->canvas(), nested) << "a canvas added between";
  EXPECT_EQ(nested->rootCanvas(), scene.canvas);
  EXPECT_FALSE(nested->isRootCanvas());
  nested->SetEnabled(false);
  EXPECT_EQ(image->canvas(), scene.canvas) << "the nearer canvas switched off";
  nested->SetEnabled(true);
  EXPECT_EQ(image->canvas(), nested);
  scene.game.world().DestroyImmediate(nested);
  EXPECT_EQ(image->canvas(), scene.canvas) << "the nearer canvas destroyed";

  panel->SetParent(other->gameObject());
  EXPECT_EQ(image->canvas(), other) << "moved under another canvas";
  // The panel has left this canvas, so switching it off must not affect the image.
  scene.canvas->SetEnabled(false);
  EXPECT_EQ(image->canvas(), other);
  EXPECT_TRUE(other->isRootCanvas());
  panel->SetParent(nullptr);
  EXPECT_EQ(image->canvas(), nullptr) << "under no canvas";
}

TEST(ImageGeometry, NativeSizeAspectAndFillFollowTheSprite) {
  uitest::UiTestScene scene;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->rect = {0, 0, 200, 100};
  sprite->pixelsPerUnit = 200;  // twice the canvas's reference density: half size
  auto* o = MakeRect("icon", scene.canvasObject, {10, 10});
  auto* image = o->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetNativeSize();
  // 200 by 100 pixels at twice the density halve to 100 by 50.
  EXPECT_EQ(RectOf(o)->sizeDelta(), (Vector2{100, 50}));
  EXPECT_FLOAT_EQ(image->preferredWidth(), 100);

  RectOf(o)->SetSizeDelta({100, 100});
  image->SetPreserveAspect(true);
  // The 2:1 sprite fits the square's full width and half its height, centred, so y runs from -25
  // to 25.
  EXPECT_EQ(image->GetDrawingRect(), (Rect{-50, -25, 100, 50}));

  image->SetType(engine::Image::Type::Filled);
  image->SetFillMethod(engine::Image::FillMethod::Horizontal);
  // Origin 1 fills from the right, so a quarter of the 100 width covers x from 25 to 50.
  image->SetFillOrigin(1);
  // Amounts above 1 are clamped.
  image->SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  image->SetFillAmount(0.25f);
  EXPECT_EQ(image->GetFilledRect(), (Rect{25, -25, 25, 50})) << "the right quarter";

  image->SetType(engine::Image::Type::Sliced);
  // The sprite is shared with the image, so the new border counts without setting it again. Left
  // and right borders add up to 50 pixels, which is 25 at double density.
  sprite->border = {20, 10, 30, 10};
  EXPECT_FLOAT_EQ(image->minWidth(), 25);
  // Preserve aspect is still on here but does not apply to sliced images.
  EXPECT_EQ(image->GetDrawingRect(), (Rect{-50, -50, 100, 100})) << "sliced images fill their rect";
}

}  // namespace
