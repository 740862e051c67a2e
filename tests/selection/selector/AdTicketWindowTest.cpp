/*
 * Covers the window that gives ad tickets for watched adverts, and a component that copies a
 * running tween's colour to an image. The grant's size is checked first as a plain calculation,
 * then through the window: a tap requests an advert, the fake advertiser answers by its script,
 * and the player's record must show the outcome. Time is stepped in between because the window
 * fades in and out.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/object/GameObject.h"
#include "platform/tween/TweenColor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/data/PlayerData.h"
#include "selection/selector/SceneSelectorAdTicketWindow.h"
#include "selection/selector/SceneSelectorFollowColor.h"
#include "tests/support/selection/SelectionWorld.h"
#include "ui/effects/UiColorTarget.h"
#include "ui/windows/MsgBox.h"
#include "ui/windows/WindowStack.h"

namespace {

using vh::SceneSelectorAdTicketWindow;
using vhtest::FakeAdvertiser;
using vhtest::SelectionWorld;

nlohmann::ordered_json TablesWithChance(const char* chance) {
  nlohmann::ordered_json tables = SelectionWorld::DefaultTables();
  tables["Table"]["Setting"]["AdTicketGivenChance"] = chance;
  return tables;
}

TEST(AdTicketWindowTest, TheGrantIsTwoOnlyInsideTheChanceWindow) {
  struct Case {
    float u, o, chance;
    int tickets;
  };
  // The results fit two tickets when o < u < o + chance, both ends excluded: with 0.2 and 0.5, the
  // value 0.5 gives two, while 0.2 and 0.7 on the edges give one. A chance of 0 leaves an empty
  // range, hence one ticket.
  const Case cases[] = {{0.5f, 0.2f, 0.0f, 1}, {0.0f, 0.0f, 0.0f, 1}, {0.5f, 0.2f, 0.5f, 2},
                        {0.7f, 0.2f, 0.5f, 1}, {0.2f, 0.2f, 0.5f, 1}, {0.5f, 0.0f, 1.0f, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(SceneSelectorAdTicketWindow::TicketsFor(c.u, c.o, c.chance), c.tickets) << c.u << " " << c.o << " " << c.chance;
}

TEST(AdTicketWindowFlowTest, EachGivenAdvertGrantsAndTheWindowStaysForTheNext) {
  // A chance of 0 fixes the grant at one ticket and 1 at two, which takes the randomness out. From
  // 3 tickets, two adverts lead to 4 and 5 in the first run, and to 5 and 7 in the second.
  for (const auto& [chance, each] : {std::pair{"0", 1}, std::pair{"1", 2}}) {
    SelectionWorld world(TablesWithChance(chance));
    world.players().record().adTicket = 3;
    engine::GameObject* object = world.active()->CreateWindow("AdTicketWindow", "sceneselector", {});
    auto* window = object ? object->GetComponent<SceneSelectorAdTicketWindow>() : nullptr;
    ASSERT_NE(window, nullptr);
    world.game().StepSeconds(0.5);  // faded in
    EXPECT_EQ(window->AdTicketCount->text(), "3");
    for (int advert = 1; advert <= 2; ++advert) {
      world.Tap(window->AdTicketButton.get());
      EXPECT_EQ(world.players().record().adTicket, 3 + advert * each) << chance;
      EXPECT_EQ(window->AdTicketCount->text(), std::to_string(3 + advert * each));
    }
    EXPECT_EQ(world.adverts().realRequests, (std::vector<int>{0, 0})) << "a real advert, never a ticket for a ticket";
    EXPECT_TRUE(world.adverts().requests.empty());
    EXPECT_NE(world.Window("AdTicketWindow"), nullptr);
  }
}

TEST(AdTicketWindowFlowTest, OnlyGivenGrantsAndARefusalSaysSo) {
  SelectionWorld world;
  engine::GameObject* object = world.active()->CreateWindow("AdTicketWindow", "sceneselector", {});
  auto* window = object->GetComponent<SceneSelectorAdTicketWindow>();
  world.game().StepSeconds(0.5);
  const int before = world.players().record().adTicket;
  // The script has to be set before the tap it is meant for. Neither of these two answers may
  // change the ticket count.
  world.adverts().script = FakeAdvertiser::Script::CloseOnly;
  world.Tap(window->AdTicketButton.get());
  world.adverts().script = FakeAdvertiser::Script::Refuse;
  world.Tap(window->AdTicketButton.get());
  EXPECT_EQ(world.players().record().adTicket, before);
  engine::GameObject* box = world.Window("MsgBox");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetComponent<vh::MsgBox>()->MsgText->TextId(), 1047);
}

TEST(AdTicketWindowFlowTest, TheBackKeyFadesTheWindowOutOnceThenItGoes) {
  SelectionWorld world;
  engine::GameObject* object = world.active()->CreateWindow("AdTicketWindow", "sceneselector", {});
  auto* window = object->GetComponent<SceneSelectorAdTicketWindow>();
  world.game().StepSeconds(0.5);
  // The fade's length is read from the window, not assumed. It must exceed 0.1 s so that both key
  // presses fall within one fade.
  const float fade = window->TweenAlpha->duration;
  ASSERT_GT(fade, 0.1f);
  world.BackKey();
  world.BackKey();
  EXPECT_NE(world.Window("AdTicketWindow"), nullptr) << "still fading";
  // One fade's length after the second press is enough, so that press must not have started the
  // fade again.
  world.game().StepSeconds(fade);
  EXPECT_EQ(world.Window("AdTicketWindow"), nullptr);
}

TEST(FollowColorTest, TheImageTakesTheTweensColourWhileItRunsAndKeepsItsOwnAfterwards) {
  SelectionWorld world;
  engine::GameObject* root = engine::GameObject::CreateUI("Root", nullptr);
  engine::GameObject* source = engine::GameObject::CreateUI("Source", root);
  source->AddComponent<engine::Image>();
  source->AddComponent<vh::UiColorTarget>();
  auto* tween = source->AddComponent<engine::TweenColor>();
  tween->from = engine::Color{0, 0, 0, 1};
  tween->to = engine::Color{1, 0, 0, 1};
  tween->duration = 1.0f;
  // Kept disabled so the tween does not start by itself, which gives the idle state checked first.
  tween->SetEnabled(false);
  auto* follow = root->AddComponent<vh::SceneSelectorFollowColor>();
  follow->TweenColor = tween;
  follow->Image = engine::GameObject::CreateUI("Follower", root)->AddComponent<engine::Image>();
  follow->Image->SetColor(engine::Color{0, 0, 1, 1});
  world.game().StepFrames(2);
  EXPECT_EQ(follow->Image->color(), (engine::Color{0, 0, 1, 1})) << "an idle tween leaves the image alone";
  tween->ResetToBeginning();
  tween->PlayForward();
  // Halfway through a 1 s run from black to red, the red part is near 0.5. At 1.1 s the run is
  // over and the end colour must have been copied exactly.
  world.game().StepSeconds(0.5);
  EXPECT_NEAR(follow->Image->color().r, 0.5f, 0.05f);
  world.game().StepSeconds(0.6);
  EXPECT_EQ(follow->Image->color(), (engine::Color{1, 0, 0, 1})) << "the last colour of the run";
  // A colour set after the run must stay, so the component has to stop writing once the tween has
  // ended.
  follow->Image->SetColor(engine::Color{0, 1, 0, 1});
  world.game().StepFrames(2);
  EXPECT_EQ(follow->Image->color(), (engine::Color{0, 1, 0, 1}));
}

}  // namespace
