// The global shop page and its confirm dialog from their demo templates.
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "player/data/BagManager.h"
#include "player/data/PlayerData.h"
#include "player/shop/GlobalItemPrice.h"
#include "player/shop/GlobalNewShopWindow.h"
#include "player/shop/GlobalShopDialogWindow.h"
#include "tests/player/shop/ShopWorld.h"
#include "ui/windows/WindowStack.h"

namespace {

class GlobalShopTest : public ::testing::Test {
 protected:
  vh::GlobalNewShopWindow* OpenPage() {
    engine::GameObject* page = world.selection().active()->CreateWindow(vh::kShopPageTemplate, "shop", {});
    world.game().Step();
    return page ? page->GetComponent<vh::GlobalNewShopWindow>() : nullptr;
  }
  // Looks the dialog up by name on each call and gives null when none is open, so tests call it
  // again after closing or opening instead of keeping a pointer.
  vh::GlobalShopDialogWindow* Dialog() {
    engine::GameObject* dialog = world.selection().Window(vh::GlobalShopDialogWindow::kWindowName);
    return dialog ? dialog->GetComponent<vh::GlobalShopDialogWindow>() : nullptr;
  }
  bool MessageBox() { return world.selection().Window("MsgBox") != nullptr; }

  vhtest::ShopWorld world;
};

TEST_F(GlobalShopTest, EachProductButtonBuysItsPayIdsProduct) {
  vh::GlobalNewShopWindow* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->ShopItemButton.size(), 19u) << "every named button of the template is bound";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"coin6", "gold10"},        {"coin30", "gold20"},   {"coin68", "gold30"},    {"steamina6", "stamina130"},
      {"steamina12", "stamina110"}, {"adcard6", "ad20"}, {"adcard12", "ad30"},    {"diamond6", "diamond10"},
      {"diamond30", "diamond20"}, {"diamond68", "diamond30"}};
  for (const auto& [name, productId] : cases) {
    SCOPED_TRACE(name);
    // Cleared for each button, so the name found in the log below comes from this click and not
    // from an earlier one.
    world.log().Clear();
    page->OnPay_Click(name);
    ASSERT_FALSE(world.store().bought.empty());
    EXPECT_EQ(world.store().bought.back(), productId);
    EXPECT_TRUE(world.log().Contains("Gameobject Name = " + name));
    // Answers the open purchase with a refusal and lets half a second pass, so the next button
    // does not start while one is still pending.
    world.store().Refuse(vh::AuthError(1, 1, ""));
    world.game().StepSeconds(0.5);
  }
  page->OnPay_Click("nothing");
  // An unknown button name reaches no product: the list still holds the ten purchases of the loop.
  EXPECT_EQ(world.store().bought.size(), cases.size());
}

TEST_F(GlobalShopTest, StaminaForGoldJudgesTheWholeStaminaAndRefusesShortGold) {
  vh::GlobalNewShopWindow* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // 29.5 counts as 29, which leaves room for one more. The purchase takes 10 gold and adds a full
  // point, giving 40 gold and 30.5 stamina.
  world.record().stamina = 29.5f;
  world.record().gold = 50;
  page->OnPay_Click("1steamina");
  EXPECT_EQ(world.record().gold, 40u);
  EXPECT_FLOAT_EQ(world.record().stamina, 30.5f);
  EXPECT_FALSE(MessageBox());
  // At 30.5 the whole part has reached the limit, so the refusal comes from the stamina, before
  // gold matters.
  page->OnPay_Click("5steamina");
  world.game().Step();
  EXPECT_TRUE(MessageBox()) << "1041: the stamina is full";
  EXPECT_EQ(world.record().gold, 40u);
  // Stamina is lowered so that gold alone can refuse: ten stamina cost 80 and 40 are left.
  world.record().stamina = 3.0f;
  page->OnPay_Click("10steamina");
  EXPECT_EQ(world.record().gold, 40u) << "80 gold is short: nothing is booked";
  EXPECT_FLOAT_EQ(world.record().stamina, 3.0f);
}

TEST_F(GlobalShopTest, HintsCostDiamondsAndShortDiamondsBookNothing) {
  vh::GlobalNewShopWindow* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // Ten hints cost 9 diamonds, leaving 3, which is short of the 5 that five hints cost. The second
  // click must change nothing.
  world.record().diamond = 12;
  page->OnPay_Click("10hint");
  EXPECT_EQ(world.record().diamond, 3u);
  EXPECT_EQ(world.record().hintFindout, 10);
  page->OnPay_Click("5hint");
  EXPECT_EQ(world.record().hintFindout, 10);
}

TEST_F(GlobalShopTest, TheSuperGiftOpensItsDialogOnlyWhileNoGiftIsOwned) {
  vh::GlobalNewShopWindow* page = OpenPage();
  ASSERT_NE(page, nullptr);
  page->OnPay_Click("vip");
  world.game().Step();
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(Dialog()->Kind(), 14);
  EXPECT_EQ(Dialog()->Ttile->TextId(), 1286);
  // The first dialog is closed before the owned case, or the null check further down would find it
  // and fail.
  Dialog()->OnClose();
  world.game().Step();
  // 40001 is the first number in the SuperGiftItemId setting. Holding it in the bag is what makes
  // the gift count as owned.
  ASSERT_TRUE(world.selection().players().bag().AddItem(40001, 1));
  page->OnPay_Click("1yuan");
  world.game().Step();
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_TRUE(MessageBox()) << "1291: the gift is owned";
  // Black is how the page marks an offer as already bought; the vip image below is checked the
  // same way.
  EXPECT_EQ(page->SupeGift1->color(), engine::Color::black());
}

