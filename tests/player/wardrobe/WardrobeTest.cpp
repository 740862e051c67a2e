// The wardrobe page of the profile window over the demo templates, with avatar rows of its own:
// the state buttons, unlocking by advert, buying, wearing, previewing and the recycled list.
#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "player/data/BagManager.h"
#include "player/data/PlayerData.h"
#include "player/profile/ProfileWindow.h"
#include "player/wardrobe/ProfileAvatarItem.h"
#include "player/wardrobe/ProfileAvatarNode.h"
#include "tests/support/playerwindows/PlayerWindowWorld.h"

namespace {

using vh::BagState;
using vhtest::FakeAdvertiser;
using vhtest::PlayerWindowWorld;

// Item ids that stand in the ValueType column and name the currency of a price.
constexpr std::uint32_t kGold = 10000001;
constexpr std::uint32_t kDiamond = 10000006;

// Builds one row of the item sheet. The defaults describe a free part with no level, picture,
// label or description, so a call names only what its case needs.
nlohmann::ordered_json Part(std::uint32_t id, int slot, BagState state, int value = 0, std::uint32_t valueType = 0,
                            int level = 0, const char* res = "", const char* data = "", int description = 0) {
  return {{"ItemId", id},     {"ItemTextId", 7760},           {"ResName", res},    {"GroupName", "global"},
          {"Type", 10},       {"SubType", slot},              {"Value", value},    {"ValueType", valueType},
          {"Pile", 0},        {"Unique", 1},                  {"UniqueData", static_cast<int>(state)},
          {"Data", data},     {"DescriptionTextId", description}, {"Platform", 3}, {"RequireLevel", level}};
}

// Heads in every state, two owned hats, 51 props and 50 backgrounds.
nlohmann::ordered_json Tables() {
  nlohmann::ordered_json tables = PlayerWindowWorld::DefaultTables();
  nlohmann::ordered_json& items = tables["Item"]["Item"];
  // Drops the demo's own parts, which have Type 10, so the counts below depend on these rows
  // alone. erase returns the next entry, which keeps the loop valid while it removes.
  for (auto it = items.begin(); it != items.end();) it = it.value()["Type"] == 10 ? items.erase(it) : std::next(it);
  // The heads have SubType 1 and the hats SubType 2. The levels 1 and 3 lie on either side of the
  // player's level 2, and the prices name gold or diamonds.
  const nlohmann::ordered_json rows[] = {
      Part(10001, 1, BagState::Purchased, 0, 0, 0, "avatar_head_1"),
      Part(10101, 1, BagState::NoPurchase, 0, 0, 0, "avatar_head_2"),
      Part(10102, 1, BagState::NoPurchase, 120, kGold, 0, "avatar_head_3"),
      Part(10103, 1, BagState::NoPurchase, 20, kDiamond),
      Part(10104, 1, BagState::NoAdUnlock, 100, kGold, 3),
      Part(10105, 1, BagState::NoAdUnlock, 0, 0, 1),
      Part(10106, 1, BagState::NotExist, 0, 0, 0, "", "7766", 7767),
      Part(10107, 1, BagState::NoAdUnlock, 100, kGold, 1, "", "7765"),
      Part(11001, 2, BagState::Purchased, 0, 0, 0, "avatar_hat_1"),
      Part(11002, 2, BagState::Purchased, 0, 0, 0, "avatar_prop_1"),
  };
  for (const auto& row : rows) items[std::to_string(row["ItemId"].get<std::uint32_t>())] = row;
  // 51 props and 50 backgrounds lie on the two sides of the limit above which the list recycles
  // its entries.
  for (std::uint32_t n = 1; n <= 51; ++n) items[std::to_string(13000 + n)] = Part(13000 + n, 4, BagState::Purchased);
  for (std::uint32_t n = 1; n <= 50; ++n) items[std::to_string(14000 + n)] = Part(14000 + n, 5, BagState::Purchased);
  return tables;
}

// The live entries of the page's list, in list order.
std::vector<vh::ProfileAvatarItem*> Entries(vh::ProfileWindow* window) {
  std::vector<vh::ProfileAvatarItem*> entries;
  for (const auto& child : window->AvatarNode->Grid->children()) {
    // An entry that is being destroyed can still hang in the grid. Skipping it keeps the old list
    // out of the count after a change of type.
    auto* entry = child->isDestroyQueued() ? nullptr : child->GetComponent<vh::ProfileAvatarItem>();
    if (entry) entries.push_back(entry);
  }
  return entries;
}

// Finds an entry by the part it shows now, since a recycled entry can change its part. An id that
// is not on show fails the test and gives null; a fatal assertion is not possible in a function
// that returns a value.
vh::ProfileAvatarItem* Entry(vh::ProfileWindow* window, std::uint32_t id) {
  for (vh::ProfileAvatarItem* entry : Entries(window))
    if (entry->Item() && entry->Item()->ItemId == id) return entry;
  ADD_FAILURE() << "no entry shows " << id;
  return nullptr;
}

// Fires the button's click event directly, so neither the entry's position nor anything lying over
// it matters.
void Press(vh::ProfileAvatarItem* entry) {
  engine::PointerEventData tap;
  entry->Button->Click.Invoke(tap);
}

// -1 stands for a hidden text, as when a price is shown in its place.
int ButtonTextId(vh::ProfileAvatarItem* entry) {
  return entry->ButtonText->gameObject()->activeSelf() ? entry->ButtonText->TextId() : -1;
}

class WardrobeTest : public ::testing::Test {
 protected:
  // Level 2 meets a required level of 1 and misses one of 3. Without any gold or diamonds, nothing
  // with a price can be bought by accident.
  WardrobeTest() : world(Tables()) {
    world.record().level = 2;
    world.record().gold = 0;
    world.record().diamond = 0;
  }
  vh::ProfileWindow* Open() {
    engine::GameObject* object = world.Open(vh::ProfileWindow::kWindowName, "profile");
    return object ? object->GetComponent<vh::ProfileWindow>() : nullptr;
  }
  // The type buttons belong to the avatar page, so its toggle is tapped first.
  void ShowType(vh::ProfileWindow* window, const std::string& type) {
    world.Tap(window->AvatarToggle->gameObject());
    world.Tap(window->gameObject(), "Pages/AvatarPage/Types/" + type);
  }
  BagState State(std::uint32_t id) const { return vh::BagManager::GetSingleton()->GetItemState(id); }

