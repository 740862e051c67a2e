/*
 * Makes the component's own object clickable in Awake; each click then asks the loading switch for
 * the profile, passing the achievement group along. Without a loading manager a click does
 * nothing.
 */
#include "player/profile/TempOpenProfileWindow.h"

#include "core/switch/LoadingManager.h"

namespace vh {

void TempOpenProfileWindow::Awake() {
  Button = DynamicEventGameObject::Get(gameObject());
  Button->Click.Add(DynamicEventGameObject::PointerEventDataHandler::Bind(this, &TempOpenProfileWindow::Open));
}

void TempOpenProfileWindow::Open(engine::PointerEventData&) {
  if (LoadingManager* loading = LoadingManager::GetSingleton())
    (void)loading->SwitchToWindow(kWindowName, kUIGroup, std::vector<std::string>{kAchievementGroup}, SwitchParams{});
}

}  // namespace vh
