/*
 * Plays the native side's messages into the SDK components and checks what comes out: delegate
 * events, decoded records and log lines. Messages are queued either directly with Send or as
 * scripted replies to a native method, and they are delivered by the next game step, so
 * expectations on events follow a Step. The recording delegate keeps one event list for all
 * components, which makes the order across them testable. Delegates have to be set before answers
 * are expected. The last test sends nothing and looks only at how the components are put together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/sdk/SdkTestWorld.h"

namespace {

// Placed in session payloads so that the log can be searched for it afterwards.
constexpr const char* kSecretKey = "sk-5f1c9e0a-secret";

// Two answers are replies triggered by the Install and GetBindInfo calls and two are sent
// unprompted. They share one queue, so the delegate sees the replies first, in call order, and
// then the sent messages.
TEST(NativeAnswersTest, AnswersReachTheDelegateInTheNextFrameInArrivalOrder) {
  vhtest::SdkTestWorld world;
  world.SetAllDelegates();
  world.sdk->Script("install", "OnMorvaleSdkInstallSuccess", "{\"cfg\":1}");
  world.sdk->Script("getBindSocialInfo", "OnAccountGetBindInfoSucess", "{\"platform_ids\":[\"fb_1\"]}");
  engine::MorvaleSdk::Install({false, "g", "k"});
  engine::MorvaleAccount::GetBindInfo();
  world.sdk->Send("MorvaleSdk", "OnMorvaleSdkReceiveMarketingMessage", "m");
  world.sdk->Send("MorvaleFacebook", "OnFacebookShareSuccess", "shared");
  EXPECT_TRUE(world.target.events.empty());  // nothing is answered inside the call
  world.game.Step();
  const std::vector<std::string> expected = {"InstallSuccess:{\"cfg\":1}", "BindInfo:{\"platform_ids\":[\"fb_1\"]}",
                                             "Marketing:m", "ShareSuccess:shared"};
  EXPECT_EQ(world.target.events, expected);
}

// Sixteen messages go in and sixteen events come out, in the same order and within one step. The
// records are then checked field by field.
TEST(NativeAnswersTest, EveryAnswerMessageIsDecodedIntoItsRecord) {
  vhtest::SdkTestWorld world;
  world.SetAllDelegates();
  const std::string session = std::string("{\"mrid\":\"mr-42\",\"session_key\":\"") + kSecretKey +
                              "\",\"account_type\":\"google\",\"expire_on\":1767225600,\"email\":\"a@b.c\","
                              "\"sns_platform\":\"google\",\"sns_id\":\"g-9\",\"sns_name\":\"Nia\"}";
  world.sdk->Send("MorvaleAccount", "OnAccountLoginSuccess", session);
  world.sdk->Send("MorvaleAccount", "OnAccountLoginError", "{\"errorCode\":2104}");
  world.sdk->Send("MorvaleAccount", "OnAccountLogout", "bye");
  world.sdk->Send("MorvaleAccount", "OnAccountBindAccountSuccess", "{\"mrid\":\"mr-42\",\"account_type\":\"facebook\"}");
  // The code arrives as text here and as a number in the other errors; both forms must decode to
  // the same kind of integer.
  world.sdk->Send("MorvaleAccount", "OnAccountBindAccountError", "{\"errorCode\":\"3104\"}");
  world.sdk->Send("MorvaleAccount", "OnAccountGetBindInfoError", "{\"errorCode\":5}");
  world.sdk->Send("MorvaleSdk", "OnMorvaleSdkInstallError", "{\"errorCode\":77,\"extra\":\"x\"}");
  world.sdk->Send("MorvalePayment", "OnPaymentInitializeSuccess",
                  "[{\"productId\":\"vh.gold\",\"title\":\"Gold\",\"description\":\"A bag\",\"price_currency_code\":\"EUR\","
                  "\"price\":\"0,99 €\",\"price_amount_micros\":990000}]");
  world.sdk->Send("MorvalePayment", "OnPaymentInitializeError", "{\"errorCode\":3}");
  world.sdk->Send("MorvalePayment", "OnPaymentPurchaseSuccess", "{\"product_id\":\"vh.gold\",\"through_cargo\":\"1\"}");
  // The value of paymentError is itself JSON packed into a string, hence the double escaping. It
  // has to be parsed a second time to fill the error's Payment record.
  world.sdk->Send("MorvalePayment", "OnPaymentPurchaseError",
                  "{\"errorCode\":2402,\"paymentError\":\"{\\\"product_id\\\":\\\"vh.full\\\",\\\"through_cargo\\\":\\\"1\\\"}\"}");
  world.sdk->Send("MorvalePayment", "onCheckOnGoingSubScriptOrder", "[{\"product_id\":\"vh.pass\",\"create_ts\":1700000000}]");
  world.sdk->Send("MorvaleFacebook", "OnFacebookShareError", "{\"errorCode\":9}");
  world.sdk->Send("MorvaleSdk", "OnMorvaleSdkReceiveNotificationMessage", "n");
  world.sdk->Send("MorvaleSdk", "OnMorvaleSdkPushNotificationClickBack", "c");
  world.sdk->Send("MorvaleSdk", "OnMorvaleSdkPushRegisterReadyMessage", "r");
  world.game.Step();

  const std::vector<std::string> expected = {
      "LoginSuccess", "LoginError:2104", "Logout:bye", "BindSuccess", "BindError:3104", "BindInfoError:5",
      "InstallError:77", "PayInitSuccess", "PayInitError:3", "Purchase:vh.gold/1", "PurchaseError:2402",
      "Orders:1", "ShareError:9", "Notification:n", "ClickBack:c", "PushReady:r"};
  EXPECT_EQ(world.target.events, expected);
  // Sessions come only from the login and the bind, in that order. The assert stops the test
  // before the list is indexed if one is missing.
  ASSERT_EQ(world.target.sessions.size(), 2u);
  const engine::MorvaleSession& login = world.target.sessions[0];
  EXPECT_EQ(login.Mrid, "mr-42");
  EXPECT_EQ(login.SessionKey, kSecretKey);
  EXPECT_EQ(login.AccountType, engine::MorvaleAccountType::MRAccountTypeGoogle);
  EXPECT_EQ(login.ExpireOn, 1767225600);
  EXPECT_EQ(login.Email, "a@b.c");
  EXPECT_EQ(login.SnsPlatform, "google");
  EXPECT_EQ(login.SnsId, "g-9");
  EXPECT_EQ(login.SnsName, "Nia");
  EXPECT_EQ(world.target.sessions[1].AccountType, engine::MorvaleAccountType::MRAccountTypeFacebook);
  // The bind answer carries no session_key, and a missing field decodes to an empty string instead
  // of failing the whole session.
  EXPECT_EQ(world.target.sessions[1].SessionKey, "");

  // Errors are stored in arrival order: login 0, bind 1, bind info 2, install 3, payment init 4,
  // purchase 5, share 6. Adding an error message above shifts these indexes.
  const engine::MorvaleError& purchase = world.target.errors[5];
  EXPECT_EQ(purchase.GetErrorCode(), 2402);
  EXPECT_EQ(purchase.Payment.ProductId, "vh.full");
  EXPECT_EQ(purchase.Payment.ThroughCargo, "1");
  EXPECT_EQ(world.target.errors[3].extra, "x");

  ASSERT_EQ(world.target.products.size(), 1u);
  const engine::MorvaleProduct& gold = world.target.products[0];
  EXPECT_EQ(gold.ProductId, "vh.gold");
  EXPECT_EQ(gold.Title, "Gold");
  EXPECT_EQ(gold.Description, "A bag");
  EXPECT_EQ(gold.PriceCurrencyCode, "EUR");
  // The display price is kept exactly as the text received, with its comma and currency sign. The
  // numeric price is in millionths, so 990000 stands for 0.99.
  EXPECT_EQ(gold.FormattedPrice, "0,99 €");
  EXPECT_EQ(gold.Price, 990000);
  ASSERT_EQ(world.target.orders.size(), 1u);
  EXPECT_EQ(world.target.orders[0].productId, "vh.pass");
  EXPECT_EQ(world.target.orders[0].createTs, 1700000000);

  EXPECT_TRUE(world.log.Contains("[mrsdk] Account Login Success: mrid:mr-42, account_type:google."));
  EXPECT_TRUE(world.log.Contains("[mrsdk] Account Login Error: 2104."));
  EXPECT_TRUE(world.log.Contains("[mrsdk] Account Logout: bye."));
  EXPECT_TRUE(world.log.Contains("MorvaleError message: {\"errorCode\":77,\"extra\":\"x\"}"));
  // The session key reaches the delegate's record, but no log line may contain it, including those
  // that describe the login.
  for (const std::string& line : world.log.Messages()) EXPECT_EQ(line.find(kSecretKey), std::string::npos) << line;
}

// Eight messages give only six events. The unreadable purchase and the message for an unknown
// object are logged without reaching the delegate; the others still answer, with a null record or
// a fallback code.
TEST(NativeAnswersTest, BadPayloadsAreLoggedAndGiveTheirSafeRecords) {
  vhtest::SdkTestWorld world;
  world.SetAllDelegates();
  // The closing brace is missing, so parsing fails although the key is in the text. The error log
  // must therefore not quote this payload, as it does for other broken ones.
  const std::string brokenSession = std::string("{\"mrid\":\"mr-1\",\"session_key\":\"") + kSecretKey + "\"";
  world.sdk->Send("MorvaleAccount", "OnAccountLoginSuccess", brokenSession);
  // An error that cannot be parsed is still reported as an error, with code 9999 in place of the
  // unreadable one.
  world.sdk->Send("MorvaleAccount", "OnAccountLoginError", "not json");
  // Valid JSON of the wrong shape: a single object where a list is expected counts as unreadable,
  // and the delegate gets a null list.
  world.sdk->Send("MorvalePayment", "OnPaymentInitializeSuccess", "{\"productId\":1}");
  world.sdk->Send("MorvalePayment", "OnPaymentPurchaseSuccess", "[1,2");
  // An empty payload and an empty list both mean zero orders, while broken JSON gives a null list.
  // The delegate can thus tell having no orders from not knowing.
  world.sdk->Send("MorvalePayment", "onCheckOnGoingSubScriptOrder", "");
  world.sdk->Send("MorvalePayment", "onCheckOnGoingSubScriptOrder", "[]");
  world.sdk->Send("MorvalePayment", "onCheckOnGoingSubScriptOrder", "{oops");
  world.sdk->Send("Nobody", "OnAccountLogout", "x");
  world.game.Step();

  const std::vector<std::string> expected = {"LoginSuccess:none", "LoginError:9999", "PayInitSuccess:unreadable",
                                             "Orders:0", "Orders:0", "Orders:unreadable"};
  EXPECT_EQ(world.target.events, expected);
  EXPECT_TRUE(world.log.Contains("[mrsdk] Could not create session: "));
  EXPECT_TRUE(world.log.Contains("[mrsdk] Account Login Success: no session."));
  EXPECT_TRUE(world.log.Contains("[mrsdk] JSON parse error: not json"));
  EXPECT_TRUE(world.log.Contains("[mrsdk] Failed to parse products info: {\"productId\":1}"));
  EXPECT_TRUE(world.log.Contains("[mrsdk] Could not read the purchase: [1,2"));
  EXPECT_TRUE(world.log.Contains("[mrsdk] No receiver for OnAccountLogout on "));
  for (const std::string& line : world.log.Messages()) EXPECT_EQ(line.find(kSecretKey), std::string::npos) << line;
}

// The world adds only the core and the account component itself, so the other four found here were
// added by the core.
TEST(NativeAnswersTest, TheCoreKeepsItselfAndAddsTheOtherComponentsToItsObject) {
  vhtest::SdkTestWorld world;
  EXPECT_EQ(engine::MorvaleSdk::Instance(), world.global->GetComponent<engine::MorvaleSdk>());
  EXPECT_NE(world.global->GetComponent<engine::MorvalePayment>(), nullptr);
  EXPECT_NE(world.global->GetComponent<engine::MorvaleFacebook>(), nullptr);
  EXPECT_NE(world.global->GetComponent<engine::MorvaleUtils>(), nullptr);
  EXPECT_NE(world.global->GetComponent<engine::MorvaleNaver>(), nullptr);
  // A second core must neither take over the instance nor add the companion components to its own
  // object.
  engine::GameObject* second = engine::GameObject::Create("Second");
  second->AddComponent<engine::MorvaleSdk>();
  EXPECT_EQ(engine::MorvaleSdk::Instance(), world.global->GetComponent<engine::MorvaleSdk>());  // the first one stays
  EXPECT_EQ(second->GetComponent<engine::MorvalePayment>(), nullptr);
}

}  // namespace
