/*
 * Checks parts that live on or beside a scene's actors: a slot that fills itself with an actor
 * picked by a sheet, a tint and a switch that talk to the scene through its event hub, and the
 * effect that reports back when its clip is over. The first two tests run on a scene built and
 * started by the harness, the last on a bare test game. The parts are judged by the calls and
 * events they leave behind, so the order of the recorded lines is part of what is tested.
 */
#include <gtest/gtest.h>

#include "core/events/GlobalEventName.h"
#include "core/resources/ResourceManager.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "scene/root/ActorTag.h"
#include "scene/root/FoundKeyEffect.h"
#include "scene/root/IEndlessSheet.h"
#include "scene/root/ImgColorOnDayNight.h"
#include "scene/root/SwitchDayNight.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/HubRecorder.h"
#include "tests/support/scene/SceneHarness.h"

namespace {

using vh::GlobalEventName;
using vhtest::SceneHarness;

class NoLogic : public engine::Component {};

// A scripted sheet: it hands out whatever the test put in answer, whatever the tags are, and an
// empty answer means that no actor fits. It logs the requests, additions and removals in one list,
// so their order can be compared; tag lookups are not logged.
class FakeSheet : public vh::IEndlessSheet {
 public:
  std::string answer;
  std::vector<std::string> log;
  std::string GetRandomActorByTag(const std::vector<std::string>& require, const std::vector<std::string>& tag) override {
    // Only the sizes are kept: one required tag and two others give "random:1:2".
    log.push_back("random:" + std::to_string(require.size()) + ":" + std::to_string(tag.size()));
    return answer;
  }
  std::vector<std::string> GetTagByActorName(const std::string& name) override { return {name + "_tag"}; }
  void AddActor(vh::ActorTag* slot) override { log.push_back("add:" + slot->gameObject()->name()); }
  void RemoveActor(vh::ActorTag* slot) override { log.push_back("remove:" + slot->gameObject()->name()); }
};

// The fields refer to the children by name, so "Body" and "Area" must stay the same in both
// places.
constexpr const char* kEndlessActor = R"({"name": "actor_endless", "rect": {},
  "components": [{"type": "FoundClick"},
                 {"type": "Actor", "fields": {"IsKey": true, "ValidBodyPartCount": 1, "BodyPart": ["Body"], "ClickArea": "Area"}}],
  "children": [{"name": "Body", "rect": {}, "components": [{"type": "Image"}]},
               {"name": "Area", "rect": {}, "components": [{"type": "ClickArea"}]}]})";

TEST(SceneActorPartsTest, AnEndlessSlotSpawnsOneActorBoundToItsScene) {
  SceneHarness f;
  f.WriteBundle(vh::Scene::kGlobalSceneGroup,
                {{vh::Scene::kFoundKeyEffect, SceneHarness::kFoundKeyEffectJson}, {"actor_endless", kEndlessActor}});
  // The group is released after its files were written and then loaded again, so that the scene
  // works with the actor_endless asset given here.
  f.resources->ReleaseAssetBundle(vh::Scene::kGlobalSceneGroup);
  ASSERT_TRUE(f.LoadBundle(vh::Scene::kGlobalSceneGroup));
  vh::Scene* scene = f.Build<NoLogic>({});
  f.Start(scene, f.Row({}));
  auto* slot = engine::GameObject::CreateUI("slot1", scene->ActorsNode.get())->AddComponent<vh::ActorTag>();
  slot->RequireTag = {"red"};
  slot->Tag = {"hat", "cap"};
  FakeSheet sheet;
  slot->Initial(scene, &sheet);

  // Captures only from here on, so the count below belongs to the failed attempt and not to the
  // building of the scene.
  vhtest::LogCapture log;
  EXPECT_FALSE(slot->GenerateRandomActor());  // the sheet has no fitting actor
  EXPECT_EQ(log.Count("NotFoundActor:slot1"), 1);

  sheet.answer = "fox";
  // Taken before the spawn, because the list already holds the actors the harness built into the
  // scene.
  const std::size_t actorsBefore = scene->ActorList().size();
  ASSERT_TRUE(slot->GenerateRandomActor());
  vh::Actor* fox = slot->Actor();
  ASSERT_NE(fox, nullptr);
  EXPECT_EQ(slot->ActorName(), "fox");
  EXPECT_EQ(slot->ActorTags(), std::vector<std::string>{"fox_tag"});
  EXPECT_EQ(fox->gameObject()->parent(), slot->gameObject());
  EXPECT_EQ(fox->SceneRoot(), scene);
  EXPECT_EQ(scene->ActorList().size(), actorsBefore);  // bound, not registered
  // The failed attempt asked the sheet as well, hence two requests but a single addition: a slot
  // is added only once it has an actor.
  EXPECT_EQ(sheet.log, (std::vector<std::string>{"random:1:2", "random:1:2", "add:slot1"}));

  EXPECT_FALSE(slot->GenerateRandomActor());  // the slot is taken
  // Still three entries: a filled slot gives up before it asks the sheet for a name.
  EXPECT_EQ(sheet.log.size(), 3u);
  slot->RemoveActorTag();
  slot->RemoveActor();
  // After the two removal calls the slot has neither actor nor name, and the sheet's last entry is
  // the removal.
  EXPECT_EQ(slot->Actor(), nullptr);
  EXPECT_EQ(slot->ActorName(), "");
  EXPECT_EQ(sheet.log.back(), "remove:slot1");
}

