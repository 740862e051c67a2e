/*
 * Runs the tutorial on top of HomeBlock: ActiveMark holds the other places back until the guide
 * place is in state Custom, and the guide's GuideEnd event runs ActiveMark again and then
 * refreshes the scene.
 */
#include "home/guide/HomeBlockGuide.h"

#include "home/floating/HomeBlockWaitForUnlockWindow.h"
#include "player/data/HomeMarkData.h"

namespace vh {

void HomeBlockGuide::Initial(HomeBlockData* data, const std::string& groupName, SceneRefresh refresh) {
  HomeBlock::Initial(data, groupName, std::move(refresh));
  if (HomeMarkGuide* guide = GuideMark.get()) {
    engine::Ref<HomeBlockGuide> self(this);
    guide->GuideEnd.Add([self] {
      if (self) self->OnGuideEnd();
    });
  }
}

bool HomeBlockGuide::SelfLock() const {
  const HomeMarkGuide* guide = GuideMark.get();
  // A block record alone is not enough: between unlocking the block and paying for the guide
  // place, the block still counts as locked.
  return !BlockData() || !guide || !GetMarkData(guide->GetName());
}

bool HomeBlockGuide::IsLock() { return SelfLock(); }

void HomeBlockGuide::ShowBlockWaitForUnlockWindow() {
  HomeBlock::ShowBlockWaitForUnlockWindow();
  HomeBlockWaitForUnlockWindow* window = UnlockWindow();
  if (window && window->UnlockButton) mNewbieFiger = NewFinger(window->UnlockButton.get());
}

void HomeBlockGuide::ActiveMark() {
  for (const engine::Ref<engine::GameObject>& hidden : HideOnActive)
    if (hidden) hidden->SetActive(false);
  HomeMarkGuide* guide = GuideMark.get();
  if (!guide) return;
  HomeMarkData* data = GetMarkData(guide->GetName());
  guide->SetActive(data);
  if (!data || HomeMarkPlace::GetMarkState(data, guide->BlockUnlockTime()) != HomeMarkPlace::MarkLockState::Custom) return;
  // The guide place got its record above, so the loop passes over it.
  for (IHomeMark* mark : MarkList())
    if (mark != static_cast<IHomeMark*>(guide)) mark->SetActive(GetMarkData(mark->GetName()));
}

void HomeBlockGuide::OnGuideEnd() {
  ActiveMark();
  RunSceneRefresh();
}

}  // namespace vh
