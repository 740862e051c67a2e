// The treasure actor's guide icon and its box choice, on a stub scene over the demo box window.
#include <gtest/gtest.h>

#include "platform/device/PlayerPrefs.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Image.h"
#include "core/events/GlobalEventName.h"
#include "player/gifts/CoinGuideIcon.h"
#include "player/gifts/GoldSilverWindow.h"
#include "scene/bubble/ActorBubble.h"
#include "scene/data/SceneInfo.h"
#include "tests/player/gifts/GiftsTables.h"
#include "tests/support/scene/ActorBuilder.h"
#include "tests/support/scene/StubScene.h"

namespace {

// Drives a treasure actor's guide icon from its set-up, through the fade events of its bubble, to
// the box window and back. Chest builds the actor with its bubble and icon, binds it to the scene
// and raises the scene's initial event; WordsFade then plays the fade states by hand. Opened boxes
// are remembered in PlayerPrefs, so a test that wants one opened stores its key before calling
// Chest. After a fade the tests step the game once before they look for the window.
constexpr const char* kGold = "Key_GoldTreaureBoxparkChest";
// Both keys are a fixed prefix, then the scene's ResName "park", then the actor's name "Chest".
// Changing either name in the set-up below changes the keys that GoldName and SilverName return.
constexpr const char* kSilver = "Key_SliverTreaureBoxparkChest";

// Gives the scene a resource name, which becomes part of the box keys. The info is held by value,
// so the pointer handed out stays valid as long as the scene does.
class NamedScene : public vhtest::StubScene {
 public:
  NamedScene() { mInfo.ResName = "park"; }
  const vh::SceneInfo* SceneInfo() const override { return &mInfo; }

 private:
  vh::SceneInfo mInfo;
};

nlohmann::ordered_json Tables() {
  nlohmann::ordered_json tables = giftstest::Tables();
  // The actor holds its package ids as integers, while the shared tables list these two packages
  // by name. The numeric entries let 801 and 802 resolve to the same contents.
  tables["Item"]["Package"]["801"] = tables["Item"]["Package"]["gold"];
  tables["Item"]["Package"]["802"] = tables["Item"]["Package"]["silver"];
  return tables;
}

class CoinGuideIconTest : public ::testing::Test {
 protected:
  // The chest with its bubble anchor and guide icon, bound to the scene, which is then set up.
  vh::CoinGuideIcon* Chest(int goldPackage, int silverPackage) {
    vh::Actor* actor = vhtest::ActorBuilder({.name = "Chest", .isKey = false})
                           .With<vh::CoinGuideIcon>([&](vh::CoinGuideIcon& guide) {
                             guide.GlodPackageId = goldPackage;
                             guide.SilverPackageId = silverPackage;
                             guide.Bubble = engine::GameObject::CreateUI("Bubble", guide.gameObject())->AddComponent<vh::ActorBubble>();
                             guide.GuideIcon = engine::GameObject::CreateUI("Guide", guide.gameObject())->AddComponent<engine::Image>();
                           })
                           .Build(scene->gameObject());
    // The box keys need the actor's name and its scene, so both are in place before the component
    // is initialised and the scene event is raised.
    actor->Name = "Chest";
    actor->SceneRoot(scene);
    auto* guide = actor->GetComponent<vh::CoinGuideIcon>();
    guide->ActorInitial(actor);
    scene->EventHandler().ExecuteEvent(vh::GlobalEventName::EventName_SceneInitial, static_cast<vh::IScene*>(scene));
    return guide;
  }
  static bool IconShown(vh::CoinGuideIcon* guide) { return guide->GuideIcon->gameObject()->activeSelf(); }
  // Invokes the bubble's event directly, so a test can pick one fade state without playing the
  // whole animation.
  static void WordsFade(vh::CoinGuideIcon* guide, vh::FadeState state) { guide->Bubble->BubbleFinished.Invoke(nullptr, state); }

  // Declared before the scene because members are initialised in this order, and the scene object
  // is created in a world that must already exist.
  vhtest::PlayerWindowWorld world{Tables()};
  NamedScene* scene = engine::GameObject::Create("Scene")->AddComponent<NamedScene>();
};

TEST_F(CoinGuideIconTest, WithOneBoxOpenedTheFadingWordsOfferTheOtherAndTheIconGoesWhenBothAre) {
  engine::PlayerPrefs::SetInt(kSilver, 1);
  vh::CoinGuideIcon* guide = Chest(801, 802);
  EXPECT_EQ(guide->GoldName(), kGold);
  EXPECT_EQ(guide->SilverName(), kSilver);
  EXPECT_TRUE(IconShown(guide)) << "a box is still closed";

  WordsFade(guide, vh::FadeState::FadeInBegin);
  WordsFade(guide, vh::FadeState::FadeOutEnd);
  world.game().Step();
  EXPECT_EQ(world.Window("GoldSilverWindow"), nullptr) << "only the start of the fade-out offers the boxes";

  WordsFade(guide, vh::FadeState::FadeOutBegin);
  world.game().Step();
  engine::GameObject* window = world.Window("GoldSilverWindow");
  ASSERT_NE(window, nullptr);
  world.Tap(window->GetComponent<vh::GoldSilverWindow>()->Btn_Gold->gameObject());
  ASSERT_EQ(world.awards().deliveries().size(), 1u);
  EXPECT_EQ(world.awards().deliveries()[0].packageId, "801");
  // The key is already stored while the award popups are open; the icon is checked after they
  // close, when both keys are 1.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(kGold), 1);
  world.awards().CloseAllPopups();
  world.game().Step();
  EXPECT_FALSE(IconShown(guide)) << "both boxes opened";

  WordsFade(guide, vh::FadeState::FadeOutBegin);
  world.game().Step();
  EXPECT_EQ(world.Window("GoldSilverWindow"), nullptr) << "nothing left to offer";
}

TEST_F(CoinGuideIconTest, TheIconFollowsTheStoredBoxesAndTheFirstTap) {
  struct Case {
    int gold, silver;
    bool iconAtSetUp;
  };
  // One closed box is enough to keep the icon. In the last case it is hidden from the start, and
  // the tap must not bring it back.
  for (const Case& c : {Case{0, 0, true}, Case{1, 0, true}, Case{1, 1, false}}) {
    SCOPED_TRACE(testing::Message() << c.gold << c.silver);
    engine::PlayerPrefs::SetInt(kGold, c.gold);
    engine::PlayerPrefs::SetInt(kSilver, c.silver);
    vh::CoinGuideIcon* guide = Chest(801, 802);
    EXPECT_EQ(IconShown(guide), c.iconAtSetUp);
    guide->gameObject()->SendMessage("ActorClick");
    EXPECT_FALSE(IconShown(guide)) << "a tap on the actor hides it";
    engine::Destroy(guide->gameObject());
    world.game().Step();
  }
}

TEST_F(CoinGuideIconTest, AnActorWithoutBothPackagesNeverOffersTheBoxes) {
  // Package id 0 means the box has none. This test stores no opened box, so the missing package is
  // what has to hold the window back.
  for (const auto& [gold, silver] : {std::pair{0, 802}, std::pair{801, 0}}) {
    vh::CoinGuideIcon* guide = Chest(gold, silver);
    WordsFade(guide, vh::FadeState::FadeOutBegin);
    world.game().Step();
    EXPECT_EQ(world.Window("GoldSilverWindow"), nullptr) << gold << " " << silver;
    engine::Destroy(guide->gameObject());
  }
}

}  // namespace
