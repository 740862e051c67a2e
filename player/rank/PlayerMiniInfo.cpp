/*
 * Parses the avatar text on the first request and keeps the result, so later changes to icon go
 * unnoticed.
 */
#include "player/rank/PlayerMiniInfo.h"

#include "platform/data/JsonMapper.h"

namespace vh {

const AvatarIconData& PlayerMiniInfo::GetIcon() {
  if (!mIcon) {
    engine::JsonResult<AvatarIconData> parsed =
        icon.empty() ? engine::JsonResult<AvatarIconData>{} : engine::JsonMapper::ToObject<AvatarIconData>(icon);
    // A failed parse is kept as well, so bad text is not parsed again.
    mIcon = parsed.Ok() ? *parsed.value : AvatarIconData();
  }
  return *mIcon;
}

}  // namespace vh
