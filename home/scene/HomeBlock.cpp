/*
 * Takes a block from locked to open. Initial hands the block to its marks, then Refresh does
 * nothing while level or chain forbid it, activates the marks if a record exists, and otherwise
 * shows the floating unlock button. That button leads to OnBLockUnlock, which creates the record,
 * activates the marks and refreshes the scene.
 */
#include "home/scene/HomeBlock.h"

#include <algorithm>

#include "core/events/GameFollow.h"
#include "home/floating/HomeBlockWaitForUnlockWindow.h"
#include "home/scene/HomeImage.h"
#include "home/scene/IHomeMark.h"
#include "platform/log/Debug.h"
#include "platform/object/World.h"
#include "player/data/CurrentPlayer.h"
#include "player/data/HomeBlockData.h"
#include "player/data/PlayerData.h"
#include "ui/text/LanguageText.h"
#include "ui/windows/WumiMsgBox.h"

namespace vh {

void HomeBlock::Initial(HomeBlockData* data, const std::string& groupName, SceneRefresh refresh) {
  mGroupName = groupName;
  mBlockData = data;
  mHomeSceneRefresh = std::move(refresh);
  mMarkList = gameObject()->GetComponentsInChildren<IHomeMark>(true);
  // Marks need their block before Refresh, which may activate them straight away.
  for (IHomeMark* mark : mMarkList) mark->Initial(this);
  if (!data) PaintImages(false);
  Refresh();
}

bool HomeBlock::LevelTooLow() const {
  const PlayerData* record = CurrentRecord();
  const std::int64_t level = record ? record->level : 0;
  // With RequireLevel 5, level 4 is too low and 5 is enough; a missing player record counts as
  // level 0.
  return RequireLevel >= 0 && level < RequireLevel;
}

bool HomeBlock::SelfLock() const { return LevelTooLow() || !mBlockData; }

bool HomeBlock::PreIsLock() {
  // Starting the list with this block catches a chain that leads back here: if A follows B and B
  // follows A, the walk from A meets A again and reports locked.
  std::vector<const HomeBlock*> seen{this};
  for (HomeBlock* previous = PreUnlockBlock.get(); previous; previous = previous->PreUnlockBlock.get()) {
    if (std::find(seen.begin(), seen.end(), previous) != seen.end()) {
      if (!mCycleLogged) engine::Debug::LogError(kBlockCycleLog + gameObject()->name());
      mCycleLogged = true;
      return true;
    }
    seen.push_back(previous);
    if (previous->SelfLock()) return true;
    // A block that does not follow the chain, such as HomeBlockGuide, settles the answer, and the
    // blocks before it are not asked.
    if (!previous->FollowsChain()) return false;
  }
  return false;
}

bool HomeBlock::IsLock() { return PreIsLock() || SelfLock(); }

void HomeBlock::Refresh() {
  // SelfLock would be wrong here: it also counts a missing record, the very case that needs the
  // unlock button.
  if (LevelTooLow() || PreIsLock()) return;
  if (mBlockData) {
    ActiveMark();
    return;
  }
  if (!mHomeBlockWaitForUnlockWindow) ShowBlockWaitForUnlockWindow();
}

void HomeBlock::ShowBlockWaitForUnlockWindow() {
  engine::Ref<HomeBlock> self(this);
  KeepUnlockWindow(HomeBlockWaitForUnlockWindow::Show(BlockUnlockPoint(), [self] {
    if (self) self->OnBLockUnlock();
  }));
}

void HomeBlock::KeepUnlockWindow(HomeBlockWaitForUnlockWindow* window) { mHomeBlockWaitForUnlockWindow = window; }

void HomeBlock::OnBLockUnlock() {
  PaintImages(true);
  PlayerData* record = CurrentRecord();
  mBlockData = record ? record->NewBlockData(gameObject()->name()) : nullptr;
  if (!mBlockData) {
    engine::Debug::LogError(kBlockNameExistLog + gameObject()->name());
    return;
  }
  if (GameFollow* follow = GameFollow::GetSingleton()) follow->OnHomeBolckUnlock(this);
  // The marks' records are looked up through mBlockData, so it has to be set before this call.
  ActiveMark();
  mHomeBlockWaitForUnlockWindow.Reset();
  const LanguageText* language = LanguageText::GetSingleton();
  std::vector<std::string> params{language ? language->GetOriginalText(std::to_string(TextId)) : std::string()};
  WumiMsgBox::Show(kBlockUnlockTextId, {}, &params);
  // Runs last, when this block has its record, so blocks chained behind it can find it unlocked.
  RunSceneRefresh();
}

void HomeBlock::ActiveMark() {
  for (const engine::Ref<engine::GameObject>& hidden : HideOnActive)
    if (hidden) hidden->SetActive(false);
  for (IHomeMark* mark : mMarkList) mark->SetActive(GetMarkData(mark->GetName()));
}

void HomeBlock::Release() {
  DestroyUnlockWindow();
  for (IHomeMark* mark : mMarkList) mark->Release();
}

void HomeBlock::DestroyUnlockWindow() {
  if (HomeBlockWaitForUnlockWindow* window = mHomeBlockWaitForUnlockWindow.get()) engine::Destroy(window->gameObject());
  mHomeBlockWaitForUnlockWindow.Reset();
}

HomeMarkData* HomeBlock::GetMarkData(const std::string& markName) const {
  return mBlockData ? mBlockData->GetMarkData(markName) : nullptr;
}

HomeMarkData* HomeBlock::NewMarkData(const std::string& markName) const {
  return mBlockData ? mBlockData->NewMarkData(markName) : nullptr;
}

void HomeBlock::RemoveMarkData(const std::string& markName) const {
  if (mBlockData) mBlockData->RemoveMarkData(markName);
}

const std::vector<engine::Ref<engine::Image>>& HomeBlock::AllImages() {
  // A flag rather than an empty list marks the search as done, so a block without images is
  // searched just once.
  if (!mImagesGathered) {
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true)) mAllImages.emplace_back(image);
    mImagesGathered = true;
  }
  return mAllImages;
}

void HomeBlock::PaintImages(bool unlocked) {
  for (const engine::Ref<engine::Image>& image : AllImages()) {
    if (!image) continue;
    // A HomeImage brings its own two colours; other images turn white or take the block's
    // LockColor.
    if (auto* home = dynamic_cast<HomeImage*>(image.get()))
      home->SetColor(unlocked ? home->ActiveColor : home->DeactiveColor);
    else
      image->SetColor(unlocked ? engine::Color::white() : LockColor);
  }
}

}  // namespace vh
