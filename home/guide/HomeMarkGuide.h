#pragma once
// The tutorial's furniture place: a finger points at it until its repair is paid, its countdown
// runs MarkUnlockTime seconds (its states still use the block's repair time), and confirming its
// first variant opens the explanation and ends the tutorial.
#include "home/scene/HomeMark.h"
#include "platform/object/Delegate.h"

namespace vh {

inline constexpr const char* kNewbieFigerTemplate = "NewbieFiger";
inline constexpr const char* kSelectGuideWindow = "HomeMarkSelectGuideWindow";

class HomeMarkGuide : public HomeMark {
 public:
  using OnGuideEndHandler = engine::Callback<void()>;

  int MarkUnlockTime = 5;
  engine::Delegate<void()> GuideEnd;

  void SetActive(HomeMarkData* data) override;
  std::uint32_t UnlockTime() const override;
  void OnMarkBeginTimer() override;
  void OnMarkFirstSelectItem() override;

  engine::GameObject* Finger() const { return mNewbieFiger.get(); }

 private:
  engine::Ref<engine::GameObject> mNewbieFiger;
};

// A new finger object under parent, at its origin; null without the template.
engine::GameObject* NewFinger(engine::GameObject* parent);

}  // namespace vh
