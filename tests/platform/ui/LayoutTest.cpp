/*
 * Checks the layout groups, the size fitter, text measurement and the rebuild that ties them
 * together. The tests put rects under a group or another controller and step the game before
 * reading the results, while text measurements are read directly. Groups place children from the
 * parent's top-left corner, so the expected y values are negative and point at a child's centre.
 * The later tests start from a settled state, make one change at a time and look at which sizes,
 * callbacks or passes follow.
 */
#include <gtest/gtest.h>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <functional>
#include "tests/platform/ui/UiTestScene.h"

namespace {

using engine::Vector2;
using uitest::MakeRect;
using uitest::RectOf;

class Layout : public ::testing::Test {
 protected:
  // Content pinned to the canvas's top-left corner, pivot top-left, as list views set it.
  engine::GameObject* Content(Vector2 size) {
    // With the pivot at the top left, a fitter that resizes the content makes it grow right and
    // down, and its corner stays in place.
    auto* o = MakeRect("content", scene.canvasObject, size);
    auto* rt = RectOf(o);
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({0, 0});
    return o;
  }
  std::vector<engine::RectTransform*> Items(engine::GameObject* parent, int count, Vector2 size) {
    std::vector<engine::RectTransform*> items;
    for (int i = 0; i < count; ++i) items.push_back(RectOf(MakeRect("item" + std::to_string(i), parent, size)));
    return items;
  }
  uitest::UiTestScene scene;
};

// Child control and forced expansion are off, so the items keep their own 100 by 80 and the group
// just places them. The content starts 10 wide and must end at 10 + 400 + 60 + 30 = 500.
TEST_F(Layout, HorizontalListStepsByItemSizePlusSpacingAndTheFitterSizesTheContent) {
  auto* content = Content({10, 80});
  auto* group = content->AddComponent<engine::HorizontalLayoutGroup>();
  group->SetPadding({10, 30, 0, 0});
  group->SetSpacing(20);
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  content->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  auto items = Items(content, 4, {100, 80});
  scene.game.Step();

  for (size_t i = 0; i < items.size(); ++i) {
    // Left edge at padding + i * (100 + 20); the pivot sits in the middle of the item.
    EXPECT_FLOAT_EQ(items[i]->anchoredPosition().x, 10 + static_cast<float>(i) * 120 + 50) << i;
    EXPECT_FLOAT_EQ(items[i]->anchoredPosition().y, -40) << i;
  }
  EXPECT_FLOAT_EQ(RectOf(content)->rect().width, 10 + 4 * 100 + 3 * 20 + 30);
}

TEST_F(Layout, GridFillsCellsFromItsStartCornerAlongItsStartAxis) {
  // The seventh child has index 6. Filling rows of 3 gives column 6 % 3 = 0 and row 6 / 3 = 2;
  // filling columns of 3 swaps the two. Starting from the right mirrors the column, so 0 becomes
  // 2, and starting from the bottom mirrors the row, so 2 becomes 0.
  struct Case {
    engine::GridLayoutGroup::Corner corner;
    engine::GridLayoutGroup::Axis axis;
    int column, row;  // cell of the last (seventh) child
  } cases[] = {
      {engine::GridLayoutGroup::Corner::UpperLeft, engine::GridLayoutGroup::Axis::Horizontal, 0, 2},
      {engine::GridLayoutGroup::Corner::UpperRight, engine::GridLayoutGroup::Axis::Horizontal, 2, 2},
      {engine::GridLayoutGroup::Corner::UpperLeft, engine::GridLayoutGroup::Axis::Vertical, 2, 0},
      {engine::GridLayoutGroup::Corner::LowerLeft, engine::GridLayoutGroup::Axis::Horizontal, 0, 0},
  };
  for (const auto& c : cases) {
    // The trace number carries the corner in its tens and the axis in its units.
    SCOPED_TRACE(static_cast<int>(c.corner) * 10 + static_cast<int>(c.axis));
    auto* content = Content({330, 10});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto items = Items(content, 7, {30, 30});
    scene.game.Step();

    EXPECT_FLOAT_EQ(RectOf(content)->rect().height, 3 * 110 - 10);  // ceil(7 / 3) rows
    EXPECT_EQ(items[6]->sizeDelta(), (Vector2{100, 100}));
    EXPECT_FLOAT_EQ(items[6]->anchoredPosition().x, static_cast<float>(c.column) * 110 + 50);
    EXPECT_FLOAT_EQ(items[6]->anchoredPosition().y, -(static_cast<float>(c.row) * 110 + 50));
    // Removes this case's content at once, so the next case does not share the canvas with it.
    engine::DestroyImmediate(content);
  }
}

TEST_F(Layout, ControlledChildrenShareTheSpareRoomByFlexibleSize) {
  auto* column = MakeRect("column", scene.canvasObject, {300, 500});
  auto* group = column->AddComponent<engine::VerticalLayoutGroup>();
  group->SetSpacing(0);
  group->SetChildForceExpandHeight(false);
  auto items = Items(column, 3, {10, 10});
  // The preferred heights take 100 + 200 of the column's 500 and leave 200. With forced expansion
  // off for the height, spare room is shared by flexible size, and the first item is the one that
  // was given some.
  auto* a = items[0]->gameObject()->AddComponent<engine::LayoutElement>();
  a->SetPreferredHeight(100);
  a->SetFlexibleHeight(1);
  items[1]->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(200);
  items[2]->gameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
  scene.game.Step();

  EXPECT_FLOAT_EQ(items[0]->rect().height, 300);  // 100 + all 200 spare
  EXPECT_FLOAT_EQ(items[1]->rect().height, 200);
  EXPECT_FLOAT_EQ(items[0]->rect().width, 300);   // controlled and expanded across
  // The second item's top is 300 down, right below the first, and its centre lies half of its own
  // 200 further.
  EXPECT_FLOAT_EQ(items[1]->anchoredPosition().y, -300 - 100);
  EXPECT_EQ(items[2]->sizeDelta(), (Vector2{10, 10})) << "an ignoring child is left alone";
}

TEST_F(Layout, TextSizesFollowTheGlyphModelAndWrapAtTheRectWidth) {
  auto* label = MakeRect("label", scene.canvasObject, {60, 100});
  auto* text = label->AddComponent<engine::Text>();
  text->SetFontSize(20);
  // "Hello" is 5 * 11 = 55 wide and fits the 60 wide rect, but the full text does not, so it
  // breaks at the space into two lines of 23.
  text->SetText("Hello world");
  // Ten glyphs of 11 and a space of 6.
  EXPECT_FLOAT_EQ(text->preferredWidth(), 116);
  EXPECT_EQ(text->GetLines(), (std::vector<std::string>{"Hello", "world"}));
  EXPECT_FLOAT_EQ(text->preferredHeight(), 2 * 23);
  text->SetText("<b>Hello</b>");
  EXPECT_FLOAT_EQ(text->preferredWidth(), 55) << "markup takes no room";
  text->SetText("\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C");  // four wide glyphs break anywhere
  EXPECT_EQ(text->GetLines().size(), 2u);
}

TEST_F(Layout, ASettledLayoutFollowsEachKindOfChange) {
  auto* content = Content({200, 10});
  auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
  column->SetChildControlWidth(false);
  column->SetChildControlHeight(false);
  column->SetChildForceExpandWidth(false);
  column->SetChildForceExpandHeight(false);
  content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  auto items = Items(content, 3, {100, 50});
  auto* label = MakeRect("label", scene.canvasObject, {10, 40});
  auto* text = label->AddComponent<engine::Text>();
  text->SetFontSize(20);
  text->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
  text->SetText("Hello world");
  label->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  // One case sets this and a later one uses it, as with late below, so those cases cannot be
  // reordered. The lambdas capture by reference and see the assignment.
  engine::LayoutElement* element = nullptr;

  struct Case {
    const char* change;
    std::function<void()> make;
    int frames;  // a destroy lands at the end of its frame, so its layout follows one frame later
    float contentHeight;
    float labelWidth;
  };
  engine::GameObject* late = nullptr;
  // The cases run on one scene, each from the state the last one left. From 3 * 50 = 150 the
  // height goes to 180 with an 80 high item, 130 without the second item, 140 with a gap of 10,
  // and 170 with a 20 high child and its gap. At the end just the padding of 5 + 5 remains: the
  // first item has moved out, the second is inactive, the third is ignored and the late one is
  // destroyed.
  const Case cases[] = {
      {"an item's size", [&] { items[0]->SetSizeDelta({100, 80}); }, 1, 180, 116},
      {"an item's active flag", [&] { items[1]->gameObject()->SetActive(false); }, 1, 130, 116},
      {"the group's spacing", [&] { column->SetSpacing(10); }, 1, 140, 116},
      {"a child added", [&] { late = MakeRect("late", content, {100, 20}); }, 1, 170, 116},
      {"a layout element added", [&] { element = items[2]->gameObject()->AddComponent<engine::LayoutElement>(); }, 1, 170, 116},
      {"a layout element's setting", [&] { element->SetIgnoreLayout(true); }, 1, 110, 116},
      {"a child destroyed", [&] { engine::Destroy(late); }, 2, 80, 116},
      {"the group's padding", [&] { column->SetPadding({0, 0, 5, 5}); }, 1, 90, 116},
      {"a text", [&] { text->SetText("<b>Hello</b>"); }, 1, 90, 55},
      {"a child moved out", [&] { items[0]->SetParent(scene.canvasObject->transform()); }, 1, 10, 55},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) scene.game.Step();  // settled: nothing changes from frame to frame
    c.make();
    for (int i = 0; i < c.frames; ++i) scene.game.Step();
    EXPECT_FLOAT_EQ(RectOf(content)->rect().height, c.contentHeight) << c.change;
    EXPECT_FLOAT_EQ(RectOf(label)->rect().width, c.labelWidth) << c.change;
  }
}

