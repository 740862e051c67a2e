#include <gtest/gtest.h>

#include "platform/reflect/Registry.h"
#include "scene/logic/SceneLogicBase.h"
#include "tests/support/scene/ParamWindow.h"
#include "tests/support/scene/SceneHarness.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowStack.h"
#include "ui/windows/WindowParams.h"

namespace {

using vhtest::FakeAdvertiser;
using vhtest::ParamWindow;
using vhtest::ParamWindowJson;
using vhtest::SceneHarness;

TEST(Circle2AdvertTest, TheAwardWindowGetsPointsGoldAndAnAdvertThatDoublesTheGold) {
  for (FakeAdvertiser::Script script : {FakeAdvertiser::Script::Given, FakeAdvertiser::Script::CloseOnly}) {
    SceneHarness f;
    // The list of opened windows outlives the harness, so the second round would otherwise still
    // see the windows of the first.
    ParamWindow::Opened().clear();
    vhtest::RegisterParamWindow(engine::Registry::Default());
    f.WriteBundle("ui_scenespritelist", {{"Circle2AwardWindow", ParamWindowJson("Circle2AwardWindow")}});
    f.WriteBundle("ui_awardpopup", {{"GoldAwardWindow", ParamWindowJson("GoldAwardWindow")}});
    f.InstallTable(R"({"Circle2Award": {"1": {"Time": 60, "Gold": 10, "Master": 2}}})");
    vh::Scene* scene = f.Build<vh::SceneLogicBase>({});
    auto row = f.Row({});
    f.Start(scene, row);
    // The scene starts with 5 points and the award row adds 2, which makes the 7 expected below.
    f.Record(*row)->AddMasterPoint(5);
    auto* logic = scene->GetComponent<vh::SceneLogicBase>();
    f.advertiser.script = script;

    logic->ShowCircle2AwardWindow(30, 1.0f);
    ASSERT_EQ(ParamWindow::Opened().size(), 1u);
    const vh::WindowParams& params = ParamWindow::Opened()[0].second;
    ASSERT_EQ(params.size(), 4u);
    EXPECT_EQ(*vh::ParamAt<int>(params, 0), 2);   // points gained
    EXPECT_EQ(*vh::ParamAt<int>(params, 1), 7);   // points of the scene after the gain
    EXPECT_EQ(*vh::ParamAt<int>(params, 2), 10);  // gold booked
    const auto* onAdvert = vh::ParamAt<vh::Action>(params, 3);
    ASSERT_NE(onAdvert, nullptr);
    (*onAdvert)();

    const bool given = script == FakeAdvertiser::Script::Given;
    // The advert is asked for once in both rounds; only its outcome differs.
    EXPECT_EQ(f.advertiser.requests, std::vector<int>{0});
    EXPECT_EQ(f.follow->Count("watchad:0:1"), given ? 1 : 0);
    // The first booking of 10 gold is made in any case. A granted advert books the same 10 again,
    // which doubles the gold; a closed one adds nothing.
    std::vector<std::string> bookings{"gold:test1:10:1"};
    if (given) bookings.push_back("gold:test1:10:2");
    EXPECT_EQ(f.player.bookings, bookings);
    ASSERT_EQ(ParamWindow::Opened().size(), given ? 2u : 1u);
    if (!given) continue;
    const vh::WindowParams& gold = ParamWindow::Opened()[1].second;
    EXPECT_EQ(*vh::ParamAt<int>(gold, 0), 1023);
    EXPECT_EQ(*vh::ParamAt<int>(gold, 1), 10);
    EXPECT_EQ(*vh::ParamAt<bool>(gold, 2), true);
    // The reference shows when the window is destroyed: it still holds after 1.5 seconds and is
    // empty after 2.1.
    engine::Ref<engine::GameObject> window(f.windows->ActiveWindowStack()->Stack().back().mWindowInstantiate->gameObject());
    f.game.StepSeconds(1.5);
    EXPECT_TRUE(window);
    f.game.StepSeconds(0.6);
    EXPECT_FALSE(window);  // closed after 2 s of real time
  }
}

}  // namespace
