/*
 * Builds actors directly in code and writes bundles of sprites and actor templates, giving a scene
 * test both the actors that wait for pictures and the assets to choose from. BuildUntreated
 * assembles a live object tree under a parent. ActorTemplateJson only returns text, which becomes
 * usable once it is passed to WriteAssetBundle as a template. Bundles go under the current
 * streaming assets path, so a test that redirects that path must do so before writing.
 */
#include "tests/support/modes/UntreatedActor.h"

#include "platform/assets/BundleWriter.h"
#include "platform/device/Application.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "scene/actor/ActorIcon.h"
#include "scene/actor/ClickArea.h"
#include "scene/actor/FoundClick.h"
#include "tests/platform/assets/BundleFiles.h"

namespace vhtest {

namespace {

engine::Image* Part(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* part = engine::GameObject::CreateUI(name, parent);
  part->AddComponent<engine::CanvasGroup>();
  return part->AddComponent<engine::Image>();
}

}  // namespace

vh::Actor* BuildUntreated(engine::GameObject* parent, const UntreatedSpec& spec) {
  engine::GameObject* object = engine::GameObject::CreateUI(spec.name, parent);
  // Held inactive until the fields are set: the actor registers as it wakes, and waking sooner
  // would show it without name, prefix or body parts.
  object->SetActive(false);
  engine::Image* body = Part(object, "Body");
  engine::Image* head = Part(object, "Head");
  if (spec.icon) {
    engine::GameObject* iconObject = engine::GameObject::CreateUI("Icon", object);
    iconObject->SetActive(false);
    auto* icon = iconObject->AddComponent<vh::ActorIcon>();
    icon->BodyPart[0] = Part(iconObject, "Body");
    icon->BodyPart[1] = Part(iconObject, "Head");
  }
  engine::GameObject* area = engine::GameObject::CreateUI("ClickArea", object);
  auto* clickArea = area->AddComponent<vh::ClickArea>();
  object->AddComponent<vh::FoundClick>();
  auto* actor = object->AddComponent<vh::Actor>();
  actor->IsKey = spec.isKey;
  actor->Untreated = true;
  actor->UntreatedName = spec.prefix;
  actor->Name = spec.name;
  actor->ClickArea = clickArea;
  actor->BodyPart[0] = body;
  actor->BodyPart[1] = head;
  // Must agree with the slots filled above, 0 for the body and 1 for the head.
  actor->ValidBodyPartCount = 2;
  object->SetActive(true);
  return actor;
}

std::string ActorTemplateJson(const std::string& name) {
  // The BodyPart and ClickArea fields refer to the children by name, so "Body" and "Area" must be
  // changed in both places together.
  return R"({"name": ")" + name + R"(", "rect": {"sizeDelta": [100, 100]},
    "components": [{"type": "Actor", "fields": {"ValidBodyPartCount": 1, "BodyPart": ["Body"], "ClickArea": "Area"}}],
    "children": [{"name": "Body", "rect": {}, "components": [{"type": "Image"}]},
                 {"name": "Area", "rect": {}, "components": [{"type": "ClickArea"}]}]})";
}

void WriteAssetBundle(const std::string& group, const std::vector<std::string>& sprites,
                      const std::vector<std::pair<std::string, std::string>>& templates) {
  engine::BundleWriter writer;
  for (const std::string& name : sprites) writer.Add(name, engine::AssetType::Sprite, bundletest::Png(2, 2));
  for (const auto& [name, json] : templates) writer.Add(name, engine::AssetType::Template, json);
  writer.Write(engine::Application::streamingAssetsPath() + "/" + group);
}

}  // namespace vhtest
