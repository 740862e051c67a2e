/*
 * Plays a timed row of images at a fixed world position and then runs a finish action. Show packs
 * the position and action, OnCreated unpacks them and starts Progress, and Progress ends by
 * destroying the window.
 */
#include "home/floating/HomePressTipsWindow.h"

#include <array>

#include "home/floating/HomeFollowWindow.h"
#include "platform/loop/TaskRunner.h"
#include "platform/object/World.h"

namespace vh {

HomePressTipsWindow* HomePressTipsWindow::Show(engine::Vector3 worldPosition, Action finish) {
  std::array<float, 3> at{worldPosition.x, worldPosition.y, worldPosition.z};
  engine::GameObject* object = OpenOnBottomStack(kWindowName, {at, std::move(finish)});
  return object ? object->GetComponent<HomePressTipsWindow>() : nullptr;
}

bool HomePressTipsWindow::OnCreated(const WindowParams& param) {
  mFinish = ParamCallbackAt<Action>(param, 1);
  // The images start hidden, whatever the template shows.
  for (const engine::Ref<engine::Image>& image : Images)
    if (image) image->gameObject()->SetActive(false);
  if (const auto* at = ParamAt<std::array<float, 3>>(param, 0))
    transform()->SetPosition({(*at)[0], (*at)[1], (*at)[2]});
  engine::StartCoroutine(this, Progress());
  return true;
}

engine::Task HomePressTipsWindow::Progress() {
  const std::size_t count = Images.size();
  for (std::size_t i = 0; i < count; ++i) {
    // With four images and PressTime 1, one appears every 0.25 seconds, the last at 1.
    co_await engine::WaitForSeconds{PressTime / static_cast<float>(count)};
    if (Images[i]) Images[i]->gameObject()->SetActive(true);
    // Hiding the previous image leaves one lit at a time.
    if (i > 0 && Images[i - 1]) Images[i - 1]->gameObject()->SetActive(false);
  }
  co_await engine::WaitForSeconds{LastWaitSecond};
  // Copied so it outlives the window destroyed next.
  Action finish = mFinish;
  engine::Destroy(gameObject());
  if (finish) finish();
}

}  // namespace vh
