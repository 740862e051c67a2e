// The mainland shop page, its confirm dialog and the stamina-shortage offer.
#include <gtest/gtest.h>

#include "core/switch/ServiceProvider.h"
#include "player/data/BagManager.h"
#include "player/data/PlayerData.h"
#include "player/shop/IPlayTimeLimits.h"
#include "player/shop/NewShopWindow.h"
#include "player/shop/ShopDialogWindow.h"
#include "player/shop/SteaminaNoEnough.h"
#include "tests/player/shop/ShopWorld.h"
#include "ui/windows/WindowStack.h"

namespace {

// Plain fields stand behind both answers, so a test can change them between calls and see whether
// the page asks again.
class FakeLimits final : public vh::IPlayTimeLimits {
 public:
  bool close = false;
  bool ageLimit = false;
  bool Close() override { return close; }
  bool IsAgeLimit() override { return ageLimit; }
};

class MainlandShopTest : public ::testing::Test {
 protected:
  vh::NewShopWindow* OpenPage() {
    engine::GameObject* page = world.selection().active()->CreateWindow("NewShopWindow", "shop", {});
    world.game().Step();
    return page ? page->GetComponent<vh::NewShopWindow>() : nullptr;
  }
  // Null when no dialog is open. After a close and a step the old pointer is stale, so call this
  // again.
  vh::ShopDialogWindow* Dialog() {
    engine::GameObject* dialog = world.selection().Window(vh::ShopDialogWindow::kWindowName);
    return dialog ? dialog->GetComponent<vh::ShopDialogWindow>() : nullptr;
  }
  // Opens the dialog without going through a page, so the kind is chosen freely and the callback
  // in the params is empty. A test of the page's refresh needs the page to open the dialog
  // instead.
  vh::ShopDialogWindow* OpenDialog(int kind) {
    world.selection().active()->CreateWindow(vh::ShopDialogWindow::kWindowName, "shop", vh::WindowParams{kind, vh::Action{}});
    world.game().Step();
    return Dialog();
  }
  bool MessageBox() { return world.selection().Window("MsgBox") != nullptr; }

  // The mainland tables differ from the default ones in their Pay rows, so the same button names
  // lead to other products. Prices and limits from the settings stay the same.
  vhtest::ShopWorld world{vhtest::ShopWorld::MainlandTables()};
};

TEST_F(MainlandShopTest, TheButtonsBuyTheMainlandPayIdsAndOpenTheMainlandDialog) {
  vh::NewShopWindow* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // coin6 buys gold50 here and gold10 on the global page, which shows that the page uses its own
  // pay ids.
  for (const auto& [name, productId] : std::vector<std::pair<std::string, std::string>>{
           {"coin6", "gold50"}, {"coin68", "gold70"}, {"steamina6", "stamina130"}, {"steamina12", "stamina140"},
           {"adcard6", "ad80"}, {"adcard12", "ad90"}, {"diamond30", "diamond20"}}) {
    page->OnPay_Click(name);
    ASSERT_FALSE(world.store().bought.empty());
    EXPECT_EQ(world.store().bought.back(), productId) << name;
    // The pending purchase is refused before the next button is pressed, so every case starts
    // without one.
    world.store().Refuse(vh::AuthError(1, 1, ""));
    world.game().StepSeconds(0.5);
  }
  // The kinds are the mainland ones: vip opens 26 here, where the global page opens 14.
  for (const auto& [name, kind] : std::vector<std::pair<std::string, int>>{{"vip", 26}, {"infisteamina", 27}, {"1yuan", 13}}) {
    page->OnPay_Click(name);
    world.game().Step();
    ASSERT_NE(Dialog(), nullptr) << name;
    EXPECT_EQ(Dialog()->Kind(), kind);
    Dialog()->OnClose();
    world.game().Step();
  }
  EXPECT_EQ(world.selection().Window("GlobalShopDialogWindow"), nullptr);
}

TEST_F(MainlandShopTest, TheWeChatSectionShowsOnlyWithTheWeChatLogin) {
  for (bool wechat : {false, true}) {
    // The login list is set before the page is opened, and the page is destroyed at the end of
    // each pass, so both cases start from a newly built page.
    world.store().loginsAvailable = wechat ? std::vector<std::string>{"Guest", "Wechat"} : std::vector<std::string>{"Guest"};
    vh::NewShopWindow* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ShopGroup[4]->activeSelf(), wechat);
    engine::Destroy(page->gameObject());
    world.game().Step();
  }
}

