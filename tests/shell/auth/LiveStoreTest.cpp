/*
 * Runs the auth object's purchase, restore and share calls against a scripted SDK and compares the
 * answers with exact lists. A test either scripts the reply to an SDK call before making that
 * call, or sends an SDK message itself, and then steps the bridge so that the answer arrives.
 * StoreEvents gathers the answers of the sink, the buyers and the followers in one vector, so
 * their relative order is checked too. The order of calls matters: the bridge is started first,
 * then the store, and a purchase or restore made before the store has started is answered with
 * NoInitialPay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/shell/auth/LiveBridge.h"

namespace {

using vhtest::LiveBridge;

// Everything the store hands back, in the order it comes.
struct StoreEvents {
  // The callbacks below append here through a captured this, so the object must stay alive and in
  // place for as long as one of them may still run.
  std::vector<std::string> lines;
  vh::PaySuccessFunc Sink() {
    return [this](const std::string& id) { lines.push_back("sink:" + id); };
  }
  // Keeps only the original code, so an SDK error 31 that no buyer claims is recorded as
  // "sinkfail:31".
  vh::AuthFailFunc FailSink() {
    return [this](const vh::AuthError& e) { lines.push_back("sinkfail:" + std::to_string(e.OriginalErrorCode())); };
  }
  vh::PaySuccessFunc Success(const std::string& tag) {
    return [this, tag](const std::string& id) { lines.push_back(tag + ":" + id); };
  }
  // Writes tag:ErrorCode/OriginalErrorCode/Message. An error with an empty message therefore ends
  // in a slash, as in "buy:1/2402/".
  vh::AuthFailFunc Fail(const std::string& tag) {
    return [this, tag](const vh::AuthError& e) {
      lines.push_back(tag + ":" + std::to_string(e.ErrorCode()) + "/" + std::to_string(e.OriginalErrorCode()) + "/" + e.Message());
    };
  }
};

// Joins the payload of a purchase message without escaping, so neither argument may contain a
// quote or a backslash. The cargo travels as a JSON string, not as a number.
std::string Purchase(const std::string& storeId, const std::string& cargo) {
  return "{\"product_id\":\"" + storeId + "\",\"through_cargo\":\"" + cargo + "\"}";
}

TEST(LiveStoreTest, TheStoreStartsThroughItsProductListOrNextFrameWhenPurchasesArePossible) {
  {
    LiveBridge live;
    live.Start();
    // The reply is tied to the startHelper call, so it has to be scripted before InitialPay makes
    // that call.
    live.world.sdk->Script("startHelper", "OnPaymentInitializeSuccess",
                           R"([{"productId":"vh.gold10","title":"Gold","description":"d","price_currency_code":"USD","price":"$0.99","price_amount_micros":990000}])");
    vh::AuthWait wait = live.auth->InitialPay(nullptr, nullptr);
    const auto nonConsumption = live.world.sdk->CallsOf("setNonConsumptionProductids");
    ASSERT_EQ(nonConsumption.size(), 1u);
    // The products that are not consumed are announced to the SDK as one JSON array, in a single
    // call.
    EXPECT_EQ(std::get<std::string>(nonConsumption[0].args[0]), R"(["vh.levelaward","vh.full"])");
    const auto helper = live.world.sdk->CallsOf("startHelper");
    ASSERT_EQ(helper.size(), 1u);
    // The request names the store ids without removing repeats: vh.dup stands in two rows of the
    // sheet and is sent twice.
    EXPECT_EQ(std::get<std::string>(helper[0].args[0]),
              R"(["vh.levelaward","vh.gold10","vh.sub","vh.full","vh.dup","vh.dup","vh.ad20"])");
    live.Step();
    EXPECT_TRUE(live.auth->IsPayInitSuccessed());
    ASSERT_EQ(live.auth->GetProductInfoList().size(), 1u);
    EXPECT_EQ(live.auth->GetProductInfoList()[0].PayId(), "vh.gold10");
    // The price is taken from price_amount_micros, so $0.99 is held as 990000 and not as the
    // display text.
    EXPECT_EQ(live.auth->GetProductInfoList()[0].Price(), 990000);
    // A second success message, sent without a new request, must not add vh.other to the list that
    // is already filled.
    live.world.sdk->Send("MorvalePayment", "OnPaymentInitializeSuccess", R"([{"productId":"vh.other"}])");
    live.Step();
    EXPECT_EQ(live.auth->GetProductInfoList().size(), 1u);  // filled once per run
  }
  {
    LiveBridge live;
    live.Start();
    // When the SDK says that purchases are already possible, startHelper is skipped. The start
    // then succeeds with an empty product list, and it finishes on the next step rather than
    // inside InitialPay.
    live.world.sdk->SetQuery("canMakePurchases", true);
    live.auth->InitialPay(nullptr, nullptr);
    EXPECT_FALSE(live.auth->IsPayFinished());
    live.Step();
    EXPECT_TRUE(live.auth->IsPayInitSuccessed());
    EXPECT_TRUE(live.auth->GetProductInfoList().empty());
    EXPECT_TRUE(live.world.sdk->CallsOf("startHelper").empty());
  }
  {
    LiveBridge live;
    live.Start();
    // A failed start counts as finished but not as successful, so waiting on IsPayFinished ends in
    // this case as well. The SDK's code 6 reaches the log.
    live.world.sdk->Script("startHelper", "OnPaymentInitializeError", "{\"errorCode\":6}");
    live.auth->InitialPay(nullptr, nullptr);
    live.Step();
    EXPECT_TRUE(live.auth->IsPayFinished());
    EXPECT_FALSE(live.auth->IsPayInitSuccessed());
    EXPECT_TRUE(live.world.net.log.Contains("Pay initial error: 6"));
  }
}

TEST(LiveStoreTest, PurchasesBookTheGoodsFirstThenAnswerTheBuyerThenTellTheFollowers) {
  LiveBridge live;
  StoreEvents events;
  // The follower writes into the same vector as the callbacks, which is what lets the test see
  // that followers are told last.
  live.world.follow->RegisterFollow(std::make_shared<vhtest::PaymentFollow>(&events.lines));
  live.Start();

  live.auth->Buy("gold10", events.Success("early"), events.Fail("early"));  // before the store started
  live.StartStore(events.Sink(), events.FailSink());
  live.auth->Buy("no-such-product", events.Success("unknown"), events.Fail("unknown"));
  // Neither refused purchase may reach the SDK: the first came before the store had started, the
  // second names a product the sheet does not have.
  EXPECT_TRUE(live.world.sdk->CallsOf("buy").empty());

  live.auth->Buy("gold10", events.Success("first"), events.Fail("first"));
  live.auth->Buy("fullStamina10", events.Success("second"), events.Fail("second"));  // replaces the first
  // Both purchases go out to the SDK although only one buyer is kept, so replacing the first buyer
  // does not cancel its order.
  const auto buys = live.world.sdk->CallsOf("buy");
  ASSERT_EQ(buys.size(), 2u);
  EXPECT_EQ(std::get<std::string>(buys[0].args[0]), "vh.gold10");
  EXPECT_EQ(std::get<std::string>(buys[0].args[1]), "1");
  EXPECT_EQ(std::get<std::string>(buys[1].args[0]), "vh.full");
  // The waiting buyer is answered by the first success that arrives, whatever product it is for.
  // The callbacks of the second purchase therefore receive gold10, and the success for vh.full
  // finds no buyer left and reaches only the sink and the follower.
  live.world.sdk->Send("MorvalePayment", "OnPaymentPurchaseSuccess", Purchase("vh.gold10", "1"));
  live.world.sdk->Send("MorvalePayment", "OnPaymentPurchaseSuccess", Purchase("vh.full", "7"));
  // A store id without a row in the sheet is still delivered: the sink gets an empty game id,
  // while the follower gets the store id as sent.
  live.world.sdk->Send("MorvalePayment", "OnPaymentPurchaseSuccess", Purchase("vh.nothing", "1"));
  live.Step();

  // Sink and buyer are given game ids, the follower store ids. Within one purchase the order is
  // sink, then buyer if one waits, then follower.
  const std::vector<std::string> expected = {
      "early:-1/-1/NoInitialPay", "unknown:-1/-1/NoStoreProduct",
      "sink:gold10", "second:gold10", "follow:vh.gold10",
      "sink:fullStamina10", "follow:vh.full",
      "sink:", "follow:vh.nothing"};
  EXPECT_EQ(events.lines, expected);
}

TEST(LiveStoreTest, AThrowingFollowerCannotLoseTheGoods) {
  struct Throwing final : vh::FollowBase {
    // The exception is thrown in the last stage of a purchase, after the sink and the buyer have
    // been answered, so both lines must still be there.
    void OnPaymentSuccess(std::string_view) override { throw std::runtime_error("listener broke"); }
  };
  LiveBridge live;
  StoreEvents events;
  live.world.follow->RegisterFollow(std::make_shared<Throwing>());
  live.Start();
  live.StartStore(events.Sink());
  live.auth->Buy("gold10", events.Success("buy"), events.Fail("buy"));
  live.world.sdk->Send("MorvalePayment", "OnPaymentPurchaseSuccess", Purchase("vh.gold10", "1"));
  live.Step();
  const std::vector<std::string> expected = {"sink:gold10", "buy:gold10"};
  EXPECT_EQ(events.lines, expected);
}

TEST(LiveStoreTest, PurchaseErrorsGoToThePendingBuyerElseToTheFailureSink) {
  LiveBridge live;
  StoreEvents events;
  live.Start();
  live.StartStore(events.Sink(), events.FailSink());
  live.auth->Buy("gold10", events.Success("buy"), events.Fail("buy"));
  // The first error uses up the waiting buyer, who gets code 1 with 2402 as the original code. The
  // second error finds nobody waiting and falls through to the failure sink as 31.
  live.world.sdk->Send("MorvalePayment", "OnPaymentPurchaseError", "{\"errorCode\":2402}");
  live.world.sdk->Send("MorvalePayment", "OnPaymentPurchaseError", "{\"errorCode\":31}");
  live.Step();
  const std::vector<std::string> expected = {"buy:1/2402/", "sinkfail:31"};
  EXPECT_EQ(events.lines, expected);
  EXPECT_TRUE(live.world.net.log.Contains("failed to pay, code:31"));
}

TEST(LiveStoreTest, RestoreReDeliversTheOrdersItsFilterTakes) {
  // Two of the four orders can't be restored: vh.gone has no product row, and vh.ad20 has a row
  // whose type the restore does not handle. Each leaves its own log line, checked below.
  const std::string orders = R"([{"product_id":"vh.full","create_ts":1},{"product_id":"vh.sub","create_ts":2},)"
                             R"({"product_id":"vh.gone","create_ts":3},{"product_id":"vh.ad20","create_ts":4}])";
  struct Case {
    std::string filter;
    std::vector<std::string> restored;
  };
  // A filter that matches no order, such as "other", is not an error: the success callback still
  // runs, with an empty list.
  for (const Case& c : {Case{"all", {"fullStamina10", "sub1pass"}}, Case{"", {"fullStamina10", "sub1pass"}},
                        Case{"nonConsumption", {"fullStamina10"}}, Case{"subscribe", {"sub1pass"}}, Case{"other", {}}}) {
    LiveBridge live;
    StoreEvents events;
    live.Start();
    live.StartStore(events.Sink());
    std::vector<std::string> restored;
    // Needed because restored starts out empty: without the flag, the "other" case would pass even
    // if the callback had not run.
    bool answered = false;
    live.world.sdk->Script("checkOngoingSubscripthonOrders", "onCheckOnGoingSubScriptOrder", orders);
    live.auth->CheckRestore([&](const std::vector<std::string>& ids) { restored = ids, answered = true; }, events.Fail("fail"),
                            c.filter);
    live.Step();
    EXPECT_TRUE(answered) << c.filter;
    EXPECT_EQ(restored, c.restored) << c.filter;
    std::vector<std::string> sunk;
    for (const std::string& id : c.restored) sunk.push_back("sink:" + id);
    EXPECT_EQ(events.lines, sunk) << c.filter;  // every restored product went through the sink first
    // Both lines are expected under every filter, so an order with no product or an unhandled type
    // is reported even when the filter would restore nothing.
    EXPECT_TRUE(live.world.net.log.Contains("No exist product: "));
    EXPECT_TRUE(live.world.net.log.Contains("Unknown ProductType: ad20"));
  }
}

TEST(LiveStoreTest, ARestoreBeforeTheStoreOrWithUnreadableOrdersFailsAndWithdrawsNothing) {
  LiveBridge live;
  StoreEvents events;
  live.Start();
  live.auth->CheckRestore([&](const std::vector<std::string>&) { events.lines.push_back("restored"); }, events.Fail("early"), "all");
  live.StartStore(events.Sink());
  // The reply is cut off JSON, so it can't be parsed as a list and the restore has to end in the
  // failure callback.
  live.world.sdk->Script("checkOngoingSubscripthonOrders", "onCheckOnGoingSubScriptOrder", "{not a list");
  live.auth->CheckRestore([&](const std::vector<std::string>&) { events.lines.push_back("restored"); }, events.Fail("broken"), "all");
  live.Step();
  live.world.sdk->Script("checkOngoingSubscripthonOrders", "onCheckOnGoingSubScriptOrder", "");
  live.auth->CheckRestore([&](const std::vector<std::string>&) { events.lines.push_back("restored"); }, events.Fail("empty"), "all");
  live.Step();
  // The unreadable list reports 4294967295, which is 2^32 - 1, the unsigned 32-bit form of -1. It
  // is not equal to the plain -1 of the early call, so the two must not be compared as one code.
  const std::vector<std::string> expected = {"early:-1/-1/NoInitialPay", "broken:4294967295/9999/", "restored"};
  EXPECT_EQ(events.lines, expected);
}

TEST(LiveStoreTest, APictureThatDoesNotLoadInTimeReportsFailureAndALoadedOneIsShared) {
  {
    LiveBridge live;
    live.Start();
    std::vector<std::string> lines;
    // No reply is scripted for this picture, so the load can't complete and the time limit decides
    // the outcome.
    live.auth->SharePic("/pics/share.png", vh::SocialShareType::Session, [&] { lines.push_back("shared"); },
                        [&](const vh::AuthError& e) { lines.push_back(e.Message() + std::to_string(e.ErrorCode())); });
    // The limit is bracketed: nothing is reported after 1.9 seconds, and the failure is there
    // after 2.1. The recorded line is the message followed by code 0, hence "Failed to share.0".
    live.world.StepSeconds(1.9);
    EXPECT_TRUE(lines.empty());
    live.world.StepSeconds(0.2);
    EXPECT_EQ(lines, std::vector<std::string>{"Failed to share.0"});
    EXPECT_TRUE(live.world.sdk->CallsOf("shareImage").empty());
  }
  {
    LiveBridge live;
    live.Start();
    std::vector<std::string> lines;
    // The body is just the PNG signature followed by "data", not a picture that could be decoded,
    // and it is still shared.
    live.world.net.transport->ScriptUrl("/pics/share.png", {1, 200, std::string("\x89PNG\r\n\x1a\n", 8) + "data"});
    live.auth->SharePic("/pics/share.png", vh::SocialShareType::Timeline, [&] { lines.push_back("shared"); },
                        [&](const vh::AuthError& e) { lines.push_back(e.Message()); });
    live.Step(3);
    const auto shares = live.world.sdk->CallsOf("shareImage");
    ASSERT_EQ(shares.size(), 1u);
    const std::string target = std::get<std::string>(shares[0].args[0]);
    // The SDK is handed a local path, not the address the picture was asked for: the file is
    // stored under its own name in the test folder and must exist when the call is made.
    EXPECT_EQ(target, (live.world.net.folder() / "share.png").string());
    EXPECT_TRUE(std::filesystem::exists(target));
    live.world.sdk->Send("MorvaleFacebook", "OnFacebookShareSuccess", "ok");
    live.Step();
    EXPECT_EQ(lines, std::vector<std::string>{"shared"});
  }
}

}  // namespace
