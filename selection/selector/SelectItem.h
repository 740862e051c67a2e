#pragma once
// The scene selector page of the main window: one tile per shown scene on a snap-to-centre
// carousel with the info panel for the centred tile; a tap on the centred tile opens its entry
// window, a tap on another tile centres it first.
#include <any>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "scene/data/SceneInfo.h"
#include "selection/selector/SceneCarousel.h"
#include "ui/windows/IMainWinItem.h"
#include "ui/windows/WindowBase.h"

namespace engine {
class RectTransform;
}

namespace vh {

inline constexpr const char* kPopUpUnLockWindowKey = "Key_IsPopUpUnLockWindow";
inline constexpr const char* kComicSceneName = "comic";

class SelectItem : public engine::Component, public IMainWinItem, public SceneCarousel {
 public:
  static constexpr const char* kTemplateName = "SelectorPage";

  engine::Ref<engine::RectTransform> BgSprite;

  // The main window's page operations do nothing here.
  void Initial(WindowBase*) override {}
  void OnMainWinItemShow() override {}
  void OnMainWinItemHide() override {}
  void ItemRelease() override {}

  // param: [int targetSceneId, bool playUnlock].
  void Initial(WindowBase* winbase, SceneInfo::SceneShowType showtype, const WindowParams& param);
  void ShowSceneWindow(int sceneId) override;
  // Answers the main window's refresh of the scene entries' lock states.
  bool ReceiveMessage(std::string_view name, const std::any& arg) override;

 protected:
  engine::Component& CarouselHost() override { return *this; }
  // The "comic" scene's unlock notice, once per device, even while the page moves the carousel.
  void OnCentreReached(SceneSelectorItem& tile) override;

 private:
  int mTargetItem = -1;
};

}  // namespace vh