TEST_F(MainlandShopTest, AFailedShareTellsNothingAndThePageShowsNoStorePrices) {
  vh::PayProductInfo product;
  // This is the product coin6 buys, with a price ready in the store. The empty label at the end
  // therefore shows that the page ignores store prices, not that none was found.
  product.SetPayId("vh.cn.gold50");
  product.SetFormattedPrice("CN¥6.00");
  world.store().products.push_back(product);
  vh::NewShopWindow* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // On the global page 2111 opens a box for the session share and 7 opens one for the timeline
  // share. Here both codes go through both shares and no box may appear.
  for (std::int64_t code : {2111, 7}) {
    world.store().shareError = vh::AuthError(code, code, "");
    page->ShareToSession_Click();
    page->ShareToTimeline_Click();
  }
  world.game().Step();
  EXPECT_FALSE(MessageBox());
  engine::GameObject* coin6 = vhtest::SelectionWorld::Child(page->gameObject(), "Content/Group0/coin6/Price");
  ASSERT_NE(coin6, nullptr);
  EXPECT_EQ(coin6->GetComponent<vh::LanguageTextBox>()->Text(), "");
}

TEST_F(MainlandShopTest, OneHintForGoldOrTheShortGoldBox) {
  vh::NewShopWindow* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // One hint costs 50 gold, so 60 pays for the first and leaves 10. The second click is short,
  // opens the box and leaves the hint count at 1.
  world.record().gold = 60;
  page->OnBuyHintFindoutByGold_Click();
  EXPECT_EQ(world.record().gold, 10u);
  EXPECT_EQ(world.record().hintFindout, 1);
  page->OnBuyHintFindoutByGold_Click();
  world.game().Step();
  EXPECT_TRUE(MessageBox()) << "1031";
  EXPECT_EQ(world.record().hintFindout, 1);
}

TEST_F(MainlandShopTest, TheDialogsButtonTellsItsOfferOrThatItIsOwned) {
  struct Case {
    int kind;
    int title;
    int button;
  };
  // Before anything is owned, each kind has its own title and button text. The button must be
  // enabled in all four, so that the disabled state below can be put down to ownership.
  for (const Case& c : {Case{13, 1287, 1053}, Case{16, 1303, 1055}, Case{26, 1286, 1424}, Case{27, 1271, 1052}}) {
    vh::ShopDialogWindow* dialog = OpenDialog(c.kind);
    ASSERT_NE(dialog, nullptr) << c.kind;
    EXPECT_EQ(dialog->Ttile->TextId(), c.title);
    EXPECT_EQ(dialog->Btn_Text->TextId(), c.button);
    EXPECT_TRUE(dialog->Btn_Buy->interactable());
    dialog->OnClose();
    world.game().Step();
  }
  // The item that marks the gift as owned goes into the bag before the dialog is opened, and kind
  // 13 then shows text 1119, the same text a delivered purchase shows.
  ASSERT_TRUE(world.selection().players().bag().AddItem(40001, 1));
  vh::ShopDialogWindow* gift = OpenDialog(13);
  EXPECT_EQ(gift->Btn_Text->TextId(), 1119);
  EXPECT_FALSE(gift->Btn_Buy->interactable());
  gift->OnClose();
  world.game().Step();
  // A kind without an offer leaves the title's text id at 0 and logs an error instead of failing.
  EXPECT_EQ(OpenDialog(0)->Ttile->TextId(), 0) << "kind 0 keeps the template";
  EXPECT_TRUE(world.log().Contains("ShopItemType Error!"));
}

