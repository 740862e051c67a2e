// The avatar and the name of the record.
#include "platform/data/JsonMapper.h"
#include "player/data/PlayerData.h"
#include "player/data/PlayerText.h"
#include "ui/text/LanguageText.h"

namespace vh {

// The parsed icon is cached in mIcon, so the text is parsed only while that cache is empty. An
// empty or unreadable text ends as a default icon written straight back, which means even a read
// through GetIcon can mark the record dirty.
AvatarIconData& PlayerData::ParsedIcon() {
  if (!mIcon && !icon.empty()) {
    engine::JsonResult<AvatarIconData> parsed = engine::JsonMapper::ToObject<AvatarIconData>(icon);
    if (parsed.Ok()) mIcon = *parsed.value;
  }
  if (!mIcon) {
    mIcon = AvatarIconData();
    WriteIcon();
  }
  return *mIcon;
}

// Needs mIcon to be set, as it is after ParsedIcon.
void PlayerData::WriteIcon() {
  icon = engine::JsonMapper::ToJson(*mIcon);
  Dirty();
}

const AvatarIconData& PlayerData::GetIcon() { return ParsedIcon(); }

std::uint32_t PlayerData::SetIcon(std::uint32_t itemId) {
  std::uint32_t replaced = ParsedIcon().SetItem(itemId);
  WriteIcon();
  return replaced;
}

std::string PlayerData::GetNickname() const {
  if (!nickname.empty()) return nickname;
  LanguageText* language = LanguageText::GetSingleton();
  return language ? language->GetText(playertext::kDefaultNicknameText) : std::string();
}

// An unchanged name returns early, so it does not mark the record dirty.
void PlayerData::SetNickname(const std::string& name) {
  if (nickname == name) return;
  nickname = name;
  Dirty();
}

}  // namespace vh
