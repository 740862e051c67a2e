/*
 * Runs a ghost's production cycle: a first collect starts a period, a countdown shows the time
 * left, and a click on the finished award pays out and starts the next period. Initial hides the
 * ghost and subscribes it, SetActive or OnFindGhost leads to Rebuild, and Rebuild picks the stage
 * from the last production time in the mark's data. That time outlives the scene, so the award
 * callback can update it even after the ghost is gone.
 */
#include "home/ghost/HomeGhost.h"

#include "core/config/GameSetting.h"
#include "core/events/GameFollow.h"
#include "core/events/ResChangeLocation.h"
#include "core/time/DateTimeUtil.h"
#include "home/floating/HomeRepairCompleteWindow.h"
#include "home/scene/HomeBlock.h"
#include "platform/object/World.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/HomeBlockData.h"
#include "player/data/PlayerData.h"
#include "selection/award/AwardManager.h"
#include "selection/ghost/GhostManager.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {
namespace {

std::int64_t ProductTime() {
  const GameSetting* settings = GameSetting::GetSingleton();
  // Without settings the period is 0, so an award is ready at once.
  return settings ? settings->HomeGhostProductTime() : 0;
}

std::int64_t Now() { return DateTimeUtil::GetTimeStamp(); }

// The scene is gone when the popups end: the next period starts in the record alone.
void RestartInRecord(const std::string& blockName, const std::string& markName) {
  // The record is looked up again by names because no scene object can be relied on here.
  PlayerData* record = CurrentRecord();
  if (!record) return;
  auto block = record->homeBlockMap.find(blockName);
  if (block == record->homeBlockMap.end()) return;
  if (HomeMarkData* data = block->second.GetMarkData(markName)) HomeMarkGhost(data).SetLastProductTime(static_cast<std::uint32_t>(Now()));
}

}  // namespace

void HomeGhost::Initial(HomeBlock* block) {
  mHomeBlock = block;
  if (engine::GameObject* button = CompleteButton.get()) {
    engine::Ref<HomeGhost> self(this);
    DynamicEventGameObject::Get(button)->Click.Add([self](engine::PointerEventData&) {
      if (self) self->OnAwardClick();
    });
  }
  // Undone in Release, so the two calls belong together.
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->RegisterFollow(static_cast<IFollow*>(this));
  gameObject()->SetActive(false);
}

void HomeGhost::SetActive(HomeMarkData* data) {
  mIsUnlock = true;
  // Once data is bound, further calls leave the running cycle alone.
  if (!mGhostData) Rebuild(data);
}

void HomeGhost::OnFindGhost(std::string_view ghostId) {
  // A find counts only for this ghost, after SetActive has unlocked it and while no data is bound.
  if (ghostId == GhostId && !mGhostData && mIsUnlock) Rebuild(nullptr);
}

void HomeGhost::Rebuild(HomeMarkData* data) {
  if (!data) {
    const GhostManager* ghosts = GhostManager::GetSingleton();
    HomeBlock* block = mHomeBlock.get();
    // Without data the ghost must already be found and have a block; otherwise it stays hidden,
    // and mGhostData stays unset so a later find can try again.
    if (!ghosts || !ghosts->CheckIsFound(std::string_view(GhostId)) || !block) {
      gameObject()->SetActive(false);
      return;
    }
    data = block->NewMarkData(GetName());
    // When no new entry is returned, the existing one under this name is used.
    if (!data) data = block->GetMarkData(GetName());
    mGhostData = HomeMarkGhost(data);
    OfferFirstCollect();
    return;
  }
  mGhostData = HomeMarkGhost(data);
  // Zero means that no period has started yet, so the first collect is still due.
  if (mGhostData->LastProductTime() == 0) {
    OfferFirstCollect();
    return;
  }
  // With a last time of 1000 and a period of 600, 400 remain at 1200; at 1700 the result is -100
  // and the award is ready.
  mRemianTime = static_cast<std::int64_t>(mGhostData->LastProductTime()) + ProductTime() - Now();
  ShowGhost();
}

void HomeGhost::OfferFirstCollect() {
  // While a collect window is open, a second offer is dropped.
  if (mHomeRepairCompleteWindow) return;
  engine::Ref<HomeGhost> self(this);
  // The window follows this object, and its action does nothing if the ghost is gone by then.
  mHomeRepairCompleteWindow = HomeRepairCompleteWindow::Show(gameObject(), [self] {
    if (self) self->StartProduction();
  });
}

