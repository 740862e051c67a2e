/*
 * Fills one mark of a word scene with a picture actor and takes that actor away again. Initial
 * makes the actor from a template, gives its first body part the sprite and names it after the
 * kind; RemoveActor destroys the actor but leaves the scene reference alone. Since Initialled
 * looks at that reference, a mark is used once and stays spent after its picture is gone.
 */
#include "modes/text/SceneTextMark.h"

#include "core/resources/ResourceManager.h"
#include "platform/assets/SpriteAsset.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "platform/reflect/Instantiate.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteFromAsset.h"
#include "scene/actor/Actor.h"
#include "scene/data/SceneInfo.h"
#include "scene/root/Scene.h"
#include "ui/screen/UIUtility.h"

namespace vh {

bool SceneTextMark::Initial(Scene* scene, const std::string& pictureName, int textId, const std::string& kind) {
  if (Initialled() || !scene) return false;
  ResourceManager* resources = ResourceManager::GetSingleton();
  auto made = resources ? resources->CreateResource<engine::TemplateAsset>(kActorTemplate, kActorGroup) : nullptr;
  // Made under the mark, so its tap area belongs to the scene's canvas from the start.
  engine::GameObject* object = made ? engine::Instantiate(made->get(), gameObject()) : nullptr;
  vh::Actor* actor = object ? object->GetComponent<vh::Actor>() : nullptr;
  // The mark's fields are written only past this check, so a failed attempt leaves it unused and
  // Initial can be tried again.
  if (!actor) {
    engine::Debug::LogError(std::string("Text mark: no picture actor template ") + kActorTemplate);
    if (object) engine::Destroy(object);
    return false;
  }
  TextId = textId;
  ClassName = kind;
  mSceneRoot = scene;
  actor->Initial(scene);
  const std::string group = scene->SceneInfo() ? scene->SceneInfo()->GroupFileName() : std::string();
  auto sprite = resources->CreateResource<engine::SpriteAsset>(pictureName, group);
  // A missing image or sprite is no failure: the actor keeps the template's look and the call
  // still returns true.
  if (engine::Image* image = actor->BodyPart[0].get(); image && sprite) {
    image->SetSprite(engine::MakeSprite(*sprite, ""));
    image->SetType(engine::Image::Type::Simple);
    image->SetPreserveAspect(true);
    image->SetNativeSize();
  }
  actor->Name = kind;
  UIUtility::SetZero(object);
  Actor = actor;
  return true;
}

void SceneTextMark::RemoveActor() {
  if (vh::Actor* actor = Actor.get()) engine::Destroy(actor->gameObject());
  Actor = nullptr;
}

}  // namespace vh
