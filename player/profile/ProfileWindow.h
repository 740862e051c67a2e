#pragma once
// The player's profile: the avatar, the editable nickname, the gold and diamond balances, the
// share of all moons collected, and two pages switched by toggles (achievements, wardrobe).
// Reached and left through the loading switch.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/assets/AudioClipAsset.h"
#include "platform/loop/Task.h"
#include "platform/object/Ref.h"
#include "platform/reflect/AssetRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "player/profile/ProfileAchNode.h"
#include "player/profile/ProfileIcon.h"
#include "player/wardrobe/ProfileAvatarNode.h"
#include "ui/input/DynamicEventGameObject.h"
#include "ui/text/LanguageTextBox.h"
#include "ui/windows/WindowBase.h"

namespace vh {

class ProfileAvatarItem;

class ProfileWindow : public WindowBase {
 public:
  static constexpr const char* kWindowName = "ProfileWindow";
  static constexpr const char* kSetupWindow = "GameSetupWindow";
  static constexpr const char* kSetupGroup = "gamesetup";
  // Names are kept to this many characters (code points).
  static constexpr std::size_t kNameLength = 15;
  static constexpr const char* kFilteredName = "*";
  // Taps on the character that change nothing; the next one opens the debug panel.
  static constexpr int kSilentTaps = 21;
  static constexpr float kMusicFadeSeconds = 2.0f;

  engine::Ref<vh::ProfileIcon> ProfileIcon;
  engine::Ref<engine::InputField> Nickname;
  engine::Ref<engine::Text> GoldCount;
  engine::Ref<engine::Text> DiamondCount;
  engine::Ref<engine::Toggle> AchToggle;
  engine::Ref<ProfileAchNode> AchNode;
  engine::Ref<engine::Toggle> AvatarToggle;
  engine::Ref<ProfileAvatarNode> AvatarNode;
  engine::Ref<DynamicEventGameObject> CloseButton;
  engine::AssetRef<engine::AudioClipAsset> BGM;
  engine::Ref<engine::Image> BgSprite;
  engine::Ref<LanguageTextBox> LevelCompletion;
  // The controls the template binds to OnSettingClick and OnCharaterClick.
  engine::Ref<DynamicEventGameObject> SettingButton;
  engine::Ref<DynamicEventGameObject> CharaterButton;
  // The mainland edition's template checks names against the word list (OnMainlandEndEdit).
  bool MainlandNameCheck = false;

  // The first kNameLength code points of the text; a multi-byte character is never split.
  static std::string CutName(std::string_view name);
  // floor(player moons / sheet moons × 100); 0 when the sheets count no moons.
  static int CompletionPercent(std::int32_t playerMoons, std::int32_t sheetMoons);

  bool OnCreated(const WindowParams& param) override;
  void OnClosed() override;
  void OnBackClick() override;

  void AchToggleValueChanged(bool on);
  void AvatarToggleValueChanged(bool on);
  void AvatarNode_DataChange(ProfileAvatarItem* item);
  void AvatarNode_DataPreView(ProfileAvatarItem* item, bool show);
  void OnEndEdit(const std::string& input);
  void OnMainlandEndEdit(const std::string& input);
  void CloseButton_Click(engine::PointerEventData&) { OnBackClick(); }
  void OnSettingClick();
  void OnCharaterClick();

  int CharaterClickCount() const { return mCharaterClickCount; }

 private:
  void ShowBalances();
  void ShowCompletion();
  void ShowWornAvatar();
  void BindControls();
  engine::Task RefreshBalances();

  float mRefreshDuation = 0.1f;
  int mCharaterClickCount = 0;
  int mBgmIndex = -1;
};

}  // namespace vh
