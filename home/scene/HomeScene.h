#pragma once
// The root of the home scene: its blocks (the direct children of BlockNode that carry one), the
// map view, the speech bubbles of its figures and the background tip. It has no scene row and
// no progress record.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "home/scene/HomeBlock.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Sprite.h"
#include "scene/actor/IScene.h"

namespace engine {
class JsonData;
}

namespace vh {

class HomeScene : public engine::Component, public IScene {
 public:
  static constexpr const char* IconGroupName = "ui_home";

  engine::Ref<engine::GameObject> BlockNode;
  engine::Ref<engine::GameObject> BubbleNode;
  engine::Ref<engine::GameObject> BackgroundClickArea;

  // groupName is the full bundle group of the scene.
  void Initial(const std::string& groupName);
  void Release();
  // Every block evaluates its state again.
  void Refresh();
  void HomeShow();
  void HomeHide();
  void BubbleEndNow();

  // The home scene has no row and no record: both answer null.
  const vh::SceneInfo* SceneInfo() const override { return nullptr; }
  vh::SceneData* SceneData() const override { return nullptr; }
  vh::EventHandler& EventHandler() override { return mEventHandler; }
  int RegisterActor(Actor*) override { return 0; }
  void ShowIconDialog(const std::string&, float, engine::Color) override {}
  BubbleDialog* ShowSceneDialog(const std::string& text, engine::Color color, engine::RectTransform* anchor, float duration,
                                ISceneUI::BubbleFinishFunc finishFunc) override;

  const std::string& GroupName() const { return mGroupName; }
  const std::vector<engine::Ref<HomeBlock>>& BlockList() const { return mBlockList; }

  // Sheet Home/Item, read on first use and kept while its table manager lives.
  static const engine::JsonData* ItemTable();
  // The variant's "SceneRes" sprite of the bundle group; null without a row.
  static std::shared_ptr<const engine::Sprite> CreateSceneSprite(std::uint32_t itemId, const std::string& groupName);
  // The variant's "IconRes" sprite of "ui_home"; null without a row.
  static std::shared_ptr<const engine::Sprite> CreateIconSprite(std::uint32_t itemId);
  static std::shared_ptr<const engine::Sprite> CreateSprite(const std::string& spriteName, const std::string& groupName);

 private:
  void BindMapView();
  void BindBackground();

  std::string mGroupName;
  std::vector<engine::Ref<HomeBlock>> mBlockList;
  vh::EventHandler mEventHandler;
};

}  // namespace vh
