/*
 * Fills a window with copies of one template when its button is clicked. Awake takes a hold on the
 * bundle and OnDestroy gives it back; mBundleHeld carries the outcome between them, so that a
 * failed load is not released.
 */
#include "shell/debug/Test2.h"

#include "core/resources/ResourceManager.h"
#include "platform/log/Debug.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"

namespace vh {

void Test2::Awake() {
  if (ResourceManager* resources = ResourceManager::GetSingleton()) mBundleHeld = resources->LoadAssetBundle(kBundle);
  engine::Ref<Test2> self(this);
  if (button)
    button->Click.Add([self](engine::PointerEventData&) {
      if (Test2* test = self.get()) test->MakeCopies();
    });
}

void Test2::MakeCopies() {
  for (int i = 0; i < count; ++i) {
    engine::GameObject* copy = WindowBase::CreateUI(kTemplate, gameObject(), kBundle);
    if (!copy) {
      engine::Debug::LogError(std::string("Test2: no template ") + kTemplate + " in " + kBundle);
      // The first failure ends the loop, since the remaining copies would ask for the same
      // template.
      return;
    }
    // Copy 37 becomes 370 by 0, and copy 250 becomes 500 by 20.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(copy->transform()))
      rect->SetSizeDelta({10.0f * static_cast<float>(i % 100), 10.0f * static_cast<float>(i / 100)});
  }
}

void Test2::OnDestroy() {
  if (mBundleHeld)
    if (ResourceManager* resources = ResourceManager::GetSingleton()) resources->ReleaseAssetBundle(kBundle);
  WindowBase::OnDestroy();
}

}  // namespace vh