TEST_F(GlobalShopTest, ADialogBuysItsKindAndARestoreOfItsProductShowsItBought) {
  vh::GlobalNewShopWindow* page = OpenPage();
  ASSERT_NE(page, nullptr);
  page->OnConfirmDialog(15);
  world.game().Step();
  ASSERT_NE(Dialog(), nullptr);
  Dialog()->OnBuyClick();
  EXPECT_EQ(world.store().bought, (std::vector<std::string>{"stamina100"}));
  // Delivered while the dialog is still open, because it must change its own button as well as
  // have the right booked in the record.
  world.store().Deliver();
  EXPECT_EQ(Dialog()->Btn_Text->TextId(), 1119);
  EXPECT_FALSE(Dialog()->Btn_Buy->interactable());
  EXPECT_TRUE(world.record().infiniteStamina);
  Dialog()->OnClose();
  world.game().StepSeconds(3.0);

  page->OnConfirmDialog(14);
  world.game().Step();
  // Infinite stamina is already owned here, yet this dialog stays buyable: its state follows its
  // own product, not any earlier purchase.
  ASSERT_TRUE(Dialog()->Btn_Buy->interactable());
  // A restore may answer with several products. Sub1pass alone does not mark a dialog as bought,
  // so fullStamina10 is the one that matches this dialog.
  world.store().restoreAnswer = {"sub1pass", "fullStamina10"};
  Dialog()->PayRestoreButton_Click();
  EXPECT_TRUE(world.log().Contains("CheckRestore success:Vip"));
  EXPECT_EQ(Dialog()->Btn_Text->TextId(), 1119);
  EXPECT_TRUE(world.record().infiniteAdTicket) << "the sink booked the re-delivered right";
  EXPECT_EQ(page->ImgVip->color(), engine::Color::black()) << "the dialog's callback refreshed the page";
}

TEST_F(GlobalShopTest, APriceLabelShowsTheStorePriceWithoutLettersOrKeepsItsText) {
  EXPECT_EQ(vh::GlobalItemPrice::WithoutLetters("US$4.99"), "$4.99");
  // Letters alone are dropped. The currency sign, digits, comma and even the space before EUR
  // stay.
  EXPECT_EQ(vh::GlobalItemPrice::WithoutLetters("4,99 EUR"), "4,99 ");
  vh::PayProductInfo product;
  product.SetPayId("vh.gold20");
  product.SetFormattedPrice("US$4.99");
  // The product has to be in the store before the page opens, as nothing refreshes the labels
  // afterwards. coin30 buys gold20, so its label takes this price, while coin6 buys gold10 and
  // finds no product.
  world.store().products.push_back(product);
  OpenPage();
  engine::GameObject* coin30 = vhtest::SelectionWorld::Child(world.selection().Window(vh::kShopPageTemplate), "Content/Group0/coin30");
  ASSERT_NE(coin30, nullptr);
  EXPECT_EQ(coin30->GetComponent<vh::GlobalItemPrice>()->Price->Text(), "$4.99");
  engine::GameObject* coin6 = vhtest::SelectionWorld::Child(world.selection().Window(vh::kShopPageTemplate), "Content/Group0/coin6");
  EXPECT_EQ(coin6->GetComponent<vh::GlobalItemPrice>()->Price->Text(), "") << "no store product: the template text stays";
}

TEST_F(GlobalShopTest, TheArrowHintsAtProductsBelowUntilTheBottomAndThePageFadesOutBeforeItGoes) {
  vh::GlobalNewShopWindow* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // Gives the layout its frames before sizes are read, and the arrow is checked after the same
  // wait below.
  world.game().StepFrames(2);
  EXPECT_EQ(page->BgSprite->sizeDelta(), (engine::Vector2{1920, 1920})) << "the background covers the screen";
  ASSERT_GT(page->ContentRect->rect().height, page->ScrollRect->rect().height) << "the demo page scrolls";
  EXPECT_TRUE(page->Arrow->activeSelf()) << "at the top, more below";
  auto* scroll = page->ScrollRect->gameObject()->GetComponent<engine::ScrollRect>();
  // The normalized position runs from 1 at the top to 0 at the bottom.
  scroll->SetVerticalNormalizedPosition(0.0f);
  world.game().StepFrames(2);
  EXPECT_FALSE(page->Arrow->activeSelf()) << "at the bottom";
  scroll->SetVerticalNormalizedPosition(0.5f);
  world.game().StepFrames(2);
  EXPECT_TRUE(page->Arrow->activeSelf());

  // Content that fits shows no arrow wherever it stands.
  page->ContentRect->SetSizeDelta({0, 100});
  // The handler is called directly with 0.5, the position that showed the arrow a moment ago, so
  // the hidden arrow can come just from the content being 100 high.
  page->OnValueChanged({0, 0.5f});
  EXPECT_FALSE(page->Arrow->activeSelf());

  // The Ref turns false once the page is destroyed, whereas the raw page pointer may not be used
  // after that.
  engine::Ref<vh::GlobalNewShopWindow> alive(page);
  page->DelayDestroy();
  // 0.2 s is inside the 0.3 s fade and the second 0.2 s passes its end, so the two checks stand on
  // either side of it.
  world.game().StepSeconds(0.2);
  ASSERT_TRUE(alive) << "fading";
  EXPECT_LT(page->gameObject()->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
  world.game().StepSeconds(0.2);
  EXPECT_FALSE(alive) << "gone after the fade's 0.3 s";
}

}  // namespace
