/*
 * Each HUD call becomes one text line in `calls`, so a test can compare the order and the
 * arguments of what was asked. The HUD is made on demand: the manager's Awake subscribes to the
 * scene's request event, and the handler creates the fake, keeps it in `made` and passes it to the
 * callback in the payload.
 */
#include "tests/support/scene/FakeSceneUI.h"

#include <sstream>

#include "core/events/GlobalEventName.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "scene/actor/Actor.h"
#include "scene/root/Scene.h"

namespace vhtest {
namespace {

// Stream output drops trailing zeros, so 0.25f gives "0.25" and 2.0f gives "2", where
// std::to_string would give "0.250000" and "2.000000".
std::string Number(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

void FakeSceneUI::Show(bool show, float duration) { calls.push_back("Show:" + std::to_string(show ? 1 : 0) + ":" + Number(duration)); }

void FakeSceneUI::AddSceneSprite(const std::vector<engine::Ref<vh::Actor>>& actors) {
  calls.push_back("AddSceneSprite:" + std::to_string(actors.size()));
}

void FakeSceneUI::SetItemState(vh::Actor* actor, vh::ActorIconState state, float cancelTime) {
  calls.push_back("SetItemState:" + (actor ? actor->ActorName() : std::string("none")) + ":" +
                  std::to_string(static_cast<int>(state)) + ":" + Number(cancelTime));
}

void FakeSceneUI::ShowIconDialog(const std::string& text, float duration, engine::Color) {
  calls.push_back("ShowIconDialog:" + text + ":" + Number(duration));
}

vh::BubbleDialog* FakeSceneUI::ShowSceneDialog(const std::string& text, engine::Color, float showTime,
                                               engine::RectTransform*, BubbleFinishFunc) {
  calls.push_back("ShowSceneDialog:" + text + ":" + Number(showTime));
  return nullptr;
}

void FakeSceneUI::Destroy() {
  calls.push_back("Destroy");
  engine::Destroy(gameObject());
}

void FakeSceneUIManager::Awake() {
  auto* scene = GetComponent<vh::Scene>();
  // The scene must already be on this object when Awake runs; otherwise nothing is registered and
  // requests go unanswered.
  if (!scene) return;
  engine::Ref<FakeSceneUIManager> self(this);
  scene->EventHandler().RegisterJsonEvent(vh::GlobalEventName::EventName_RequestCreateSceneUI, [self](const std::any& data) {
    // The pointer form of any_cast gives null for a payload of another type, which the next line
    // ignores.
    const auto* callback = std::any_cast<vh::RequestSceneUICallback>(&data);
    if (!self || !self->answer || !callback) return;
    auto* ui = engine::GameObject::CreateUI("SceneUI")->AddComponent<FakeSceneUI>();
    self->made = ui;
    (*callback)(ui);
  });
}

}  // namespace vhtest
