#pragma once
// The tutorial block: locked until it and its guide place have records (level and chain do
// not count), a finger on its unlock button, and only the guide place active until that place
// is furnished; the tutorial's end activates the rest and refreshes every block.
#include "home/guide/HomeMarkGuide.h"
#include "home/scene/HomeBlock.h"

namespace vh {

class HomeBlockGuide : public HomeBlock {
 public:
  engine::Ref<HomeMarkGuide> GuideMark;

  void Initial(HomeBlockData* data, const std::string& groupName, SceneRefresh refresh) override;
  bool IsLock() override;
  void ShowBlockWaitForUnlockWindow() override;
  void ActiveMark() override;

  engine::GameObject* Finger() const { return mNewbieFiger.get(); }

 protected:
  bool SelfLock() const override;
  bool FollowsChain() const override { return false; }

 private:
  void OnGuideEnd();

  engine::Ref<engine::GameObject> mNewbieFiger;
};

}  // namespace vh
