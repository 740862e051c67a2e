/*
 * Drives a home tree from planting through its watering stages to the award of each stage.
 * SetActive binds the record and Refresh picks the state from it: a zero stamp offers the planting
 * button, anything else shows the tree and an award still waiting. A click opens the watering
 * window, which writes to the same record and then calls OnWasteringFinished. Planting and awards
 * share one button reference, so only one of the two can be on offer at a time.
 */
#include "home/tree/HomeTree.h"

#include <algorithm>

#include "core/events/ResChangeLocation.h"
#include "home/floating/HomeFollowWindow.h"
#include "home/floating/HomeRepairCompleteWindow.h"
#include "home/scene/HomeBlock.h"
#include "home/tree/HomeTreeWindow.h"
#include "platform/object/World.h"
#include "player/data/HomeMarkData.h"
#include "selection/award/AwardManager.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/screen/UIUtility.h"

namespace vh {

void HomeTree::Initial(HomeBlock* block) {
  mHomeBlock = block;
  // The handler holds a reference that reads empty once the tree is gone, instead of a bare this.
  engine::Ref<HomeTree> self(this);
  DynamicEventGameObject::Get(gameObject())->Click.Add([self](engine::PointerEventData&) {
    if (self) self->OnTreeClick();
  });
  gameObject()->SetActive(false);
}

void HomeTree::SetActive(HomeMarkData* data) {
  HomeBlock* block = mHomeBlock.get();
  // A block seen for the first time has no record, so one is made under the object's name.
  if (!data && block) data = block->NewMarkData(GetName());
  mTreeData = HomeMarkTree(data);
  Refresh();
}

void HomeTree::Refresh() {
  if (engine::GameObject* sign = MarkImage.get()) sign->SetActive(mTreeData.NeedsWater());
  if (mTreeData.LastWasteringTime() != 0) {
    gameObject()->SetActive(true);
    ShowStage(mTreeData.Stage());
    HomeBlock* block = mHomeBlock.get();
    if (block && block->GetMarkData(StageAwardName())) OfferStageAward();
    return;
  }
  // A repeated refresh must not stack a second button over the open one.
  if (mHomeRepairCompleteWindow) return;
  engine::Ref<HomeTree> self(this);
  mHomeRepairCompleteWindow = HomeRepairCompleteWindow::Show(gameObject(), [self] {
    if (self) self->OnPlant();
  });
}

void HomeTree::OnPlant() {
  mHomeRepairCompleteWindow.Reset();
  // The value 1 marks the tree as planted yet still lies before today, so it can be watered at
  // once.
  mTreeData.SetLastWasteringTime(1);
  gameObject()->SetActive(true);
  ShowStage(mTreeData.Stage());
}

void HomeTree::ShowStage(std::size_t index) {
  engine::Image* image = TreeImage.get();
  if (!image || ImageUrl.empty()) return;
  HomeBlock* block = mHomeBlock.get();
  // Stages past the last picture keep that picture: with 3 pictures, stage 5 shows index 2.
  const std::string& name = ImageUrl[std::min(index, ImageUrl.size() - 1)];
  image->SetSprite(UIUtility::CreateSpriteByRawGroup(name, block ? block->GroupName() : std::string()));
  image->SetNativeSize();
}

void HomeTree::OnTreeClick() {
  if (mHomeTreeWindow || !mTreeData.HasRecord()) return;
  engine::Ref<HomeTree> self(this);
  Action finished([self] {
    if (self) self->OnWasteringFinished();
  });
  mHomeTreeWindow = OpenOnActiveStack(HomeTreeWindow::kWindowName, {mTreeData, finished});
}

void HomeTree::OnWasteringFinished() {
  if (engine::GameObject* sign = MarkImage.get()) sign->SetActive(false);
  const std::uint32_t times = mTreeData.TotalWasteringTimes();
  // Counts 7, 14 and 21 pass as stages 1, 2 and 3; the first test keeps out 0, which also divides
  // evenly.
  if (times < HomeMarkTree::kWateringsPerStage || times % HomeMarkTree::kWateringsPerStage != 0) return;
  HomeBlock* block = mHomeBlock.get();
  if (!block) return;
  // The stage waits in the record until it is collected.
  HomeMarkData* pending = block->GetMarkData(StageAwardName());
  if (!pending) pending = block->NewMarkData(StageAwardName());
  if (pending) {
    pending->uintVal1 = mTreeData.Stage();
    pending->Dirty();
  }
  OfferStageAward();
}

void HomeTree::OfferStageAward() {
  if (mHomeRepairCompleteWindow) return;
  engine::Ref<HomeTree> self(this);
  mHomeRepairCompleteWindow = HomeRepairCompleteWindow::Show(gameObject(), [self] {
    if (self) self->OnStageAward();
  });
}

void HomeTree::OnStageAward() {
  mHomeRepairCompleteWindow.Reset();
  HomeBlock* block = mHomeBlock.get();
  const HomeMarkData* pending = block ? block->GetMarkData(StageAwardName()) : nullptr;
  // The stage is copied out before the record is removed below, as pending points into it.
  const std::size_t stage = pending ? pending->uintVal1 : mTreeData.Stage();
  if (block) block->RemoveMarkData(StageAwardName());
  std::string package;
  if (stage < ImageUrl.size()) {
    ShowStage(stage);
    if (stage < PackageId.size()) package = PackageId[stage];
  }
  // A stage without a package or picture of its own gets the last package, so late stages still
  // pay.
  if (package.empty() && !PackageId.empty()) package = PackageId.back();
  if (AwardManager* awards = AwardManager::GetSingleton(); awards && !package.empty())
    awards->ShowAndAddAwardToPlayerDataByPackageId(package, ResChangeLocation::HomeTree, Action{}, 1, true);
}

void HomeTree::HomeShow() {
  if (engine::GameObject* window = mHomeTreeWindow.get()) window->SetActive(true);
}

void HomeTree::HomeHide() {
  if (engine::GameObject* window = mHomeTreeWindow.get()) window->SetActive(false);
}

void HomeTree::Release() {
  if (engine::GameObject* window = mHomeTreeWindow.get()) engine::Destroy(window);
  mHomeTreeWindow.Reset();
  if (HomeRepairCompleteWindow* collect = mHomeRepairCompleteWindow.get()) engine::Destroy(collect->gameObject());
  mHomeRepairCompleteWindow.Reset();
}

}  // namespace vh
