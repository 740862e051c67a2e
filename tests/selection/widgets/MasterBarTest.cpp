/*
 * Checks how a player's points fill a row of three icons, which level results and which icon is
 * shown big.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "selection/widgets/SceneWindowMasterIconCollection.h"
#include "tests/support/TestGame.h"
#include "tests/support/player/PlayerTestWorld.h"

namespace {

// Table/Master of the player world: 100, 300, 600.
TEST(MasterBarTest, IconsFillByTheThresholdsOfTheMasterSheet) {
  struct Case {
    int point;
    int level;
    std::vector<float> values;
    int big;
  };
  // With thresholds 100, 300 and 600, 50 points fill the first icon to 50 / 100 = 0.5. Reaching
  // 300 exactly fills the second icon and gives level 2. The level stays at 2 from 600 on, the
  // index of the last icon, and 900 points fill no icon beyond 1.
  const Case cases[] = {
      {0, 0, {0.0f, 0.0f, 0.0f}, 0},
      {50, 0, {0.5f, 0.0f, 0.0f}, 0},
      {300, 2, {1.0f, 1.0f, 0.0f}, 2},
      {600, 2, {1.0f, 1.0f, 1.0f}, 2},
      {900, 2, {1.0f, 1.0f, 1.0f}, 2},
  };
  vhtest::TestGame game;
  vhtest::PlayerTestWorld world;
  auto* bar = engine::GameObject::CreateUI("Bar", nullptr)->AddComponent<vh::SceneWindowMasterIconCollection>();
  for (int i = 0; i < 3; ++i) {
    // The icons are built by hand in threshold order, as their position in MasterIcons decides
    // which threshold they show.
    engine::GameObject* object = engine::GameObject::CreateUI("Icon" + std::to_string(i), bar->gameObject());
    auto* icon = object->AddComponent<vh::SceneWindowMasterIcon>();
    icon->FrontImage = engine::GameObject::CreateUI("Front", object)->AddComponent<engine::Image>();
    icon->BackImage = engine::GameObject::CreateUI("Back", object)->AddComponent<engine::Image>();
    bar->MasterIcons.emplace_back(icon);
  }
  for (const Case& c : cases) {
    bar->SetPoint(c.point);
    EXPECT_EQ(bar->Level(), c.level) << c.point;
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(bar->MasterIcons[i]->Value(), c.values[i]) << c.point << " icon " << i;
      // The back image covers the part not yet reached, so both fills add up to 1.
      EXPECT_FLOAT_EQ(bar->MasterIcons[i]->BackImage->fillAmount(), 1.0f - c.values[i]) << c.point << " icon " << i;
      EXPECT_EQ(bar->MasterIcons[i]->Big(), static_cast<int>(i) == c.big) << c.point << " icon " << i;
    }
  }
}

}  // namespace