TEST_F(MainlandShopTest, TheDialogBuysThroughTheMainlandPayAndARestoreOfAnotherRightLeavesItBuyable) {
  vh::ShopDialogWindow* dialog = OpenDialog(26);
  // The restore succeeds and is logged, but the answer holds another product than the one this
  // dialog sells, so the button has to stay enabled.
  world.store().restoreAnswer = {"sub1pass"};
  dialog->PayRestoreButton_Click();
  EXPECT_TRUE(world.log().Contains("CheckRestore success:Vip"));
  EXPECT_TRUE(dialog->Btn_Buy->interactable()) << "sub1pass's row names no dialog";
  world.game().StepSeconds(3.0);
  dialog->OnBuyClick();
  EXPECT_EQ(world.store().bought, (std::vector<std::string>{"fullStamina20"}));
  // The refusal must leave the dialog usable: the same button starts a second purchase right after
  // it, and that one is delivered.
  world.store().Refuse(vh::AuthError(4294967295, 9, "declined"));
  EXPECT_TRUE(world.log().Contains("pay error:declined")) << "the mainland pay tells the message";
  dialog->OnBuyClick();
  world.store().Deliver();
  EXPECT_EQ(dialog->Btn_Text->TextId(), 1119);
  EXPECT_TRUE(world.record().infiniteAdTicket);
}

TEST_F(MainlandShopTest, TheShortageOfferBuysItsPayIdOnce) {
  // The offer is put together by hand with just a button and a text, the two parts this test
  // reads, instead of coming from a window template.
  engine::GameObject* object = engine::GameObject::CreateUI("SteaminaNoEnough");
  auto* offer = object->AddComponent<vh::SteaminaNoEnough>();
  offer->Btn_Buy = object->AddComponent<engine::Button>();
  offer->Btn_Text = engine::GameObject::CreateUI("Text")->AddComponent<vh::LanguageTextBox>();
  // The pay id comes in as text. Id 24 leads to stamina140, the product that steamina12 buys on
  // the page.
  offer->OnBuyClick("24");
  EXPECT_EQ(world.store().bought, (std::vector<std::string>{"stamina140"}));
  world.store().Deliver();
  EXPECT_EQ(offer->Btn_Text->TextId(), 1119);
  // The disabled button is what keeps the offer from being bought again after delivery.
  EXPECT_FALSE(offer->Btn_Buy->interactable());
  EXPECT_FLOAT_EQ(world.record().stamina, 110.0f);
}

TEST_F(MainlandShopTest, GuestAndChildFollowThePlayTimeLimits) {
  FakeLimits limits;
  vh::NewShopWindow* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->IsGuest()) << "no play-time helper: no limits";
  EXPECT_FALSE(page->IsChild());
  // The installed function refers to the local limits object, so it must be uninstalled before the
  // test returns. The assertion that could leave early stands before this line for that reason.
  vh::ServiceProvider<vh::IPlayTimeLimits>::Install([&limits] { return static_cast<vh::IPlayTimeLimits*>(&limits); });
  struct Case {
    std::string login;
    bool close, ageLimit, guest, child;
  };
  // Close overrides the rest: with it set, a guest under the age limit counts as neither guest nor
  // child. While it is unset, the guest answer follows the login type and the child answer follows
  // the age limit.
  for (const Case& c : {Case{"Guest", false, true, true, true}, Case{"Guest", true, true, false, false},
                        Case{"Wechat", false, false, false, false}}) {
    world.store().loginType = c.login;
    limits.close = c.close;
    limits.ageLimit = c.ageLimit;
    EXPECT_EQ(page->IsGuest(), c.guest) << c.login << c.close;
    EXPECT_EQ(page->IsChild(), c.child) << c.login << c.close;
  }
  vh::ServiceProvider<vh::IPlayTimeLimits>::Uninstall();
}

}  // namespace
