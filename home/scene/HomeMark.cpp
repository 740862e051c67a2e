/*
 * Leads a furniture place from damaged to furnished. A tap offers the repair, paying creates the
 * record and starts the countdown, its end brings up the collect button, and collecting sets the
 * first variant and opens the choice, which a long press can open again later. The state is read
 * from the record through mMarkPlace, while two mouse flags say whether a tap or a hold counts.
 * The window references also show which step is already open, and callbacks test their Ref to the
 * place before using it.
 */
#include "home/scene/HomeMark.h"

#include <algorithm>

#include "core/config/GameSetting.h"
#include "core/events/GameFollow.h"
#include "core/time/DateTimeUtil.h"
#include "home/floating/HomePressTipsWindow.h"
#include "home/floating/HomeRepairCompleteWindow.h"
#include "home/scene/HomeManager.h"
#include "home/scene/HomeMarkLockWindow.h"
#include "home/scene/HomeMarkTimerWindow.h"
#include "home/scene/HomeScene.h"
#include "home/scene/HomeScenePoint.h"
#include "home/scene/HomeSelectItemWindow.h"
#include "home/scene/IHomeMainBars.h"
#include "home/tips/HomeTipsWindow.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "platform/tween/UITweener.h"
#include "player/data/HomeMarkData.h"
#include "ui/input/DynamicEventCollider.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {
namespace {

template <class W>
void DestroyWindow(engine::Ref<W>& window) {
  if (W* open = window.get()) engine::Destroy(open->gameObject());
  window.Reset();
}

}  // namespace

void HomeMark::Initial(HomeBlock* block) {
  mHomeBlock = block;
  mItemImage = GetComponent<engine::Image>();
  // The image takes the raycasts itself only if no DynamicEventCollider is found among the
  // children.
  if (engine::Image* image = mItemImage.get())
    image->SetRaycastTarget(gameObject()->GetComponentsInChildren<DynamicEventCollider>(true).empty());
  engine::Ref<HomeMark> self(this);
  DynamicEventGameObject* binding = DynamicEventGameObject::Get(gameObject());
  // A place without variants gets the tap handler alone, and there a tap can do no more than show
  // the lock tip.
  if (!TemplateItems.empty()) {
    binding->MouseDown.Add([self](engine::PointerEventData& data) {
      if (self) self->OnPress(data);
    });
    binding->MouseUp.Add([self](engine::PointerEventData&) {
      if (self) self->ClosePress();
    });
    binding->BeginDrag.Add([self](engine::PointerEventData&) {
      if (self) self->ClosePress();
    });
    Refresh();
  }
  binding->Click.Add([self](engine::PointerEventData& data) {
    if (self) self->OnTap(data);
  });
}

std::uint32_t HomeMark::BlockUnlockTime() const {
  const HomeBlock* block = mHomeBlock.get();
  // A negative time becomes 0; cast directly, -1 would turn into 4294967295.
  return block ? static_cast<std::uint32_t>(std::max(block->UnlockTime, 0)) : 0;
}

std::uint32_t HomeMark::UnlockTime() const { return BlockUnlockTime(); }

// States go by the block's time, not by the virtual UnlockTime, which HomeMarkGuide overrides for
// its countdown.
HomeMarkPlace::MarkLockState HomeMark::GetMarkState() const { return mMarkPlace.GetMarkState(BlockUnlockTime()); }

void HomeMark::SetActive(HomeMarkData* data) {
  if (data) {
    // Block refreshes call this again and again; once the place has a record, later calls change
    // nothing.
    if (mMarkData) return;
    mMarkData = data;
    mMarkPlace = HomeMarkPlace(data);
    Refresh();
    return;
  }
  // Without a record the place answers taps, which offer the repair; holding has no use before a
  // variant is set.
  mEnableMouseClick = true;
  mEnableMouseHold = false;
}

