#pragma once
// A new player's series of gift packages (sheet "NewPlayerGift" of table "Table"), one at a
// time with a cool-down between them; the first is free, later ones need a rewarded advert.
// The gifts claimed are the count of a counter item, the last claim's time a stored preference.
#include <cstdint>

#include "platform/object/Ref.h"
#include "platform/ui/Button.h"
#include "ui/effects/CountdownText.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace engine {
class JsonData;
}

namespace vh {

class NewPlayerGiftWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "NewPlayerGiftWindow";
  static constexpr const char* kUIGroup = "threereward";
  static constexpr const char* kLastClaimKey = "Key_NewPlayerGift";

  engine::Ref<engine::Button> Btn_Get;
  engine::Ref<engine::GameObject> Adv;
  engine::Ref<CountdownText> NextAwardTime;
  engine::Ref<LanguageTextBox> RemainTimes;
  engine::Ref<engine::GameObject> TvImage;

  // [Action onFinished]
  bool OnCreated(const WindowParams& param) override;
  void OnClosed() override { mFunc(); }

  void OnClick();

  std::int32_t claimed() const { return mCount; }

 private:
  std::size_t GiftCount() const;
  void ShowProgress();
  void HandOut();
  void AwardsFinished();
  void StartCooldown(std::int64_t seconds, bool callOpener);

  std::uint32_t mItemID = 0;
  std::int32_t mCount = 0;
  std::int64_t mDuation = 0;
  const engine::JsonData* mTable = nullptr;
  Action mFunc;
};

}  // namespace vh