// Counts the size callbacks; the test resets the count after the first frame so that those from
// setup do not matter.
class SizeWatcher : public engine::UIBehaviour {
 public:
  void OnRectTransformDimensionsChange() override { ++changes; }
  int changes = 0;
};

TEST_F(Layout, ASizeChangeIsReportedOnceToTheRectsComponents) {
  auto* panel = MakeRect("panel", scene.canvasObject, {100, 100});
  auto* child = engine::GameObject::CreateUI("child", panel);
  RectOf(child)->SetAnchorMin({0, 0});
  RectOf(child)->SetAnchorMax({1, 1});
  // Between stretched anchors a size delta of 0 makes the child as large as the panel, so resizing
  // the panel is what resizes it.
  RectOf(child)->SetSizeDelta({0, 0});
  auto* watcher = child->AddComponent<SizeWatcher>();
  scene.game.Step();
  watcher->changes = 0;

  RectOf(panel)->SetSizeDelta({200, 100});  // the stretched child follows
  scene.game.Step();
  EXPECT_EQ(watcher->changes, 1);
  scene.game.Step();
  EXPECT_EQ(watcher->changes, 1);
  RectOf(child)->SetAnchoredPosition({5, 5});  // moving is not resizing
  scene.game.Step();
  EXPECT_EQ(watcher->changes, 1);
}