  PlayerWindowWorld world;
};

TEST_F(WardrobeTest, EachStateShowsItsButtonAndAFreePartIsStoredAsOwned) {
  struct Case {
    const char* name;
    std::uint32_t id;
    int textId;  // -1: the text is hidden
    std::vector<std::string> params;
    bool advertSign;
    std::string price;  // "" : hidden
    std::size_t look;   // entry of StateColors
    std::size_t background;  // entry of UsedColor
  };
  // The player has level 2: part 10104 asks for 3 and shows text 1314 with that number, while
  // 10105 asks for 1 and offers the advert. Part 10106 takes its button text from its Data, 7766.
  const Case cases[] = {
      {"worn", 10001, 1180, {}, false, "", 3, 1},
      {"free, to be bought: owned", 10101, 1179, {}, false, "", 4, 0},
      {"120 gold", 10102, -1, {}, false, "120", 2, 0},
      {"20 diamonds", 10103, -1, {}, false, "20", 2, 0},
      {"advert unlock above the level", 10104, 1314, {"3"}, false, "", 1, 0},
      {"advert unlock", 10105, 1181, {}, true, "", 1, 0},
      {"not obtainable yet", 10106, 7766, {}, false, "", 0, 0},
  };
  vh::ProfileWindow* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(Entries(window).size(), 8u) << "the heads, in row order";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vh::ProfileAvatarItem* entry = Entry(window, c.id);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(ButtonTextId(entry), c.textId);
    // The parameters matter only while the text is on show.
    if (c.textId >= 0) {
      EXPECT_EQ(entry->ButtonText->Params(), c.params);
    }
    EXPECT_EQ(entry->ButtonADImage->activeSelf(), c.advertSign);
    // A hidden price reads as an empty string, so one compare covers both its visibility and its
    // value. The icon must come and go with it.
    EXPECT_EQ(entry->ButtonValue->gameObject()->activeSelf() ? entry->ButtonValue->text() : "", c.price);
    EXPECT_EQ(entry->ButtonValueIcon->gameObject()->activeSelf(), !c.price.empty());
    EXPECT_EQ(entry->ButtonImage->color(), entry->StateColors[c.look]);
    EXPECT_EQ(entry->BackgroundImage->color(), entry->UsedColor[c.background]);
  }
  // The row itself says NoPurchase with the price 0. Showing the entry was enough to turn that
  // into ownership; nothing was pressed.
  EXPECT_EQ(State(10101), BagState::Purchased) << "stored at the first display";
  EXPECT_EQ(world.record().itemMap.at(10101), 3);
  // Here Data holds 7765, and the button keeps the normal advert text. In 10106 the same column
  // supplied the button's text instead.
  EXPECT_EQ(ButtonTextId(Entry(window, 10107)), 1181);
  EXPECT_TRUE(Entry(window, 10107)->NewItemText->gameObject()->activeSelf()) << "Data 7765 is the new label";
  EXPECT_EQ(Entry(window, 10107)->NewItemText->TextId(), 7765);
  EXPECT_FALSE(Entry(window, 10102)->NewItemText->gameObject()->activeSelf()) << "no Data, no label";
}

