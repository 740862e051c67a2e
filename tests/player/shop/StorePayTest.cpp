// The pay operation over a store whose answers the test gives: the pay window's texts and
// fades, the callbacks' order, and the refusals that never reach the store.
#include <gtest/gtest.h>

#include "platform/loop/Time.h"
#include "player/data/PlayerData.h"
#include "player/shop/PayWindow.h"
#include "player/shop/StorePay.h"
#include "tests/player/shop/ShopWorld.h"

namespace {

using vh::AuthError;
using vh::PayEdition;

struct Calls {
  std::vector<std::string> order;
};

class StorePayTest : public ::testing::Test {
 protected:
  // Both callbacks note what they see at the moment they run: success notes the gold, failure the
  // text of the window. One string compare thus proves what had already happened before the
  // buyer's code was called.
  void Pay(const std::string& payId, PayEdition edition = PayEdition::Global) {
    vh::StorePay::Pay(
        payId,
        [this](const std::string& productId) {
          calls.order.push_back("success:" + productId + " gold " + std::to_string(world.record().gold));
        },
        [this] {
          // The window may be closed by now, by the back key for example, and the entry then ends
          // in 0.
          vh::PayWindow* window = world.Pay();
          calls.order.push_back("failed, window text " + std::to_string(window ? window->TipText->TextId() : 0));
        },
        edition);
  }
  // 0 means that no pay window is open, just as in the failed callback.
  int Text() const { return world.Pay() ? world.Pay()->TipText->TextId() : 0; }
  std::vector<std::string> Params() const { return world.Pay() ? world.Pay()->TipText->Params() : std::vector<std::string>{}; }

