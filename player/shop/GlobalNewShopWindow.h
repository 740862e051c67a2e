#pragma once
// The global edition's shop page, docked in the main window: store products by the object names
// of its buttons, stamina for gold, hints for diamonds and the confirm dialogs of the special
// products.
#include <map>
#include <string>
#include <vector>

#include <functional>

#include "platform/loop/TaskRunner.h"
#include "platform/math/Random.h"
#include "platform/math/Vector2.h"
#include "platform/object/RectTransform.h"
#include "platform/object/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenRotation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "core/events/SocialShareType.h"
#include "player/pay/AuthError.h"
#include "player/shop/GlobalItemPrice.h"
#include "player/shop/ShopItemType.h"
#include "player/shop/StorePay.h"
#include "ui/effects/CountdownText.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/IMainWinItem.h"
#include "ui/windows/WindowBase.h"

namespace vh {

inline constexpr const char* kShopPageTemplate = "GlobalNewShopWindow";
inline constexpr const char* kShopPageGroup = "ui_shop";
// Below the streaming assets folder.
inline constexpr const char* kSharePictureName = "/weixinshare.png";

class GlobalNewShopWindow : public WindowBase, public IMainWinItem {
 public:
  std::vector<engine::Ref<engine::GameObject>> ShopGroup;
  engine::Ref<engine::Image> SupeGift1;
  engine::Ref<engine::Image> ImgVip;
  engine::Ref<engine::GameObject> WatchAdForStaminaAdImage;
  engine::Ref<engine::Text> WatchAdForGoldCountText, HintFindoutCountText;
  engine::Ref<engine::Text> GoldPerStaminaText, GoldFiveStaminaText, GoldTenStaminaText;
  engine::Ref<engine::Text> DiamondFiveHintText, DiamondTenSHintText, DiamondThirtyHintText;
  engine::Ref<LanguageTextBox> ReaminWatchAdForSteaminaCount;
  std::vector<engine::Ref<DynamicEventGameObject>> ShopItemButton;
  engine::Ref<engine::Text> WxShareSessionGoldText, WxShareTimelineGoldText, WxShareSessionStaminaText, WxShareTimelineStaminaText;
  engine::Ref<LanguageTextBox> NewPlayerGiftText;
  engine::Ref<DynamicEventGameObject> TestCheckRestore, FriendShare, TimeLineShare, PlayerLevelAwardButton;
  engine::Ref<engine::Button> NewPlayerGiftButton;
  engine::Ref<vh::CountdownText> CountdownText, NewPlayerGiftCountDownText, FriendTime, TimeLine;
  engine::Ref<engine::GameObject> SpinText;
  engine::Ref<engine::Button> SpinButton, SpinImageButton;
  engine::Ref<engine::TweenRotation> SpinTR;
  engine::Ref<engine::GameObject> TvImage, FrinendReward, TimeLineReward;
  // The template's controls of the advert offers (the engine binds no handler by name).
  engine::Ref<DynamicEventGameObject> WatchAdForAdTicket, WatchAdForSteamina, WatchAdForSteaminaLimit, WatchAdForGold;
  engine::Ref<engine::TweenAlpha> RootTweenAlpha;
  // Stretched to the whole screen at creation.
  engine::Ref<engine::RectTransform> BgSprite;
  // The scroll area (carrying the scroll component), its content, and the arrow hinting at more below.
  engine::Ref<engine::RectTransform> ScrollRect, ContentRect;
  engine::Ref<engine::GameObject> Arrow;
  std::string WXSharePicPath;

  static void Pay(const std::string& payId, StorePay::Success success, StorePay::Failed failed) {
    StorePay::Pay(payId, std::move(success), std::move(failed), PayEdition::Global);
  }

  // IMainWinItem
  void Initial(WindowBase* mainWindow) override;
  void OnMainWinItemShow() override;
  void OnMainWinItemHide() override {}
  void ItemRelease() override {}

  bool OnCreated(const WindowParams& param) override;
  // A product button, by its object's name.
  void OnPay_Click(const std::string& objectName);
  // The confirm dialog of a kind of the edition's item type.
  void OnConfirmDialog(int kind);
  virtual void CheckShopItemState();

  // Bound in the template.
  void OnWatchAdForAdTicket_Click();
  void OnWatchAdForSteamina_Click();
  void OnWatchAdForSteamina_LimitClick();
  void OnWatchAdForGold_Click();
  void OnShowLuckySpin();
  void OnNewPlayerGiftClick();
  // Bound in code.
  void ShareToSession_Click() { Share(SocialShareType::Session); }
  void ShareToTimeline_Click() { Share(SocialShareType::Timeline); }
  void PlayerLevelAwardButton_Click();
  void TestCheckRestore_Click();
  // The scroll area's normalised position (0 = the bottom end).
  void OnValueChanged(engine::Vector2 value);
  // Fades the page out on real time, then destroys it.
  void DelayDestroy();

  void CheckLuckySpinStatus();
  void CheckNewPlayerShowStatus();
  void CheckShareStatus();
  int VipCountTime() const { return mVipCountTime; }

  // The advert's ticket reward: 2 when r2 < r1 < r2 + chance, else 1 (r1 in [0, 1], r2 in
  // [0, 1 - chance]), so 2 with probability chance.
  static int AdTicketReward(float r1, float r2, float chance);
  // The uniform draw in [min, max] of the ticket advert; the engine's generator unless replaced.
  std::function<float(float min, float max)> DrawRange = [](float min, float max) { return engine::Random::Range(min, max); };

 protected:
  void Bind(const engine::Ref<DynamicEventGameObject>& control, void (GlobalNewShopWindow::*handler)());
  void Bind(const engine::Ref<engine::Button>& button, void (GlobalNewShopWindow::*handler)());
  void BuyStaminaOrHints(const std::string& objectName);

  // What the mainland page does differently.
  virtual const std::map<std::string, std::string>& PayIds() const;
  virtual const std::map<std::string, int>& DialogKinds() const;
  virtual const char* DialogWindowName() const;
  virtual PayEdition Edition() const { return PayEdition::Global; }
  virtual bool ShowsStorePrices() const { return true; }
  virtual void OnShareFailed(SocialShareType type, const AuthError& error);
  virtual void BindTestControls();

 private:
  void FillTexts();
  void BuyStaminaByGold(int count);
  void BuyHintsByDiamonds(int count);
  void Share(SocialShareType type);
  void OnShared(SocialShareType type);
  // Opens a self-closing award popup and closes it 2 s of real time later.
  void ShowPopupFor2Seconds(const char* windowName, WindowParams params);
  engine::Task DestroyLater(engine::Ref<engine::GameObject> popup);
  engine::Task FadeOutAndDestroy();

  int mVipCountTime = 0;

  engine::Ref<WindowBase> mWin;
};

}  // namespace vh
