/*
 * Follows ghosts from the player record into the gallery, its card view and the popup for a new
 * find. The record holds one number per ghost id: small values and 100 stand for tips only, while
 * 101 and 102 count as found. Finds arrive through the GameFollow hub, and an open gallery updates
 * its cells and counter from there. The card view is a window of its own that is hidden rather
 * than closed, and it goes away together with the gallery.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/GameFollow.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "player/data/PlayerData.h"
#include "selection/ghost/GhostGallery.h"
#include "selection/ghost/GhostItem.h"
#include "selection/ghost/GhostManager.h"
#include "selection/ghost/GhostPopupItem.h"
#include "selection/ghost/GhostPopupWindow.h"
#include "selection/ghost/GhostUnlockWindow.h"
#include "tests/selection/ghost/GhostTestTables.h"
#include "ui/windows/WindowStack.h"

namespace {

using vhtest::SelectionWorld;

class GhostGalleryTest : public ::testing::Test {
 protected:
  vh::PlayerData& record() { return world.players().record(); }
  vh::GameFollow& hub() { return world.players().follow(); }

  // Steps two frames before looking up the component, so the tests meet a gallery that has had
  // time to build its rows.
  vh::GhostGallery* OpenGallery() {
    engine::GameObject* window =
        world.active()->CreateWindow(vh::GhostGallery::kWindowName, vh::GhostGallery::kUIGroup, vh::WindowParams{});
    world.game().StepFrames(2);
    return window ? window->GetComponent<vh::GhostGallery>() : nullptr;
  }
  // Gives a marker text when the gallery or its label is missing, so a comparison fails with a
  // readable value instead of following a null pointer.
  static std::string Progress(vh::GhostGallery* gallery) {
    return gallery && gallery->CollectProgress ? gallery->CollectProgress->text() : "<none>";
  }
  // Looks the window up anew on each call, because the view may have vanished since the last one.
  // Null means that no card window exists, while a hidden one is still returned.
  vh::GhostPopupWindow* Cards() const {
    engine::GameObject* window = world.Window(vh::GhostPopupWindow::kWindowName);
    return window ? window->GetComponent<vh::GhostPopupWindow>() : nullptr;
  }
  // Searches by ghost id and not by position. In these tables the position is one lower than the
  // id, so GhostItem_Click(2) belongs to card 3.
  vh::GhostPopupItem* Card(const std::string& ghostId) const {
    vh::GhostPopupWindow* cards = Cards();
    if (!cards) return nullptr;
    for (auto* card : cards->gameObject()->GetComponentsInChildren<vh::GhostPopupItem>(true))
      if (card->GhostId() == ghostId) return card;
    return nullptr;
  }
  engine::GameObject* FoundPopup() const { return world.Window(vh::GhostUnlockWindow::kWindowName); }

  SelectionWorld world{vhtest::GhostTables()};
};

TEST_F(GhostGalleryTest, NineGhostsMakeThreeRowsAndCountOnlyFoundOnes) {
  record().ghostData["1"] = 101;
  record().ghostData["3"] = 100;  // tips only, not found
  record().ghostData["6"] = 102;
  vh::GhostGallery* gallery = OpenGallery();
  ASSERT_NE(gallery, nullptr);
  EXPECT_EQ(Progress(gallery), "2/9");
  engine::Transform* grid = gallery->Grid->transform();
  // Each row has four slots, so nine ghosts fill 4 + 4 + 1 and the third row shows a single cell.
  ASSERT_EQ(grid->childCount(), 3);
  auto* last = grid->GetChild(2)->gameObject()->GetComponent<vh::GhostGroup>();
  ASSERT_NE(last, nullptr);
  std::vector<bool> shown;
  for (const auto& slot : last->ghostItems) shown.push_back(slot->gameObject()->activeSelf());
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false, false})) << "the other slots stay as the template has them";
  EXPECT_TRUE(gallery->Cell("1")->IsFound());
  EXPECT_FALSE(gallery->Cell("3")->IsFound());
  // Ghost 6 has quality 1 + 6 % 3 = 1: its first background shows.
  EXPECT_TRUE(gallery->Cell("6")->FoundBg[0]->activeSelf());
  EXPECT_FALSE(gallery->Cell("6")->FoundBg[1]->activeSelf());
}

TEST_F(GhostGalleryTest, AFindWhileOpenMarksTheCellOnceAndTheClosedGalleryNoLongerListens) {
  vh::GhostGallery* gallery = OpenGallery();
  ASSERT_NE(gallery, nullptr);
  hub().OnFindGhost("4");
  EXPECT_TRUE(gallery->Cell("4")->IsFound());
  EXPECT_EQ(Progress(gallery), "1/9");
  // The same find is sent twice on purpose. The counter has to follow cells that change to found,
  // not the number of events, or it would read 2/9 here.
  hub().OnFindGhost("4");
  EXPECT_EQ(Progress(gallery), "1/9") << "a found cell is not counted again";
  // No cell has the id 99, so the event must pass without touching the counter.
  hub().OnFindGhost("99");
  EXPECT_EQ(Progress(gallery), "1/9");
  gallery->OnClose();
  world.game().StepFrames(2);
  EXPECT_EQ(world.Window(vh::GhostGallery::kWindowName), nullptr);
  hub().OnFindGhost("5");  // reaches no destroyed gallery
  // The find is still written to the record, so storing it does not depend on an open gallery.
  EXPECT_EQ(record().ghostData.at("5"), 101);
}

TEST_F(GhostGalleryTest, ACellTapOpensTheCardsThenReshowsThemAndAHiddenViewLetsTheBackKeyCloseTheGallery) {
  vh::GhostGallery* gallery = OpenGallery();
  ASSERT_NE(gallery, nullptr);
  world.Tap(gallery->Cell("2")->gameObject());
  ASSERT_NE(Cards(), nullptr);
  // The tapped cell has id 2 and therefore index 1.
  EXPECT_EQ(Cards()->Index(), 1);
  EXPECT_FALSE(Cards()->LeftBtn->activeSelf() && Cards()->Index() == 0);
  world.BackKey();
  ASSERT_NE(Cards(), nullptr) << "the back key hides the view without closing it";
  EXPECT_FALSE(Cards()->Shown());
  EXPECT_FLOAT_EQ(Cards()->CG->alpha(), 0.0f);
  // A view with alpha 0 but raycasts still on would lie unseen over the gallery and swallow its
  // taps, so both values are checked.
  EXPECT_FALSE(Cards()->CG->blocksRaycasts());

  gallery->GhostItem_Click(8);
  // Gives the view time to appear again before its state is read.
  world.game().StepSeconds(0.2);
  EXPECT_EQ(Cards()->Index(), 8);
  EXPECT_TRUE(Cards()->Shown());
  EXPECT_TRUE(Cards()->CG->blocksRaycasts());
  EXPECT_FALSE(Cards()->RightBtn->activeSelf()) << "the last card";
  EXPECT_TRUE(Cards()->LeftBtn->activeSelf());
  // Index 8 is the last of nine cards, so a further step to the right must hold the index instead
  // of running past the end. The handler is called directly because its button is hidden there.
  Cards()->RightBtnOnClick();
  EXPECT_EQ(Cards()->Index(), 8);
  Cards()->LeftBtnOnClick();
  EXPECT_EQ(Cards()->Index(), 7);
  EXPECT_TRUE(Cards()->RightBtn->activeSelf());

  // The backdrop hides the view just as the back key did. With nothing visible on top, the next
  // back key then reaches the gallery.
  Cards()->OnBgClick();
  world.BackKey();
  EXPECT_EQ(world.Window(vh::GhostGallery::kWindowName), nullptr) << "a hidden view passes the back key on";
  EXPECT_EQ(Cards(), nullptr) << "the gallery takes its card view with it";
}

TEST_F(GhostGalleryTest, TipsShowByProgressAndAdvertsBuyOneEach) {
  vh::GhostGallery* gallery = OpenGallery();
  ASSERT_NE(gallery, nullptr);
  gallery->GhostItem_Click(2);
  world.game().StepFrames(2);
  vh::GhostPopupItem* card = Card("3");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->ShownTips(), 1u) << "no progress entry: one tip";
  EXPECT_TRUE(card->BtnTips->activeSelf());
  struct Step {
    int progress;
    std::size_t tips;
    bool button;
  };
  // The first advert takes a ghost without an entry straight to progress 2, since one tip is free
  // from the start. The third call is made although the button has gone: progress rises to 4, but
  // the shown tips stay at 3.
  for (const Step& step : {Step{2, 2, true}, Step{3, 3, false}, Step{4, 3, false}}) {
    card->GetTipsByAD();
    EXPECT_EQ(record().ghostData.at("3"), step.progress);
    EXPECT_EQ(card->ShownTips(), step.tips) << step.progress;
    EXPECT_EQ(card->BtnTips->activeSelf(), step.button) << step.progress;
  }
  EXPECT_EQ(world.adverts().requests.size(), 3u);

  world.adverts().script = vhtest::FakeAdvertiser::Script::Refuse;
  card->GetTipsByAD();
  EXPECT_EQ(record().ghostData.at("3"), 4) << "no advert: nothing changes";
}

TEST_F(GhostGalleryTest, TheInfiniteTicketShowsEveryTipWithoutAButton) {
  record().infiniteAdTicket = true;
  vh::GhostGallery* gallery = OpenGallery();
  ASSERT_NE(gallery, nullptr);
  gallery->GhostItem_Click(0);
  world.game().StepFrames(2);
  // Only the first card was asked for, yet the first, middle and last are checked, so the ticket
  // has to apply to every one of them and not just to the card in the centre.
  for (const char* id : {"1", "5", "9"}) {
    vh::GhostPopupItem* card = Card(id);
    ASSERT_NE(card, nullptr) << id;
    EXPECT_EQ(card->ShownTips(), 3u) << id;
    EXPECT_FALSE(card->BtnTips->activeSelf()) << id;
  }
}

// Covers a tap on the close control, the back key and plain destruction of the object. The last
// one skips the window's normal closing, and the callback must run there too, or whoever waits for
// it would never go on.
TEST_F(GhostGalleryTest, TheFoundPopupRunsItsCallbackOnceHoweverItCloses) {
  enum class Close { Control, BackKey, Destroyed };
  for (Close how : {Close::Control, Close::BackKey, Close::Destroyed}) {
    int calls = 0;
    // Makes ghost 2 unfound again, as the previous round has left it recorded.
    record().ghostData.clear();
    // The lambda refers to a counter that lives for one round only. Each round therefore ends with
    // the popup gone.
    engine::GameObject* popup = world.ghosts().FindGhostByAward(vh::Action([&] { ++calls; }), "2");
    ASSERT_NE(popup, nullptr);
    world.game().StepFrames(2);
    auto* window = popup->GetComponent<vh::GhostUnlockWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->Icon->sprite(), nullptr);
    switch (how) {
      case Close::Control: world.Tap(window->CloseButton.get()); break;
      case Close::BackKey: world.BackKey(); break;
      case Close::Destroyed: engine::Destroy(popup); break;
    }
    world.game().StepFrames(2);
    EXPECT_EQ(FoundPopup(), nullptr) << static_cast<int>(how);
    EXPECT_EQ(calls, 1) << static_cast<int>(how);
  }
}

// The callback belongs to one popup and not to the ghost id. With two popups for the same ghost
// open, closing the upper one must not use up the callback that the lower one still holds.
TEST_F(GhostGalleryTest, OnlyThePopupOfTheAwardedFindCarriesTheCallback) {
  int calls = 0;
  world.ghosts().FindGhostByAward(vh::Action([&] { ++calls; }), "2");
  hub().OnFindGhost("2");  // found again by another source: the popup opens again, without the callback
  world.game().StepFrames(2);
  ASSERT_EQ(SelectionWorld::Windows(world.top()).size(), 2u);
  // A second find leaves the stored value at 101 instead of raising it.
  EXPECT_EQ(record().ghostData.at("2"), 101);
  world.BackKey();
  EXPECT_EQ(calls, 0) << "the later popup, on top, carries none";
  world.BackKey();
  EXPECT_EQ(calls, 1);
}

}  // namespace
