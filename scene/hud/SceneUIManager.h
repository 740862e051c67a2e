#pragma once
// The scene's HUD maker: answers the scene's "EventName_RequestCreateSceneUI" by opening its
// HUD window on the active window stack with [the Scene] and handing over the window's HUD.
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "scene/actor/ISceneUI.h"

namespace vh {

class Scene;

class SceneUIManager : public engine::Component {
 public:
  static constexpr const char* kSceneUIGroup = "scenespritelist";

  Scene* SceneRoot() const { return mSceneRoot.get(); }
  void Awake() override;
  virtual ISceneUI* CreateSceneUI() = 0;

 protected:
  // The window of that name and UI group, or null (logged by the stack) when it cannot open.
  ISceneUI* OpenSceneUI(const std::string& windowName, const std::string& uiGroup);

 private:
  engine::Ref<Scene> mSceneRoot;
};

// A manager of one fixed window of the scene HUD group.
template <const char* WindowName>
class NamedSceneUIManager : public SceneUIManager {
 public:
  ISceneUI* CreateSceneUI() override { return OpenSceneUI(WindowName, kSceneUIGroup); }
};

inline constexpr char kSceneSpriteListWindowName[] = "SceneSpriteListWindow";
inline constexpr char kSceneSpriteCountWindowName[] = "SceneSpriteCountWindow";
inline constexpr char kSceneSpriteDayNightCountWindowName[] = "SceneSpriteDayNightCountWindow";
inline constexpr char kEndlessTagCountWindowName[] = "EndlessTagCountWindow";
inline constexpr char kSpecialEndlessTagCountWindowName[] = "SpecialEndlessTagCountWindow";

class SpriteListSceneUIManager : public NamedSceneUIManager<kSceneSpriteListWindowName> {};
class SpriteCountIconManager : public NamedSceneUIManager<kSceneSpriteCountWindowName> {};
class SpriteDayNightCountIconManager : public NamedSceneUIManager<kSceneSpriteDayNightCountWindowName> {};
class SceneTagCountManager : public NamedSceneUIManager<kEndlessTagCountWindowName> {};
class SceneSpecialEndlessTagCountManager : public NamedSceneUIManager<kSpecialEndlessTagCountWindowName> {};

// Opens the window its template names.
class GeneralSceneUIManager : public SceneUIManager {
 public:
  std::string SceneUIWindowName;
  std::string SceneUIGroupName = kSceneUIGroup;

  ISceneUI* CreateSceneUI() override { return OpenSceneUI(SceneUIWindowName, SceneUIGroupName); }
};

}  // namespace vh
