// The avatar icon over the demo avatar parts of bundle ui_profile.
#include <gtest/gtest.h>

#include "core/resources/ResourceManager.h"
#include "platform/object/GameObject.h"
#include "player/profile/ProfileIcon.h"
#include "tests/support/playerwindows/PlayerWindowWorld.h"

namespace {

using vhtest::PlayerWindowWorld;

class ProfileIconTest : public ::testing::Test {
 protected:
  // The component is added in code, so its part list is filled by hand with one child image for
  // each slot. This and the loading of the bundle have to come before the first Initial, which
  // looks for the sprites and the images.
  void SetUp() override {
    vh::ResourceManager::GetSingleton()->AssetBundleLoadHelper().LoadAssetBundle("ui_profile");
    engine::GameObject* object = engine::GameObject::CreateUI("Avatar");
    icon = object->AddComponent<vh::ProfileIcon>();
    for (int slot = 0; slot < vh::ProfileIcon::kSlots; ++slot)
      icon->PlayerPartList[static_cast<std::size_t>(slot)] =
          engine::GameObject::CreateUI("Part" + std::to_string(slot), object)->AddComponent<engine::Image>();
  }
  // The sprite name a slot shows, "" for an empty (hidden) slot.
  std::string Shown(int slot) const {
    engine::Image* image = icon->PlayerPartList[static_cast<std::size_t>(slot)].get();
    if (!image->gameObject()->activeSelf()) return "";
    // An image that is active but has no sprite gets a text of its own, so it cannot pass for a
    // hidden slot.
    return image->sprite() ? image->sprite()->name : "(no sprite)";
  }
  static vh::AvatarIconData Avatar(std::uint32_t head, std::uint32_t hat, std::uint32_t body, std::uint32_t prop,
                                   std::uint32_t bg) {
    vh::AvatarIconData data;
    data.Head = head;
    data.Hat = hat;
    data.Body = body;
    data.Prop = prop;
    data.BG = bg;
    return data;
  }

  PlayerWindowWorld world;
  vh::ProfileIcon* icon = nullptr;
};

// Slots run head, hat, body, prop, background. The same icon serves every case in turn, so the hat
// and prop drawn by the first case must be hidden again by the second. Unknown ids fall back part
// by part: head and body get their first sprite, while the hat's fallback is an empty slot.
TEST_F(ProfileIconTest, PartsDrawTheirSpritesTheBackgroundStaysEmptyAndZeroIsEmpty) {
  struct Case {
    const char* name;
    vh::AvatarIconData data;
    std::array<const char*, 5> shown;
  };
  const Case cases[] = {
      {"worn parts", Avatar(10002, 11001, 12002, 13001, 14002),
       {"avatar_head_2", "avatar_hat_1", "avatar_body_2", "avatar_prop_1", ""}},
      {"head 0 stays empty", Avatar(0, 0, 12001, 0, 14001), {"", "", "avatar_body_1", "", ""}},
      {"unknown ids fall back on the defaults", Avatar(99991, 99992, 99993, 0, 14001),
       {"avatar_head_1", "", "avatar_body_1", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    icon->Initial(c.data);
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(Shown(slot), c.shown[static_cast<std::size_t>(slot)]) << slot;
  }
}

TEST_F(ProfileIconTest, APreviewChangesOnePartAndTheWornAvatarComesBack) {
  const vh::AvatarIconData worn = Avatar(10001, 0, 12001, 0, 14001);
  icon->Initial(worn);
  // SetItem gets only an id, so the slot has to follow from the id itself: 10002 changes the head
  // and leaves the body as it was.
  icon->SetItem(10002);
  EXPECT_EQ(Shown(0), "avatar_head_2");
  EXPECT_EQ(Shown(2), "avatar_body_1");
  icon->SetItem(424242);
  EXPECT_EQ(Shown(0), "avatar_head_2") << "an id without a row changes nothing";
  // The preview stays until Initial is called again, so whoever shows one must keep the worn data
  // to return to.
  icon->Initial(worn);
  EXPECT_EQ(Shown(0), "avatar_head_1");
}

}  // namespace
