#pragma once
// The shop page's test controls: unlock every scene, fill the stamina, start a new record, and
// buy the test subscription.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "ui/input/DynamicEventGameObject.h"

namespace vh {

class ShopTestControls : public engine::Component {
 public:
  static constexpr const char* kTemplateName = "ShopTestControls";

  engine::Ref<DynamicEventGameObject> UnlockAll, FullSteamina, ResetAll, TestSubscript;

  void Start() override;
  void UnlockAllScene_Click();
  void FullStamina_Click();
  void ResetAllPlayerData_Click();
  // Pay id "12" on the global page, "21" on the mainland one.
  void TestSubscript_Click();

 private:
  void RefreshSceneEntries();
};

}  // namespace vh
