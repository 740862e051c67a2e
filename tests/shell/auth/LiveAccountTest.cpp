/*
 * Runs the live account bridge against a scripted native side: start-up, login, bind info,
 * log-out, account binding and analytics. Script prepares the answer to a native call that comes
 * later, while Send delivers a message to a named receiver directly; the bridge's state is read
 * after frames have been stepped. A login has two legs, the session and then the bind info, and
 * succeeds only after the second. CallsOf gives the native calls of one name with their arguments
 * by position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/SystemInfo.h"
#include "tests/shell/auth/LiveBridge.h"

namespace {

using vhtest::LiveBridge;

// Both steps throw, at() on a missing argument and std::get on one of another type, so a call of
// the wrong shape fails the test instead of giving a false number.
std::int64_t NumberArg(const vhtest::NativeCall& call, std::size_t index) {
  return std::get<std::int64_t>(call.args.at(index));
}

TEST(LiveAccountTest, StartUpSetsTheDelegatesAndTellsWhetherASessionSurvived) {
  // Each pass builds its own bridge, so the call counts below start from nothing.
  for (bool cached : {false, true}) {
    LiveBridge live;
    live.world.sdk->SetQuery("isUserLoggedIn", cached);
    vh::AuthWait wait = live.auth->Initial();
    EXPECT_TRUE(wait->KeepWaiting());
    ASSERT_EQ(live.world.sdk->CallsOf("install").size(), 1u);
    EXPECT_EQ(std::get<std::string>(live.world.sdk->CallsOf("install")[0].args[0]), "sandbox");
    // The answer is sent by hand and not scripted, which leaves room to see the wait still pending
    // before it arrives.
    live.world.sdk->Send("MorvaleSdk", "OnMorvaleSdkInstallSuccess", "{}");
    live.Step();
    EXPECT_FALSE(wait->KeepWaiting());
    EXPECT_TRUE(live.auth->IsInitialSuccessed());
    // A session that survived is shown as "Unknown", not "None": the bridge knows there is one but
    // names no login type for it.
    EXPECT_EQ(live.auth->GetLoginType(), cached ? "Unknown" : "None");
    EXPECT_EQ(live.world.sdk->CallsOf("startGameServer").size(), 1u);
    EXPECT_EQ(live.world.sdk->CallsOf("setCallbackObject").size(), 3u);  // core, account, social
    EXPECT_TRUE(live.world.net.log.Contains("OnSdkInstallSuccess."));
  }
  // A refused installation ends the start-up as well. Finished turns true without Successed, so
  // waiting code does not hang.
  LiveBridge failing;
  failing.world.sdk->Script("install", "OnMorvaleSdkInstallError", "{\"errorCode\":12}");
  failing.auth->Initial();
  failing.Step();
  EXPECT_TRUE(failing.auth->IsInitialFinished());
  EXPECT_FALSE(failing.auth->IsInitialSuccessed());
  EXPECT_TRUE(failing.world.net.log.Contains("morvale initial error:12"));
}

TEST(LiveAccountTest, TheLoginAsksForTheAccountTypeOfItsLoginTypeOrTheCachedSession) {
  struct Case {
    std::string loginType;
    bool cached;
    std::int64_t number;
  };
  // Facebook asks for 2 and Google for 10, while Guest and Apple both ask for 0. A cached session
  // overrides the chosen type and asks for 11.
  for (const Case& c : {Case{"Facebook", false, 2}, Case{"Google", false, 10}, Case{"Guest", false, 0},
                        Case{"Apple", false, 0}, Case{"Facebook", true, 11}, Case{"Guest", true, 11}}) {
    LiveBridge live;
    live.Start();
    // The query is changed after start-up and still decides the number, so the bridge asks the SDK
    // at login and does not rely on what it learned at the start.
    live.world.sdk->SetQuery("isUserLoggedIn", c.cached);
    live.auth->SetLoginType(c.loginType);
    live.auth->Login();
    ASSERT_EQ(live.world.sdk->CallsOf("login").size(), 1u);
    EXPECT_EQ(NumberArg(live.world.sdk->CallsOf("login")[0], 0), c.number) << c.loginType << c.cached;
  }
}

TEST(LiveAccountTest, TheLoginEndsOnlyWithTheBindInfoAndNamesTheBoundPlatform) {
  struct Case {
    std::string message;
    std::string payload;
    std::string bindType;
  };
  // An fb_ prefix gives Facebook, and google_1 ahead of fb_2 gives Google. An unknown prefix or an
  // empty list counts as Guest, whereas a missing platform_ids, unreadable text or an error answer
  // gives Unknown.
  for (const Case& c : {Case{"OnAccountGetBindInfoSucess", R"({"platform_ids":["fb_88"]})", "Facebook"},
                        Case{"OnAccountGetBindInfoSucess", R"({"platform_ids":["google_1","fb_2"]})", "Google"},
                        Case{"OnAccountGetBindInfoSucess", R"({"platform_ids":["vk_3"]})", "Guest"},
                        Case{"OnAccountGetBindInfoSucess", R"({"platform_ids":[]})", "Guest"},
                        Case{"OnAccountGetBindInfoSucess", R"({"platforms":[]})", "Unknown"},
                        Case{"OnAccountGetBindInfoSucess", "{broken", "Unknown"},
                        Case{"OnAccountGetBindInfoError", R"({"errorCode":40})", "Unknown"}}) {
    LiveBridge live;
    live.Start();
    // The bind info request gets no scripted answer, so the login stops between its two legs. The
    // id and the key can already be read there.
    live.world.sdk->Script("login", "OnAccountLoginSuccess", vhtest::SessionPayload());
    live.auth->Login();
    live.Step();
    EXPECT_FALSE(live.auth->IsLoginFinished());  // the session alone does not end the login
    EXPECT_EQ(live.world.sdk->CallsOf("getBindSocialInfo").size(), 1u);
    EXPECT_EQ(live.auth->GetId(), "mr-1001");
    EXPECT_EQ(live.auth->GetKey(), vhtest::kScriptedSessionKey);
    live.world.sdk->Send("MorvaleAccount", c.message, c.payload);
    live.Step();
    // Even a bind info error or a broken payload ends the login with success; only the bind type
    // suffers.
    EXPECT_TRUE(live.auth->IsLoginSuccessed()) << c.payload;
    EXPECT_EQ(live.auth->GetBindInfo(), c.bindType) << c.payload;
  }
}

TEST(LiveAccountTest, ASessionWithoutItsIdOrKeyFailsTheLoginLoudly) {
  // The four payloads are an empty id, an empty key, JSON that is cut off and an array where an
  // object is expected.
  for (const std::string& session : {vhtest::SessionPayload("", "k-1"), vhtest::SessionPayload("mr-5", ""),
                                     std::string("{\"mrid\":"), std::string("[]")}) {
    LiveBridge live;
    live.Start();
    live.world.sdk->Script("login", "OnAccountLoginSuccess", session);
    live.auth->Login();
    live.Step();
    EXPECT_TRUE(live.auth->IsLoginFinished()) << session;
    EXPECT_FALSE(live.auth->IsLoginSuccessed());
    EXPECT_FALSE(live.auth->Error().IsQuiet());
    EXPECT_EQ(live.auth->GetId(), "Unknown");  // no session kept: no save file is named after it
    // The login ended at its first leg, so the second request must not go out.
    EXPECT_TRUE(live.world.sdk->CallsOf("getBindSocialInfo").empty());
  }
}

TEST(LiveAccountTest, LoginErrorsAreQuietOnlyForTheirFourCodes) {
  // The code 17 represents the ordinary case: it becomes 4294967295, while the other four become
  // the quiet code 1.
  for (std::int64_t code : {1124, 2104, 2402, 3104, 17}) {
    LiveBridge live;
    live.Start();
    live.world.sdk->Script("login", "OnAccountLoginError", "{\"errorCode\":" + std::to_string(code) + "}");
    live.auth->Login();
    live.Step();
    EXPECT_FALSE(live.auth->IsLoginSuccessed());
    EXPECT_EQ(live.auth->Error().ErrorCode(), code == 17 ? 4294967295 : 1);
    EXPECT_EQ(live.auth->Error().OriginalErrorCode(), code);
    EXPECT_TRUE(live.world.net.log.Contains("Login error: " + std::to_string(code)));
  }
}

TEST(LiveAccountTest, AnswersNobodyAskedForAreLoggedAndChangeNothing) {
  LiveBridge live;
  live.world.sdk->Send("MorvaleAccount", "OnAccountLoginSuccess", vhtest::SessionPayload());  // before start-up
  live.Start();
  EXPECT_EQ(live.auth->GetId(), "Unknown");
  // The bridge now has its delegates but no request pending, so these answers must be dropped.
  // Otherwise the id would become mr-1001 and the bind info Facebook.
  live.world.sdk->Send("MorvaleAccount", "OnAccountLoginSuccess", vhtest::SessionPayload());
  live.world.sdk->Send("MorvaleAccount", "OnAccountGetBindInfoSucess", R"({"platform_ids":["fb_1"]})");
  live.world.sdk->Send("MorvaleAccount", "OnAccountBindAccountSuccess", vhtest::SessionPayload());
  live.world.sdk->Send("MorvaleFacebook", "OnFacebookShareSuccess", "ok");
  live.Step();
  EXPECT_FALSE(live.auth->IsLoginFinished());
  EXPECT_FALSE(live.auth->IsBindAccountFinished());
  EXPECT_EQ(live.auth->GetId(), "Unknown");
  EXPECT_EQ(live.auth->GetBindInfo(), "Guest");
  // Four answers were sent after start-up: login, bind info, bind and share. The one sent before
  // it is not counted, because it found no receiver and is logged by another line.
  EXPECT_EQ(live.world.net.log.Count("[mrsdk] Answer nobody asked for: "), 4);
  EXPECT_TRUE(live.world.net.log.Contains("[mrsdk] No receiver for OnAccountLoginSuccess"));  // no delegate before start-up
}

TEST(LiveAccountTest, NoLogLineCarriesTheSessionKey) {
  LiveBridge live;
  live.Start();
  // Three logins carry the key down different paths: one succeeds, one has a payload that cannot
  // be read and one lacks its id.
  live.LogIn(vhtest::SessionPayload(), R"({"platform_ids":["fb_1"]})");
  ASSERT_TRUE(live.auth->IsLoginSuccessed());
  live.LogIn("{\"session_key\":\"" + std::string(vhtest::kScriptedSessionKey) + "\"");  // unreadable
  live.LogIn(vhtest::SessionPayload("", vhtest::kScriptedSessionKey));
  // This proves that the log did capture the session line, so the search below does not pass
  // merely because nothing was written.
  EXPECT_TRUE(live.world.net.log.Contains("OnLoginSuccess, Sdk session: mrid:mr-1001"));
  for (const std::string& line : live.world.net.log.Messages())
    EXPECT_EQ(line.find(vhtest::kScriptedSessionKey), std::string::npos) << line;
}

TEST(LiveAccountTest, LogoutAndBindFollowTheirAnswersAndAnUnbindableTypeFailsAtOnce) {
  LiveBridge live;
  live.Start();
  live.LogIn();
  // The answer has to be scripted before the call that triggers it; an empty payload is enough
  // here.
  live.world.sdk->Script("logout", "OnAccountLogout", "");
  vh::AuthWait logout = live.auth->Logout();
  // The login stops counting at the request, before the native side has answered.
  EXPECT_FALSE(live.auth->IsLoginSuccessed());
  live.Step();
  EXPECT_TRUE(live.auth->IsLogoutSuccessed());
  EXPECT_EQ(live.auth->GetId(), "mr-1001");  // the session survives a log-out

  // The answer names another id, mr-2, on purpose: if a bind stored its session, GetId would
  // change.
  live.world.sdk->Script("bind", "OnAccountBindAccountSuccess", vhtest::SessionPayload("mr-2"));
  live.auth->BindAccount("Google");
  EXPECT_EQ(NumberArg(live.world.sdk->CallsOf("bind").at(0), 0), 10);
  live.Step();
  EXPECT_TRUE(live.auth->IsBindAccountSuccessed());
  EXPECT_EQ(live.auth->GetId(), "mr-1001");  // a bind keeps no session

  // The quiet codes hold for a bind as they do for a login, so 3104 gives a quiet error.
  live.world.sdk->Script("bind", "OnAccountBindAccountError", "{\"errorCode\":3104}");
  live.auth->BindAccount("Facebook");
  EXPECT_EQ(NumberArg(live.world.sdk->CallsOf("bind").at(1), 0), 2);
  live.Step();
  EXPECT_FALSE(live.auth->IsBindAccountSuccessed());
  EXPECT_TRUE(live.auth->Error().IsQuiet());

  // This type has no account number to ask for, so the wait is over without a frame, the error is
  // the bridge's own -1 and the count of native binds stays at 2.
  vh::AuthWait wechat = live.auth->BindAccount("Wechat");
  EXPECT_FALSE(wechat->KeepWaiting());
  EXPECT_FALSE(live.auth->IsBindAccountSuccessed());
  EXPECT_EQ(live.auth->Error().ErrorCode(), -1);
  EXPECT_EQ(live.world.sdk->CallsOf("bind").size(), 2u);
  // The live bridge offers no Apple login, unlike the offline one, which reports it as available.
  EXPECT_FALSE(live.auth->LoginAvailable("Apple"));
  EXPECT_TRUE(live.auth->LoginAvailable("Google"));
}

TEST(LiveAccountTest, AnalyticsAndUserInfoTravelOnTheirChannelsWithThePaidUserFlag) {
  LiveBridge live;
  live.Start();
  live.LogIn();
  live.auth->TraceEvent("SceneStart", "{\"id\":3}");
  live.auth->AdjustTraceEvent("purchase_done");
  const auto traces = live.world.sdk->CallsOf("traceData");
  // The fatal check guards the indexing below, which would run past the end if a call were
  // missing.
  ASSERT_EQ(traces.size(), 2u);
  EXPECT_EQ(std::get<std::string>(traces[0].args[1]), "{\"id\":3}");
  // The third argument tells the channels apart: 6 for TraceEvent and 16 for AdjustTraceEvent.
  EXPECT_EQ(NumberArg(traces[0], 2), 6);
  EXPECT_EQ(std::get<std::string>(traces[1].args[0]), "purchase_done");
  EXPECT_EQ(std::get<std::string>(traces[1].args[1]), "{\"adustEventName\":\"name\"}");
  EXPECT_EQ(NumberArg(traces[1], 2), 16);

  vh::PlayerData& data = *live.world.myself->PlayerData();
  data.level = 7;
  struct Case {
    bool adTicket, doubleExp;
    std::string vip;
    bool paid;
  };
  // Either benefit makes the user a paid one, but only the ad ticket turns the vip text to "1";
  // double experience alone gives "0" with the paid flag true.
  for (const Case& c : {Case{false, false, "0", false}, Case{false, true, "0", true}, Case{true, false, "1", true}}) {
    data.infiniteAdTicket = c.adTicket;
    data.doubleExp = c.doubleExp;
    // Without this, the calls of earlier passes would stay in the list and the size check below
    // would fail.
    live.world.sdk->ClearCalls();
    live.auth->UpdatePlayerInfo();
    const auto info = live.world.sdk->CallsOf("logUserInfoUpdate");
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(std::get<std::string>(info[0].args[0]), "global");
    EXPECT_EQ(std::get<std::string>(info[0].args[1]), "mr-1001");
    EXPECT_EQ(std::get<std::string>(info[0].args[3]), "7");
    EXPECT_EQ(std::get<std::string>(info[0].args[4]), c.vip);
    EXPECT_EQ(std::get<bool>(info[0].args[5]), c.paid);
  }
  // The identifier is set after start-up and login and is still returned, so the bridge reads it
  // when asked.
  engine::SystemInfo::SetDeviceUniqueIdentifier("dev-55");
  EXPECT_EQ(live.auth->GetDeviceId(), "dev-55");
}

}  // namespace