void HomeGhost::StartProduction() {
  mHomeRepairCompleteWindow.Reset();
  mRemianTime = ProductTime();
  // Storing the start makes later rebuilds count down instead of offering the first collect again.
  if (mGhostData) mGhostData->SetLastProductTime(static_cast<std::uint32_t>(Now()));
  ShowGhost();
}

void HomeGhost::ShowGhost() {
  gameObject()->SetActive(true);
  if (const GhostManager* ghosts = GhostManager::GetSingleton()) {
    if (engine::Image* icon = Icon.get()) {
      icon->SetSprite(ghosts->GetGhostIcon(GhostId));
      icon->SetNativeSize();
    }
    if (engine::Image* item = Item.get())
      if (auto product = GhostManager::GetGhostProductIcon(GhostId)) item->SetSprite(std::move(product));
  }
  // A finished period goes straight to the award; setting a countdown is left to the other branch.
  if (mRemianTime <= 0) {
    if (CountDown) CountDown->SetActive(false);
    if (Award) Award->SetActive(true);
    return;
  }
  StartCountdown();
}

void HomeGhost::StartCountdown() {
  if (Award) Award->SetActive(false);
  if (CountDown) CountDown->SetActive(true);
  // The member CountdownText hides the type of the same name, so the type needs its namespace
  // here.
  vh::CountdownText* text = CountdownText.get();
  if (!text) return;
  engine::Ref<HomeGhost> self(this);
  text->SetCountdown(
      mRemianTime,
      [self] {
        // The countdown may end after the ghost is gone, so the reference is checked first.
        HomeGhost* ghost = self.get();
        if (!ghost) return;
        if (ghost->CountDown) ghost->CountDown->SetActive(false);
        if (ghost->Award) ghost->Award->SetActive(true);
      },
      CountdownText::ShowType::ST_Hour);
}

void HomeGhost::OnAwardClick() {
  // While the popups run, further clicks are ignored.
  if (!mGhostData || mAwardRunning) return;
  // The stored time decides, not the visible award: with a period of 600 started at 1000, clicks
  // before 1600 do nothing.
  if (Now() - static_cast<std::int64_t>(mGhostData->LastProductTime()) < ProductTime()) return;
  AwardManager* awards = AwardManager::GetSingleton();
  const GhostManager* ghosts = GhostManager::GetSingleton();
  if (!awards || !ghosts) return;
  // The period is taken when the popups start, so nothing can book it a second time.
  mAwardRunning = true;
  mGhostData->SetLastProductTime(static_cast<std::uint32_t>(Now()));
  const HomeBlock* block = mHomeBlock.get();
  // Names are copied now because the callback may run when neither block nor ghost exists.
  const std::string blockName = block ? block->gameObject()->name() : std::string();
  const std::string markName = GetName();
  engine::Ref<HomeGhost> self(this);
  awards->ShowAndAddAwardToPlayerDataByPackageId(
      ghosts->GetPackageId(GhostId), ResChangeLocation::HomeGhost,
      [self, blockName, markName] {
        // A ghost that was released has mAwardRunning cleared, so it takes the record path just
        // like a destroyed one.
        if (HomeGhost* ghost = self.get(); ghost && ghost->mAwardRunning) {
          ghost->OnAwardFinished();
          return;
        }
        RestartInRecord(blockName, markName);
      },
      1, true);
}

void HomeGhost::OnAwardFinished() {
  mAwardRunning = false;
  if (Award) Award->SetActive(false);
  mRemianTime = ProductTime();
  // Overwrites the time stored at the click, so the new period counts from the end of the popups
  // and matches the countdown.
  if (mGhostData) mGhostData->SetLastProductTime(static_cast<std::uint32_t>(Now()));
  StartCountdown();
}

void HomeGhost::Release() {
  // Cleared first, so a pending award callback no longer touches this ghost's widgets.
  mAwardRunning = false;
  // The collect window is a separate object and would otherwise stay open after the ghost's
  // release.
  if (HomeRepairCompleteWindow* collect = mHomeRepairCompleteWindow.get()) engine::Destroy(collect->gameObject());
  mHomeRepairCompleteWindow.Reset();
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->UnregisterFollow(static_cast<IFollow*>(this));
}

}  // namespace vh
