#pragma once
// An award list window with an advert and an exit control; nothing opens it yet.
#include <memory>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "selection/award/AwardItem.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class SceneInfo;

class AwardWindow : public WindowBase {
 public:
  using AwardItemState = vh::AwardItemState;

  engine::Ref<engine::GameObject> ADButton;
  engine::Ref<engine::GameObject> ExitButton;
  engine::Ref<engine::Text> StarCount;
  engine::Ref<engine::Text> GoldCount;
  engine::Ref<engine::GameObject> HorizontalLayout;
  engine::Ref<engine::GameObject> Background;

 private:
  std::vector<engine::Ref<AwardItem>> mUnreceiveAwardList;
  int mFoundLast = 0;
  std::shared_ptr<const SceneInfo> mSceneInfo;
};

}  // namespace vh