TEST(SceneActorPartsTest, DayNightPartsFollowAndAskTheirScene) {
  SceneHarness f;
  vh::Scene* scene = f.Build<NoLogic>({});
  f.Start(scene, f.Row({}));
  engine::GameObject* lamp = engine::GameObject::CreateUI("lamp", scene->ActorsNode.get());
  // Inactive until both colours are set and the parts are in place, so none of them wakes half
  // configured.
  lamp->SetActive(false);
  auto* image = lamp->AddComponent<engine::Image>();
  auto* tint = lamp->AddComponent<vh::ImgColorOnDayNight>();
  tint->DayColor = engine::Color{1, 1, 1, 1};
  tint->NightColor = engine::Color{0, 0, 0.5f, 1};
  auto* button = lamp->AddComponent<vh::SwitchDayNight>();
  lamp->SetActive(true);
  f.game.Step();  // the switch finds its scene when it starts

  // The payload says whether it is day. False picks NightColor, seen by its blue of 0.5; true
  // picks DayColor, seen by its red of 1. The two events, for the first state and for a later
  // switch, must both reach the tint.
  scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_InitialDayNight, false);
  EXPECT_FLOAT_EQ(image->color().b, 0.5f);
  scene->EventHandler().ExecuteEvent(GlobalEventName::EventName_DoSwitchDayNight, true);
  EXPECT_FLOAT_EQ(image->color().r, 1.0f);

  // Created after the events above and for one event only, so the single line it holds comes from
  // the tap.
  vhtest::HubRecorder events(scene->EventHandler(), {GlobalEventName::EventName_TouchSwitchDayNight});
  // The click arrives as a message by name, and the switch passes it on as an event on its scene's
  // hub.
  lamp->SendMessage("ActorClick");
  EXPECT_EQ(button->SceneRoot.get(), scene);
  EXPECT_EQ(events.lines, std::vector<std::string>{"EventName_TouchSwitchDayNight"});
}

TEST(SceneActorPartsTest, FoundEffectWaitsItsFirstClipInGameTime) {
  vhtest::TestGame game;
  engine::GameObject* object = engine::GameObject::CreateUI("FoundKeyEffect");
  auto* animator = object->AddComponent<engine::Animator>();
  auto controller = std::make_shared<engine::RuntimeAnimatorController>();
  engine::AnimationClip clip;
  clip.name = "Found";
  // With a clip of 0.5 s the callback must still be out at 0.4 s and must have come once by 0.6 s.
  clip.length = 0.5f;
  controller->animationClips.push_back(clip);
  animator->SetRuntimeAnimatorController(controller);
  auto* effect = object->AddComponent<vh::FoundKeyEffect>();
  effect->Ani = animator;
  effect->AniName = "Found";
  int finished = 0;
  // The counter is captured by reference because the callback runs during the later steps; the
  // object pointer is copied.
  effect->Show([&finished, object](engine::GameObject* reported) {
    EXPECT_EQ(reported, object);
    ++finished;
  });
  game.StepSeconds(0.4);
  EXPECT_EQ(finished, 0);
  game.StepSeconds(0.2);
  EXPECT_EQ(finished, 1);
}

}  // namespace
