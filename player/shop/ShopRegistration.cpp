/*
 * Ties the shop's component classes to the names they are registered under and lists the fields
 * each one exposes. Two templates build the field lists that the global and mainland classes have
 * in common, and fields found in one edition only are added afterwards. Names are plain strings
 * next to member pointers, so renaming a member in C++ does not rename its string. Several carry
 * odd spellings, such as Ttile and SupeGift1, which have to be kept as they are on both sides.
 */
#include "player/shop/ShopRegistration.h"

#include "platform/reflect/Registry.h"
#include "player/shop/GlobalItemPrice.h"
#include "player/shop/GlobalNewShopWindow.h"
#include "player/shop/GlobalShopDialogWindow.h"
#include "player/shop/NewShopWindow.h"
#include "player/shop/PayWindow.h"
#include "player/shop/ShopDialogWindow.h"
#include "player/shop/SteaminaNoEnough.h"
#include "ui/windows/RegisterWindow.h"

namespace vh {
namespace {

// A template because the list's type, FieldOf<D>, names the class it is for: the two dialogs need
// separate lists even though the mainland dialog inherits its members from the global one. A field
// added here reaches both dialogs.
template <class D>
std::vector<engine::FieldOf<D>> DialogFields() {
  using engine::Field;
  // Three pairs of names differ little and are easy to swap: DescriNoAdOrTimeNode and
  // DescriNoAdOrTime, Btn_Text and Btn_Buy, DescriText and the other Descri fields.
  return {Field("IconCoin", &D::IconCoin), Field("IconTime", &D::IconTime), Field("IconNoTV", &D::IconNoTV),
          Field("IconStamina", &D::IconStamina), Field("DescriNoAdOrTimeNode", &D::DescriNoAdOrTimeNode),
          Field("SuperGiftTips", &D::SuperGiftTips), Field("Btn_Restore", &D::Btn_Restore),
          Field("DescriSteamina", &D::DescriSteamina), Field("DescriCoin", &D::DescriCoin),
          Field("DescriNoAdOrTime", &D::DescriNoAdOrTime), Field("DescriText", &D::DescriText), Field("Ttile", &D::Ttile),
          Field("Btn_Text", &D::Btn_Text), Field("ItemPrice", &D::ItemPrice), Field("Btn_Buy", &D::Btn_Buy),
          Field("CloseButton", &D::CloseButton)};
}

// The fields both editions' pages share.
template <class S>
std::vector<engine::FieldOf<S>> PageFields() {
  using engine::Field;
  // Only members reachable through both page classes can stand here, since the template is
  // instantiated for each. DiamondTenSHintText is left out although both have it, because the two
  // pages register it under different names.
  return {Field("ShopGroup", &S::ShopGroup), Field("SupeGift1", &S::SupeGift1),
          Field("WatchAdForGoldCountText", &S::WatchAdForGoldCountText), Field("HintFindoutCountText", &S::HintFindoutCountText),
          Field("GoldPerStaminaText", &S::GoldPerStaminaText), Field("GoldFiveStaminaText", &S::GoldFiveStaminaText),
          Field("GoldTenStaminaText", &S::GoldTenStaminaText), Field("DiamondFiveHintText", &S::DiamondFiveHintText),
          Field("DiamondThirtyHintText", &S::DiamondThirtyHintText),
          Field("ReaminWatchAdForSteaminaCount", &S::ReaminWatchAdForSteaminaCount), Field("ShopItemButton", &S::ShopItemButton),
          Field("WxShareSessionGoldText", &S::WxShareSessionGoldText), Field("WxShareTimelineGoldText", &S::WxShareTimelineGoldText),
          Field("WxShareSessionStaminaText", &S::WxShareSessionStaminaText),
          Field("WxShareTimelineStaminaText", &S::WxShareTimelineStaminaText), Field("NewPlayerGiftText", &S::NewPlayerGiftText),
          Field("TestCheckRestore", &S::TestCheckRestore), Field("FriendShare", &S::FriendShare),
          Field("TimeLineShare", &S::TimeLineShare), Field("PlayerLevelAwardButton", &S::PlayerLevelAwardButton),
          Field("NewPlayerGiftButton", &S::NewPlayerGiftButton), Field("CountdownText", &S::CountdownText),
          Field("NewPlayerGiftCountDownText", &S::NewPlayerGiftCountDownText), Field("FriendTime", &S::FriendTime),
          Field("TimeLine", &S::TimeLine), Field("SpinText", &S::SpinText), Field("SpinButton", &S::SpinButton),
          Field("SpinImageButton", &S::SpinImageButton), Field("SpinTR", &S::SpinTR), Field("TvImage", &S::TvImage),
          Field("FrinendReward", &S::FrinendReward), Field("TimeLineReward", &S::TimeLineReward),
          Field("WatchAdForAdTicket", &S::WatchAdForAdTicket), Field("WatchAdForSteamina", &S::WatchAdForSteamina),
          Field("WatchAdForSteaminaLimit", &S::WatchAdForSteaminaLimit), Field("WatchAdForGold", &S::WatchAdForGold),
          Field("RootTweenAlpha", &S::RootTweenAlpha), Field("BgSprite", &S::BgSprite), Field("ScrollRect", &S::ScrollRect),
          Field("ContentRect", &S::ContentRect), Field("Arrow", &S::Arrow)};
}

}  // namespace

void RegisterShopComponents(engine::Registry& registry) {
  using engine::Field;
  // The name is written out here and again as PayWindow::kWindowName, which Open passes to the
  // window stack, so a change to one must be made to the other. DelayShowTime is exposed too,
  // which makes the 2 seconds in the class a default.
  RegisterWindow<PayWindow>(registry, "PayWindow",
                            {Field("TipText", &PayWindow::TipText), Field("TweenAlpha", &PayWindow::TweenAlpha),
                             Field("DelayShowTime", &PayWindow::DelayShowTime)});
  // Goes straight to the registry, while the windows around it go through RegisterWindow.
  registry.Register<GlobalItemPrice>("GlobalItemPrice",
                                     {Field("ProductId", &GlobalItemPrice::ProductId), Field("Price", &GlobalItemPrice::Price)});
  RegisterWindow<GlobalShopDialogWindow>(registry, GlobalShopDialogWindow::kWindowName, DialogFields<GlobalShopDialogWindow>());
  RegisterWindow<ShopDialogWindow>(registry, ShopDialogWindow::kWindowName, DialogFields<ShopDialogWindow>());
  // The shared list is completed before it is moved into the registration; after the move it must
  // not be used again.
  std::vector<engine::FieldOf<GlobalNewShopWindow>> global = PageFields<GlobalNewShopWindow>();
  global.push_back(Field("DiamondTenSHintText", &GlobalNewShopWindow::DiamondTenSHintText));
  global.push_back(Field("ImgVip", &GlobalNewShopWindow::ImgVip));
  global.push_back(Field("WatchAdForStaminaAdImage", &GlobalNewShopWindow::WatchAdForStaminaAdImage));
  RegisterWindow<GlobalNewShopWindow>(registry, kShopPageTemplate, std::move(global));
  std::vector<engine::FieldOf<NewShopWindow>> mainland = PageFields<NewShopWindow>();
  // The registered name lacks the S that the member has: the mainland page says
  // DiamondTenHintText, the global one DiamondTenSHintText, and both point at the same inherited
  // member.
  mainland.push_back(Field("DiamondTenHintText", &NewShopWindow::DiamondTenSHintText));
  RegisterWindow<NewShopWindow>(registry, "NewShopWindow", std::move(mainland));
  // BuyButtons and PayIds are two lists matched by position, so the first button buys the first
  // id. They need equal lengths, which the window checks when it is created.
  RegisterWindow<SteaminaNoEnough>(registry, "SteaminaNoEnough",
                                   {Field("Btn_Buy", &SteaminaNoEnough::Btn_Buy), Field("Btn_Text", &SteaminaNoEnough::Btn_Text),
                                    Field("BuyButtons", &SteaminaNoEnough::BuyButtons), Field("PayIds", &SteaminaNoEnough::PayIds),
                                    Field("CloseButton", &SteaminaNoEnough::CloseButton)});
}

}  // namespace vh
