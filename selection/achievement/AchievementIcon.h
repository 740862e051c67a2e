#pragma once
// One achievement milestone: locked below its points, else claimed or ready to claim; a claim
// goes through the three-reward choice and is final.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/text/LanguageTextBox.h"

namespace engine {
class JsonData;
}

namespace vh {

class AchievementIcon : public engine::Component {
 public:
  static constexpr const char* kGroupName = "ui_achievement";
  static constexpr int kClaimedTextId = 1217;
  static constexpr int kChooseTitleTextId = 1219;
  static constexpr int kClaimTextId = 1225;
  // Colour arrays: 0 locked, 1 claimed, 2 ready to claim.
  enum ColourIndex : std::size_t { Locked = 0, Claimed = 1, Ready = 2 };

  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::GameObject> LockImage;
  engine::Ref<engine::Text> Count;
  engine::Ref<LanguageTextBox> ButtonText;
  std::vector<engine::Color> ButtonTextColor;
  engine::Ref<engine::GameObject> Button;
  std::vector<engine::Color> ButtonColor;

  // A row of sheet Table/Icon.
  void SetData(const engine::JsonData& row);
  void Button_Click();

  std::int32_t Id() const { return mId; }

 private:
  void ShowClaimed();
  void SetButtonColour(std::size_t index);
  void SetButtonTextColour(std::size_t index);

  std::string mPackageId;
  std::int32_t mId = 0;
  bool mBound = false;
  bool mClaimed = false;
};

}  // namespace vh
