#pragma once
// Take one award entry once, or three times after a rewarded advert; the choice is taken once.
#include <cstdint>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class ThreeRewardSelectWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "ThreeRewardSelectWindow";
  static constexpr const char* kUIGroup = "threereward";

  engine::Ref<engine::Text> TextCoinNum;
  engine::Ref<engine::GameObject> TreaureBox;
  engine::Ref<LanguageTextBox> Title;
  engine::Ref<engine::GameObject> TvImage;

  // Positions: 0 int item id, 1 int count of one share, 2 Action taken, 3 bool normal, 4 int title.
  bool OnCreated(const WindowParams& param) override;
  // "1" plain, "3" after an advert (free with the infinite ticket), any other number at once.
  void OnAwardButtonClick(const std::string& multiple);
  void OnClose();
  bool Taken() const { return mTaken; }

 private:
  void TakeAward(int multiple);

  std::uint32_t mItemid = 0;
  int mCoinNum = 0;
  bool mNormal = true;
  Action mFunc;
  bool mTaken = false;
  bool mAsking = false;
};

}  // namespace vh
