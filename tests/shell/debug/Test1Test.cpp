/*
 * Exercises a debug component that talks to a server and writes check files, with a scripted
 * transport in place of the network. A login stores the reply's cookie in the component, and the
 * later version request sends it back, so the two clicks must come in that order.
 */
#include "shell/debug/Test1.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/object/GameObject.h"
#include "shell/debug/Test2.h"
#include "tests/support/net/NetTestWorld.h"

namespace {

class Test1Test : public ::testing::Test {
 protected:
  Test1Test() {
    test = world.root->AddComponent<vh::Test1>();
    test->TestKey = "key-for-the-test-server";
    test->TestPassword = "pwd1";
    test->ServerAddress = "http://127.0.0.1:9";
    world.game.Step();
  }

  vhtest::NetTestWorld world;
  vh::Test1* test = nullptr;
};

TEST_F(Test1Test, TheLoginKeepsTheServersCookieAndTheVersionRequestSendsIt) {
  world.transport->ScriptUrl("/login", {1, 200, "{}", {{"Set-Cookie", "session=abc"}}, ""});
  test->Login_Click();
  // The reply arrives over several frames, so the test steps until the cookie is set.
  ASSERT_TRUE(world.StepUntil([&] { return !test->cookie.empty(); }));
  EXPECT_EQ(test->cookie, "session=abc");
  ASSERT_EQ(world.transport->sent().size(), 1u);
  EXPECT_EQ(world.transport->sent()[0]->url(), "http://127.0.0.1:9/login");
  EXPECT_EQ(world.transport->sent()[0]->uploadData(), R"({"msgId":"LoginReq","sessionKey":"key-for-the-test-server"})");
  EXPECT_EQ(world.log.Count("22222"), 1);

  // This request is made to fail on purpose: the Cookie header is checked on what was sent, and
  // the 11111 line marks that the failure was handled.
  world.transport->ScriptUrl("/getPlayerDataVersion", {1, 500, "", {}, "refused"});
  test->LoadVer_Click();
  ASSERT_TRUE(world.StepUntil([&] { return world.log.Count("11111") == 1; }));
  ASSERT_EQ(world.transport->sent().size(), 2u);
  EXPECT_EQ(world.transport->sent()[1]->GetRequestHeader("Cookie").value_or(""), "session=abc");
  EXPECT_NE(world.root->GetComponent<vh::Test2>(), nullptr);  // the load test rides along
}

TEST_F(Test1Test, TheFileChecksWriteTheirDataAndReadItBackNextTime) {
  test->Login_Click1();
  test->LoadVer_Click1();
  // Drops what the first round logged. The second round then has to read both files back, one line
  // for each check, which makes the count 2.
  world.log.Clear();
  test->Login_Click1();
  test->LoadVer_Click1();
  EXPECT_EQ(world.log.Count(R"({"int":1,"aaamap":{"fff":"aaaa"}})"), 2);
}

}  // namespace