TEST(WardrobeBuyTest, BuyingTakesTheCurrencyOrShowsWhyNot) {
  struct Case {
    const char* name;
    std::uint32_t id;
    std::uint32_t gold, diamond;
    std::vector<int> boxes;
    std::uint32_t goldAfter, diamondAfter;
    BagState stateAfter;
    int textAfter;
  };
  // A purchase takes exactly the price: 150 - 120 leaves 30 gold and 25 - 20 leaves 5 diamonds.
  // Too little leaves the balance untouched and shows box 1031 for gold or 1426 for diamonds.
  const Case cases[] = {
      {"120 gold with 100", 10102, 100, 0, {1031}, 100, 0, BagState::NoPurchase, -1},
      {"120 gold with 150", 10102, 150, 0, {}, 30, 0, BagState::Purchased, 1179},
      {"20 diamonds with 10", 10103, 0, 10, {1426}, 0, 10, BagState::NoPurchase, -1},
      {"20 diamonds with 25", 10103, 0, 25, {}, 0, 5, BagState::Purchased, 1179},
      {"below the advert's level", 10104, 500, 0, {}, 500, 0, BagState::NoAdUnlock, 1314},
      {"not obtainable: its description", 10106, 0, 0, {7767}, 0, 0, BagState::NotExist, 7766},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This test builds a world for each case instead of using the fixture, so money and owned
    // parts do not carry over.
    PlayerWindowWorld fresh(Tables());
    fresh.record().level = 2;
    fresh.record().gold = c.gold;
    fresh.record().diamond = c.diamond;
    engine::GameObject* object = fresh.Open(vh::ProfileWindow::kWindowName, "profile");
    ASSERT_NE(object, nullptr);
    auto* window = object->GetComponent<vh::ProfileWindow>();
    vh::ProfileAvatarItem* entry = Entry(window, c.id);
    ASSERT_NE(entry, nullptr);
    Press(entry);
    fresh.game().Step();
    EXPECT_EQ(fresh.MessageBoxes(), c.boxes);
    EXPECT_EQ(fresh.record().gold, c.goldAfter);
    EXPECT_EQ(fresh.record().diamond, c.diamondAfter);
    EXPECT_EQ(vh::BagManager::GetSingleton()->GetItemState(c.id), c.stateAfter);
    // Read from the same entry that was pressed: a purchase redraws it in place.
    EXPECT_EQ(ButtonTextId(entry), c.textAfter);
    // No press here may ask for an advert, not even on the advert part whose level is too high.
    EXPECT_TRUE(fresh.adverts().requests.empty());
  }
}