// A controller that counts the passes it takes part in.
class PassCounter : public engine::UIBehaviour, public engine::ILayoutController {
 public:
  void OnEnable() override { engine::LayoutRebuilder::Register(this, this); }
  void OnDisable() override { engine::LayoutRebuilder::Unregister(this); }
  // Counting in the horizontal half alone makes a pass that runs both halves add one.
  void SetLayoutHorizontal() override { ++passes; }
  void SetLayoutVertical() override {}
  int passes = 0;
};

TEST_F(Layout, APassLaysOutOnlyAroundWhatChanged) {
  // Two panels, each a column holding a row holding a label; the canvas has no group, so each
  // panel is the layout root of everything in it.
  struct Panel {
    engine::GameObject* panel;
    engine::GameObject* row;
    engine::Text* text;
    // Sits on the panel itself, so its count rises when the layout under that root is run.
    PassCounter* outer;
  };
  auto makePanel = [&](const std::string& name, Vector2 position) {
    Panel p{};
    p.panel = MakeRect(name, scene.canvasObject, {300, 300}, position);
    p.panel->AddComponent<engine::VerticalLayoutGroup>();
    p.outer = p.panel->AddComponent<PassCounter>();
    p.row = MakeRect(name + "row", p.panel, {300, 100});
    p.row->AddComponent<engine::HorizontalLayoutGroup>();
    p.text = MakeRect(name + "label", p.row, {100, 100})->AddComponent<engine::Text>();
    p.text->SetText("label");
    return p;
  };
  Panel a = makePanel("a", {-300, 0});
  Panel b = makePanel("b", {300, 0});

  struct Case {
    const char* change;
    std::function<void()> make;
    bool laysOutA;
    bool laysOutB;
  };
  // The cases build on each other. Moving a row touches both the panel it leaves and the one it
  // joins; the same row is destroyed next, by then a child of the second panel, so the first one
  // stays quiet.
  const Case cases[] = {
      {"a text deep in the first panel", [&] { a.text->SetText("a longer label"); }, true, false},
      {"the second panel's size", [&] { RectOf(b.panel)->SetSizeDelta({320, 300}); }, false, true},
      {"an object outside both panels", [&] { MakeRect("other", scene.canvasObject, {10, 10}); }, false, false},
      {"a row deactivated in the second panel", [&] { b.row->SetActive(false); }, false, true},
      {"a canvas setting", [&] { scene.canvas->SetReferencePixelsPerUnit(50); }, true, true},
      {"a row moved from the first panel to the second", [&] { a.row->SetParent(b.panel); }, true, true},
      {"the moved row destroyed", [&] { engine::Destroy(a.row); }, false, true},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) scene.game.Step();  // settled
    // Zeroed after settling, so that passes from setup or from the previous case are not counted.
    a.outer->passes = 0;
    b.outer->passes = 0;
    c.make();
    // A destroy lands at the end of its frame and its layout follows one frame later, so a single
    // step would be too short. The checks ask whether passes ran, not how many.
    for (int i = 0; i < 3; ++i) scene.game.Step();
    EXPECT_EQ(a.outer->passes > 0, c.laysOutA) << c.change;
    EXPECT_EQ(b.outer->passes > 0, c.laysOutB) << c.change;
  }
}

}  // namespace
