#pragma once
// The tree of a home block: planted with a collect button when its block becomes active, watered
// once per local day in its window, and every seventh watering offers a collect button that
// grows its picture and books the stage's award package. A stage award not yet collected is
// kept in a further record of the block, so the next home show offers it again.
#include <string>
#include <vector>

#include "home/scene/IHomeMark.h"
#include "home/tree/HomeMarkTree.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"

namespace vh {

class HomeRepairCompleteWindow;

inline constexpr const char* kStageAwardSuffix = "__StageAward";

class HomeTree : public engine::Component, public IHomeMark {
 public:
  engine::Ref<engine::Image> TreeImage;
  engine::Ref<engine::GameObject> MarkImage;
  std::vector<std::string> PackageId;
  std::vector<std::string> ImageUrl;

  void Initial(HomeBlock* block) override;
  void Release() override;
  void SetActive(HomeMarkData* data) override;
  std::string GetName() const override { return gameObject()->name(); }
  HomeMarkType GetMarkType() const override { return HomeMarkType::Tree; }
  // Show and hide the open watering window.
  void HomeShow() override;
  void HomeHide() override;

  void OnTreeClick();
  void OnWasteringFinished();

  const HomeMarkTree& TreeData() const { return mTreeData; }
  engine::GameObject* WateringWindow() const { return mHomeTreeWindow.get(); }
  HomeRepairCompleteWindow* CompleteWindow() const { return mHomeRepairCompleteWindow.get(); }

 private:
  void Refresh();
  void OnPlant();
  void OfferStageAward();
  void OnStageAward();
  void ShowStage(std::size_t index);
  std::string StageAwardName() const { return GetName() + kStageAwardSuffix; }

  engine::Ref<HomeBlock> mHomeBlock;
  HomeMarkTree mTreeData;
  engine::Ref<engine::GameObject> mHomeTreeWindow;
  engine::Ref<HomeRepairCompleteWindow> mHomeRepairCompleteWindow;
};

}  // namespace vh
