#pragma once
// The home page of the main window: shows and hides the loaded home scene with the page, opens
// the ghost gallery, and holds the speech bubbles of the home scene's figures. Of the HUD
// contract only the bubbles do anything.
#include <string>
#include <vector>

#include "core/util/Cache.h"
#include "platform/object/Ref.h"
#include "scene/actor/ISceneUI.h"
#include "scene/bubble/BubbleDialog.h"
#include "ui/windows/IMainWinItem.h"
#include "ui/windows/WindowBase.h"

namespace vh {

inline constexpr const char* kHomePageKey = "Button3";
inline constexpr const char* kGhostGalleryWindow = "GhostGallery";
inline constexpr const char* kGhostGalleryGroup = "Global";

class HomeWindow : public WindowBase, public IMainWinItem, public ISceneUI {
 public:
  static constexpr const char* kTemplateName = "HomeWindow";
  static constexpr const char* kBundleGroup = "ui_home";

  engine::Ref<engine::GameObject> GhostButton;

  void Initial(WindowBase* mainWindow) override;
  void OnMainWinItemShow() override;
  void OnMainWinItemHide() override;
  void ItemRelease() override;
  void OnGhostClick();

  BubbleDialog* ShowSceneDialog(const std::string& text, engine::Color color, float showTime, engine::RectTransform* anchor,
                                BubbleFinishFunc finishFunc) override;
  virtual void TextOfActorFinished(engine::GameObject* bubble, FadeState state);
  void SceneBubbleEndNow() override;
  void UpdateActiveBubbleList() override;

  ItemMap& GetItemMap() override;
  void Show(bool, float) override {}
  void AddSceneSprite(const std::vector<engine::Ref<Actor>>&) override {}
  void IconBubbleEndNow() override {}
  void CancelAllSelected() override {}
  void SetItemState(Actor*, ActorIconState, float) override {}
  void ShowIconDialog(const std::string&, float, engine::Color) override {}
  void Destroy() override {}
  // The home page has neither: both answer null.
  engine::GameObject* HintButton() const override { return nullptr; }
  engine::GameObject* SetupButton() const override { return nullptr; }

  std::size_t ActiveBubbleCount() const { return mActiveBubbleList.size(); }

 private:
  static engine::Ref<engine::GameObject> NewBubble();

  Cache<engine::Ref<engine::GameObject>> mBubbleObjectCache{[] { return NewBubble(); }};
  std::vector<engine::Ref<BubbleDialog>> mActiveBubbleList;
};

}  // namespace vh
