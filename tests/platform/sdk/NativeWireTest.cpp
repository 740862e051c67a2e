/*
 * Calls the SDK's public operations and compares what reaches the native side with the exact
 * expected calls. The fake native side records calls in order, and the helpers turn each into one
 * line of text, so a whole sequence can be compared at once. The tests cover the full set of calls
 * with their arguments, the guards that must stop a call before it gets there, and the numbers and
 * names of the account types. Setting a delegate itself produces a native call, so it shows up in
 * the recorded list unless that is cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/sdk/SdkTestWorld.h"

namespace {

using engine::NativeArg;
using vhtest::NativeCall;

// Numbers get a "#" so that the integer 1 and the text "1" stay distinguishable in the expected
// lines. A bool comes out as a bare word, the same as the text "true" would.
std::string ArgText(const NativeArg& arg) {
  if (const bool* flag = std::get_if<bool>(&arg)) return *flag ? "true" : "false";
  if (const std::int64_t* number = std::get_if<std::int64_t>(&arg)) return "#" + std::to_string(*number);
  return std::get<std::string>(arg);
}

// A comma goes before each argument but the first, so a purchase reads
// MorvalePayment.buy(vh.gold,1) and a call without arguments ends in ().
std::string CallText(const NativeCall& call) {
  std::string text = call.className + "." + call.method + "(";
  for (std::size_t i = 0; i < call.args.size(); ++i) text += (i ? "," : "") + ArgText(call.args[i]);
  return text + ")";
}

std::vector<std::string> CallTexts(const vhtest::FakeNativeSdk& sdk) {
  std::vector<std::string> out;
  for (const NativeCall& call : sdk.calls()) out.push_back(CallText(call));
  return out;
}

// Covers names, argument order and argument types in one run. The operations below are in the same
// order as the expected lines, so a new one has to be added at the matching place in both.
TEST(NativeWireTest, EveryOperationReachesItsNativeMethodWithItsArgumentsInOrder) {
  vhtest::SdkTestWorld world;
  world.SetAllDelegates();
  // The fake's replies to the two queries are set beforehand, so the true results further down
  // come from the native side.
  world.sdk->SetQuery("isUserLoggedIn", true);
  world.sdk->SetQuery("canMakePurchases", true);

  // The first field picks the environment: true is sent as "production" and false as "sandbox".
  engine::MorvaleSdk::Install({true, "game-7", "key-7"});
  engine::MorvaleSdk::Install({false, "game-7", "key-7"});
  engine::MorvaleSdk::startGameServer();
  engine::MorvaleSdk::LogUserInfoUpdate("global", "id-1", "Nia", "12", "1", true);
  // Channels are bit flags combined into one number: the pair here travels as 6, which is 4 + 2,
  // and the single channel below as 16.
  engine::MorvaleSdk::TraceData("SceneStart", "{\"a\":1}",
                                engine::MorvaleDataChannelType::THINKINGGAME | engine::MorvaleDataChannelType::BI);
  engine::MorvaleSdk::TraceData("Purchase", "{\"adustEventName\":\"name\"}", engine::MorvaleDataChannelType::ADJUST);
  EXPECT_TRUE(engine::MorvaleAccount::IsUserLoggedIn());
  engine::MorvaleAccount::Login(engine::MorvaleAccountType::MRAccountTypeCache);
  engine::MorvaleAccount::Logout();
  engine::MorvaleAccount::BindAccount(engine::MorvaleAccountType::MRAccountTypeGoogle);
  engine::MorvaleAccount::GetBindInfo();
  EXPECT_TRUE(engine::MorvalePayment::CanMakePurchases());
  engine::MorvalePayment::SetNonConsumptionProductIds({"vh.full"});
  engine::MorvalePayment::StartHelper({"vh.gold", "vh.full"});
  engine::MorvalePayment::Buy("vh.gold", "1");
  engine::MorvalePayment::checkOngoingSubscriptOrders();
  engine::MorvaleFacebook::ShareImage("/data/share.png");

  // The first four lines come from SetAllDelegates, in the order in which it sets them. The
  // argument is the name of the world's global object, to which the answers are addressed.
  const std::vector<std::string> expected = {
      "MorvaleSdk.setCallbackObject(GlobalObjects)",
      "MorvaleAccount.setCallbackObject(GlobalObjects)",
      "MorvalePayment.setCallbackObject(GlobalObjects)",
      "MorvaleFacebook.setCallbackObject(GlobalObjects)",
      "MorvaleSdk.install(production,game-7,key-7)",
      "MorvaleSdk.install(sandbox,game-7,key-7)",
      "MorvaleSdk.startGameServer()",
      "MorvaleSdk.logUserInfoUpdate(global,id-1,Nia,12,1,true)",
      "MorvaleSdk.traceData(SceneStart,{\"a\":1},#6)",
      "MorvaleSdk.traceData(Purchase,{\"adustEventName\":\"name\"},#16)",
      "MorvaleAccount.isUserLoggedIn()",
      "MorvaleAccount.login(#11)",
      "MorvaleAccount.logout()",
      "MorvaleAccount.bind(#10)",
      "MorvaleAccount.getBindSocialInfo()",
      "MorvalePayment.canMakePurchases()",
      "MorvalePayment.setNonConsumptionProductids([\"vh.full\"])",
      "MorvalePayment.startHelper([\"vh.gold\",\"vh.full\"])",
      "MorvalePayment.buy(vh.gold,1)",
      "MorvalePayment.checkOngoingSubscripthonOrders()",
      "MorvaleFacebook.shareImage(/data/share.png)",
  };
  // Vectors compare by length and position, so an extra, missing or reordered call fails. Method
  // names must match letter for letter, including their unusual spellings.
  EXPECT_EQ(CallTexts(*world.sdk), expected);
  EXPECT_TRUE(world.log.Contains("Environment: production"));
  EXPECT_TRUE(world.log.Contains("[tolvanes] productids:[\"vh.gold\",\"vh.full\"]"));
  EXPECT_TRUE(world.log.Contains("[tolvanes] setNonConsumptionProductids[\"vh.full\"]"));
  EXPECT_FALSE(world.log.Contains("key-7"));  // the game key is a secret
}

TEST(NativeWireTest, GuardsRefuseWithTheirLogLinesAndAskTheNativeSideNothing) {
  vhtest::SdkTestWorld world;
  // Both queries would answer true, so a false result below can come only from the guard and not
  // from the native side.
  world.sdk->SetQuery("isUserLoggedIn", true);
  world.sdk->SetQuery("canMakePurchases", true);
  // No delegate yet.
  EXPECT_FALSE(engine::MorvaleAccount::IsUserLoggedIn());
  EXPECT_FALSE(engine::MorvalePayment::CanMakePurchases());
  engine::MorvalePayment::StartHelper({"vh.gold"});
  engine::MorvaleSdk::Install({false, "g", "k"});
  // A null delegate is refused and makes no native call, so the call list is still empty
  // afterwards.
  engine::MorvaleAccount::SetDelegate(nullptr);
  EXPECT_TRUE(world.sdk->calls().empty());
  EXPECT_TRUE(world.log.Contains("[mrsdk] Please call MorvalePayment.SetDelegate() first."));
  EXPECT_TRUE(world.log.Contains("[mrsdk] Please call MorvaleSdk.SetDelegate() first."));
  EXPECT_TRUE(world.log.Contains("[mrsdk] `sdkDelegate` must not be null."));

  world.SetAllDelegates();
  vhtest::RecordingSdkDelegate other;
  // A second delegate does not replace the first. The call still returns the component, so the
  // return value does not tell whether the delegate was taken; GetDelegate does.
  EXPECT_EQ(engine::MorvaleAccount::SetDelegate(&other), world.global->GetComponent<engine::MorvaleAccount>());
  EXPECT_TRUE(world.log.Contains("[mrsdk] Delegate has already been set."));
  EXPECT_EQ(engine::MorvaleAccount::GetDelegate(), &world.target);
  // Drops the setCallbackObject calls made while setting the delegates, so the empty check below
  // speaks only of the three refused operations.
  world.sdk->ClearCalls();

  engine::MorvalePayment::Buy("", "1");
  engine::MorvaleFacebook::ShareImage("");
  engine::MorvaleSdk::TraceData("", "{}", engine::MorvaleDataChannelType::BI);
  EXPECT_TRUE(world.sdk->calls().empty());
  EXPECT_TRUE(world.log.Contains("[mrsdk] `productId` must not be empty."));
  EXPECT_TRUE(world.log.Contains("ShareImage `imagePath` must not be empty."));
  EXPECT_TRUE(world.log.Contains("TraceData eventName is null"));

  // Unlike an empty product id, this does not stop the purchase: the call goes out and the warning
  // is logged as well.
  engine::MorvalePayment::Buy("vh.gold", "");  // an empty cargo only warns
  ASSERT_EQ(world.sdk->CallsOf("buy").size(), 1u);
  EXPECT_TRUE(world.log.Contains("[mrsdk] `throughCargo` is empty, is this really what you want?"));
}

TEST(NativeWireTest, AccountTypesTravelAsNumbersAndReadFromTheirTextNames) {
  using T = engine::MorvaleAccountType;
  // Two types share the text "unknown", so the table is not reversible for them.
  const std::vector<std::pair<T, std::string>> table = {
      {T::MRAccountTypeExpress, "express"},   {T::MRAccountTypeEmail, "email"},
      {T::MRAccountTypeFacebook, "facebook"}, {T::MRAccountTypeVK, "vk"},
      {T::MRAccountTypeWechat, "wechat"},     {T::MRAccountTypeGooglePlus, "googleplus"},
      {T::MRAccountTypeGameCenter, "gamecenter"}, {T::MRAccountTypeMobile, "mobile"},
      {T::MRAccountTypeNaver, "naver"},       {T::MRAccountTypeGoogle, "google"},
      {T::MRAccountTypeCache, "cache"},       {T::MRAccountTypeApple, "apple"},
      {T::MRAccountTypeUnknown, "unknown"},   {T::MRAccountTypeNotSpecified, "unknown"},
  };
  for (const auto& [type, text] : table) {
    EXPECT_EQ(engine::MorvaleAccountTypeText(type), text);
    // Only distinct names are read back. "unknown" cannot lead back to both of its types, so the
    // round trip is skipped for those two rows.
    if (text != "unknown") {
      EXPECT_EQ(engine::MorvaleAccountTypeFromText(text), type) << text;
    }
  }
  EXPECT_EQ(engine::MorvaleAccountTypeFromText("Google"), T::MRAccountTypeUnknown);  // names are exact
  // The enum's numbers are what login and bind send, so moving an entry would change the meaning
  // of a call. These two pin positions in the list; Google's 10 is also the #10 in the expected
  // bind call.
  EXPECT_EQ(static_cast<int>(T::MRAccountTypeApple), 12);
  EXPECT_EQ(static_cast<int>(T::MRAccountTypeGoogle), 10);
}

}  // namespace
