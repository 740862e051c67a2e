/*
 * Tests a delayed message queue: SendMessage stores a name and a JSON payload, and the handlers
 * for that name run when the next frame is stepped. The fixture ties the hub to a host component
 * through Initial before any message is sent. Recorders write name and payload as text into `got`,
 * so order, drops and carry-over can be read from one list.
 */
#include "core/events/MsgHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/object/GameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vh {
namespace {

using Handler = MessageCallback::OnMessageResponseHandler;

class Host final : public engine::Component {};

class MsgHandlerTest : public ::testing::Test {
 protected:
  // The body runs after all members are built, so both the world and `hub` are ready.
  MsgHandlerTest() { hub.Initial(*engine::GameObject::Create("Global")->AddComponent<Host>()); }
  Handler Recorder(std::string name) {
    // dump() without an indent writes compact text, so a payload of n and 1 gives h={"n":1}.
    return Handler([this, name](const nlohmann::ordered_json& data) { got.push_back(name + "=" + data.dump()); });
  }

  vhtest::TestGame game;
  vhtest::LogCapture log;
  MsgHandler hub;
  std::vector<std::string> got;
};

TEST_F(MsgHandlerTest, MessageSentInAFrameIsDeliveredInTheNextInSendingOrder) {
  hub.RegisterJsonMessage("Score", Recorder("h"));
  hub.SendMessage("Score", MsgHandler::MsgData("n", 1));
  hub.SendMessage("Score", MsgHandler::MsgData("n", 2));
  EXPECT_TRUE(got.empty());
  game.Step();
  EXPECT_EQ(got, (std::vector<std::string>{"h={\"n\":1}", "h={\"n\":2}"}));
  // Nothing new was sent, so a count still at 2 shows that delivery emptied the queue.
  game.Step();
  EXPECT_EQ(got.size(), 2u);
}

TEST_F(MsgHandlerTest, UnknownNamesAreDroppedSilently) {
  hub.SendMessage("Nobody", MsgHandler::MsgData("flag", true));
  game.StepFrames(2);
  EXPECT_TRUE(log.lines().empty());
  hub.RegisterJsonMessage("Nobody", Recorder("late"));
  game.Step();
  EXPECT_TRUE(got.empty());  // the dropped message is gone
}

TEST_F(MsgHandlerTest, MessageSentFromAHandlerArrivesInTheFollowingFrame) {
  hub.RegisterJsonMessage("Ping", Handler([this](const nlohmann::ordered_json&) {
    got.push_back("ping");
    // Sent during delivery, so it waits for the next pass; otherwise two handlers answering each
    // other could keep one frame busy for ever.
    hub.SendMessage("Pong", MsgHandler::MsgData("t", "x"));
  }));
  hub.RegisterJsonMessage("Pong", Recorder("pong"));
  hub.SendMessage("Ping", nullptr);
  game.Step();
  EXPECT_EQ(got, (std::vector<std::string>{"ping"}));
  game.Step();
  EXPECT_EQ(got, (std::vector<std::string>{"ping", "pong={\"t\":\"x\"}"}));
}

TEST_F(MsgHandlerTest, ThrowingHandlerWarnsAndTheOtherMessagesAreStillDelivered) {
  hub.RegisterJsonMessage("Bad", Handler([](const nlohmann::ordered_json&) { throw std::runtime_error("script error"); }));
  hub.RegisterJsonMessage("Bad", Recorder("skipped"));
  hub.RegisterJsonMessage("Good", Recorder("good"));
  // The exception ends only its own message: "skipped" does not run, yet Good, later in the same
  // pass, is delivered.
  hub.SendMessage("Bad", 1);
  hub.SendMessage("Good", 2);
  game.Step();
  EXPECT_EQ(got, (std::vector<std::string>{"good=2"}));
  EXPECT_EQ(log.Count("script error,  msg:Bad"), 1);
  EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 1);
}

TEST_F(MsgHandlerTest, UnregisterRemovesTheLastOccurrenceAndUnknownNameWarns) {
  Handler h = Recorder("h");
  hub.RegisterJsonMessage("M", h);
  hub.RegisterJsonMessage("M", h);
  // Takes one of two equal entries, so the message below gives a single h=0.
  hub.UnregisterJsonMessage("M", h);
  hub.UnregisterJsonMessage("Other", h);
  EXPECT_EQ(log.Count("Failed to Unregister Message:Other"), 1);
  hub.SendMessage("M", 0);
  game.Step();
  EXPECT_EQ(got, (std::vector<std::string>{"h=0"}));
}

TEST_F(MsgHandlerTest, AfterReleaseAtMostOneMorePassIsDelivered) {
  hub.RegisterJsonMessage("M", Recorder("h"));
  hub.SendMessage("M", 1);
  // M with 1 is already queued and still arrives in the next step; M with 2 comes too late and
  // stays undelivered through three more frames.
  hub.Release();
  game.Step();
  hub.SendMessage("M", 2);
  game.StepFrames(3);
  EXPECT_EQ(got, (std::vector<std::string>{"h=1"}));
}

TEST(MsgDataTest, EachFormMakesAOneMemberObject) {
  EXPECT_EQ(MsgHandler::MsgData("i", 3).dump(), R"({"i":3})");
  // 0.5 is exact in binary, so float and double print alike; 0.1f would show extra digits once
  // widened.
  EXPECT_EQ(MsgHandler::MsgData("f", 0.5f).dump(), R"({"f":0.5})");
  // A literal converts to bool more readily than to std::string, so this catches a call that lands
  // on the wrong form.
  EXPECT_EQ(MsgHandler::MsgData("s", "text").dump(), R"({"s":"text"})");
  EXPECT_EQ(MsgHandler::MsgData("s", std::string("text")).dump(), R"({"s":"text"})");
  EXPECT_EQ(MsgHandler::MsgData("b", false).dump(), R"({"b":false})");
}

}  // namespace
}  // namespace vh
