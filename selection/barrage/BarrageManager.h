#pragma once
// The flying-comment manager: reads the comment sheet, keeps the comment layer open on the top
// stack, and on each achievement trigger sends across the comments whose counter has exactly
// their value (or any value).
#include <map>
#include <string>
#include <vector>

#include "core/base/IManagerBase.h"
#include "core/base/Singleton.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "selection/barrage/BarrageRow.h"
#include "selection/barrage/IFollowTrigger.h"

namespace vh {

class BarrageWindow;

class BarrageManager : public Singleton<BarrageManager>, public IManagerBase, public IFollowTrigger {
 public:
  static constexpr const char* kWindowName = "BarrageWindow";
  static constexpr const char* kUIGroup = "barrage";

  void Initial() override;
  void Release() override {}
  void OnTrigger(const std::string& triggerName) override;

  // The comment layer, opened when the first comment flies (opened during the start-up it
  // would sit on the top stack before the start windows); null without a window layer.
  BarrageWindow* Layer();

 private:
  std::map<std::string, std::vector<BarrageRow>, std::less<>> mBarrageMap;
  engine::Ref<engine::GameObject> mBarrageWindow;
};

}  // namespace vh
