#pragma once
// Shared UI helpers: screen classes and the root canvas's reference size, the drag threshold,
// input blockers, transform resets and objects and sprites made from UI bundles. The two
// fade-mask operations are FadeMaskOpener's (ui/windows): they need the Top window stack and
// the mask component, which sit above this module.
#include <memory>
#include <string>

#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"
#include "platform/object/RectTransform.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Sprite.h"

namespace vh {

inline constexpr const char* kUiGroupPrefix = "ui_";
inline constexpr const char* kBlockInputName = "BlockInput";

class UIUtility {
 public:
  UIUtility() = delete;

  // Ratio of the short to the long screen side above which the device is a pad.
  static float DeviceHVRate;

  static bool IsPad();
  static bool ScreenProtrait();
  static engine::CanvasScaler* UIRootCanvasScaler();
  static float UIReferenceWidth();
  static float UIReferenceHeight();
  static void SetBgFullScreen(engine::RectTransform* rect);

  static float PixelDragThreshold();
  static float SqrPixelDragThreshold();
  // A full-rect hit area under parent that takes the pointer events before what lies below.
  static engine::GameObject* BlockInput(engine::GameObject* parent);

  static engine::Vector3 ScaleZero() { return {0.0f, 0.0f, 1.0f}; }
  static void SetZero(engine::GameObject* object);
  static void SetPosZero(engine::GameObject* object);
  static engine::GameObject* NewGameObject(const std::string& name);
  static engine::GameObject* NewRectGameObject(const std::string& name);
  static void SetFullRectTransform(engine::RectTransform* rect);
  static std::string GetPath(const engine::Transform* transform);

  // The child of that name, made with a T (and reset) when there is none.
  template <class T>
  static bool GetAndCreateChild(engine::GameObject* parent, const std::string& name) {
    if (!parent) return false;
    engine::GameObject* child = parent->FindChild(name);
    if (!child) {
      child = engine::GameObject::Create(name, parent);
      child->AddComponent<T>();
      SetZero(child);
    }
    return child != nullptr;
  }

  // Bundle group "ui_" + the UI group exactly as passed (callers pass lower-case groups).
  static engine::GameObject* CreateGameObject(const std::string& resName, const std::string& uiGroup);
  static std::shared_ptr<const engine::Sprite> CreateSprite(const std::string& resName, const std::string& uiGroup);
  static std::shared_ptr<const engine::Sprite> CreateSpriteByRawGroup(const std::string& resName,
                                                                      const std::string& bundleGroup);

 private:
  static engine::Ref<engine::CanvasScaler> sRootCanvasScaler;
};

}  // namespace vh
