/*
 * Keeps a finger on the place while it has no record, removes it once the repair is paid, and
 * raises GuideEnd after the first variant choice.
 */
#include "home/guide/HomeMarkGuide.h"

#include <algorithm>

#include "home/floating/HomeFollowWindow.h"
#include "platform/object/World.h"
#include "ui/screen/UIUtility.h"
#include "ui/windows/WindowBase.h"
#include "ui/windows/WindowManager.h"

namespace vh {

engine::GameObject* NewFinger(engine::GameObject* parent) {
  if (!parent) return nullptr;
  engine::GameObject* finger = WindowBase::CreateUI(kNewbieFigerTemplate, parent, WindowManager::GlobalGroupName);
  if (finger) UIUtility::SetZero(finger);
  return finger;
}

void HomeMarkGuide::SetActive(HomeMarkData* data) {
  HomeMark::SetActive(data);
  // A block refresh can come here again before the repair is paid; the finger already there is
  // kept.
  if (!data && !mNewbieFiger) mNewbieFiger = NewFinger(MarkUnlockPoint());
}

// A negative setting becomes 0 before the cast, which would otherwise wrap to a huge time.
std::uint32_t HomeMarkGuide::UnlockTime() const { return static_cast<std::uint32_t>(std::max(MarkUnlockTime, 0)); }

void HomeMarkGuide::OnMarkBeginTimer() {
  if (engine::GameObject* finger = mNewbieFiger.get()) engine::Destroy(finger);
  mNewbieFiger.Reset();
}

void HomeMarkGuide::OnMarkFirstSelectItem() {
  OpenOnActiveStack(kSelectGuideWindow, {});
  GuideEnd.Invoke();
}

}  // namespace vh
