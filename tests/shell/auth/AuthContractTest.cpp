/*
 * Pins the rules that account bridges keep towards their callers, and the behaviour of the offline
 * bridge. Each offline step returns a wait and finishes only as the game clock moves, so the tests
 * start a step, advance the world and then read the Finished and Successed flags. Error codes, the
 * choice of bridge from the manager's settings, the store's delivery order and the manager's own
 * offline set-up are covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/auth/AuthHelper.h"
#include "shell/auth/GlobalAndroidMorvaleAuth.h"
#include "shell/auth/GlobalAndroidMorvaleAuthError.h"
#include "shell/auth/OfflineAuth.h"
#include "tests/shell/auth/AuthTestWorld.h"

namespace {

// The fields are, in order, account id, session key, device id and the product a restore gives
// back; an empty last field restores nothing.
vh::OfflineAuthSettings Account(std::string restore = "") {
  return {"mpqowieuryzxncbvtlmpqowieuryzxncbvtlmp", "zuxoqpwnvbtyeimrucozxqpwnvbtyeimrucozxqp",
          "vu2mxq7ezlc3tyn5wa8bkq1mfz6oyx2cv9nleu3qt7dzw5i", std::move(restore)};
}

TEST(AuthContractTest, ServiceCodesMapToQuietOrServiceErrors) {
  struct Case {
    std::int64_t sdk;
    std::int64_t code;
  };
  // Four SDK codes become the quiet code 1. The rest, 0 and -1 included, become 4294967295, while
  // OriginalErrorCode keeps the number the SDK gave.
  for (const Case& c : {Case{1124, 1}, Case{2104, 1}, Case{2402, 1}, Case{3104, 1}, Case{2403, 4294967295},
                        Case{0, 4294967295}, Case{9999, 4294967295}, Case{-1, 4294967295}}) {
    vh::GlobalAndroidMorvaleAuthError error(c.sdk, "");
    EXPECT_EQ(error.ErrorCode(), c.code) << c.sdk;
    EXPECT_EQ(error.OriginalErrorCode(), c.sdk);
    EXPECT_EQ(error.IsQuiet(), c.code == 1);
  }
  // The service code is a positive 64-bit number, 0xFFFFFFFF with the upper half zero. Narrowed to
  // a signed 32-bit integer it would read as -1 and could no longer be told from the bridge's own
  // refusals, which use -1.
  EXPECT_NE(vh::kServiceErrorCode, -1);
  EXPECT_EQ(static_cast<std::uint32_t>(vh::kServiceErrorCode), 0xFFFFFFFFu);
  EXPECT_EQ(vh::kServiceErrorCode >> 32, 0);
  vh::AuthError refusal(-1, -1, "NoInitialPay");
  EXPECT_EQ(refusal.ErrorCode(), -1);
  EXPECT_EQ(refusal.Message(), "NoInitialPay");
}

TEST(AuthContractTest, TheStartSceneValueAloneChoosesTheBridge) {
  vhtest::AuthTestWorld world;
  struct Case {
    std::string value;
    bool live;
  };
  // The match is exact and case-sensitive: "live" does not select the live bridge but falls back
  // to the offline one and logs the unknown value.
  for (const Case& c : {Case{"Offline", false}, Case{"Live", true}, Case{"live", false}, Case{"", false}}) {
    world.manager->AuthBridge = c.value;
    std::unique_ptr<vh::IAuth> auth = vh::AuthHelper::GetAuth(*world.manager);
    EXPECT_EQ(dynamic_cast<vh::GlobalAndroidMorvaleAuth*>(auth.get()) != nullptr, c.live) << c.value;
    EXPECT_EQ(dynamic_cast<vh::OfflineAuth*>(auth.get()) != nullptr, !c.live) << c.value;
  }
  EXPECT_TRUE(world.net.log.Contains("Unknown account bridge, offline used: live"));
}

TEST(AuthContractTest, OfflineStepsSucceedAfterTheirDelaysAndALogoutEndsTheLogin) {
  vhtest::AuthTestWorld world;
  vh::OfflineAuth auth(Account(), world.manager);
  EXPECT_EQ(auth.GetLoginType(), "None");
  vh::AuthWait initial = auth.Initial();
  EXPECT_TRUE(initial->KeepWaiting());
  // At 0.05 seconds the start-up is still pending, and at 0.05 + 0.07 = 0.12 it is done, so its
  // delay lies between the two.
  world.StepSeconds(0.05);
  EXPECT_FALSE(auth.IsInitialFinished());
  world.StepSeconds(0.07);
  EXPECT_FALSE(initial->KeepWaiting());
  EXPECT_TRUE(auth.IsInitialSuccessed());

  auth.SetLoginType("Google");
  vh::AuthWait login = auth.Login();
  world.StepSeconds(0.12);
  EXPECT_TRUE(auth.IsLoginSuccessed());
  EXPECT_EQ(auth.GetId(), "mpqowieuryzxncbvtlmpqowieuryzxncbvtlmp");
  EXPECT_EQ(auth.GetKey(), "zuxoqpwnvbtyeimrucozxqpwnvbtyeimrucozxqp");
  EXPECT_EQ(auth.GetDeviceId(), "vu2mxq7ezlc3tyn5wa8bkq1mfz6oyx2cv9nleu3qt7dzw5i");
  // The bind info stays "Guest" although the login type is "Google"; the two are separate values.
  EXPECT_EQ(auth.GetBindInfo(), "Guest");
  EXPECT_EQ(auth.GetLoginType(), "Google");
  EXPECT_TRUE(auth.LoginAvailable("Apple"));
  // An age of -1 and a null time limit are normal answers here, so callers must check both before
  // using them.
  EXPECT_EQ(auth.GetAge(), -1);
  EXPECT_EQ(auth.GuestTimeLimit(), nullptr);

  // A wait on a record that has ended ends at once, with the old result.
  EXPECT_FALSE(auth.Login()->KeepWaiting());

  // The log-out itself needs one frame, but the login flags and the login type are reset by the
  // call.
  vh::AuthWait logout = auth.Logout();
  EXPECT_FALSE(auth.IsLoginSuccessed());  // from the start of the log-out on
  EXPECT_FALSE(auth.IsLoginFinished());
  EXPECT_EQ(auth.GetLoginType(), "None");
  world.net.game.Step();
  EXPECT_TRUE(auth.IsLogoutSuccessed());
  EXPECT_FALSE(logout->KeepWaiting());

  // This follows the log-out and still succeeds, so the offline bridge needs no login for a bind.
  vh::AuthWait bind = auth.BindAccount("Facebook");
  world.net.game.Step();
  EXPECT_TRUE(auth.IsBindAccountSuccessed());
}

TEST(AuthContractTest, OfflineStoreDeliversGameIdsSinkFirstAndRestoresOnlyTheNamedProduct) {
  vhtest::AuthTestWorld world;
  for (const std::string restore : {"", "sub1pass"}) {
    vh::OfflineAuth auth(Account(restore), world.manager);
    std::vector<std::string> events;
    // The sink given at store start hears every delivery in this test before the callback of the
    // single purchase, which the order in the shared list proves.
    vh::AuthWait pay = auth.InitialPay([&](const std::string& id) { events.push_back("sink:" + id); },
                                       [&](const vh::AuthError&) { events.push_back("sinkfail"); });
    world.StepSeconds(0.12);
    EXPECT_TRUE(auth.IsPayInitSuccessed());
    // The logged list holds the ProductId of all seven rows in sheet order, not their store ids;
    // "9" stands before "10" as it does in the sheet.
    EXPECT_TRUE(world.net.log.Contains(
        R"(["levelAward10","gold10","sub1pass","fullStamina10","gold20","gold30","ad20"])"));

    auth.Buy("gold10", [&](const std::string& id) { events.push_back("success:" + id); },
             [&](const vh::AuthError&) { events.push_back("fail"); });
    // An id that the sheet lacks is delivered like any other, and the null failure callback is
    // accepted.
    auth.Buy("not-in-the-sheet", [&](const std::string& id) { events.push_back("success:" + id); }, nullptr);
    world.StepSeconds(0.12);
    auth.CheckRestore([&](const std::vector<std::string>& ids) {
      std::string text = "restored:";
      for (const std::string& id : ids) text += id + ";";
      events.push_back(text);
    }, nullptr, "all");
    world.StepSeconds(1.9);
    // After 1.9 seconds the list must still hold just the four purchase entries; the restore
    // answers within the next 0.2 seconds.
    const std::size_t beforeRestore = events.size();
    world.StepSeconds(0.2);
    std::vector<std::string> expected = {"sink:gold10", "success:gold10", "sink:not-in-the-sheet", "success:not-in-the-sheet"};
    EXPECT_EQ(beforeRestore, expected.size());
    // Without a named product the callback still comes, with an empty list. With one, the product
    // passes through the sink first and is then listed.
    if (restore.empty()) {
      expected.push_back("restored:");
    } else {
      expected.push_back("sink:sub1pass");
      expected.push_back("restored:sub1pass;");
    }
    EXPECT_EQ(events, expected) << restore;
  }
}

TEST(AuthContractTest, AnOfflineBridgeWithoutAnAccountRefusesTheLogin) {
  vhtest::AuthTestWorld world;
  vh::OfflineAuth auth({"", "", "", ""}, world.manager);
  vh::AuthWait login = auth.Login();
  // The refusal arrives after the usual delay as a finished but unsuccessful login, so a caller
  // has to read both flags.
  world.StepSeconds(0.12);
  EXPECT_TRUE(auth.IsLoginFinished());
  EXPECT_FALSE(auth.IsLoginSuccessed());
  EXPECT_EQ(auth.Error().ErrorCode(), -1);
  EXPECT_TRUE(world.net.log.Contains("The offline bridge's settings name no account id or key."));
}

TEST(AuthContractTest, TheManagerStepsItsBridgeEveryFrameAndSetsTheOfflineOne) {
  vhtest::AuthTestWorld world;
  world.net.game.Step();  // no bridge: nothing to step
  // The account fields are filled in before SetOfflineAuth, and the bridge it makes answers with
  // that id.
  world.manager->OfflineAccountId = "acc";
  world.manager->OfflineSessionKey = "key";
  world.manager->SetOfflineAuth();
  ASSERT_NE(dynamic_cast<vh::OfflineAuth*>(world.manager->Auth()), nullptr);
  EXPECT_EQ(world.manager->Auth()->GetId(), "acc");
}

}  // namespace
