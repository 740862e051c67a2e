/*
 * Gives windows their default behaviour and the helpers that copy UI templates. The CreateUI
 * overloads build on one another: the first loads and instantiates, the next adds a parent, and
 * the const one fills in the window's own group name, so SetGroupName has to come before it and
 * before CreateScriptUI.
 */
#include "ui/windows/WindowBase.h"

#include "platform/object/GameObject.h"
#include "core/resources/ResourceManager.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/log/Debug.h"
#include "platform/reflect/Instantiate.h"
#include "platform/object/World.h"
#include "ui/screen/UIUtility.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/IScriptBind.h"
#include "ui/windows/WindowStack.h"

namespace vh {

void WindowBase::SetWindowStack(vh::WindowStack* stack) {
  if (!mWindowStack) mWindowStack = stack;
}

void WindowBase::SetGroupName(std::string groupName) {
  mGroupName = std::move(groupName);
  SoundManager* sounds = SoundManager::GetSingleton();
  // The helper belongs to the name just stored, so setting another name replaces it. It is null
  // without a sound manager, and users of SoundHelper must expect that.
  SoundHelper = sounds ? sounds->GetSoundHelper(SoundManager::SoundChannelType::UI, mGroupName) : nullptr;
}

bool WindowBase::OnCreated(const WindowParams&) { return true; }

void WindowBase::OnBackClick() {
  if (!IsHUD) engine::Destroy(gameObject());
}

engine::GameObject* WindowBase::CreateUI(const std::string& uiName, const std::string& groupName) {
  ResourceManager* resources = ResourceManager::GetSingleton();
  if (!resources) return nullptr;
  auto asset = resources->CreateResource<engine::TemplateAsset>(uiName, groupName);
  // A template that cannot be had gives null without a log here; only a failed copy is logged
  // below.
  if (!asset) return nullptr;
  engine::GameObject* copy = engine::Instantiate(asset->get());
  if (!copy) {
    engine::Debug::LogError("WindowBase: " + uiName + " was not made from its template");
    return nullptr;
  }
  copy->transform()->SetLocalPosition({0, 0, 0});
  copy->transform()->SetLocalRotation(engine::Quaternion::identity());
  return copy;
}

engine::GameObject* WindowBase::CreateUI(const std::string& uiName, engine::GameObject* parent,
                                         const std::string& groupName) {
  engine::GameObject* copy = CreateUI(uiName, groupName);
  // With a null parent the copy is returned unparented, with just the position and rotation set by
  // the first overload.
  if (copy && parent) {
    copy->SetParent(parent);
    UIUtility::SetZero(copy);
  }
  return copy;
}

engine::GameObject* WindowBase::CreateUI(const std::string& uiName, engine::GameObject* parent) const {
  return CreateUI(uiName, parent, mGroupName);
}

engine::GameObject* WindowBase::CreateScriptUI(const std::string& uiName, engine::GameObject* parent,
                                               const WindowParams& paramsList) const {
  engine::GameObject* copy = CreateUI(uiName, parent);
  if (copy) {
    // An object without a binding is still returned, and the parameters are then dropped.
    if (auto* bind = copy->GetComponent<IScriptBind>()) bind->OnCreated(paramsList);
  }
  return copy;
}

void WindowBase::OnDestroy() {
  // Listeners are told before the release, so the window's resources are still held while they
  // handle the event.
  DestroyWindow.Invoke(gameObject());
  ReleaseResource();
}

}  // namespace vh
