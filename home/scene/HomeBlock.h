#pragma once
// An area of the home scene that opens by level and chain, is unlocked for free with a floating
// button, and then activates the marks under it. Its object name keys its saved record.
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"

namespace vh {

class HomeBlockData;
class HomeBlockWaitForUnlockWindow;
class HomeMarkData;
class IHomeMark;

inline constexpr const char* kBlockNameExistLog = "BlockName already exist:";
inline constexpr const char* kBlockCycleLog = "HomeBlock chain runs in a circle at: ";
inline constexpr int kBlockUnlockTextId = 1285;

class HomeBlock : public engine::Component {
 public:
  using SceneRefresh = std::function<void()>;

  engine::Ref<engine::GameObject> UnlockPoint;
  int RequireLevel = 0;
  int TextId = 0;
  engine::Color LockColor{0.5f, 0.5f, 0.5f, 1.0f};
  int UnlockTime = 60;
  std::vector<engine::Ref<engine::GameObject>> HideOnActive;
  engine::Ref<HomeBlock> PreUnlockBlock;

  virtual void Initial(HomeBlockData* data, const std::string& groupName, SceneRefresh refresh);
  // The previous block of the chain is locked; a chain that runs in a circle counts as locked.
  virtual bool PreIsLock();
  virtual bool IsLock();
  virtual void Refresh();
  virtual void ShowBlockWaitForUnlockWindow();
  virtual void OnBLockUnlock();
  virtual void ActiveMark();

  void HomeShow() { Refresh(); }
  void HomeHide() {}
  void Release();
  void DestroyUnlockWindow();
  // Null while the block has no record.
  HomeMarkData* GetMarkData(const std::string& markName) const;
  HomeMarkData* NewMarkData(const std::string& markName) const;
  void RemoveMarkData(const std::string& markName) const;

  engine::GameObject* BlockUnlockPoint() const { return UnlockPoint ? UnlockPoint.get() : gameObject(); }
  const std::string& GroupName() const { return mGroupName; }
  HomeBlockData* BlockData() const { return mBlockData; }
  const std::vector<IHomeMark*>& MarkList() const { return mMarkList; }
  HomeBlockWaitForUnlockWindow* UnlockWindow() const { return mHomeBlockWaitForUnlockWindow.get(); }
  // The player's level is below RequireLevel (never with a negative one).
  bool LevelTooLow() const;

 protected:
  // Locked by itself, whatever the chain says.
  virtual bool SelfLock() const;
  // Whether the walk along the chain goes on past this block.
  virtual bool FollowsChain() const { return true; }
  void RunSceneRefresh() const {
    if (mHomeSceneRefresh) mHomeSceneRefresh();
  }
  void KeepUnlockWindow(HomeBlockWaitForUnlockWindow* window);
  void SetBlockData(HomeBlockData* data) { mBlockData = data; }

 private:
  void PaintImages(bool unlocked);
  const std::vector<engine::Ref<engine::Image>>& AllImages();

  std::string mGroupName;
  std::vector<IHomeMark*> mMarkList;
  HomeBlockData* mBlockData = nullptr;
  std::vector<engine::Ref<engine::Image>> mAllImages;
  bool mImagesGathered = false;
  engine::Ref<HomeBlockWaitForUnlockWindow> mHomeBlockWaitForUnlockWindow;
  SceneRefresh mHomeSceneRefresh;
  bool mCycleLogged = false;
};

}  // namespace vh