void HomeMark::Refresh() {
  if (!mMarkData) {
    ShowSprite(DamageImage);
    return;
  }
  RefreshImage(mMarkPlace.SelectItemId());
  switch (GetMarkState()) {
    case HomeMarkPlace::MarkLockState::Unlocked:
      // The repair time is already over, so the collect button comes up without a countdown, and
      // nothing was bought.
      OnUnlockTimeFinish(false);
      break;
    case HomeMarkPlace::MarkLockState::Custom:
      mEnableMouseHold = true;
      mEnableMouseClick = false;
      break;
    case HomeMarkPlace::MarkLockState::Unlocking:
      OpenCountdown();
      mEnableMouseHold = false;
      mEnableMouseClick = false;
      break;
    case HomeMarkPlace::MarkLockState::Lock:
      engine::Debug::LogException(kImpossibleLog);
      break;
  }
}

void HomeMark::OnTap(engine::PointerEventData& data) {
  const engine::Vector3 point = HomeScenePoint(data.pressPosition);
  const GameSetting* settings = GameSetting::GetSingleton();
  if (!TemplateItems.empty() && mEnableMouseClick && !mMarkData) {
    // True lets the repair offer open; false ends in the tip that names the timer limit.
    if (HomeMarkTimerWindow::HasHomeMarkTimer()) {
      if (mLockWindow) return;
      engine::Ref<HomeMark> self(this);
      mLockWindow = HomeMarkLockWindow::Show(this, point, [self] {
        if (self) self->OnRepairPaid();
      });
    } else {
      HomeTipsWindow::Show(kTimerLimitTipTextId, {std::to_string(settings ? settings->HomeMarkTimerCount() : 0)}, point);
    }
    return;
  }
  HomeBlock* block = mHomeBlock.get();
  if (block && block->IsLock()) HomeTipsWindow::Show(kLockTipTextId, {std::to_string(block->RequireLevel)}, point);
}

void HomeMark::OnRepairPaid() {
  HomeBlock* block = mHomeBlock.get();
  mMarkData = block ? block->NewMarkData(GetName()) : nullptr;
  // If no new record comes back, the one already stored under this name is used.
  if (!mMarkData) mMarkData = block ? block->GetMarkData(GetName()) : nullptr;
  mMarkPlace = HomeMarkPlace(mMarkData);
  // Has to come before OpenCountdown, which reads UnlockTime from the same view.
  mMarkPlace.SetUnlockTime();
  mEnableMouseClick = false;
  OpenCountdown();
  mLockWindow.Reset();
  // Hook for derived places; HomeMarkGuide removes its finger here.
  OnMarkBeginTimer();
}

void HomeMark::OpenCountdown() {
  if (mTimerWindow) return;
  engine::Ref<HomeMark> self(this);
  mTimerWindow = HomeMarkTimerWindow::Show(this, mMarkPlace.UnlockTime(), UnlockTime(), MarkUnlockPoint(), [self](bool bought) {
    if (self) self->OnUnlockTimeFinish(bought);
  });
}

void HomeMark::OnUnlockTimeFinish(bool bought) {
  mTimerWindow.Reset();
  // Paid in full: the record says the time is over, now and after a reload.
  if (bought && GetMarkState() == HomeMarkPlace::MarkLockState::Unlocking) mMarkPlace.SetUnlockTimeFinished(BlockUnlockTime());
  // Testing for Unlocked would not do: a guide place's countdown of 5 seconds can end while a
  // block time of 60 still gives Unlocking.
  if (mCompleteWindow || GetMarkState() == HomeMarkPlace::MarkLockState::Custom) return;
  engine::Ref<HomeMark> self(this);
  mCompleteWindow = HomeRepairCompleteWindow::Show(MarkUnlockPoint(), [self] {
    if (self) self->OnCollect();
  });
}

void HomeMark::OnCollect() {
  // A place that is already Custom stops here, so it is not counted twice.
  if (!mMarkData || GetMarkState() == HomeMarkPlace::MarkLockState::Custom) return;
  mEnableMouseHold = true;
  mEnableMouseClick = false;
  mMarkPlace.SetUnlockComplete();
  if (!TemplateItems.empty()) {
    // Stored before the choice opens, because OpenVariantChoice passes the stored variant to the
    // window.
    mMarkPlace.SetSelectItemId(TemplateItems.front());
    RefreshImage(TemplateItems.front());
  }
  OpenVariantChoice(true);
  mCompleteWindow.Reset();
  if (HomeManager* manager = HomeManager::GetSingleton()) manager->AddCurrCount();
}

