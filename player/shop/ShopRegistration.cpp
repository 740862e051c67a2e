#include "player/shop/ShopRegistration.h"

#include "platform/reflect/Registry.h"
#include "player/shop/GlobalItemPrice.h"
#include "player/shop/GlobalNewShopWindow.h"
#include "player/shop/GlobalShopDialogWindow.h"
#include "player/shop/PayWindow.h"
#include "ui/windows/RegisterWindow.h"

namespace vh {

void RegisterShopComponents(engine::Registry& registry) {
  using engine::Field;
  RegisterWindow<PayWindow>(registry, "PayWindow",
                            {Field("TipText", &PayWindow::TipText), Field("TweenAlpha", &PayWindow::TweenAlpha),
                             Field("DelayShowTime", &PayWindow::DelayShowTime)});
  registry.Register<GlobalItemPrice>("GlobalItemPrice",
                                     {Field("ProductId", &GlobalItemPrice::ProductId), Field("Price", &GlobalItemPrice::Price)});
  using D = GlobalShopDialogWindow;
  RegisterWindow<D>(registry, "GlobalShopDialogWindow",
                    {Field("IconCoin", &D::IconCoin), Field("IconTime", &D::IconTime), Field("IconNoTV", &D::IconNoTV),
                     Field("IconStamina", &D::IconStamina), Field("DescriNoAdOrTimeNode", &D::DescriNoAdOrTimeNode),
                     Field("SuperGiftTips", &D::SuperGiftTips), Field("Btn_Restore", &D::Btn_Restore),
                     Field("DescriSteamina", &D::DescriSteamina), Field("DescriCoin", &D::DescriCoin),
                     Field("DescriNoAdOrTime", &D::DescriNoAdOrTime), Field("DescriText", &D::DescriText),
                     Field("Ttile", &D::Ttile), Field("Btn_Text", &D::Btn_Text), Field("ItemPrice", &D::ItemPrice),
                     Field("Btn_Buy", &D::Btn_Buy), Field("CloseButton", &D::CloseButton)});
  using S = GlobalNewShopWindow;
  RegisterWindow<S>(registry, "GlobalNewShopWindow",
                    {Field("ShopGroup", &S::ShopGroup), Field("SupeGift1", &S::SupeGift1), Field("ImgVip", &S::ImgVip),
                     Field("WatchAdForStaminaAdImage", &S::WatchAdForStaminaAdImage),
                     Field("WatchAdForGoldCountText", &S::WatchAdForGoldCountText),
                     Field("HintFindoutCountText", &S::HintFindoutCountText), Field("GoldPerStaminaText", &S::GoldPerStaminaText),
                     Field("GoldFiveStaminaText", &S::GoldFiveStaminaText), Field("GoldTenStaminaText", &S::GoldTenStaminaText),
                     Field("DiamondFiveHintText", &S::DiamondFiveHintText), Field("DiamondTenSHintText", &S::DiamondTenSHintText),
                     Field("DiamondThirtyHintText", &S::DiamondThirtyHintText),
                     Field("ReaminWatchAdForSteaminaCount", &S::ReaminWatchAdForSteaminaCount),
                     Field("ShopItemButton", &S::ShopItemButton), Field("WxShareSessionGoldText", &S::WxShareSessionGoldText),
                     Field("WxShareTimelineGoldText", &S::WxShareTimelineGoldText),
                     Field("WxShareSessionStaminaText", &S::WxShareSessionStaminaText),
                     Field("WxShareTimelineStaminaText", &S::WxShareTimelineStaminaText),
                     Field("NewPlayerGiftText", &S::NewPlayerGiftText), Field("TestCheckRestore", &S::TestCheckRestore),
                     Field("FriendShare", &S::FriendShare), Field("TimeLineShare", &S::TimeLineShare),
                     Field("PlayerLevelAwardButton", &S::PlayerLevelAwardButton),
                     Field("NewPlayerGiftButton", &S::NewPlayerGiftButton), Field("CountdownText", &S::CountdownText),
                     Field("NewPlayerGiftCountDownText", &S::NewPlayerGiftCountDownText), Field("FriendTime", &S::FriendTime),
                     Field("TimeLine", &S::TimeLine), Field("SpinText", &S::SpinText), Field("SpinButton", &S::SpinButton),
                     Field("SpinImageButton", &S::SpinImageButton), Field("SpinTR", &S::SpinTR), Field("TvImage", &S::TvImage),
                     Field("FrinendReward", &S::FrinendReward), Field("TimeLineReward", &S::TimeLineReward),
                     Field("WatchAdForAdTicket", &S::WatchAdForAdTicket), Field("WatchAdForSteamina", &S::WatchAdForSteamina),
                     Field("WatchAdForSteaminaLimit", &S::WatchAdForSteaminaLimit),
                     Field("WatchAdForGold", &S::WatchAdForGold)});
}

}  // namespace vh
