#pragma once
// A found ghost living in a home block: hidden until its block is active and its ghost found,
// then a collect button starts its production; each time a period (HomeGhostProductTime) has
// passed, a tap books its award package once and the next period starts.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/events/FollowBase.h"
#include "home/ghost/HomeMarkGhost.h"
#include "home/scene/IHomeMark.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "ui/effects/CountdownText.h"

namespace vh {

class HomeRepairCompleteWindow;

class HomeGhost : public engine::Component, public IHomeMark, public FollowBase {
 public:
  engine::Ref<engine::GameObject> CompleteButton;
  engine::Ref<vh::CountdownText> CountdownText;
  engine::Ref<engine::GameObject> CountDown;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Image> Item;
  engine::Ref<engine::GameObject> Award;
  std::string GhostId;

  void Initial(HomeBlock* block) override;
  void Release() override;
  void SetActive(HomeMarkData* data) override;
  std::string GetName() const override { return gameObject()->name(); }
  HomeMarkType GetMarkType() const override { return HomeMarkType::Ghost; }
  void HomeShow() override {}
  void HomeHide() override {}

  void OnFindGhost(std::string_view ghostId) override;
  void OnAwardClick();

  bool IsUnlock() const { return mIsUnlock; }
  std::int64_t RemainTime() const { return mRemianTime; }
  bool HasView() const { return mGhostData.has_value(); }
  bool AwardRunning() const { return mAwardRunning; }
  HomeRepairCompleteWindow* CompleteWindow() const { return mHomeRepairCompleteWindow.get(); }

 private:
  void Rebuild(HomeMarkData* data);
  void OfferFirstCollect();
  void StartProduction();
  void ShowGhost();
  void StartCountdown();
  void OnAwardFinished();

  engine::Ref<HomeBlock> mHomeBlock;
  engine::Ref<HomeRepairCompleteWindow> mHomeRepairCompleteWindow;
  std::optional<HomeMarkGhost> mGhostData;
  bool mIsUnlock = false;
  bool mAwardRunning = false;
  std::int64_t mRemianTime = 0;
};

}  // namespace vh
