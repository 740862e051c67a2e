/*
 * Registers the gift windows and the guide icon, each under a string name with a list that pairs
 * field names with member pointers. Name and pointer are independent, so renaming a member leaves
 * its registered name as it was. State that the classes work out while running, such as counts and
 * callbacks, is not listed.
 */
#include "player/gifts/GiftsRegistration.h"

#include "platform/reflect/Registry.h"
#include "player/gifts/AdTicketAwardWindow.h"
#include "player/gifts/AutoCoinWindow.h"
#include "player/gifts/CoinGuideIcon.h"
#include "player/gifts/GoldSilverWindow.h"
#include "player/gifts/NewPlayerGiftWindow.h"
#include "player/gifts/UseAdTicketWindow.h"

namespace vh {

void RegisterGiftsComponents(engine::Registry& registry) {
  using engine::Field;
  // The keys, package ids and callback are absent because OnCreated takes them from the window
  // parameters.
  registry.Register<GoldSilverWindow>("GoldSilverWindow", {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow),
                                                           Field("Btn_Gold", &GoldSilverWindow::Btn_Gold),
                                                           Field("Btn_Sliver", &GoldSilverWindow::Btn_Sliver)});
  // The one entry without IsFullScreenWindow, since CoinGuideIcon derives from Component and not
  // from WindowBase. Both package ids start at 0, which means no box choice.
  registry.Register<CoinGuideIcon>("CoinGuideIcon", {Field("GlodPackageId", &CoinGuideIcon::GlodPackageId),
                                                     Field("SilverPackageId", &CoinGuideIcon::SilverPackageId),
                                                     Field("Bubble", &CoinGuideIcon::Bubble),
                                                     Field("GuideIcon", &CoinGuideIcon::GuideIcon)});
  // The clip is spelled "AdticketClip", as its member is, unlike "AdTicketText" with its capital
  // T.
  registry.Register<AdTicketAwardWindow>(
      "AdTicketAwardWindow",
      {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("AdTicketText", &AdTicketAwardWindow::AdTicketText),
       Field("Background", &AdTicketAwardWindow::Background), Field("AdticketClip", &AdTicketAwardWindow::AdticketClip)});
  // AnimationTime starts at 0, with which the window does not close by itself.
  registry.Register<UseAdTicketWindow>(
      "UseAdTicketWindow",
      {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("TicketText", &UseAdTicketWindow::TicketText),
       Field("TicketClip", &UseAdTicketWindow::TicketClip), Field("CloseButton", &UseAdTicketWindow::CloseButton),
       Field("AnimationTime", &UseAdTicketWindow::AnimationTime)});
  // The interval and the cap are not fields here: the window reads them from the game settings
  // each time it is created.
  registry.Register<AutoCoinWindow>(
      "AutoCoinWindow",
      {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("TextCoinNum", &AutoCoinWindow::TextCoinNum),
       Field("RootTweenAlpha", &AutoCoinWindow::RootTweenAlpha), Field("RootTweenScale", &AutoCoinWindow::RootTweenScale),
       Field("TvImage", &AutoCoinWindow::TvImage), Field("PlainButton", &AutoCoinWindow::PlainButton),
       Field("TripleButton", &AutoCoinWindow::TripleButton), Field("CloseButton", &AutoCoinWindow::CloseButton)});
  // Just the widgets are listed; the gifts come from a sheet, and the counter item and cool-down
  // from the game settings.
  registry.Register<NewPlayerGiftWindow>(
      "NewPlayerGiftWindow",
      {Field("IsFullScreenWindow", &WindowBase::IsFullScreenWindow), Field("Btn_Get", &NewPlayerGiftWindow::Btn_Get),
       Field("Adv", &NewPlayerGiftWindow::Adv), Field("NextAwardTime", &NewPlayerGiftWindow::NextAwardTime),
       Field("RemainTimes", &NewPlayerGiftWindow::RemainTimes), Field("TvImage", &NewPlayerGiftWindow::TvImage)});
}

}  // namespace vh
