#pragma once
// What the shop pages and dialogs share: the settings, labels, bookings through the award
// pipeline and windows on the active stack.
#include <cstdint>
#include <string>

#include "core/events/ResChangeLocation.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"
#include "ui/windows/WindowParams.h"

namespace engine {
class GameObject;
}

namespace vh {

class GameSetting;

// The settings; none (logged) before they are read.
const GameSetting* ShopSetting();
void SetLabel(const engine::Ref<engine::Text>& text, const std::string& value);
// One entry through the award pipeline; Finished runs once its popup has closed.
void BookShopGoods(std::uint32_t itemId, std::int32_t count, ResChangeLocation place, Action finished);
// A window on the active stack; none (logged by the stack) when it did not open.
engine::GameObject* OpenShopWindow(const std::string& name, const std::string& group, const WindowParams& params);
// Message box of a text id.
void ShowShopMessage(int textId);

}  // namespace vh
