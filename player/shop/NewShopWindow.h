#pragma once
// The mainland edition's shop page: the global page with the edition's pay ids and dialog
// kinds, its own dialog, a WeChat-only section, one hint for gold, no store price labels, and
// the mainland pay's failure text.
#include "player/shop/GlobalNewShopWindow.h"

namespace vh {

class NewShopWindow : public GlobalNewShopWindow {
 public:
  static void Pay(const std::string& payId, StorePay::Success success, StorePay::Failed failed) {
    StorePay::Pay(payId, std::move(success), std::move(failed), PayEdition::Mainland);
  }

  bool OnCreated(const WindowParams& param) override;
  void CheckShopItemState() override;
  void OnBuyHintFindoutByGold_Click();
  // For the template and scripts: a guest while the play-time limits apply.
  bool IsGuest() const;
  // The play-time helper's age limit while its limits apply.
  bool IsChild() const;

 protected:
  const std::map<std::string, std::string>& PayIds() const override;
  const std::map<std::string, int>& DialogKinds() const override;
  const char* DialogWindowName() const override;
  PayEdition Edition() const override { return PayEdition::Mainland; }
  bool ShowsStorePrices() const override { return false; }
  // A failed share tells nothing.
  void OnShareFailed(SocialShareType, const AuthError&) override {}
  // The test purchase and the restore are bound by the template, if at all.
  void BindTestControls() override {}
};

}  // namespace vh
