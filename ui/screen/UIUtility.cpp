/*
 * Works out the screen class and the canvas size, and builds or resets UI objects. The size
 * queries go through UIRootCanvasScaler, which keeps the scaler it finds in a static reference
 * shared by its callers, and they fall back to raw screen pixels while there is none. The helpers
 * that load from bundles get their assets from ResourceManager and hand back null when the manager
 * or the asset is missing.
 */
#include "ui/screen/UIUtility.h"

#include "platform/object/GameObject.h"
#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/startup/GlobalObjects.h"
#include "platform/assets/SpriteAsset.h"
#include "platform/ui/SpriteFromAsset.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/device/Screen.h"
#include "platform/reflect/Instantiate.h"
#include "platform/ui/NonDrawingGraphic.h"
#include "ui/input/DragThreshold.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/DeviceOrientation.h"

namespace vh {

float UIUtility::DeviceHVRate = 0.6f;
engine::Ref<engine::CanvasScaler> UIUtility::sRootCanvasScaler;

bool UIUtility::IsPad() {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  const float longSide = std::max(w, h);
  return longSide > 0 && std::min(w, h) / longSide > DeviceHVRate;
}

bool UIUtility::ScreenProtrait() { return DeviceOrientation::ScreenOrientation() == engine::ScreenOrientation::Portrait; }

engine::CanvasScaler* UIUtility::UIRootCanvasScaler() {
  // Looked up again as long as the reference tests false, so a call made before the UI root exists
  // does not settle the answer for later ones.
  if (!sRootCanvasScaler) {
    GlobalObjects* global = GlobalObjects::GetSingleton();
    engine::GameObject* root = global ? global->UIRoot.get() : nullptr;
    if (root) sRootCanvasScaler = root->GetComponent<engine::CanvasScaler>();
  }
  return sRootCanvasScaler.get();
}

float UIUtility::UIReferenceWidth() {
  engine::CanvasScaler* scaler = UIRootCanvasScaler();
  if (!scaler) return static_cast<float>(engine::Screen::width());
  if (scaler->uiScaleMode() == engine::CanvasScaler::ScaleMode::ScaleWithScreenSize) return scaler->referenceResolution().x;
  // In other scale modes the size is pixels over the factor: 2160 pixels at a factor of 2 give
  // 1080 units.
  return static_cast<float>(engine::Screen::width()) / scaler->scaleFactor();
}

float UIUtility::UIReferenceHeight() {
  engine::CanvasScaler* scaler = UIRootCanvasScaler();
  if (!scaler) return static_cast<float>(engine::Screen::height());
  if (scaler->uiScaleMode() == engine::CanvasScaler::ScaleMode::ScaleWithScreenSize) return scaler->referenceResolution().y;
  return static_cast<float>(engine::Screen::height()) / scaler->scaleFactor();
}

void UIUtility::SetBgFullScreen(engine::RectTransform* rect) {
  if (!rect) return;
  // The longer side is used both ways, so a 1080 by 1920 reference gives a 1920 square that covers
  // either orientation.
  const float side = std::max(UIReferenceWidth(), UIReferenceHeight());
  rect->SetSizeDelta({side, side});
}

float UIUtility::PixelDragThreshold() { return DragThreshold::Pixel(); }

float UIUtility::SqrPixelDragThreshold() { return DragThreshold::Squared(); }

engine::GameObject* UIUtility::BlockInput(engine::GameObject* parent) {
  engine::GameObject* block = engine::GameObject::CreateUI(kBlockInputName, parent);
  block->AddComponent<engine::NonDrawingGraphic>();
  block->AddComponent<DynamicEventGameObject>();
  // The cast gives null for another kind of transform, and SetFullRectTransform then does nothing.
  SetFullRectTransform(dynamic_cast<engine::RectTransform*>(block->transform()));
  return block;
}

void UIUtility::SetZero(engine::GameObject* object) {
  if (!object) return;
  engine::Transform* t = object->transform();
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalRotation(engine::Quaternion::identity());
  t->SetLocalScale({1, 1, 1});
}

void UIUtility::SetPosZero(engine::GameObject* object) {
  if (object) object->transform()->SetLocalPosition({0, 0, 0});
}

engine::GameObject* UIUtility::NewGameObject(const std::string& name) {
  engine::GameObject* object = engine::GameObject::Create(name);
  SetZero(object);
  return object;
}

engine::GameObject* UIUtility::NewRectGameObject(const std::string& name) {
  // The engine gives an object its kind of transform when it is made.
  engine::GameObject* object = engine::GameObject::CreateUI(name);
  SetZero(object);
  return object;
}

void UIUtility::SetFullRectTransform(engine::RectTransform* rect) {
  if (!rect) return;
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.5f, 0.5f});
  // With the anchors on the parent's corners, zero offsets lay the edges on the parent's edges.
  rect->SetOffsetMax({0, 0});
  rect->SetOffsetMin({0, 0});
  rect->SetLocalScale({1, 1, 1});
}

std::string UIUtility::GetPath(const engine::Transform* transform) {
  if (!transform) return {};
  std::string path = transform->gameObject()->name();
  // Each ancestor is put in front: Button, then Panel/Button, then Root/Panel/Button.
  for (const engine::GameObject* o = transform->gameObject()->parent(); o; o = o->parent()) path = o->name() + "/" + path;
  return path;
}

engine::GameObject* UIUtility::CreateGameObject(const std::string& resName, const std::string& uiGroup) {
  ResourceManager* resources = ResourceManager::GetSingleton();
  if (!resources) return nullptr;
  auto asset = resources->CreateResource<engine::TemplateAsset>(resName, kUiGroupPrefix + uiGroup);
  return asset ? engine::Instantiate(asset->get()) : nullptr;
}

std::shared_ptr<const engine::Sprite> UIUtility::CreateSprite(const std::string& resName, const std::string& uiGroup) {
  return CreateSpriteByRawGroup(resName, kUiGroupPrefix + uiGroup);
}

std::shared_ptr<const engine::Sprite> UIUtility::CreateSpriteByRawGroup(const std::string& resName,
                                                                        const std::string& bundleGroup) {
  ResourceManager* resources = ResourceManager::GetSingleton();
  if (!resources) return nullptr;
  // The group is used as passed, without the prefix that CreateSprite puts on; there, common
  // becomes ui_common.
  auto asset = resources->CreateResource<engine::SpriteAsset>(resName, bundleGroup);
  return asset ? engine::MakeSprite(*asset, bundleGroup) : nullptr;
}

}  // namespace vh