  vhtest::ShopWorld world;
  Calls calls;
};

TEST_F(StorePayTest, ARestorableProductShowsItsTextForTwoSecondsOfRealTimeThenFades) {
  Pay("15");
  EXPECT_EQ(Text(), vh::kPayWaitingTextId);
  EXPECT_EQ(world.store().bought, (std::vector<std::string>{"stamina100"}));
  EXPECT_EQ(world.events(), (std::vector<std::string>{"start:stamina100"}));
  world.store().Deliver();
  EXPECT_EQ(Text(), 1072);
  EXPECT_TRUE(world.record().infiniteStamina) << "the sink booked the right";
  EXPECT_EQ(calls.order, (std::vector<std::string>{"success:stamina100 gold 0"}));
  // The game clock stands still: the wait counts real time only.
  engine::Time::SetTimeScale(0.0f);
  // 1.9 s is just inside the two seconds, so the window must still be there; 0.6 s more makes 2.5
  // s and leaves half a second for the fade.
  world.game().StepSeconds(1.9);
  ASSERT_NE(world.Pay(), nullptr);
  world.game().StepSeconds(0.6);
  EXPECT_EQ(world.Pay(), nullptr);
  // The scale is set through a static call and not on this world, so it goes back to 1 before the
  // test ends.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(StorePayTest, AConsumableClosesTheWindowAtOnceAfterTheSinkBookedItsGoods) {
  Pay("8");
  world.store().Deliver();
  // The 100 gold is read inside the callback, so it can only appear there when the booking came
  // first.
  EXPECT_EQ(calls.order, (std::vector<std::string>{"success:gold10 gold 100"})) << "goods before the buyer's callback";
  // One frame is enough here, where a restorable product keeps its text for two seconds.
  world.game().Step();
  EXPECT_EQ(world.Pay(), nullptr);
}

TEST_F(StorePayTest, FailuresRunTheFailedCallbackFirstThenTellTheCodeOrTheMessageUnlessQuiet) {
  struct Case {
    const char* name;
    PayEdition edition;
    AuthError error;
    int text;
    std::vector<std::string> params;
    const char* logged;
  };
  // The last two cases refuse with the same error and differ in the edition only: Global puts the
  // code 2402 in the text and the log, Mainland the message "declined". The quiet case keeps the
  // waiting text and logs nothing.
  for (const Case& c : {Case{"quiet", PayEdition::Global, AuthError(1, 2401, ""), vh::kPayWaitingTextId, {}, nullptr},
                        Case{"global", PayEdition::Global, AuthError(4294967295, 2402, "declined"), 1073, {"2402"}, "pay error:2402"},
                        Case{"mainland", PayEdition::Mainland, AuthError(4294967295, 2402, "declined"), 1073, {"declined"},
                             "pay error:declined"}}) {
    SCOPED_TRACE(c.name);
    // One world serves all three cases, so the notes and the log are emptied; each case must also
    // end with its window gone and its payment answered.
    calls.order.clear();
    world.log().Clear();
    Pay("9", c.edition);
    world.store().Refuse(c.error);
    // 1071 is the waiting text. It stands here even where 1073 follows, because the callback runs
    // before the text changes.
    EXPECT_EQ(calls.order, (std::vector<std::string>{"failed, window text 1071"}));
    EXPECT_EQ(Text(), c.text);
    EXPECT_EQ(Params(), c.params);
    EXPECT_EQ(world.log().Count("pay error:"), c.logged ? 1 : 0);
    if (c.logged) {
      EXPECT_TRUE(world.log().Contains(c.logged));
    }
    // Quiet: the fade at once; else after the two seconds.
    world.game().StepSeconds(c.logged ? 1.5 : 0.5);
    // After 1.5 s a told failure is still on show, while after 0.5 s the quiet one has gone. The
    // next second brings the told one to 2.5 s, past its fade.
    EXPECT_EQ(world.Pay() != nullptr, c.logged != nullptr);
    world.game().StepSeconds(1.0);
    EXPECT_EQ(world.Pay(), nullptr);
  }
  EXPECT_EQ(world.record().gold, 0u);
}

TEST_F(StorePayTest, TheBackKeyClosesTheWindowAndTheGoodsAreStillBooked) {
  Pay("9");
  world.selection().BackKey();
  // Closing the window does not cancel the payment: the store still holds the order and its answer
  // is still worked off.
  ASSERT_EQ(world.Pay(), nullptr);
  world.store().Deliver();
  EXPECT_EQ(world.record().gold, 660u);
  EXPECT_EQ(calls.order, (std::vector<std::string>{"success:gold20 gold 660"}));
  Pay("10");
  world.selection().BackKey();
  world.store().Refuse(AuthError(4294967295, 7, ""));
  EXPECT_EQ(calls.order.back(), "failed, window text 0");
  // A late failure has no window to write to and must not open a new one.
  EXPECT_EQ(world.Pay(), nullptr);
}

TEST_F(StorePayTest, APayIdWithoutARowFailsAtOnceWithoutAskingTheStore) {
  Pay("99");
  EXPECT_TRUE(world.store().bought.empty());
  EXPECT_EQ(calls.order, (std::vector<std::string>{"failed, window text 1071"}));
  EXPECT_EQ(Text(), 1073);
  // With no row there is no answer from the store, so the text gets -1 as its code.
  EXPECT_EQ(Params(), (std::vector<std::string>{"-1"}));
  EXPECT_TRUE(world.events().empty()) << "no purchase started";
  EXPECT_FALSE(vh::StorePay::Pending());
}

TEST_F(StorePayTest, ASecondPayWhileOneWaitsIsRefusedAndTheNextAfterTheAnswerIsTaken) {
  Pay("8");
  world.game().Step();
  Pay("9");
  EXPECT_EQ(world.store().bought, (std::vector<std::string>{"gold10"}));
  EXPECT_TRUE(world.log().Contains("pay id 9 is refused"));
  // The refused payment leaves the first window alone and opens none of its own.
  EXPECT_EQ(vhtest::SelectionWorld::Windows(world.selection().active()), (std::vector<std::string>{"PayWindow(Clone)"}));
  world.store().Deliver();
  EXPECT_FALSE(vh::StorePay::Pending());
  Pay("9");
  EXPECT_EQ(world.store().bought, (std::vector<std::string>{"gold10", "gold20"}));
  world.store().Deliver();
  // 100 from gold10 and 660 from gold20; the refused attempt at pay id 9 added nothing.
  EXPECT_EQ(world.record().gold, 760u);
}

TEST_F(StorePayTest, ADeliveredProductWithoutARowCountsAsAConsumable) {
  Pay("8");
  // Changes the waiting order between Pay and Deliver, so the store answers with a product that
  // Table/Pay does not list.
  world.store().pending.front().productId = "gold70";
  world.store().Deliver();
  EXPECT_TRUE(world.log().Contains("No Table/Pay row for the delivered product gold70"));
  // The booking does not need the Table/Pay row. Only the choice between closing at once and
  // showing a text does, and without a row it falls to closing.
  EXPECT_EQ(world.record().gold, 36000u);
  world.game().Step();
  EXPECT_EQ(world.Pay(), nullptr);
}

}  // namespace