void HomeMark::OnPress(engine::PointerEventData& data) {
  if (!mMarkData || !mEnableMouseHold) return;
  ClosePress();
  engine::Ref<HomeMark> self(this);
  mPressWindow = HomePressTipsWindow::Show(HomeScenePoint(data.position), [self] {
    if (self) self->OpenVariantChoice(false);
  });
}

void HomeMark::ClosePress() { DestroyWindow(mPressWindow); }

void HomeMark::OpenVariantChoice(bool hideCancel) {
  if (mSelectWindow) return;
  // The bars return through the submit callback, even if the place is gone by then, or right below
  // when no window came up.
  IHomeMainBars::BarsOut();
  engine::Ref<HomeMark> self(this);
  mSelectWindow = HomeSelectItemWindow::Show(
      mMarkPlace.SelectItemId(), this, hideCancel,
      [self, hideCancel](bool ok) {
        if (HomeMark* mark = self.get()) mark->OnVariantSubmit(ok, hideCancel);
        else IHomeMainBars::BarsIn();
      },
      [self](std::uint32_t itemId) {
        // A picked variant shows on the place at once; OnVariantSubmit stores it afterwards.
        if (HomeMark* mark = self.get(); mark && !mark->mReleased) mark->RefreshImage(itemId);
      });
  if (!mSelectWindow) IHomeMainBars::BarsIn();
}

void HomeMark::OnVariantSubmit(bool ok, bool firstChoice) {
  mSelectWindow.Reset();
  IHomeMainBars::BarsIn();
  if (mReleased) return;
  // Stores the variant shown last, which RefreshImage keeps in mSelectItemId; ok decides only
  // whether the follow event is sent.
  mMarkPlace.SetSelectItemId(mSelectItemId);
  if (firstChoice) OnMarkFirstSelectItem();
  if (ok)
    if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnMarkChangePattern(GetName());
}

void HomeMark::RefreshImage(std::uint32_t itemId) {
  // Choosing the variant already shown neither replays the tween nor sets the sprite again.
  if (itemId == mSelectItemId) return;
  mSelectItemId = itemId;
  if (auto* tween = GetComponent<engine::UITweener>()) {
    tween->ResetToBeginning();
    tween->PlayForward();
  }
  if (itemId != 0) {
    // With variants 11 and 12, a stored 15 is logged and replaced by 11, both in the record and on
    // screen.
    if (std::find(TemplateItems.begin(), TemplateItems.end(), itemId) == TemplateItems.end()) {
      const std::uint32_t first = TemplateItems.empty() ? 0 : TemplateItems.front();
      engine::Debug::LogError(kInvalidItemLog + std::to_string(itemId) + " mark:" + GetName());
      mMarkPlace.SetSelectItemId(first);
      mSelectItemId = first;
      itemId = first;
    }
    HomeBlock* block = mHomeBlock.get();
    if (engine::Image* image = mItemImage.get()) {
      image->SetSprite(HomeScene::CreateSceneSprite(itemId, block ? block->GroupName() : std::string()));
      image->SetNativeSize();
    }
    return;
  }
  ShowSprite(DamageImage);
}

void HomeMark::ShowSprite(const std::string& spriteName) {
  engine::Image* image = mItemImage.get();
  if (!image || spriteName.empty()) return;
  HomeBlock* block = mHomeBlock.get();
  image->SetSprite(HomeScene::CreateSprite(spriteName, block ? block->GroupName() : std::string()));
  image->SetNativeSize();
}

void HomeMark::Release() {
  // Set before the windows are destroyed, so a late callback from the choice window changes
  // neither picture nor record.
  mReleased = true;
  DestroyWindow(mCompleteWindow);
  DestroyWindow(mTimerWindow);
  DestroyWindow(mLockWindow);
  DestroyWindow(mSelectWindow);
  DestroyWindow(mPressWindow);
}

}  // namespace vh
