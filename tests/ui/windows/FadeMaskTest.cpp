/*
 * Follows a fade mask from opening to removal and checks the order of its two callbacks: one
 * before the fade-out, one at the end. The mask either gets a host window of its own on the top
 * stack, which must close with it, or sits under a given parent, which must stay. A second fixture
 * leaves the mask template out, to check that both callbacks run even when no mask can be made.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/object/World.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/windows/EmptyWindow.h"
#include "ui/windows/FadeMaskOpener.h"

namespace {

using ::testing::ElementsAre;

// With these steps the fade-out starts at 1.0 second and everything ends at 1.5, the limits the
// tests probe around.
vh::FadeMaskUI::Fade HalfSecondSteps() {
  vh::FadeMaskUI::Fade fade;
  fade.FadeIn = 0.5f;
  fade.FadeKeep = 0.5f;
  fade.FadeOut = 0.5f;
  fade.FadeColor = engine::Color::black();
  return fade;
}

class FadeMaskTest : public vhtest::WindowFixture {
 protected:
  // The bundle is written in the constructor, so a derived fixture has to choose through this
  // argument. The host window's template is written either way.
  explicit FadeMaskTest(bool withMask = true) {
    std::vector<std::string> names{vh::EmptyWindow::kWindowName};
    if (withMask) names.push_back(vh::kFadeMaskTemplateName);
    WriteContentBundle("global", names);
    events = std::make_shared<std::vector<std::string>>();
  }
  ~FadeMaskTest() override { engine::Time::SetTimeScale(1.0f); }

  std::function<void()> Record(std::string what) {
    auto list = events;
    return [list, what] { list->push_back(what); };
  }

  std::shared_ptr<std::vector<std::string>> events;
};

class FadeMaskWithoutTemplateTest : public FadeMaskTest {
 protected:
  FadeMaskWithoutTemplateTest() : FadeMaskTest(false) {}
};

TEST_F(FadeMaskTest, OnTopTheMaskRunsInRealTimeAndClosesItsHostBeforeTheCallerIsTold) {
  vh::WindowStack* top = windows->TopWindowStack();
  engine::Time::SetTimeScale(0.0f);
  auto hostClosing = std::make_shared<bool>(false);
  engine::Ref<engine::GameObject> host;
  // The callback reads host by reference because it is assigned only when this call returns; the
  // callback runs in a later frame. A host that is gone or queued for destruction counts as
  // closing.
  host = vh::FadeMaskOpener::FadeMaskUIOnTop(HalfSecondSteps(), Record("willFadeOut"), [this, hostClosing, &host] {
    *hostClosing = !host || host->isDestroyQueued();
    events->push_back("finished");
  });
  ASSERT_TRUE(host);
  ASSERT_EQ(top->Stack().size(), 1u);
  EXPECT_EQ(top->Stack()[0].mWindowName, vh::EmptyWindow::kWindowName);
  ASSERT_EQ(host->children().size(), 1u);
  const auto* mask = static_cast<const engine::RectTransform*>(host->children()[0]->transform());
  // Anchors from 0 to 1 tie the mask to all four edges of its host.
  EXPECT_EQ(mask->anchorMin(), engine::Vector2(0, 0));
  EXPECT_EQ(mask->anchorMax(), engine::Vector2(1, 1));

  // Probes at 0.9, 1.1 and 1.6 seconds, on either side of the fade-out's start and past the end.
  game.StepSeconds(0.9);
  EXPECT_TRUE(events->empty());
  game.StepSeconds(0.2);
  EXPECT_THAT(*events, ElementsAre("willFadeOut"));
  game.StepSeconds(0.5);
  EXPECT_THAT(*events, ElementsAre("willFadeOut", "finished"));
  EXPECT_TRUE(*hostClosing);
  // A host queued for destruction goes away only when a frame is stepped.
  game.Step();
  EXPECT_FALSE(host);
  EXPECT_TRUE(top->Stack().empty());
}

TEST_F(FadeMaskTest, UnderAParentTheMaskRemovesOnlyItself) {
  engine::GameObject* window = active->CreateWindow(vh::EmptyWindow::kWindowName, "global", {});
  ASSERT_NE(window, nullptr);
  engine::Ref<engine::GameObject> mask(
      vh::FadeMaskOpener::FadeMaskUI(HalfSecondSteps(), window, Record("willFadeOut"), Record("finished")));
  ASSERT_TRUE(mask);
  EXPECT_EQ(mask->parent(), window);
  game.StepSeconds(1.7);
  EXPECT_THAT(*events, ElementsAre("willFadeOut", "finished"));
  EXPECT_FALSE(mask);
  // The one window left is the parent; only the mask under it has gone.
  EXPECT_EQ(active->Stack().size(), 1u);
}

TEST_F(FadeMaskWithoutTemplateTest, AMissingMaskIsLoggedAndTheChangeStillRuns) {
  EXPECT_EQ(vh::FadeMaskOpener::FadeMaskUIOnTop(HalfSecondSteps(), Record("willFadeOut"), Record("finished")), nullptr);
  // Both callbacks have run before any frame is stepped, so a caller waiting for them is not left
  // hanging.
  EXPECT_THAT(*events, ElementsAre("willFadeOut", "finished"));
  EXPECT_TRUE(log.Contains("Fade mask not made"));
  game.Step();
  EXPECT_TRUE(windows->TopWindowStack()->Stack().empty());
}

}  // namespace
