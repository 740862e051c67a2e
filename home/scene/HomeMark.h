#pragma once
// A furniture place of a home block: repaired for gold, with a countdown that diamonds can
// finish, a collect button, and a choice of furniture variants; without template items it is a
// plain decoration that only answers taps with the lock tip.
#include <cstdint>
#include <string>
#include <vector>

#include "home/scene/HomeBlock.h"
#include "home/scene/HomeMarkPlace.h"
#include "home/scene/IHomeMark.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

namespace vh {

class HomeMarkLockWindow;
class HomeMarkTimerWindow;
class HomePressTipsWindow;
class HomeRepairCompleteWindow;
class HomeSelectItemWindow;

inline constexpr std::uint32_t kNoItemShown = 4294967295u;
inline constexpr int kLockTipTextId = 1317;
inline constexpr int kTimerLimitTipTextId = 1320;
inline constexpr const char* kInvalidItemLog = "Invalid item id:";
inline constexpr const char* kImpossibleLog = "impossible!!!";

class HomeMark : public engine::Component, public IHomeMark {
 public:
  engine::Ref<engine::GameObject> UnlockPoint;
  std::vector<std::uint32_t> TemplateItems;
  int UnlockGold = 0;
  std::string DamageImage;

  void Initial(HomeBlock* block) override;
  void Release() override;
  void SetActive(HomeMarkData* data) override;
  std::string GetName() const override { return gameObject()->name(); }
  HomeMarkType GetMarkType() const override { return HomeMarkType::Place; }
  void HomeShow() override {}
  void HomeHide() override {}

  // Seconds the countdown of a repair runs: the block's repair time.
  virtual std::uint32_t UnlockTime() const;
  virtual void OnMarkBeginTimer() {}
  virtual void OnMarkFirstSelectItem() {}

  HomeBlock* Block() const { return mHomeBlock.get(); }
  HomeMarkData* MarkData() const { return mMarkData; }
  // The state with the block's repair time, as every state query of a place takes it.
  HomeMarkPlace::MarkLockState GetMarkState() const;
  std::uint32_t BlockUnlockTime() const;
  engine::GameObject* MarkUnlockPoint() const { return UnlockPoint ? UnlockPoint.get() : gameObject(); }
  // The variant shown now; kNoItemShown before the first picture.
  std::uint32_t ShownItemId() const { return mSelectItemId; }
  bool TapsEnabled() const { return mEnableMouseClick; }
  bool HoldEnabled() const { return mEnableMouseHold; }

  HomeMarkTimerWindow* TimerWindow() const { return mTimerWindow.get(); }
  HomeRepairCompleteWindow* CompleteWindow() const { return mCompleteWindow.get(); }
  HomeSelectItemWindow* SelectWindow() const { return mSelectWindow.get(); }
  HomeMarkLockWindow* LockWindow() const { return mLockWindow.get(); }
  HomePressTipsWindow* PressWindow() const { return mPressWindow.get(); }

 protected:
  void Refresh();

 private:
  void OnTap(engine::PointerEventData& data);
  void OnPress(engine::PointerEventData& data);
  void ClosePress();
  void OnRepairPaid();
  void OpenCountdown();
  void OnUnlockTimeFinish(bool bought);
  void OnCollect();
  void OpenVariantChoice(bool hideCancel);
  void OnVariantSubmit(bool ok, bool firstChoice);
  void RefreshImage(std::uint32_t itemId);
  void ShowSprite(const std::string& spriteName);

  engine::Ref<HomeBlock> mHomeBlock;
  engine::Ref<engine::Image> mItemImage;
  HomeMarkData* mMarkData = nullptr;
  HomeMarkPlace mMarkPlace;
  bool mEnableMouseClick = false;
  bool mEnableMouseHold = false;
  bool mReleased = false;
  std::uint32_t mSelectItemId = kNoItemShown;
  engine::Ref<HomeRepairCompleteWindow> mCompleteWindow;
  engine::Ref<HomeMarkTimerWindow> mTimerWindow;
  engine::Ref<HomeMarkLockWindow> mLockWindow;
  engine::Ref<HomeSelectItemWindow> mSelectWindow;
  engine::Ref<HomePressTipsWindow> mPressWindow;
};

}  // namespace vh