TEST_F(WardrobeTest, AnAdvertUnlocksThePartForItsPriceOrForFree) {
  vh::ProfileWindow* window = Open();
  ASSERT_NE(window, nullptr);
  // Part 10107 fits the player's level, so the press really asks for the advert, and the refusal
  // shows box 1047.
  world.adverts().script = FakeAdvertiser::Script::Refuse;
  Press(Entry(window, 10107));
  EXPECT_EQ(world.MessageBoxes(), std::vector<int>{1047});
  EXPECT_EQ(State(10107), BagState::NoAdUnlock);

  world.adverts().script = FakeAdvertiser::Script::CloseOnly;
  Press(Entry(window, 10107));
  EXPECT_EQ(State(10107), BagState::NoAdUnlock) << "an advert that ends without Given changes nothing";

  world.adverts().script = FakeAdvertiser::Script::Given;
  // Emptied here so that the compare below sees only the lines of the two adverts that were given.
  world.follow().lines.clear();
  Press(Entry(window, 10107));
  // The advert only lifts the lock. The part costs 100 gold, so it moves on to NoPurchase and
  // shows its price.
  EXPECT_EQ(State(10107), BagState::NoPurchase);
  EXPECT_EQ(Entry(window, 10107)->ButtonValue->text(), "100");
  Press(Entry(window, 10105));
  // With the price 0 there is nothing left to pay, so the same advert leads straight to ownership.
  EXPECT_EQ(State(10105), BagState::Purchased) << "a free part needs no purchase";
  EXPECT_EQ(ButtonTextId(Entry(window, 10105)), 1179);
  EXPECT_EQ(world.follow().lines, (std::vector<std::string>{"watchad:13", "watchad:13"}));
  // Four requests in all: three for part 10107, refused, closed and given, and one for 10105.
  EXPECT_EQ(world.adverts().requests, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(WardrobeTest, AnAdvertThatEndsAfterTheWindowClosedStillUnlocksThePart) {
  vh::ProfileWindow* window = Open();
  ASSERT_NE(window, nullptr);
  world.adverts().script = FakeAdvertiser::Script::Hold;
  Press(Entry(window, 10107));
  // The entry that asked for the advert goes with the window, while the advertiser still holds its
  // callback.
  engine::Destroy(window->gameObject());
  world.game().Step();
  ASSERT_TRUE(world.adverts().held);
  // The callback has to work from the part alone, since neither the entry nor the window exists
  // any more. The player has watched the advert and keeps the unlock.
  world.adverts().held(vh::AdvertisementManager::ShowAdCallbackState::Given, "", "");
  EXPECT_EQ(State(10107), BagState::NoPurchase);
}

TEST_F(WardrobeTest, WearingAHatMovesTheWornLookAndRedrawsTheProfilesAvatar) {
  vh::ProfileWindow* window = Open();
  ASSERT_NE(window, nullptr);
  ShowType(window, "Hat");
  ASSERT_EQ(Entries(window).size(), 2u);
  EXPECT_EQ(ButtonTextId(Entry(window, 11001)), 1179);
  world.follow().lines.clear();
  // The first change goes through a real tap on the button; the later ones fire its click event
  // directly.
  world.Tap(Entry(window, 11001)->Button->gameObject());
  EXPECT_EQ(world.record().GetIcon().Hat, 11001u);
  EXPECT_EQ(ButtonTextId(Entry(window, 11001)), 1180);
  EXPECT_EQ(ButtonTextId(Entry(window, 11002)), 1179);
  // Now a hat is already worn, so two entries have to change: the new one takes the worn look and
  // the old one goes back to the owned look.
  Press(Entry(window, 11002));
  vh::ProfileAvatarItem* worn = Entry(window, 11002);
  vh::ProfileAvatarItem* previous = Entry(window, 11001);
  EXPECT_EQ(ButtonTextId(worn), 1180);
  EXPECT_EQ(worn->BackgroundImage->color(), worn->UsedColor[1]);
  EXPECT_EQ(worn->ButtonImage->color(), worn->StateColors[3]);
  EXPECT_EQ(ButtonTextId(previous), 1179);
  EXPECT_EQ(previous->BackgroundImage->color(), previous->UsedColor[0]);
  EXPECT_EQ(previous->ButtonImage->color(), previous->StateColors[4]);
  Press(worn);
  // Each line names the new part and then the one it replaces, with 0 for none. The third press
  // adds no line.
  EXPECT_EQ(world.follow().lines, (std::vector<std::string>{"dress:11001:0", "dress:11002:11001"}))
      << "wearing the worn part again does nothing";
  // The part list counts from 0 and the slots from 1, so the hat with SubType 2 is element 1 and
  // the head element 0.
  engine::Image* hat = window->ProfileIcon->PlayerPartList[1].get();
  ASSERT_TRUE(hat->gameObject()->activeSelf());
  EXPECT_EQ(hat->sprite()->name, "avatar_prop_1") << "the profile's avatar wears the new hat";
}

TEST_F(WardrobeTest, HoldingAnEntryPreviewsItsPartAndReleasingShowsTheWornAvatar) {
  vh::ProfileWindow* window = Open();
  ASSERT_NE(window, nullptr);
  engine::Image* head = window->ProfileIcon->PlayerPartList[0].get();
  EXPECT_EQ(head->sprite()->name, "avatar_head_1");
  engine::PointerEventData press;
  // Only the press is sent, so the preview stays until the release is sent below. Part 10102 has
  // not been bought, and its picture is shown all the same.
  Entry(window, 10102)->BackgroundButton->MouseDown.Invoke(press);
  EXPECT_EQ(head->sprite()->name, "avatar_head_3");
  Entry(window, 10102)->BackgroundButton->MouseUp.Invoke(press);
  EXPECT_EQ(head->sprite()->name, "avatar_head_1");
  // The preview changes the picture only; the record still names the worn head.
  EXPECT_EQ(world.record().GetIcon().Head, 10001u);
}

TEST_F(WardrobeTest, MoreThanFiftyRowsShareEightRecycledEntries) {
  struct Case {
    const char* type;
    std::size_t entries;
    bool recycled;
  };
  // 51 props exceed fifty and share eight entries, while exactly 50 backgrounds still get one
  // each. The eight heads also give eight entries, so the count alone does not tell the two kinds
  // of list apart.
  const Case cases[] = {{"Prop", 8, true}, {"BG", 50, false}, {"Body", 0, false}, {"Head", 8, false}};
  vh::ProfileWindow* window = Open();
  ASSERT_NE(window, nullptr);
  // The same window goes through all types, so the step from Prop to BG also shows that recycling
  // is switched off again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ShowType(window, c.type);
    EXPECT_EQ(Entries(window).size(), c.entries);
    EXPECT_EQ(window->AvatarNode->UseScrollModifier(), c.recycled);
  }
  ShowType(window, "Prop");
  const std::vector<vh::ProfileAvatarItem*> shown = Entries(window);
  ASSERT_EQ(shown.size(), 8u);
  EXPECT_EQ(shown.front()->Item()->ItemId, 13001u);
  EXPECT_EQ(shown.back()->Item()->ItemId, 13008u);
  // Stands in for the scrolling: row index 50, counted from 0, is the 51st prop, so the entry
  // changes from 13001 to 13051.
  window->AvatarNode->ScrollModifier_ChildChange(50, shown.front()->transform());
  EXPECT_EQ(shown.front()->Item()->ItemId, 13051u) << "a recycled entry takes the row it now shows";

  // These references turn false when their entry is destroyed, so they reveal a rebuilt list even
  // if the new one looks the same.
  std::vector<engine::Ref<vh::ProfileAvatarItem>> before(shown.begin(), shown.end());
  world.Tap(window->gameObject(), "Pages/AvatarPage/Types/Prop");
  for (const auto& entry : before) EXPECT_TRUE(entry) << "the current type again rebuilds nothing";
}

}  // namespace
