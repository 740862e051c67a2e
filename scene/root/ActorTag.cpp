/*
 * Fills a slot with at most one actor at a time. After Initial has given it the scene and the
 * sheet, GenerateRandomActor asks the sheet for a fitting name and passes it to SetActor, which
 * builds the actor from a shared template, puts it under the slot and reports the slot to the
 * sheet. Taking it away has two separate steps: RemoveActorTag tells the sheet, RemoveActor
 * destroys the object.
 */
#include "scene/root/ActorTag.h"

#include "core/resources/ResourceManager.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "platform/reflect/Instantiate.h"
#include "scene/actor/Actor.h"
#include "scene/root/IEndlessSheet.h"
#include "scene/root/Scene.h"
#include "ui/screen/UIUtility.h"

namespace vh {

void ActorTag::Initial(Scene* scene, IEndlessSheet* sheet) {
  mSceneRoot = scene;
  mEndlessSheet = sheet;
}

bool ActorTag::GenerateRandomActor() {
  if (mActor || !mEndlessSheet) return false;
  const std::string name = mEndlessSheet->GetRandomActorByTag(RequireTag, Tag);
  if (name.empty()) {
    engine::Debug::LogError(kNotFoundActor + gameObject()->name());
    return false;
  }
  return SetActor(name, mEndlessSheet->GetTagByActorName(name));
}

bool ActorTag::SetActor(const std::string& name, std::vector<std::string> tags) {
  if (mActor) return false;
  // Built before anything is stored, so a failure leaves the slot unchanged.
  vh::Actor* actor = CreateActor(name);
  if (!actor) return false;
  mActorName = name;
  mActor = actor;
  mActorTags = std::move(tags);
  actor->transform()->SetParent(transform(), false);
  UIUtility::SetZero(actor->gameObject());
  // Reported last, when the slot's name, actor and tags can be read from it.
  if (mEndlessSheet) mEndlessSheet->AddActor(this);
  return true;
}

vh::Actor* ActorTag::CreateActor(const std::string& name) {
  ResourceManager* resources = ResourceManager::GetSingleton();
  auto asset = resources ? resources->CreateResource<engine::TemplateAsset>(kEndlessActorTemplate, Scene::kGlobalSceneGroup)
                         : nullptr;
  engine::GameObject* object = asset ? engine::Instantiate(asset->get()) : nullptr;
  vh::Actor* actor = object ? object->GetComponent<vh::Actor>() : nullptr;
  if (!actor) {
    if (object) engine::Destroy(object);
    return nullptr;
  }
  Scene* scene = mSceneRoot.get();
  actor->Initial(scene);
  // The name picks only the sprite; the template is the same for each actor.
  if (engine::Image* image = actor->BodyPart[0].get()) {
    image->SetSprite(UIUtility::CreateSpriteByRawGroup(name, scene ? scene->GroupName() : std::string()));
    image->SetType(engine::Image::Type::Simple);
    image->SetPreserveAspect(true);
    image->SetNativeSize();
  }
  return actor;
}

void ActorTag::RemoveActorTag() {
  if (mEndlessSheet) mEndlessSheet->RemoveActor(this);
}

void ActorTag::RemoveActor() {
  if (mActor) engine::Destroy(mActor->gameObject());
  // Empties the slot, so that SetActor accepts a new actor.
  mActor = nullptr;
  mActorName.clear();
}

}  // namespace vh
